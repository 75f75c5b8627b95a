/*
 * Passes every fuzz input unchanged to a fresh class diagram's reader, ignoring the result.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "classdiagram/umlDiagClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umlDiagClass doc;
    doc.ReadContent(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
