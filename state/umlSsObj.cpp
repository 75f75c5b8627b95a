#include "state/umlSsObj.h"

#include "framework/myDrawable.h"
#include "framework/myTagTable.h"

namespace {

// In type-code order from 1; the annotations keep the class diagrams' tags.
const char* const kTags[] = {"UMLSSSTART", "UMLSSEND",    "UMLSSSTATE", "UMLSSTRANS",
                             "UMLNOTE",    "UMLNOTELINK", "UMLTEXT",    "UMLRECT"};

} // namespace

const char* umlSsTypeToTag(int code) {
    return myCodeToTag(kTags, code);
}

int umlSsTagToType(const std::string& tag) {
    return myTagToCode(kTags, tag.c_str());
}

umlSsObj* umlToSsObj(myDrawable* element) {
    return dynamic_cast<umlSsObj*>(element);
}
