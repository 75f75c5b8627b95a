/*
 * Maps sequence type codes to file tags and back through one table, whose order follows umlSdType
 * from sdObject, and casts drawables and views to their sequence layer.
 */
#include "sequence/umlSdObj.h"

#include "framework/myTagTable.h"

namespace {

const char* const kTags[] = {"UMLSDOBJ", "UMLSDACTBOX", "UMLSDMESS", "UMLNOTE", "UMLTEXT"};

} // namespace

const char* umlSdTypeToTag(int code) {
    return myCodeToTag(kTags, code);
}

int umlSdTagToType(const char* tag) {
    return myTagToCode(kTags, tag);
}

umlSdObj* umlToSdObj(myDrawable* element) {
    return dynamic_cast<umlSdObj*>(element);
}

umlSdObjView* umlToSdObjView(myDrawableView* view) {
    return dynamic_cast<umlSdObjView*>(view);
}
