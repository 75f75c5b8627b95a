/*
 * Gives each layout object an object number taken from the global counter when it is constructed,
 * and keeps the links-follow flag and link kind that nodes and links share. The number is written
 * to XML and read back from XML or the older text records. ResolveRefs does nothing here; kinds
 * that hold references to other objects override it.
 */
#include "framework/myLoBase.h"

#include <climits>
#include <cstdlib>
#include <string>

#include <tinyxml.h>

#include "framework/myRecordIo.h"

int gNextObjId = 0;

namespace {

// Leading decimal digits as atoi reads them (0 without any), clamped to the int range.
int ParseObjId(const char* text) {
    // strtoll skips leading whitespace and takes a sign, so "12abc" gives 12 and "abc" gives 0.
    // Out-of-range text saturates at the long long limits, which the checks below narrow to int.
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

myLoBase::myLoBase(bool resizable) : myDrawable(resizable) {
    // Only this constructor draws a number; the defaulted copy constructor keeps the source's
    // number until NewId or SetObjId is called.
    NewId();
}

myLoBase* myLoBase::GetLoBase() {
    return this;
}

myDrawable* myLoBase::GetLoDrawable() {
    return this;
}

void myLoBase::SetLinksFollow(bool follow) {
    linksFollow = follow;
}

bool myLoBase::GetLinksFollow() const {
    return linksFollow;
}

void myLoBase::NewId() {
    objId = gNextObjId++;
}

int myLoBase::GetObjId() const {
    return objId;
}

void myLoBase::SetObjId(int id) {
    objId = id;
}

void myLoBase::ResolveRefs(const myObjIdMap&, bool) {}

int myLoBase::GetLinkKind() const {
    return linkKind;
}

void myLoBase::SetLinkKind(int kind) {
    linkKind = kind;
}

void myLoBase::SaveXml(TiXmlElement* element) {
    myXmlWriteText(element, "objId", std::to_string(objId));
}

void myLoBase::LoadXml(TiXmlElement* element) {
    const TiXmlElement* child = element->FirstChildElement("objId");
    // A missing objId element, or one without text, leaves the number as it was.
    if (const char* text = child ? child->GetText() : nullptr)
        objId = ParseObjId(text);
}

void myLoBase::LoadText(std::istream& in) {
    mySkipLegacy(in, 8);
    in >> objId;
}
