/*
 * Registers one contract row per class-diagram element kind under the name ClassDiagram through
 * ELEMENT_CONTRACT_ROWS. Each row holds a display name, a factory for an empty umlDiagClass
 * document, a function that adds a filled-in element to a document, the element's type code,
 * CdType for reading a code back, gCdStyle and, for most kinds, the path of an old-format fixture.
 * Links are built by Joined, which places two nodes and connects them with a bend point, so every
 * link kind shares the same geometry and differs only in the fields its fill function sets.
 */
#include "classDiagramTestSupport.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlText.h"
#include "framework/elementContract.h"

namespace {

// Returns 0 when the element is not a myLoBase or umlToCdObj yields null. 0 is not a valid code,
// as umlCdTypes_test shows.
int CdType(myDrawable* element) {
    umlObj* obj = umlToCdObj(dynamic_cast<myLoBase*>(element));
    return obj ? obj->type : 0;
}

// Each node is centred on the given point with a 90 by 40 size before being added.
template <class Node> Node* Placed(UmlDiagram& doc, Node* node, wxPoint at) {
    node->PlaceCentred(at, 90, 40);
    doc.Add(node);
    return node;
}

// Two classes and the link between them, its fields set by fill.
template <class Link>
myDrawable* Joined(UmlDiagram& doc, void (*fill)(Link&), bool withNote = false) {
    // The two branches of the conditional have different pointer types, umlNote* and umlClass*, so
    // the static_cast gives the operator a common type.
    myLoNode* a = withNote ? static_cast<myLoNode*>(Placed(doc, new umlNote, {60, 60}))
                           : Placed(doc, new umlClass, {60, 60});
    myLoNode* b = Placed(doc, new umlClass, {300, 200});
    auto* link = new Link;
    link->description = "why";
    link->SetForegroundColour(myColor(0, 0, 200));
    fill(*link);
    link->Connect(a, b, Centre(a), Centre(b));
    // The extra point (300, 60) takes b's x and a's y, so the saved line has a right-angle bend
    // between the two centres.
    link->AddPoint(wxPoint(300, 60));
    doc.Add(link);
    return link;
}

void FillModel(umlModelObj& m) {
    m.stereotype = "uses";
    m.constraint = "ordered";
}

ElementContractRow Row(const char* name, int code, std::function<myDrawable*(UmlDiagram&)> make,
                       const char* legacy = nullptr) {
    // A null legacy path leaves the row with no old-format fixture, as for Class and Rectangle.
    return {name,  [] { return new umlDiagClass; }, std::move(make), code, CdType, &gCdStyle,
            legacy};
}

const ElementContractRow kClassRows[] = {
    // A class's old record depends on the file's version: its readers are tested per version.
    Row("Class", cdClass,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* c = new umlClass(SampleClass());
            c->SetBackgroundColour(myColor(10, 20, 30));
            return Placed(doc, c, {100, 100});
        }),
    Row(
        "Generalization", cdGen,
        [](UmlDiagram& doc) { return Joined<umlGen>(doc, [](umlGen& g) { FillModel(g); }); },
        "classdiagram/generalization.legacy"),
    Row(
        "Dependency", cdDep,
        [](UmlDiagram& doc) {
            return Joined<umlDep>(doc, [](umlDep& d) {
                FillModel(d);
                d.label = "calls";
            });
        },
        "classdiagram/dependency.legacy"),
    Row(
        "Association", cdAss,
        [](UmlDiagram& doc) {
            return Joined<umlAss>(doc, [](umlAss& a) {
                FillModel(a);
                a.roleA = "owner";
                a.roleB = "items";
                a.multA = "1";
                a.multB = "0..*";
                a.navigableA = false;
                a.navigableB = true;
                a.derivedB = true;
            });
        },
        "classdiagram/association.legacy"),
    Row(
        "Aggregation", cdAgg,
        [](UmlDiagram& doc) {
            return Joined<umlAgg>(doc, [](umlAgg& a) {
                FillModel(a);
                a.roleA = "whole";
                a.roleB = "part";
                a.multB = "*";
                a.composition = true;
            });
        },
        "classdiagram/aggregation-crlf.legacy"),
    Row(
        "Note", cdNote,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* note = new umlNote;
            note->description = "two\nremarks";
            note->name = "kept";
            return Placed(doc, note, {80, 80});
        },
        "classdiagram/note.legacy"),
    Row(
        "NoteLink", cdNoteLink,
        [](UmlDiagram& doc) {
            // The fill function is empty because a note link has no fields of its own. Passing
            // true makes a note, not a class, the start of the link.
            return Joined<umlNoteLink>(
                doc, [](umlNoteLink&) {}, true);
        },
        "classdiagram/note-link.legacy"),
    Row(
        "Text", cdText,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* text = new umlText;
            // The ampersand must be escaped in an XML record, so the text has to survive that
            // escaping.
            text->description = "Caption & more";
            text->SetForegroundColour(myColor(10, 20, 30));
            return Placed(doc, text, {50, 20});
        },
        "classdiagram/text.legacy"),
    Row(
        "Package", cdPackage,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* package = new umlPackage;
            package->name = "Storage";
            FillModel(*package);
            package->description = "data";
            return Placed(doc, package, {200, 200});
        },
        "classdiagram/package.legacy"),
    Row("Rectangle", cdRect,
        [](UmlDiagram& doc) -> myDrawable* {
            // The frame is sized with SetRect and added directly instead of through Placed, so it
            // keeps its 300 by 200 box.
            auto* frame = new umlRect;
            frame->description = "group";
            frame->SetRect(wxPoint(10, 10), wxPoint(310, 210));
            doc.Add(frame);
            return frame;
        }),
};

} // namespace

ELEMENT_CONTRACT_ROWS(ClassDiagram, kClassRows)
