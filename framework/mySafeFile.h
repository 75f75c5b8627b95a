#ifndef MYSAFEFILE_H
#define MYSAFEFILE_H

#include <cstdio>
#include <functional>
#include <string>

// Writes a file so that it is either wholly replaced or left as it was: the writer prints onto a
// hidden temporary file in the same folder (".name.XXXXXX"), which is flushed, synced and closed
// with every step checked, then renamed over the target. Returns false (and removes the
// temporary file) when the writer returns false or any step fails; errno then tells why. The path
// is the file system's bytes; a symbolic link is followed, so the file it names is replaced and the
// link stays.
bool mySaveFileSafely(const std::string& path, const std::function<bool(FILE*)>& writer);

// Whether the path names a regular file (following links); readers refuse anything else.
bool myIsRegularFile(const std::string& path);

// Reads a whole regular file into bytes; false for anything else or when reading fails.
bool myReadFileBytes(const std::string& path, std::string* bytes);

#endif
