#ifndef UMLPATHUTIL_H
#define UMLPATHUTIL_H

#include <string>

// The folder part of a path, with a separator after the last folder; empty for a bare file name.
// Paths are the file system's bytes and come back byte for byte, whatever their encoding.
std::string umlFileDir(const std::string& path);

// The file name with its extension, without any folder part; empty after a final separator.
std::string umlFileName(const std::string& path);

// Whether the dotted version text is equal to or later than the minimum. Up to three parts are
// compared; a longer part is the greater, parts of one length compare byte by byte.
bool umlVersionAtLeast(const std::string& version, const std::string& minimum);

#endif
