#include "classdiagram/umlClass.h"

#include <tinyxml.h>

#include <istream>
#include <utility>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlRecordIo.h"
#include "framework/myLegacyText.h"
#include "framework/umlPathUtil.h"

std::string gCdFileVersion;

namespace {

// A visibility that only a legacy file can bring (outside 0 to 3) is saved as unspecified.
const char* VisibilityName(int visibility) {
    const char* name = umlVisibilityToName(visibility);
    return name ? name : umlVisibilityToName(visUnspec);
}

// Member names always carry a text, also an empty one.
void WriteName(TiXmlElement* parent, const std::string& name) {
    umlXmlAddChild(parent, "name")->LinkEndChild(new TiXmlText(name));
}

void SaveParameter(TiXmlElement* params, const umlParameter& p) {
    TiXmlElement* param = umlXmlAddChild(params, "param");
    WriteName(param, p.name);
    umlXmlWriteText(param, "type", p.type);
    umlXmlWriteText(param, "defValue", p.defValue);
}

// The children both kinds of member start with.
template <class Member> void SaveMemberHead(TiXmlElement* e, const Member& m) {
    WriteName(e, m.name);
    umlXmlWriteText(e, "stereotype", m.stereotype);
    umlXmlWriteText(e, "constraint", m.constraint);
    umlXmlWriteText(e, "type", m.type);
}

void SaveAttribute(TiXmlElement* list, const umlAttribute& a) {
    TiXmlElement* e = umlXmlAddChild(list, "attribute");
    SaveMemberHead(e, a);
    umlXmlWriteText(e, "defValue", a.defValue);
    umlXmlWriteFlag(e, "classScope", a.classScope);
    umlXmlWriteText(e, "vis", VisibilityName(a.visibility));
    umlXmlWriteFlag(e, "derived", a.derived);
    umlXmlWriteText(e, "description", a.description);
}

void SaveOperation(TiXmlElement* list, const umlOperation& op) {
    TiXmlElement* e = umlXmlAddChild(list, "operation");
    SaveMemberHead(e, op);
    umlXmlWriteFlag(e, "classScope", op.classScope);
    umlXmlWriteText(e, "vis", VisibilityName(op.visibility));
    umlXmlWriteFlag(e, "abstract", op.abstract);
    umlXmlWriteFlag(e, "showP", op.showP);
    umlXmlWriteFlag(e, "showPT", op.showPT);
    umlXmlWriteText(e, "description", op.description);
    TiXmlElement* params = umlXmlAddChild(e, "params");
    params->SetAttribute("num", static_cast<int>(op.params.size()));
    for (const umlParameter& p : op.params)
        SaveParameter(params, p);
}

int ReadVisibility(const TiXmlElement* e) {
    std::string name;
    umlXmlReadText(e, "vis", name);
    return umlNameToVisibility(name.c_str());
}

template <class Member> void LoadMemberHead(const TiXmlElement* e, Member& m) {
    umlXmlReadText(e, "name", m.name);
    umlXmlReadText(e, "stereotype", m.stereotype);
    umlXmlReadText(e, "constraint", m.constraint);
    umlXmlReadText(e, "type", m.type);
}

umlAttribute LoadAttribute(const TiXmlElement* e) {
    umlAttribute a(nullptr);
    LoadMemberHead(e, a);
    umlXmlReadText(e, "defValue", a.defValue);
    a.classScope = umlXmlReadFlag(e, "classScope");
    a.visibility = ReadVisibility(e);
    a.derived = umlXmlReadFlag(e, "derived");
    umlXmlReadText(e, "description", a.description);
    return a;
}

umlOperation LoadOperation(const TiXmlElement* e) {
    umlOperation op(nullptr);
    LoadMemberHead(e, op);
    op.classScope = umlXmlReadFlag(e, "classScope");
    op.visibility = ReadVisibility(e);
    op.abstract = umlXmlReadFlag(e, "abstract");
    op.showP = umlXmlReadFlag(e, "showP");
    if (umlVersionAtLeast(gCdFileVersion, "1.3"))
        op.showPT = umlXmlReadFlag(e, "showPT");
    umlXmlReadText(e, "description", op.description);
    const TiXmlElement* params = e->FirstChildElement("params");
    for (const TiXmlElement* p = params ? params->FirstChildElement("param") : nullptr; p;
         p = p->NextSiblingElement("param")) {
        umlParameter param(nullptr);
        umlXmlReadText(p, "name", param.name);
        umlXmlReadText(p, "type", param.type);
        umlXmlReadText(p, "defValue", param.defValue);
        op.params.push_back(std::move(param));
    }
    return op;
}

// Legacy numbers: a missing or malformed one leaves the value and lets reading go on.
void ReadInt(std::istream& in, int& value) {
    int read;
    if (in >> read)
        value = read;
    else
        in.clear();
}

// Counts from a file are not trusted: records stop where the data ends.
bool MoreRecords(std::istream& in, int read, int count) {
    return read < count && in.peek() != std::char_traits<char>::eof();
}

void ReadSkippedLine(std::istream& in, int skip, std::string& field) {
    mySkipLegacy(in, skip);
    umlTextReadLine(in, field);
}

void ReadSkippedFlag(std::istream& in, int skip, bool& flag) {
    mySkipLegacy(in, skip);
    umlTextReadFlag(in, flag);
}

void ReadSkippedInt(std::istream& in, int skip, int& value) {
    mySkipLegacy(in, skip);
    ReadInt(in, value);
}

// Visibility, stereotype, constraint and description, in the middle of both kinds of member.
template <class Member> void ReadMemberModel(std::istream& in, Member& m) {
    ReadSkippedInt(in, 6, m.visibility);
    ReadSkippedLine(in, 13, m.stereotype);
    ReadSkippedLine(in, 13, m.constraint);
    umlTextReadBlock(in, m.description);
}

umlAttribute LoadAttribute(std::istream& in) {
    umlAttribute a(nullptr);
    ReadSkippedLine(in, 7, a.name);
    ReadSkippedLine(in, 7, a.type);
    ReadSkippedLine(in, 11, a.defValue);
    ReadSkippedFlag(in, 13, a.classScope);
    ReadMemberModel(in, a);
    ReadSkippedFlag(in, 10, a.derived);
    return a;
}

umlOperation LoadOperation(std::istream& in) {
    umlOperation op(nullptr);
    ReadSkippedLine(in, 7, op.name);
    ReadSkippedLine(in, 7, op.type);
    ReadSkippedFlag(in, 13, op.classScope);
    if (umlVersionAtLeast(gCdFileVersion, "1.11"))
        ReadSkippedFlag(in, 11, op.abstract);
    ReadMemberModel(in, op);
    ReadSkippedFlag(in, 13, op.showP);
    if (umlVersionAtLeast(gCdFileVersion, "1.3"))
        ReadSkippedFlag(in, 17, op.showPT);
    int count = 0;
    ReadSkippedInt(in, 13, count);
    for (int i = 0; MoreRecords(in, i, count); ++i) {
        umlParameter p(nullptr);
        ReadSkippedLine(in, 7, p.name);
        ReadSkippedLine(in, 7, p.type);
        ReadSkippedLine(in, 11, p.defValue);
        op.params.push_back(p);
    }
    return op;
}

} // namespace

