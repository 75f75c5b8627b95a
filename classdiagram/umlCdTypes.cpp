#include "classdiagram/umlCdTypes.h"

#include <cstring>

namespace {

const char* const kTags[] = {"UMLCLASS", "UMLGEN",      "UMLDEP",  "UMLASS",     "UMLAGG",
                             "UMLNOTE",  "UMLNOTELINK", "UMLTEXT", "UMLPACKAGE", "UMLRECT"};
const int kTagCount = sizeof kTags / sizeof kTags[0];

const char* const kVisibilities[] = {"Unspec", "Public", "Private", "Protected"};

} // namespace

const char* umlCdTypeToTag(int code) {
    if (code < cdClass || code > cdRect)
        return nullptr;
    return kTags[code - 1];
}

int umlCdTagToType(const char* tag) {
    if (!tag)
        return 0;
    for (int i = 0; i < kTagCount; ++i)
        if (std::strcmp(tag, kTags[i]) == 0)
            return i + 1;
    return 0;
}

const char* umlVisibilityToName(int visibility) {
    if (visibility < visUnspec || visibility > visProtected)
        return nullptr;
    return kVisibilities[visibility];
}

int umlNameToVisibility(const char* name) {
    if (!name)
        return visUnspec;
    for (int v = visPublic; v <= visProtected; ++v)
        if (std::strcmp(name, kVisibilities[v]) == 0)
            return v;
    return visUnspec;
}
