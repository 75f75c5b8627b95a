/*
 * Reads and writes a named box's record by calling the model part and the box part in the order
 * each format keeps.
 */
#include "classdiagram/umlModelNode.h"

#include "framework/myRecordIo.h"

void umlModelNode::LoadText(std::istream& in) {
    umlModelObj::LoadText(in);
    umlObjNode::LoadText(in);
    myReadLegacyLine(in, 7, name);
}

void umlModelNode::SaveXml(TiXmlElement* element) {
    umlObjNode::SaveXml(element);
    umlModelObj::SaveXml(element);
}

void umlModelNode::LoadXml(TiXmlElement* element) {
    umlObjNode::LoadXml(element);
    umlModelObj::LoadXml(element);
}

void umlModelNode::UpdateText() {
    umlModelObj::UpdateText();
}
