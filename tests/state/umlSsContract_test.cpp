/*
 * Registers every state-diagram element type with the shared element contract suite. Each row
 * gives a name, the type code, a factory that builds a sample element and adds it to a fresh
 * umlDiagState, the type reader, the state style and a legacy file path. ELEMENT_CONTRACT_ROWS
 * then runs the contract checks over kStateRows. Placed and Joined give each sample a fixed place,
 * a blue foreground and, for links, a bend, so every row carries data that differs from the
 * defaults.
 */
#include "framework/elementContract.h"
#include "stateTestSupport.h"

namespace {

// Elements that umlToSsObj does not accept read as 0, which no state type code uses, so a contract
// check can tell a foreign element from a state one.
int SsType(myDrawable* element) {
    umlSsObj* obj = umlToSsObj(element);
    return obj ? obj->type : 0;
}

// Centres the node on at in a 90 by 40 box before adding it, and returns it with its own type so
// the factories can hand it back directly.
template <class Node> Node* Placed(UmlDiagram& doc, Node* node, wxPoint at) {
    node->PlaceCentred(at, 90, 40);
    node->SetForegroundColour(myColor(0, 0, 200));
    doc.Add(node);
    return node;
}

// A state and an end point and the link between them, with a bend; fill sets its fields.
template <class Link> myDrawable* Joined(UmlDiagram& doc, void (*fill)(Link&), myLoNode* from) {
    // from is added here, so callers pass it built and placed but in no document. It is centred at
    // (60, 60) and the end point at (300, 200), so the bend at (300, 60) lies off the straight
    // line between the centres.
    doc.Add(from);
    myLoNode* to = Placed(doc, new umlSsEnd, {300, 200});
    auto* link = new Link;
    link->SetForegroundColour(myColor(0, 0, 200));
    fill(*link);
    link->Connect(from, to, Centre(from), Centre(to));
    link->AddPoint(wxPoint(300, 60));
    doc.Add(link);
    return link;
}

// Every row builds a new umlDiagState and reads types through SsType against gSsStyle; only the
// name, code, factory and legacy path differ between rows.
ElementContractRow Row(const char* name, int code, std::function<myDrawable*(UmlDiagram&)> make,
                       const char* legacy) {
    return {name,  [] { return new umlDiagState; }, std::move(make), code, SsType, &gSsStyle,
            legacy};
}

// Sets both texts and a fill that differs from the default, centred at (60, 60). The State row
// uses it directly, and the Transition row uses it as the link's source.
umlSsState* SampleState() {
    auto* state = new umlSsState;
    state->stateName = "Open";
    state->activities = "entry / a\ndo / b";
    state->SetBackgroundColour(myColor(128, 255, 200));
    state->PlaceCentred({60, 60}, 90, 40);
    return state;
}

const ElementContractRow kStateRows[] = {
    Row(
        "Start", ssStart,
        [](UmlDiagram& doc) {
            return Placed(doc, new umlSsStart, {40, 40});
        },
        "state/start.legacy"),
    Row(
        "End", ssEnd,
        [](UmlDiagram& doc) {
            return Placed(doc, new umlSsEnd, {40, 40});
        },
        "state/end.legacy"),
    Row(
        "State", ssState,
        [](UmlDiagram& doc) -> myDrawable* {
            umlSsState* state = SampleState();
            doc.Add(state);
            return state;
        },
        "state/state.legacy"),
    Row(
        "Transition", ssTransition,
        [](UmlDiagram& doc) {
            return Joined<umlSsTransition>(
                doc,
                [](umlSsTransition& t) {
                    t.eventName = "push";
                    t.eventCond = "unlocked";
                    t.eventAction = "swing()";
                },
                SampleState());
        },
        "state/transition.legacy"),
    Row(
        "Note", ssNote,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* note = new umlSsNote;
            note->description = "two\nremarks";
            return Placed(doc, note, {80, 80});
        },
        "state/note.legacy"),
    Row(
        "NoteLink", ssNoteLink,
        [](UmlDiagram& doc) {
            // The note is placed but not added, because Joined adds its source node.
            auto* note = new umlSsNote;
            note->PlaceCentred({60, 60}, 90, 40);
            return Joined<umlSsNoteLink>(
                doc, [](umlSsNoteLink&) {}, note);
        },
        "state/note-link.legacy"),
    Row(
        "Text", ssText,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* text = new umlSsText;
            text->description = "Caption & more";
            return Placed(doc, text, {50, 20});
        },
        "state/text.legacy"),
    Row(
        "Rectangle", ssRect,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* frame = new umlSsRect;
            frame->description = "group";
            frame->SetRect(wxPoint(10, 10), wxPoint(310, 210));
            doc.Add(frame);
            return frame;
        },
        "state/rectangle.legacy"),
};

} // namespace

ELEMENT_CONTRACT_ROWS(StateDiagram, kStateRows)
