/*
 * Builds one contract row for each activity element kind and hands the table to
 * ELEMENT_CONTRACT_ROWS, which runs the shared element checks over every row. Each row pairs a
 * name and a type code with a factory for an empty umlDiagActivity and with a maker that adds one
 * element of that kind to it. Where the kind has any text or colour, the maker sets it to a value
 * that differs from the default. Each row also carries the AdType reader, the activity style and
 * the path of a legacy file. Nodes are placed through PlacedNode, links are built by JoinedLink
 * between two node types, and the rectangle is sized and added by hand.
 */
#include "activity/umlAdAnnotations.h"
#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "activity/umlDiagActivity.h"
#include "framework/elementContract.h"
#include "framework/kindDocTest.h"

namespace {

// Reads the activity type code through umlToAdObj, or 0 for anything that is not an activity
// element, so the contract can compare it with each row's code.
int AdType(myDrawable* element) {
    umlAdObj* obj = umlToAdObj(element);
    return obj ? obj->type : 0;
}

// Maker for nodes that have nothing to set but a colour: it creates a Node, gives it the
// background (10, 20, 30) rather than the default so the contract can see colours carried over,
// and places it at the given point.
template <class Node> std::function<myDrawable*(UmlDiagram&)> Plain(wxPoint at) {
    return [at](UmlDiagram& doc) -> myDrawable* {
        auto* node = new Node;
        node->SetBackgroundColour(myColor(10, 20, 30));
        return PlacedNode(doc, node, at);
    };
}

// Fills in the parts that are the same for every activity row: the document factory always yields
// a fresh umlDiagActivity, the type is read with AdType and the style is gAdStyle.
ElementContractRow Row(const char* name, int code, std::function<myDrawable*(UmlDiagram&)> make,
                       const char* legacy) {
    return {name,  [] { return new umlDiagActivity; }, std::move(make), code, AdType, &gAdStyle,
            legacy};
}

// There is one row for each code from adStart to adRect. Text fields hold blank lines, line
// breaks, '&' and '<', so saving and loading have something to keep exact.
const ElementContractRow kActivityRows[] = {
    Row("Start", adStart, Plain<umlAdStart>({40, 40}), "activity/start.legacy"),
    Row("End", adEnd, Plain<umlAdEnd>({40, 40}), "activity/end.legacy"),
    Row(
        "Action", adAction,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* action = new umlAdAction;
            action->activities = "Check order\n\nand pay & ship";
            return PlacedNode(doc, action, {100, 100});
        },
        "activity/action.legacy"),
    Row(
        "Transition", adTransition,
        [](UmlDiagram& doc) {
            // Joins an action to a branch, a pair that transitions accept, and gives the
            // transition a condition so that its label is part of what is compared.
            return JoinedLink<umlAdTransition, umlAdAction, umlAdBranch>(
                doc, [](umlAdTransition& t) { t.transCond = "x < 3"; });
        },
        "activity/transition.legacy"),
    Row("SwimLane", adSwimLane, Plain<umlAdSwimLane>({200, 50}), "activity/swimlane.legacy"),
    Row("ForkJoin", adForkJoin, Plain<umlAdForkJoin>({100, 300}), "activity/forkjoin.legacy"),
    Row(
        "Object", adObject,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* object = new umlAdObject;
            object->objectName = "order";
            object->className = "Order";
            return PlacedNode(doc, object, {250, 100});
        },
        "activity/object.legacy"),
    Row(
        "ObjLink", adObjLink,
        [](UmlDiagram& doc) {
            // An object link runs from an action to an object and has no field to set, so its edit
            // lambda does nothing.
            return JoinedLink<umlAdObjLink, umlAdAction, umlAdObject>(doc, [](umlAdObjLink&) {});
        },
        "activity/objlink.legacy"),
    Row(
        "Note", adNote,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* note = new umlAdNote;
            note->description = "two\nremarks";
            return PlacedNode(doc, note, {80, 80});
        },
        "activity/note.legacy"),
    Row(
        "NoteLink", adNoteLink,
        [](UmlDiagram& doc) {
            // The note link starts at the note and ends at an action, and carries a description of
            // its own.
            return JoinedLink<umlAdNoteLink, umlAdNote, umlAdAction>(
                doc, [](umlAdNoteLink& l) { l.description = "why"; });
        },
        "activity/notelink.legacy"),
    Row("Branch", adBranch, Plain<umlAdBranch>({100, 180}), "activity/branch.legacy"),
    Row(
        "Text", adText,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* text = new umlAdText;
            text->description = "Caption & more";
            text->SetForegroundColour(myColor(10, 20, 30));
            return PlacedNode(doc, text, {50, 20});
        },
        "activity/text.legacy"),
    Row(
        "Rectangle", adRect,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* frame = new umlAdRect;
            frame->description = "group";
            // The frame spans (10, 10) to (310, 210), a 300 by 200 box, and is added with doc.Add
            // directly rather than placed through PlacedNode.
            frame->SetRect(wxPoint(10, 10), wxPoint(310, 210));
            doc.Add(frame);
            return frame;
        },
        "activity/rect.legacy"),
};

} // namespace

// Registers the activity table with the shared contract tests under the name ActivityDiagram.
ELEMENT_CONTRACT_ROWS(ActivityDiagram, kActivityRows)
