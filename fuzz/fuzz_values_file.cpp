/*
 * Wraps every fuzz input in a string stream and reads values lists from it.
 */
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "classdiagram/umlValuesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    umlReadValuesLists(in);
    return 0;
}
