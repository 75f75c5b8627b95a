#include "state/umlSsObj.h"

#include <iterator>

#include "framework/myDrawable.h"
#include "framework/myRecordIo.h"
#include "state/umlSsDrawTools.h"

namespace {

// In type-code order from 1; the annotations keep the class diagrams' tags.
const char* const kTags[] = {"UMLSSSTART", "UMLSSEND",    "UMLSSSTATE", "UMLSSTRANS",
                             "UMLNOTE",    "UMLNOTELINK", "UMLTEXT",    "UMLRECT"};

} // namespace

const char* umlSsTypeToTag(int code) {
    if (code < 1 || code > static_cast<int>(std::size(kTags)))
        return nullptr;
    return kTags[code - 1];
}

int umlSsTagToType(const std::string& tag) {
    for (int code = 1; code <= static_cast<int>(std::size(kTags)); ++code)
        if (tag == kTags[code - 1])
            return code;
    return 0;
}

void umlSsObj::SaveXml(TiXmlElement* element) {
    const char* tag = umlSsTypeToTag(type);
    myXmlWriteText(element, "type", tag ? tag : "");
}

umlSsObj* umlToSsObj(myDrawable* element) {
    return dynamic_cast<umlSsObj*>(element);
}

void umlSsObjView::BeginDraw() {
    gSsStyle.BeginDraw(*this);
}

void umlSsObjView::EndDraw() {
    gSsStyle.EndDraw(*this);
}
