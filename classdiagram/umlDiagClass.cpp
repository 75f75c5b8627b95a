/*
 * Implements the class-diagram document. A table of element kinds is passed to UmlDiagram.
 * Factories create and place box elements. Link factories look up the elements under two points
 * and refuse pairs the rules forbid before AddLink joins them. The header loaders clear and then
 * set gCdFileVersion, which the class records read afterwards to choose their fields.
 */
#include "classdiagram/umlDiagClass.h"

#include <iomanip>
#include <iterator>

#include <tinyxml.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRelations.h"
#include "classdiagram/umlText.h"
#include "framework/myRecordIo.h"

namespace {

// There is one entry per element kind, each with its factory; the last field is false only for the
// rectangle.
const umlElementType kElementTypes[] = {
    {cdClass, umlMakeElement<umlClass>, true},
    {cdGen, umlMakeElement<umlGen>, true},
    {cdDep, umlMakeElement<umlDep>, true},
    {cdAss, umlMakeElement<umlAss>, true},
    {cdAgg, umlMakeElement<umlAgg>, true},
    {cdNote, umlMakeElement<umlNote>, true},
    {cdNoteLink, umlMakeElement<umlNoteLink>, true},
    {cdText, umlMakeElement<umlText>, true},
    {cdPackage, umlMakeElement<umlPackage>, true},
    // The rectangle has no record of its own in the old text form.
    {cdRect, umlMakeElement<umlRect>, false},
};

// std::size keeps the count in step with the table when entries are added.
const umlDiagramFormat kFormat = {umlClassDiagram, "Class Diagram", umlCdTagToType, kElementTypes,
                                  std::size(kElementTypes)};

bool IsBox(const umlObj* element) {
    return element && (element->type == cdClass || element->type == cdPackage);
}

bool IsClass(const umlObj* element) {
    return element && element->type == cdClass;
}

myLoNode* AsNode(umlObj* element) {
    return dynamic_cast<myLoNode*>(element);
}

} // namespace

umlDiagClass::umlDiagClass() : UmlDiagram(kFormat) {}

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

// Text and rectangle put their top-left corner at p rather than calling PlaceAt.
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

umlObj* umlDiagClass::ObjAt(const wxPoint& p) {
    return umlToCdObj(ElementAt(p));
}

umlGen* umlDiagClass::AddGen(const wxPoint& p1, const wxPoint& p2) {
    umlObj* sub = ObjAt(p1);
    umlObj* super = ObjAt(p2);
    // Both ends must be classes or both must be packages, and they must differ; a class to a
    // package fails on the type test.
    if (!IsBox(sub) || !IsBox(super) || sub == super || sub->type != super->type)
        return nullptr;
    // A generalization onto a class that already derives from the subclass would close a cycle.
    if (IsClass(sub) &&
        umlCdIsDerivedFrom(dynamic_cast<umlClass*>(super), dynamic_cast<umlClass*>(sub)))
        return nullptr;
    // Example: with B deriving from A, dragging from A to B asks whether B derives from A. That is
    // true, so null is returned before this line is reached.
    return AddLink<umlGen>(AsNode(sub), AsNode(super), p1, p2);
}

template <class Link>
Link* umlDiagClass::AddLinkBetween(const wxPoint& p1, const wxPoint& p2,
                                   bool (*endAllowed)(const umlObj*)) {
    umlObj* start = ObjAt(p1);
    umlObj* end = ObjAt(p2);
    // Only the end test applies, so an association or aggregation may link a class to itself, and
    // a dependency may join a class to a package.
    if (!endAllowed(start) || !endAllowed(end))
        return nullptr;
    return AddLink<Link>(AsNode(start), AsNode(end), p1, p2);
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
    umlObj* start = ObjAt(p1);
    umlObj* end = ObjAt(p2);
    // Both ends must exist, differ and report link kind 0; then at least one of them must be a
    // note, so a note may link to another note or to any such element.
    if (!start || !end || start == end || start->GetLinkKind() != 0 || end->GetLinkKind() != 0)
        return nullptr;
    if (start->type != cdNote && end->type != cdNote)
        return nullptr;
    return AddLink<umlNoteLink>(AsNode(start), AsNode(end), p1, p2);
}

void umlDiagClass::SaveXmlHeaderFields(TiXmlElement* diagram) {
    myXmlWriteText(diagram, "valuesFileName", valuesFileName);
}

void umlDiagClass::LoadXmlHeaderFields(const TiXmlElement* diagram) {
    // A file without a version is an old one, whatever the file read before it was.
    gCdFileVersion.clear();
    myXmlReadText(diagram, "Version", gCdFileVersion);
    myXmlReadText(diagram, "valuesFileName", valuesFileName);
}

void umlDiagClass::LoadTextHeader(std::istream& in) {
    gCdFileVersion.clear();
    // The header's leading text is skipped, then the version is read as one whitespace-delimited
    // word of at most 31 characters.
    mySkipLegacy(in, 10);
    in >> std::setw(31) >> gCdFileVersion;
    myReadLegacyLine(in, 17, valuesFileName, 511);
}
