#include "classdiagram/umlRelations.h"

#include <tinyxml.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlRecordIo.h"
#include "classdiagram/umlRelationViews.h"
#include "framework/myLegacyText.h"

namespace {

void ReadLegacyLine(std::istream& in, int skip, std::string& field) {
    mySkipLegacy(in, skip);
    umlTextReadLine(in, field);
}

void ReadLegacyFlag(std::istream& in, int skip, bool& flag) {
    mySkipLegacy(in, skip);
    umlTextReadFlag(in, flag);
}

} // namespace

void umlModelLink::LoadText(std::istream& in) {
    umlModelObj::LoadText(in);
    umlObjLink::LoadText(in);
}

void umlModelLink::SaveXml(TiXmlElement* element) {
    umlObjLink::SaveXml(element);
    umlModelObj::SaveXml(element);
}

void umlModelLink::LoadXml(TiXmlElement* element) {
    umlObjLink::LoadXml(element);
    umlModelObj::LoadXml(element);
}

void umlModelLink::UpdateText() {
    umlModelObj::UpdateText();
}

TiXmlElement* umlModelLink::WriteRole(TiXmlElement* element, const char* tag,
                                      const std::string& role, const std::string& mult) {
    TiXmlElement* child = umlXmlAddChild(element, tag);
    if (!role.empty())
        child->LinkEndChild(new TiXmlText(role));
    child->SetAttribute("mult", mult);
    return child;
}

const TiXmlElement* umlModelLink::ReadRole(const TiXmlElement* element, const char* tag,
                                           std::string& role, std::string& mult) {
    const TiXmlElement* child = element->FirstChildElement(tag);
    if (!child)
        return nullptr;
    const TiXmlNode* first = child->FirstChild();
    if (first && first->ToText())
        role = first->Value();
    if (const char* value = child->Attribute("mult"))
        mult = value;
    return child;
}

umlGen::umlGen() {
    type = cdGen;
    centreAtStart = true;
    centreAtEnd = true;
}

void umlGen::CreateView() {
    SetView(new umlGenView(this));
    UpdateText();
}

myDrawable* umlGen::Clone() const {
    return new umlGen(*this);
}

umlDep::umlDep() {
    type = cdDep;
}

void umlDep::CreateView() {
    SetView(new umlDepView(this));
    UpdateText();
}

void umlDep::LoadText(std::istream& in) {
    umlModelLink::LoadText(in);
    ReadLegacyLine(in, 12, label);
}

void umlDep::SaveXml(TiXmlElement* element) {
    umlModelLink::SaveXml(element);
    umlXmlWriteText(element, "roleA", label);
}

void umlDep::LoadXml(TiXmlElement* element) {
    umlModelLink::LoadXml(element);
    umlXmlReadText(element, "roleA", label);
}

myDrawable* umlDep::Clone() const {
    return new umlDep(*this);
}

umlAss::umlAss() : navigableA(true), navigableB(false), derivedA(false), derivedB(false) {
    type = cdAss;
}

void umlAss::CreateView() {
    SetView(new umlAssView(this));
    UpdateText();
}

void umlAss::LoadText(std::istream& in) {
    umlModelLink::LoadText(in);
    ReadLegacyLine(in, 12, roleA);
    ReadLegacyLine(in, 12, roleB);
    ReadLegacyFlag(in, 11, navigableA);
    ReadLegacyFlag(in, 11, navigableB);
    ReadLegacyLine(in, 12, multA);
    ReadLegacyLine(in, 12, multB);
    ReadLegacyFlag(in, 11, derivedA);
    ReadLegacyFlag(in, 11, derivedB);
}

void umlAss::SaveXml(TiXmlElement* element) {
    umlModelLink::SaveXml(element);
    TiXmlElement* a = WriteRole(element, "roleA", roleA, multA);
    umlXmlWriteFlag(a, "navigable", navigableA);
    umlXmlWriteFlag(a, "derived", derivedA);
    TiXmlElement* b = WriteRole(element, "roleB", roleB, multB);
    umlXmlWriteFlag(b, "navigable", navigableB);
    umlXmlWriteFlag(b, "derived", derivedB);
}

void umlAss::LoadXml(TiXmlElement* element) {
    umlModelLink::LoadXml(element);
    if (const TiXmlElement* a = ReadRole(element, "roleA", roleA, multA)) {
        navigableA = umlXmlReadFlag(a, "navigable");
        derivedA = umlXmlReadFlag(a, "derived");
    }
    if (const TiXmlElement* b = ReadRole(element, "roleB", roleB, multB)) {
        navigableB = umlXmlReadFlag(b, "navigable");
        derivedB = umlXmlReadFlag(b, "derived");
    }
}

myDrawable* umlAss::Clone() const {
    return new umlAss(*this);
}

umlAgg::umlAgg() : composition(false) {
    type = cdAgg;
}

void umlAgg::CreateView() {
    SetView(new umlAggView(this));
    UpdateText();
}

void umlAgg::LoadText(std::istream& in) {
    umlModelLink::LoadText(in);
    ReadLegacyLine(in, 12, roleA);
    ReadLegacyLine(in, 12, roleB);
    ReadLegacyLine(in, 12, multA);
    ReadLegacyLine(in, 12, multB);
    ReadLegacyFlag(in, 14, composition);
}

void umlAgg::SaveXml(TiXmlElement* element) {
    umlModelLink::SaveXml(element);
    WriteRole(element, "roleA", roleA, multA);
    WriteRole(element, "roleB", roleB, multB);
    umlXmlWriteFlag(element, "composition", composition);
}

void umlAgg::LoadXml(TiXmlElement* element) {
    umlModelLink::LoadXml(element);
    ReadRole(element, "roleA", roleA, multA);
    ReadRole(element, "roleB", roleB, multB);
    composition = umlXmlReadFlag(element, "composition");
}

myDrawable* umlAgg::Clone() const {
    return new umlAgg(*this);
}
