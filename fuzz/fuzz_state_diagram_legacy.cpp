#include <cstddef>
#include <cstdint>
#include <string>

#include "state/umlDiagState.h"

// The leading letter keeps every input on the legacy text path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umlDiagState doc;
    doc.ReadContent("L" + std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
