/*
 * Reads and writes a class's compartment flags and member lists in two forms: XML elements through
 * TinyXML, and the older line-based text records. Loading appends to the lists already held rather
 * than replacing them. Both loaders check gCdFileVersion to decide which fields a record holds, so
 * the diagram header must be read, setting that version, before any class is loaded. A field that
 * an older file lacks keeps its constructor or current value.
 */
#include "classdiagram/umlClass.h"

#include <tinyxml.h>

#include <istream>
#include <utility>

#include "classdiagram/umlCdTypes.h"
#include "framework/myRecordIo.h"
#include "framework/umlPathUtil.h"

// Stays empty until a header loader sets it; the loaders here compare it with version texts to
// skip fields that older files lack.
std::string gCdFileVersion;

namespace {

// A visibility that only a legacy file can bring (outside 0 to 3) is saved as unspecified.
const char* VisibilityName(int visibility) {
    // Where the lookup finds no name, the name of visUnspec is written instead, so a later load
    // reads an unspecified visibility rather than a missing one.
    const char* name = umlVisibilityToName(visibility);
    return name ? name : umlVisibilityToName(visUnspec);
}

// Member names always carry a text, also an empty one.
void WriteName(TiXmlElement* parent, const std::string& name) {
    myXmlWriteText(parent, "name", name, true);
}

void SaveParameter(TiXmlElement* params, const umlParameter& p) {
    TiXmlElement* param = myXmlAddChild(params, "param");
    WriteName(param, p.name);
    myXmlWriteText(param, "type", p.type);
    myXmlWriteText(param, "defValue", p.defValue);
}

// The children both kinds of member start with.
template <class Member> void SaveMemberHead(TiXmlElement* e, const Member& m) {
    WriteName(e, m.name);
    myXmlWriteText(e, "stereotype", m.stereotype);
    myXmlWriteText(e, "constraint", m.constraint);
    myXmlWriteText(e, "type", m.type);
}

void SaveAttribute(TiXmlElement* list, const umlAttribute& a) {
    TiXmlElement* e = myXmlAddChild(list, "attribute");
    SaveMemberHead(e, a);
    myXmlWriteText(e, "defValue", a.defValue);
    myXmlWriteFlag(e, "classScope", a.classScope);
    myXmlWriteText(e, "vis", VisibilityName(a.visibility));
    myXmlWriteFlag(e, "derived", a.derived);
    myXmlWriteText(e, "description", a.description);
}

void SaveOperation(TiXmlElement* list, const umlOperation& op) {
    TiXmlElement* e = myXmlAddChild(list, "operation");
    SaveMemberHead(e, op);
    myXmlWriteFlag(e, "classScope", op.classScope);
    myXmlWriteText(e, "vis", VisibilityName(op.visibility));
    myXmlWriteFlag(e, "abstract", op.abstract);
    myXmlWriteFlag(e, "showP", op.showP);
    myXmlWriteFlag(e, "showPT", op.showPT);
    myXmlWriteText(e, "description", op.description);
    TiXmlElement* params = myXmlAddChild(e, "params");
    // The loaders in this file count the param children and do not read num.
    params->SetAttribute("num", static_cast<int>(op.params.size()));
    for (const umlParameter& p : op.params)
        SaveParameter(params, p);
}

int ReadVisibility(const TiXmlElement* e) {
    std::string name;
    myXmlReadText(e, "vis", name);
    // This reverses VisibilityName: the saved name is turned back into the number.
    return umlNameToVisibility(name.c_str());
}

template <class Member> void LoadMemberHead(const TiXmlElement* e, Member& m) {
    myXmlReadText(e, "name", m.name);
    myXmlReadText(e, "stereotype", m.stereotype);
    myXmlReadText(e, "constraint", m.constraint);
    myXmlReadText(e, "type", m.type);
}

umlAttribute LoadAttribute(const TiXmlElement* e) {
    // Built from a null name, so it starts empty and takes every field from the element.
    umlAttribute a(nullptr);
    LoadMemberHead(e, a);
    myXmlReadText(e, "defValue", a.defValue);
    a.classScope = myXmlReadFlag(e, "classScope");
    a.visibility = ReadVisibility(e);
    a.derived = myXmlReadFlag(e, "derived");
    myXmlReadText(e, "description", a.description);
    return a;
}

umlOperation LoadOperation(const TiXmlElement* e) {
    umlOperation op(nullptr);
    LoadMemberHead(e, op);
    op.classScope = myXmlReadFlag(e, "classScope");
    op.visibility = ReadVisibility(e);
    op.abstract = myXmlReadFlag(e, "abstract");
    // showP is read whatever the version, but showPT only from 1.3 on; before that the operation
    // keeps the global default its constructor copied.
    op.showP = myXmlReadFlag(e, "showP");
    if (umlVersionAtLeast(gCdFileVersion, "1.3"))
        op.showPT = myXmlReadFlag(e, "showPT");
    myXmlReadText(e, "description", op.description);
    const TiXmlElement* params = e->FirstChildElement("params");
    // Room for all parameters is made before the loop, so the vector grows once.
    op.params.reserve(myXmlCountChildren(params, "param"));
    for (const TiXmlElement* p = params ? params->FirstChildElement("param") : nullptr; p;
         p = p->NextSiblingElement("param")) {
        umlParameter param(nullptr);
        myXmlReadText(p, "name", param.name);
        myXmlReadText(p, "type", param.type);
        myXmlReadText(p, "defValue", param.defValue);
        op.params.push_back(std::move(param));
    }
    return op;
}

// Up to count records into the list, each made from its name's constructor.
template <class Record>
void ReadRecords(std::istream& in, int count, std::vector<Record>& list,
                 bool (*load)(std::istream&, Record&)) {
    // A count of zero or less reads nothing. A record whose name line fails ends the list early,
    // and that record is dropped instead of appended.
    for (int i = 0; i < count; ++i) {
        Record record(nullptr);
        if (!load(in, record))
            return;
        list.push_back(std::move(record));
    }
}

// Visibility, stereotype, constraint and description, in the middle of both kinds of member.
template <class Member> void ReadMemberModel(std::istream& in, Member& m) {
    // The fields are read in the exact order the text format stores them, so this block must sit
    // between the scope flag and the trailing flags in both loaders.
    myReadLegacyInt(in, 6, m.visibility);
    myReadLegacyLine(in, 13, m.stereotype);
    myReadLegacyLine(in, 13, m.constraint);
    myReadLegacyBlock(in, m.description);
}

// Each member's record starts with its name; a count from the file is not trusted, so the list
// ends where the data does, and no member is made of a record the file never held.
bool LoadAttribute(std::istream& in, umlAttribute& a) {
    if (!myReadLegacyLine(in, 7, a.name))
        return false;
    myReadLegacyLine(in, 7, a.type);
    myReadLegacyLine(in, 11, a.defValue);
    myReadLegacyFlag(in, 13, a.classScope);
    ReadMemberModel(in, a);
    myReadLegacyFlag(in, 10, a.derived);
    return true;
}

bool LoadParameter(std::istream& in, umlParameter& p) {
    if (!myReadLegacyLine(in, 7, p.name))
        return false;
    myReadLegacyLine(in, 7, p.type);
    myReadLegacyLine(in, 11, p.defValue);
    return true;
}

bool LoadOperation(std::istream& in, umlOperation& op) {
    if (!myReadLegacyLine(in, 7, op.name))
        return false;
    myReadLegacyLine(in, 7, op.type);
    myReadLegacyFlag(in, 13, op.classScope);
    // Before 1.11 the record has no abstract line, so op.abstract keeps the false set by the
    // constructor; the same holds for showPT before 1.3, which keeps the global default.
    if (umlVersionAtLeast(gCdFileVersion, "1.11"))
        myReadLegacyFlag(in, 11, op.abstract);
    ReadMemberModel(in, op);
    myReadLegacyFlag(in, 13, op.showP);
    if (umlVersionAtLeast(gCdFileVersion, "1.3"))
        myReadLegacyFlag(in, 17, op.showPT);
    // count starts at 0, so a read that leaves it untouched gives no parameters.
    int count = 0;
    myReadLegacyInt(in, 13, count);
    ReadRecords(in, count, op.params, LoadParameter);
    // The result only reports whether the name line was read; the later fields are not checked.
    return true;
}

} // namespace

