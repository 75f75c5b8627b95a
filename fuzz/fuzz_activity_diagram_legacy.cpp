#include <cstddef>
#include <cstdint>
#include <string>

#include "activity/umlDiagActivity.h"

// The leading letter keeps every input on the legacy text path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umlDiagActivity doc;
    doc.ReadContent("L" + std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
