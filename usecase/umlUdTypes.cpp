#include "usecase/umlUdTypes.h"

#include <cstring>

#include "framework/myTagTable.h"

namespace {

// The link's tag has D for L as its third letter; stored files rely on it.
const char* const kTags[] = {"UMLUDACTOR",  "UMLUDACTORSYS", "UMLUDGEN", "UMLUDUSECASE",
                             "UMDUDUCLINK", "UMLUDUCREL",    "UMLNOTE",  "UMLNOTELINK",
                             "UMLTEXT",     "UMLRECT"};

const char* const kRelTags[] = {"RINC", "REXT"};

} // namespace

const char* umlUdTypeToTag(int type) {
    return myCodeToTag(kTags, type);
}

int umlUdTagToType(const char* tag) {
    return myTagToCode(kTags, tag);
}

const char* umlUdRelTypeToTag(int relType) {
    return myCodeToTag(kRelTags, relType + 1);
}

int umlUdTagToRelType(const char* text) {
    return text && std::strcmp(text, kRelTags[udExtend]) == 0 ? udExtend : udInclude;
}
