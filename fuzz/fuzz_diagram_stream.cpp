// Reads every input record by record and whole; any difference in what was read aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "framework/mySafeFile.h"

namespace {

// The load result, object count, title, file version and the bytes a save of it writes.
std::string Outcome(const std::string& bytes, myDrawableContainer::XmlReading reading) {
    static const std::string path = "/tmp/fuzz-diagram-stream-" + std::to_string(getpid());
    gCdFileVersion = "as before";
    umlDiagClass doc;
    const bool ok = doc.ReadContent(bytes, reading);
    std::string saved;
    doc.SaveAs(path.c_str());
    myReadFileBytes(path, &saved);
    return std::to_string(ok) + " " + std::to_string(doc.Count(false)) + " " + doc.GetTitle() +
           "\n" + gCdFileVersion + "\n" + saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (Outcome(bytes, myDrawableContainer::XmlReading::byRecord) !=
        Outcome(bytes, myDrawableContainer::XmlReading::whole))
        std::abort();
    return 0;
}
