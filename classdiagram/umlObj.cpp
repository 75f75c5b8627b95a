#include "classdiagram/umlObj.h"

#include <tinyxml.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlRecordIo.h"
#include "framework/myLegacyText.h"

umlObj::umlObj() : type(0) {}

bool umlObj::IsEditable() const {
    return true;
}

void umlObj::LoadText(std::istream& in) {
    mySkipLegacy(in, 16);
    long count = 0;
    if (!(in >> count))
        count = 0;
    in.clear();
    mySkipLegacy(in, 13);
    // The block may hold newlines; it ends early at a NUL, which stays in the stream. The count
    // comes from the file, so nothing is reserved for it.
    description.clear();
    for (long i = 0; i < count; ++i) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof() || c == '\0')
            break;
        description.push_back(static_cast<char>(in.get()));
    }
    in.clear();
}

void umlObj::SaveXml(TiXmlElement* element) {
    const char* tag = umlCdTypeToTag(type);
    umlXmlWriteText(element, "type", tag ? tag : "");
    umlXmlWriteText(element, "description", description);
}

void umlObj::LoadXml(TiXmlElement* element) {
    // The loader has already read "type" to choose the class.
    umlXmlReadText(element, "description", description);
}

umlObjNode::umlObjNode() : myLoNode(false) {}

void umlObjNode::LoadText(std::istream& in) {
    umlObj::LoadText(in);
    myLoNode::LoadText(in);
}

void umlObjNode::SaveXml(TiXmlElement* element) {
    umlObj::SaveXml(element);
    myLoNode::SaveXml(element);
    umlXmlWriteText(element, "name", name);
}

void umlObjNode::LoadXml(TiXmlElement* element) {
    umlObj::LoadXml(element);
    myLoNode::LoadXml(element);
    umlXmlReadText(element, "name", name);
}

umlObjLink::umlObjLink() : myLoLink(false) {}

void umlObjLink::LoadText(std::istream& in) {
    umlObj::LoadText(in);
    myLoLink::LoadText(in);
}

void umlObjLink::SaveXml(TiXmlElement* element) {
    umlObj::SaveXml(element);
    myLoLink::SaveXml(element);
}

void umlObjLink::LoadXml(TiXmlElement* element) {
    umlObj::LoadXml(element);
    myLoLink::LoadXml(element);
}

umlObj* umlToCdObj(myLoBase* base) {
    return dynamic_cast<umlObj*>(base);
}
