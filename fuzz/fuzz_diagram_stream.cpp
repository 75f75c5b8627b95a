// Reads every input record by record and whole; any difference in what was read aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "framework/myLoBase.h"
#include "framework/mySafeFile.h"

namespace {

// The load result, object count, title, file version and the bytes a save of it writes, object
// numbers counted from the same start.
std::string Outcome(const std::string& bytes, myDrawableContainer::XmlReading reading) {
    static const std::string path = "/dev/shm/fuzz-diagram-stream-" + std::to_string(getpid());
    gCdFileVersion = "as before";
    gNextObjId = 1;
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
    const std::string byRecord = Outcome(bytes, myDrawableContainer::XmlReading::byRecord);
    const std::string whole = Outcome(bytes, myDrawableContainer::XmlReading::whole);
    if (byRecord != whole) {
        std::fprintf(stderr, "record by record:\n%s\nwhole:\n%s\n", byRecord.c_str(),
                     whole.c_str());
        std::abort();
    }
    return 0;
}
