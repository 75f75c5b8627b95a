/*
 * Loads and saves the description and type tag that every class-diagram element shares, and builds
 * the node and link records on top of them. Each derived class calls the UML part first and the
 * framework layout part second, so their fields appear in that order in both formats; a node then
 * adds its name in XML only.
 */
#include "classdiagram/umlObj.h"

#include <tinyxml.h>

#include "classdiagram/umlCdTypes.h"
#include "framework/myRecordIo.h"

umlObj::umlObj() : type(0) {}

bool umlObj::IsEditable() const {
    return true;
}

void umlObj::LoadText(std::istream& in) {
    myReadLegacyBlock(in, description);
}

void umlObj::SaveXml(TiXmlElement* element) {
    // A type code with no tag writes an empty type text instead of null.
    const char* tag = umlCdTypeToTag(type);
    myXmlWriteText(element, "type", tag ? tag : "");
    myXmlWriteText(element, "description", description);
}

void umlObj::LoadXml(TiXmlElement* element) {
    // The loader has already read "type" to choose the class.
    myXmlReadText(element, "description", description);
}

umlObjNode::umlObjNode() : myLoNode(false) {}

void umlObjNode::LoadText(std::istream& in) {
    umlObj::LoadText(in);
    myLoNode::LoadText(in);
}

void umlObjNode::SaveXml(TiXmlElement* element) {
    umlObj::SaveXml(element);
    myLoNode::SaveXml(element);
    // In XML the name follows the layout part, while the legacy node record at this level holds no
    // name.
    myXmlWriteText(element, "name", name);
}

void umlObjNode::LoadXml(TiXmlElement* element) {
    umlObj::LoadXml(element);
    myLoNode::LoadXml(element);
    myXmlReadText(element, "name", name);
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

// Null for null, and null for a layout object that is not a class-diagram element.
umlObj* umlToCdObj(myLoBase* base) {
    return dynamic_cast<umlObj*>(base);
}
