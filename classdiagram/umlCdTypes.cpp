/*
 * Converts element type codes and member visibilities to and from the names stored in files, using
 * two fixed tables.
 */
#include "classdiagram/umlCdTypes.h"

#include <cstring>

#include "framework/myTagTable.h"

namespace {

// In the order of the umlCdType codes 1 to 10, which the shared tag-table helpers translate.
const char* const kTags[] = {"UMLCLASS", "UMLGEN",      "UMLDEP",  "UMLASS",     "UMLAGG",
                             "UMLNOTE",  "UMLNOTELINK", "UMLTEXT", "UMLPACKAGE", "UMLRECT"};

// Indexed directly by the visibility value, 0 to 3.
const char* const kVisibilities[] = {"Unspec", "Public", "Private", "Protected"};

} // namespace

const char* umlCdTypeToTag(int code) {
    return myCodeToTag(kTags, code);
}

int umlCdTagToType(const char* tag) {
    return myTagToCode(kTags, tag);
}

const char* umlVisibilityToName(int visibility) {
    // The range check keeps the array index within the four entries.
    if (visibility < visUnspec || visibility > visProtected)
        return nullptr;
    return kVisibilities[visibility];
}

int umlNameToVisibility(const char* name) {
    if (!name)
        return visUnspec;
    // Starts at public, so "Unspec", like any unknown or null name, returns visUnspec.
    for (int v = visPublic; v <= visProtected; ++v)
        if (std::strcmp(name, kVisibilities[v]) == 0)
            return v;
    return visUnspec;
}
