/*
 * Passes every fuzz input unchanged to a fresh use case diagram's reader, ignoring the result.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "usecase/umlDiagUseCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umlDiagUseCase doc;
    doc.ReadContent(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