void umlClass::LoadText(std::istream& in) {
    umlModelNode::LoadText(in);
    // Files older than 2.0 carry no compartment flags, so showAttributes and showMethods keep
    // their current values.
    if (umlVersionAtLeast(gCdFileVersion, "2.0")) {
        myReadLegacyFlag(in, 17, showAttributes);
        myReadLegacyFlag(in, 14, showMethods);
    }
    int count = 0;
    myReadLegacyInt(in, 12, count);
    ReadRecords(in, count, attributes, LoadAttribute);
    // Reset so that, if the read leaves count untouched, the operations do not reuse the attribute
    // count.
    count = 0;
    myReadLegacyInt(in, 12, count);
    ReadRecords(in, count, operations, LoadOperation);
}

void umlClass::SaveXml(TiXmlElement* element) {
    umlModelNode::SaveXml(element);
    myXmlWriteFlag(element, "showAttributes", showAttributes);
    myXmlWriteFlag(element, "showMethods", showMethods);
    TiXmlElement* attributeList = myXmlAddChild(element, "attributes");
    // As with params, num is written, but LoadXml counts the attribute children instead.
    attributeList->SetAttribute("num", static_cast<int>(attributes.size()));
    for (const umlAttribute& a : attributes)
        SaveAttribute(attributeList, a);
    TiXmlElement* operationList = myXmlAddChild(element, "operations");
    operationList->SetAttribute("num", static_cast<int>(operations.size()));
    for (const umlOperation& op : operations)
        SaveOperation(operationList, op);
}

void umlClass::LoadXml(TiXmlElement* element) {
    umlModelNode::LoadXml(element);
    // The two compartment flags follow the same version rule as in LoadText.
    if (umlVersionAtLeast(gCdFileVersion, "2.0")) {
        showAttributes = myXmlReadFlag(element, "showAttributes");
        showMethods = myXmlReadFlag(element, "showMethods");
    }
    // Room for every member at once: grown one at a time, the lists would be copied over and
    // over and keep up to half their room unused.
    const TiXmlElement* list = element->FirstChildElement("attributes");
    // The current size is added because loading appends to any members already present.
    attributes.reserve(attributes.size() + myXmlCountChildren(list, "attribute"));
    for (const TiXmlElement* e = list ? list->FirstChildElement("attribute") : nullptr; e;
         e = e->NextSiblingElement("attribute"))
        attributes.push_back(LoadAttribute(e));
    list = element->FirstChildElement("operations");
    operations.reserve(operations.size() + myXmlCountChildren(list, "operation"));
    for (const TiXmlElement* e = list ? list->FirstChildElement("operation") : nullptr; e;
         e = e->NextSiblingElement("operation"))
        operations.push_back(LoadOperation(e));
}
