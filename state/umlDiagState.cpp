/*
 * Supplies the state diagram document. A table maps each element type code to its factory, for use
 * by the shared readers. Each Add method creates an element, places it and hands it to the base
 * document. A transition is checked against the allowed pairs of element types before a link is
 * made, and a note link goes through the shared note link rule.
 */
#include "state/umlDiagState.h"

#include <iomanip>
#include <iterator>
#include <string>

#include "classdiagram/umlAnnotationPlacing.h"
#include "framework/myRecordIo.h"
#include "state/umlSsAnnotations.h"
#include "state/umlSsNodes.h"
#include "state/umlSsTransition.h"

namespace {

const umlElementType kElementTypes[] = {
    {ssStart, umlMakeElement<umlSsStart>, true},
    {ssEnd, umlMakeElement<umlSsEnd>, true},
    {ssState, umlMakeElement<umlSsState>, true},
    {ssTransition, umlMakeElement<umlSsTransition>, true},
    {ssNote, umlMakeElement<umlSsNote>, true},
    {ssNoteLink, umlMakeElement<umlSsNoteLink>, true},
    {ssText, umlMakeElement<umlSsText>, true},
    // A rectangle's old entry is its code alone; it reads nothing.
    {ssRect, umlMakeElement<umlSsRect>, true},
};

// The reader has made sure that the tag has text.
int TagToType(const char* tag) {
    return umlSsTagToType(tag);
}

// std::size keeps the entry count in step with the table.
const umlDiagramFormat kFormat = {umlStateDiagram, "State Diagram", TagToType, kElementTypes,
                                  std::size(kElementTypes)};

int TypeOf(umlSsObj* element) {
    // A null element, such as empty space under a point, gives 0.
    return element ? element->type : 0;
}

bool TransitionAllowed(int from, int to) {
    // Example: start to state, state to end and state to state pass; state to start, or anything
    // from an end point, does not.
    return (from == ssStart && to == ssState) || (from == ssState && to == ssEnd) ||
           (from == ssState && to == ssState);
}

} // namespace

umlDiagState::umlDiagState() : UmlDiagram(kFormat) {}

umlSsStart* umlDiagState::AddStart(const wxPoint& p) {
    auto* element = new umlSsStart;
    element->PlaceAt(p);
    return AddBox(element);
}

umlSsEnd* umlDiagState::AddEnd(const wxPoint& p) {
    auto* element = new umlSsEnd;
    element->PlaceAt(p);
    return AddBox(element);
}

umlSsState* umlDiagState::AddState(const wxPoint& p) {
    auto* element = new umlSsState;
    element->PlaceAt(p);
    return AddBox(element);
}

umlSsNote* umlDiagState::AddNote(const wxPoint& p) {
    return AddBox(umlPlaceNote<umlSsNote>(p));
}

umlSsRect* umlDiagState::AddRect(const wxPoint& p) {
    return AddBox(umlPlaceRect<umlSsRect>(p));
}

umlSsText* umlDiagState::AddText(const wxPoint& p) {
    return AddBox(umlPlaceText<umlSsText>(p));
}

umlSsTransition* umlDiagState::AddTransition(const wxPoint& p1, const wxPoint& p2) {
    myLoBase* from = ElementAt(p1);
    myLoBase* to = ElementAt(p2);
    // The check comes before AddLink, so a refused pair returns null without touching the
    // document.
    if (!TransitionAllowed(TypeOf(umlToSsObj(from)), TypeOf(umlToSsObj(to))))
        return nullptr;
    return AddLink<umlSsTransition>(dynamic_cast<myLoNode*>(from), dynamic_cast<myLoNode*>(to), p1,
                                    p2);
}

umlSsNoteLink* umlDiagState::AddNoteLink(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkWhere<umlSsNoteLink>(p1, p2, umlNoteLinkAllowed);
}

// The format's version word is not used.
void umlDiagState::LoadTextHeader(std::istream& in) {
    mySkipLegacy(in, 10);
    std::string version;
    in >> std::setw(31) >> version;
}
