/*
 * Implements the four relationships. Each one sets its kind in the constructor, attaches its
 * matching view and refreshes the texts in CreateView, and clones by copying. umlModelLink chains
 * the link and model parts for loading and saving, and the subclasses add their own fields after
 * that. Association and aggregation ends are saved as role children: the text is the role name and
 * the "mult" attribute is the multiplicity.
 */
#include "classdiagram/umlRelations.h"

#include <tinyxml.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlRelationViews.h"
#include "framework/myRecordIo.h"

void umlModelLink::LoadText(std::istream& in) {
    umlModelObj::LoadText(in);
    // The reads must follow the record's field order; swapping them would assign every later field
    // to the wrong member.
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
    TiXmlElement* child = myXmlWriteText(element, tag, role);
    child->SetAttribute("mult", mult);
    return child;
}

const TiXmlElement* umlModelLink::ReadRole(const TiXmlElement* element, const char* tag,
                                           std::string& role, std::string& mult) {
    const TiXmlElement* child = myXmlReadText(element, tag, role);
    // Without the child, role and mult keep their values, and the null result tells callers to
    // skip the flags nested in it.
    if (!child)
        return nullptr;
    // A missing attribute leaves mult unchanged.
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
    myReadLegacyLine(in, 12, label);
}

void umlDep::SaveXml(TiXmlElement* element) {
    umlModelLink::SaveXml(element);
    // The label is stored under "roleA", the same tag associations use for their start role.
    myXmlWriteText(element, "roleA", label);
}

void umlDep::LoadXml(TiXmlElement* element) {
    umlModelLink::LoadXml(element);
    myXmlReadText(element, "roleA", label);
}

myDrawable* umlDep::Clone() const {
    return new umlDep(*this);
}

// A new association shows a head only at its end, because navigableA starts true and drives that
// head.
umlAss::umlAss() : navigableA(true), navigableB(false), derivedA(false), derivedB(false) {
    type = cdAss;
}

void umlAss::CreateView() {
    SetView(new umlAssView(this));
    UpdateText();
}

void umlAss::LoadText(std::istream& in) {
    umlModelLink::LoadText(in);
    // The record's order is fixed: roles, then navigable flags, then multiplicities, then derived
    // flags, with A before B each time.
    myReadLegacyLine(in, 12, roleA);
    myReadLegacyLine(in, 12, roleB);
    myReadLegacyFlag(in, 11, navigableA);
    myReadLegacyFlag(in, 11, navigableB);
    myReadLegacyLine(in, 12, multA);
    myReadLegacyLine(in, 12, multB);
    myReadLegacyFlag(in, 11, derivedA);
    myReadLegacyFlag(in, 11, derivedB);
}

void umlAss::SaveXml(TiXmlElement* element) {
    umlModelLink::SaveXml(element);
    TiXmlElement* a = WriteRole(element, "roleA", roleA, multA);
    // Flags are written as empty children inside their role child, and only when set.
    myXmlWriteFlag(a, "navigable", navigableA);
    myXmlWriteFlag(a, "derived", derivedA);
    TiXmlElement* b = WriteRole(element, "roleB", roleB, multB);
    myXmlWriteFlag(b, "navigable", navigableB);
    myXmlWriteFlag(b, "derived", derivedB);
}

void umlAss::LoadXml(TiXmlElement* element) {
    umlModelLink::LoadXml(element);
    if (const TiXmlElement* a = ReadRole(element, "roleA", roleA, multA)) {
        // Inside a present role child, an absent flag child reads as false. A missing role child
        // leaves both flags as they were.
        navigableA = myXmlReadFlag(a, "navigable");
        derivedA = myXmlReadFlag(a, "derived");
    }
    if (const TiXmlElement* b = ReadRole(element, "roleB", roleB, multB)) {
        navigableB = myXmlReadFlag(b, "navigable");
        derivedB = myXmlReadFlag(b, "derived");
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
    myReadLegacyLine(in, 12, roleA);
    myReadLegacyLine(in, 12, roleB);
    myReadLegacyLine(in, 12, multA);
    myReadLegacyLine(in, 12, multB);
    myReadLegacyFlag(in, 14, composition);
}

void umlAgg::SaveXml(TiXmlElement* element) {
    umlModelLink::SaveXml(element);
    WriteRole(element, "roleA", roleA, multA);
    WriteRole(element, "roleB", roleB, multB);
    myXmlWriteFlag(element, "composition", composition);
}

void umlAgg::LoadXml(TiXmlElement* element) {
    umlModelLink::LoadXml(element);
    ReadRole(element, "roleA", roleA, multA);
    ReadRole(element, "roleB", roleB, multB);
    // composition is a flag child of the element itself, not of a role child, and reads as false
    // when absent.
    composition = myXmlReadFlag(element, "composition");
}

myDrawable* umlAgg::Clone() const {
    return new umlAgg(*this);
}
