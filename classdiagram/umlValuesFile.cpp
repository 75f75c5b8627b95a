/*
 * Saves and loads the nine value lists as one file whose name is kept in gValuesFileName. Saving
 * first serializes every list into memory, then hands the bytes to mySaveFileSafely in a single
 * write. Loading parses all nine records into temporaries before any list is touched, so a
 * truncated or malformed file changes nothing.
 */
#include "classdiagram/umlValuesFile.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "classdiagram/umlValues.h"
#include "framework/mySafeFile.h"

std::string gValuesFileName;

bool umlSaveValuesFile() {
    if (!gValuesModified)
        return true;
    if (gValuesFileName.empty())
        return false;
    std::ostringstream text;
    for (int kind = 1; kind <= umlValuesKinds; ++kind)
        umlGetValues(kind)->Write(text);
    const std::string bytes = text.str();
    const bool written = mySaveFileSafely(gValuesFileName, [&bytes](FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
    if (!written) {
        // With the name forgotten, later calls to umlSaveValuesFile answer false until
        // umlSaveValuesFileAs or umlLoadValuesFile sets a new one.
        gValuesFileName.clear();
        return false;
    }
    gValuesModified = false;
    return true;
}

bool umlSaveValuesFileAs(const char* path) {
    if (!path || !*path)
        return false;
    gValuesFileName = path;
    // Forces the write even when no list changed, so the new file receives every list.
    gValuesModified = true;
    return umlSaveValuesFile();
}

bool umlReadValuesLists(std::istream& in) {
    std::array<std::vector<std::string>, umlValuesKinds> read;
    for (std::vector<std::string>& values : read) {
        if (!umlValues::Read(in, values))
            return false;
    }
    for (int kind = 1; kind <= umlValuesKinds; ++kind)
        umlGetValues(kind)->Assign(read[kind - 1]);
    return true;
}

bool umlLoadValuesFile(const char* path) {
    if (!path || !*path)
        return false;
    gValuesFileName = path;
    std::ifstream in;
    // When myIsRegularFile rejects the path, the stream stays closed and the load fails the same
    // way as for an unreadable file.
    if (myIsRegularFile(gValuesFileName))
        in.open(gValuesFileName, std::ios::binary);
    if (!in.is_open() || !umlReadValuesLists(in)) {
        gValuesFileName.clear();
        gValuesModified = true;
        return false;
    }
    return true;
}
