#include <cstddef>
#include <cstdint>
#include <string>

#include "sequence/umlDiagSequence.h"

// The title line's start keeps every input on the legacy text path; the reader skips it and
// the input's first byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umlDiagSequence doc;
    doc.ReadContent("Title:" + std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
