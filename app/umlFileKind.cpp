/*
 * Maps a path's extension to its diagram kind number.
 */
#include "app/umlFileKind.h"

#include <cctype>

namespace {

std::string LowerExtension(const std::string& path) {
    // A path shorter than four characters gives an empty extension, which matches nothing, so the
    // result is 0.
    if (path.size() < 4)
        return std::string();
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

} // namespace

int umlKindOfPath(const std::string& path) {
    static const char* const kExtensions[] = {".kcd", ".ksd", ".kss", ".kad", ".kud"};
    const std::string extension = LowerExtension(path);
    // The kind is the table index plus one; for example "Plan.KAD" lowers to ".kad", the fourth
    // entry, giving 4.
    for (int kind = 1; kind <= 5; ++kind)
        if (extension == kExtensions[kind - 1])
            return kind;
    return 0;
}
