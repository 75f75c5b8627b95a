/*
 * Passes every fuzz input unchanged to a fresh state diagram's reader, ignoring the result.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/umlDiagState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umlDiagState doc;
    doc.ReadContent(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
