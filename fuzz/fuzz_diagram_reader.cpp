// The diagram reader (XML core and legacy text), then what a window does with what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/support/testDiagram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    testDiagram doc;
    doc.ReadContent(std::string(reinterpret_cast<const char*>(data), size));
    doc.CreateViews();
    doc.SelectAll(true, false);
    doc.Copy();
    doc.Paste(nullptr, nullptr);
    doc.DeleteSelected();
    return 0;
}
