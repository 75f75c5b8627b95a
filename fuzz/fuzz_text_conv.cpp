/*
 * Runs every fuzz input through myToGui and discards what comes back.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/myTextConv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    myToGui(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
