/*
 * Implements the three use case links over the layout link. Each constructor sets the type code,
 * CreateView makes the view and refreshes the text, and Clone goes through the copy constructor.
 * The use case link and the relation add their texts to the record after the base SaveXml and
 * LoadXml. The end getters read start and end and give null when an end is not of the expected
 * type.
 */
#include "usecase/umlUdLinks.h"

#include <tinyxml.h>

#include "framework/myLoNode.h"
#include "usecase/umlUdLinkViews.h"

umlUdLink::umlUdLink() : umlKindElement(true) {
    centreAtStart = true;
    centreAtEnd = true;
}

// Null, non use case nodes and nodes of other types all give null; passing one type twice checks a
// single type.
umlUdObj* umlUdLink::EndOfType(myLoNode* node, int type1, int type2) const {
    umlUdObj* element = umlToUdObj(node);
    return element && (element->type == type1 || element->type == type2) ? element : nullptr;
}

umlUdUseCaseLink::umlUdUseCaseLink() {
    type = udUseCaseLink;
}

void umlUdUseCaseLink::CreateView() {
    SetView(new umlUdUseCaseLinkView(this));
    UpdateText();
}

void umlUdUseCaseLink::SaveXml(TiXmlElement* element) {
    umlUdLink::SaveXml(element);
    myXmlWriteText(element, "action", action);
}

void umlUdUseCaseLink::LoadXml(TiXmlElement* element) {
    umlUdLink::LoadXml(element);
    myXmlReadText(element, "action", action);
}

myDrawable* umlUdUseCaseLink::Clone() const {
    return new umlUdUseCaseLink(*this);
}

umlUdObj* umlUdUseCaseLink::GetActor() const {
    // The actor is looked for only at the start; a link drawn from the use case gives null here.
    return EndOfType(start, udActor, udActorSys);
}

umlUdObj* umlUdUseCaseLink::GetUseCase() const {
    return EndOfType(end, udUseCase, udUseCase);
}

umlUdUseCaseRel::umlUdUseCaseRel() {
    type = udUseCaseRel;
}

void umlUdUseCaseRel::CreateView() {
    SetView(new umlUdUseCaseRelView(this));
    UpdateText();
}

void umlUdUseCaseRel::SaveXml(TiXmlElement* element) {
    umlUdLink::SaveXml(element);
    const char* tag = umlUdRelTypeToTag(relType);
    // A relType without a tag is written as "RINC", so it loads back as include.
    myXmlWriteText(element, "descr", descr)->SetAttribute("relType", tag ? tag : "RINC");
}

void umlUdUseCaseRel::LoadXml(TiXmlElement* element) {
    umlUdLink::LoadXml(element);
    const TiXmlElement* child = myXmlReadText(element, "descr", descr);
    // A missing descr child or attribute gives null, which reads as include.
    relType = umlUdTagToRelType(child ? child->Attribute("relType") : nullptr);
}

myDrawable* umlUdUseCaseRel::Clone() const {
    return new umlUdUseCaseRel(*this);
}

umlUdObj* umlUdUseCaseRel::GetFromUseCase() const {
    return EndOfType(start, udUseCase, udUseCase);
}

umlUdObj* umlUdUseCaseRel::GetToUseCase() const {
    return EndOfType(end, udUseCase, udUseCase);
}

umlUdGen::umlUdGen() {
    type = udGen;
}

void umlUdGen::CreateView() {
    SetView(new umlUdGenView(this));
    UpdateText();
}

myDrawable* umlUdGen::Clone() const {
    return new umlUdGen(*this);
}

umlUdObj* umlUdGen::GetFromObj() const {
    // Any use case element at either end, whatever its type.
    return umlToUdObj(start);
}

umlUdObj* umlUdGen::GetToObj() const {
    return umlToUdObj(end);
}
