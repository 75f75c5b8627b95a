#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/umlProject.h"

// Bytes in as a project file in a folder whose name is not UTF-8; what the reader took must come
// back whole from what the writer makes of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/home/ann/Pl\xE4ne/p.kpj";
    umlProject project;
    if (!project.ReadContent(path, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    umlProject again;
    if (!again.ReadContent(path, project.Content()) ||
        again.GetDiagrams() != project.GetDiagrams() || again.GetTitle() != project.GetTitle())
        std::abort();
    return 0;
}
