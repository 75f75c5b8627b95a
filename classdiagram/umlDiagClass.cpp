#include "classdiagram/umlDiagClass.h"

#include <iomanip>

#include <tinyxml.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRecordIo.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRelations.h"
#include "classdiagram/umlText.h"
#include "framework/myLegacyText.h"

namespace {

const char* const kDiagramType = "Class Diagram";
const char* const kFileVersion = "3.2";

// A new element of a type code, or null for a code the class diagram does not know.
myDrawable* NewElement(int code) {
    switch (code) {
    case cdClass:
        return new umlClass;
    case cdGen:
        return new umlGen;
    case cdDep:
        return new umlDep;
    case cdAss:
        return new umlAss;
    case cdAgg:
        return new umlAgg;
    case cdNote:
        return new umlNote;
    case cdNoteLink:
        return new umlNoteLink;
    case cdText:
        return new umlText;
    case cdPackage:
        return new umlPackage;
    case cdRect:
        return new umlRect;
    default:
        return nullptr;
    }
}

bool IsBox(const umlObj* element) {
    return element && (element->type == cdClass || element->type == cdPackage);
}

bool IsClass(const umlObj* element) {
    return element && element->type == cdClass;
}

// Moves the node's top-left corner to p, keeping its size.
void PlaceTopLeft(myLoNode* node, const wxPoint& p) {
    const wxPoint size = node->GetBottomRight() - node->GetTopLeft();
    node->SetRect(p, p + size);
}

// The rest of a header line, at most 511 characters; the line end stays in the stream.
void ReadHeaderLine(std::istream& in, std::string& field) {
    char line[512] = "";
    in.get(line, sizeof line);
    field.assign(line, static_cast<std::size_t>(in.gcount()));
    in.clear();
}

} // namespace

umlDiagClass::umlDiagClass() : UmlDiagram(umlClassDiagram) {}

template <class Node> Node* umlDiagClass::AddBox(Node* node) {
    node->CreateView();
    Add(node);
    node->RecalcSize();
    return node;
}

umlClass* umlDiagClass::AddClass(const wxPoint& p) {
    auto* element = new umlClass;
    element->PlaceAt(p);
    return AddBox(element);
}

umlPackage* umlDiagClass::AddPackage(const wxPoint& p) {
    auto* element = new umlPackage;
    element->PlaceAt(p);
    return AddBox(element);
}

umlNote* umlDiagClass::AddNote(const wxPoint& p) {
    auto* element = new umlNote;
    element->PlaceAt(p);
    return AddBox(element);
}

umlText* umlDiagClass::AddText(const wxPoint& p) {
    auto* element = new umlText;
    element->description = "Text";
    PlaceTopLeft(element, p);
    return AddBox(element);
}

umlRect* umlDiagClass::AddRect(const wxPoint& p) {
    auto* element = new umlRect;
    PlaceTopLeft(element, p);
    return AddBox(element);
}

umlObj* umlDiagClass::ElementAt(const wxPoint& p) {
    return umlToCdObj(dynamic_cast<myLoBase*>(ObjectAt(p)));
}

template <class Link>
Link* umlDiagClass::AddLink(umlObj* start, umlObj* end, const wxPoint& p1, const wxPoint& p2) {
    auto* link = new Link;
    link->CreateView();
    link->Connect(dynamic_cast<myLoNode*>(start), dynamic_cast<myLoNode*>(end), p1, p2);
    Add(link);
    return link;
}

umlGen* umlDiagClass::AddGen(const wxPoint& p1, const wxPoint& p2) {
    umlObj* sub = ElementAt(p1);
    umlObj* super = ElementAt(p2);
    if (!IsBox(sub) || !IsBox(super) || sub == super || sub->type != super->type)
        return nullptr;
    // A generalization onto a class that already derives from the subclass would close a cycle.
    if (IsClass(sub) &&
        umlCdIsDerivedFrom(dynamic_cast<umlClass*>(super), dynamic_cast<umlClass*>(sub)))
        return nullptr;
    return AddLink<umlGen>(sub, super, p1, p2);
}

template <class Link>
Link* umlDiagClass::AddLinkBetween(const wxPoint& p1, const wxPoint& p2,
                                   bool (*endAllowed)(const umlObj*)) {
    umlObj* start = ElementAt(p1);
    umlObj* end = ElementAt(p2);
    if (!endAllowed(start) || !endAllowed(end))
        return nullptr;
    return AddLink<Link>(start, end, p1, p2);
}

umlDep* umlDiagClass::AddDep(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkBetween<umlDep>(p1, p2, IsBox);
}

umlAss* umlDiagClass::AddAss(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkBetween<umlAss>(p1, p2, IsClass);
}

// From the whole (start) to the part (end).
umlAgg* umlDiagClass::AddAgg(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkBetween<umlAgg>(p1, p2, IsClass);
}

umlNoteLink* umlDiagClass::AddNoteLink(const wxPoint& p1, const wxPoint& p2) {
    umlObj* start = ElementAt(p1);
    umlObj* end = ElementAt(p2);
    if (!start || !end || start == end || start->GetLinkKind() != 0 || end->GetLinkKind() != 0)
        return nullptr;
    if (start->type != cdNote && end->type != cdNote)
        return nullptr;
    return AddLink<umlNoteLink>(start, end, p1, p2);
}

void umlDiagClass::SaveXmlHeader(TiXmlElement* diagram) {
    umlXmlWriteText(diagram, "DiagramType", kDiagramType);
    umlXmlWriteText(diagram, "Version", kFileVersion);
    umlXmlWriteText(diagram, "valuesFileName", valuesFileName);
}

void umlDiagClass::LoadXmlObjects(TiXmlElement* diagram) {
    // A file without a version is an old one, whatever the file read before it was.
    gCdFileVersion.clear();
    // Another kind's file (or one whose kind is left blank) shows as an empty class diagram.
    const TiXmlElement* kind = diagram->FirstChildElement("DiagramType");
    if (kind && (!kind->GetText() || std::string(kind->GetText()) != kDiagramType))
        return;
    umlXmlReadText(diagram, "Version", gCdFileVersion);
    umlXmlReadText(diagram, "valuesFileName", valuesFileName);
    if (TiXmlElement* elements = diagram->FirstChildElement("elements")) {
        for (TiXmlElement* record = elements->FirstChildElement("element"); record;
             record = record->NextSiblingElement("element")) {
            const TiXmlElement* tag = record->FirstChildElement("type");
            const char* text = tag ? tag->GetText() : nullptr;
            myDrawable* element = NewElement(text ? umlCdTagToType(text) : 0);
            if (!element)
                continue;
            element->LoadXml(record);
            Add(element);
        }
    }
    UmlDiagram::LoadXmlObjects(diagram);
    ContentTaken();
}

void umlDiagClass::LoadTextObjects(std::istream& in) {
    gCdFileVersion.clear();
    mySkipLegacy(in, 10);
    in >> std::setw(31) >> gCdFileVersion;
    mySkipLegacy(in, 17);
    ReadHeaderLine(in, valuesFileName);
    mySkipLegacy(in, 12);
    int count = 0;
    in >> count;
    for (int i = 0; i < count; ++i) {
        mySkipLegacy(in, 7);
        int code = 0;
        if (!(in >> code))
            break;
        // The rectangle has no record of its own in this format.
        myDrawable* element = code == cdRect ? nullptr : NewElement(code);
        if (!element)
            continue;
        element->LoadText(in);
        Add(element);
    }
    UmlDiagram::LoadTextObjects(in);
    ContentTaken();
}
