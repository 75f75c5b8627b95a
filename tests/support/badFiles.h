#ifndef TESTS_BADFILES_H
#define TESTS_BADFILES_H

#include <string>
#include <vector>

#include "framework/mySafeFile.h"

class TempDir;

// A file that is no document, and why it cannot be opened.
struct BadFile {
    std::string name; // what is wrong with it
    std::string path;
    myReadFailure::Reason reason;
    int error = 0;         // the errno of a file that cannot be read
    unsigned fileType = 0; // the type of what is not a regular file
    // Well-formed XML, which a diagram reads as an empty document of no file.
    bool wellFormed = false;
};

// One file of every way a document can fail to open, made in the folder and named with the
// extension: a named pipe, a folder, a device, a link to itself, a missing file, an empty file,
// a binary, random bytes, plain text, XML of another program, damaged XML, and a copy of
// `otherKind`, a document of another kind. Only the pipe's bytes must never be read.
std::vector<BadFile> MakeBadFiles(const TempDir& dir, const std::string& extension,
                                  const std::string& otherKind);

#endif
