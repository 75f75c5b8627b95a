#include "sequence/umlSdObj.h"

#include "framework/myDrawable.h"
#include "framework/myRecordIo.h"

namespace {

const char* const kTags[] = {"UMLSDOBJ", "UMLSDACTBOX", "UMLSDMESS", "UMLNOTE", "UMLTEXT"};
const int kTagCount = sizeof kTags / sizeof kTags[0];

} // namespace

void umlSdObj::LoadText(std::istream&) {}

void umlSdObj::SaveXml(TiXmlElement* element) {
    const char* tag = umlSdTypeToTag(type);
    myXmlWriteText(element, "type", tag ? tag : "");
}

void umlSdObj::LoadXml(TiXmlElement*) {}

bool umlSdObj::IsEditable() const {
    return true;
}

const char* umlSdTypeToTag(int code) {
    return myTagOfCode(kTags, kTagCount, code);
}

int umlSdTagToType(const char* tag) {
    return myCodeOfTag(kTags, kTagCount, tag);
}

umlSdObj* umlToSdObj(myDrawable* element) {
    return dynamic_cast<umlSdObj*>(element);
}