void umlClass::LoadText(std::istream& in) {
    umlModelObj::LoadText(in);
    umlObjNode::LoadText(in);
    ReadSkippedLine(in, 7, name);
    if (umlVersionAtLeast(gCdFileVersion, "2.0")) {
        ReadSkippedFlag(in, 17, showAttributes);
        ReadSkippedFlag(in, 14, showMethods);
    }
    int count = 0;
    ReadSkippedInt(in, 12, count);
    for (int i = 0; MoreRecords(in, i, count); ++i)
        attributes.push_back(LoadAttribute(in));
    count = 0;
    ReadSkippedInt(in, 12, count);
    for (int i = 0; MoreRecords(in, i, count); ++i)
        operations.push_back(LoadOperation(in));
}

void umlClass::SaveXml(TiXmlElement* element) {
    umlObjNode::SaveXml(element);
    umlModelObj::SaveXml(element);
    umlXmlWriteFlag(element, "showAttributes", showAttributes);
    umlXmlWriteFlag(element, "showMethods", showMethods);
    TiXmlElement* attributeList = umlXmlAddChild(element, "attributes");
    attributeList->SetAttribute("num", static_cast<int>(attributes.size()));
    for (const umlAttribute& a : attributes)
        SaveAttribute(attributeList, a);
    TiXmlElement* operationList = umlXmlAddChild(element, "operations");
    operationList->SetAttribute("num", static_cast<int>(operations.size()));
    for (const umlOperation& op : operations)
        SaveOperation(operationList, op);
}

void umlClass::LoadXml(TiXmlElement* element) {
    umlObjNode::LoadXml(element);
    umlModelObj::LoadXml(element);
    if (umlVersionAtLeast(gCdFileVersion, "2.0")) {
        showAttributes = umlXmlReadFlag(element, "showAttributes");
        showMethods = umlXmlReadFlag(element, "showMethods");
    }
    const TiXmlElement* list = element->FirstChildElement("attributes");
    for (const TiXmlElement* e = list ? list->FirstChildElement("attribute") : nullptr; e;
         e = e->NextSiblingElement("attribute"))
        attributes.push_back(LoadAttribute(e));
    list = element->FirstChildElement("operations");
    for (const TiXmlElement* e = list ? list->FirstChildElement("operation") : nullptr; e;
         e = e->NextSiblingElement("operation"))
        operations.push_back(LoadOperation(e));
}
