/*
 * Builds activity diagrams from one format record: the type-code table gives each element kind its
 * factory. The box factories create a node, place it at the click point and hand it to AddBox. The
 * link factories pass AddLinkWhere a rule over the type codes of the two elements under the drag's
 * ends. If that rule rejects the pair, no link is made.
 */
#include "activity/umlDiagActivity.h"

#include <iomanip>
#include <iterator>
#include <string>

#include "activity/umlAdAnnotations.h"
#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "classdiagram/umlAnnotationPlacing.h"

namespace {

// One entry per type code, each pairing the code with the factory that makes an empty element of
// it. The flag is true for all thirteen.
const umlElementType kElementTypes[] = {
    {adStart, umlMakeElement<umlAdStart>, true},
    {adEnd, umlMakeElement<umlAdEnd>, true},
    {adAction, umlMakeElement<umlAdAction>, true},
    {adTransition, umlMakeElement<umlAdTransition>, true},
    {adSwimLane, umlMakeElement<umlAdSwimLane>, true},
    {adForkJoin, umlMakeElement<umlAdForkJoin>, true},
    {adObject, umlMakeElement<umlAdObject>, true},
    {adObjLink, umlMakeElement<umlAdObjLink>, true},
    {adNote, umlMakeElement<umlAdNote>, true},
    {adNoteLink, umlMakeElement<umlAdNoteLink>, true},
    {adBranch, umlMakeElement<umlAdBranch>, true},
    {adText, umlMakeElement<umlAdText>, true},
    {adRect, umlMakeElement<umlAdRect>, true},
};

// The count comes from std::size, so adding a table entry needs no other change here.
const umlDiagramFormat kFormat = {umlActivityDiagram, "Activity Diagram", umlAdTagToType,
                                  kElementTypes, std::size(kElementTypes)};

// Yields 0 for null and for elements without the activity layer. No rule below accepts 0 as either
// end.
int TypeOf(myLoBase* element) {
    const umlAdObj* obj = umlToAdObj(element);
    return obj ? obj->type : 0;
}

// Creates the node on the heap and lets its own PlaceAt position it at p; AddBox then takes it.
template <class Node> Node* Placed(const wxPoint& p) {
    auto* node = new Node;
    node->PlaceAt(p);
    return node;
}

} // namespace

umlDiagActivity::umlDiagActivity() : UmlDiagram(kFormat) {}

umlAdStart* umlDiagActivity::AddStart(const wxPoint& p) {
    return AddBox(Placed<umlAdStart>(p));
}

umlAdEnd* umlDiagActivity::AddEnd(const wxPoint& p) {
    return AddBox(Placed<umlAdEnd>(p));
}

umlAdAction* umlDiagActivity::AddAction(const wxPoint& p) {
    return AddBox(Placed<umlAdAction>(p));
}

umlAdBranch* umlDiagActivity::AddBranch(const wxPoint& p) {
    return AddBox(Placed<umlAdBranch>(p));
}

umlAdForkJoin* umlDiagActivity::AddForkJoin(const wxPoint& p) {
    return AddBox(Placed<umlAdForkJoin>(p));
}

umlAdSwimLane* umlDiagActivity::AddSwimLane(const wxPoint& p) {
    return AddBox(Placed<umlAdSwimLane>(p));
}

umlAdObject* umlDiagActivity::AddObject(const wxPoint& p) {
    return AddBox(Placed<umlAdObject>(p));
}

// Notes, rects and texts use the shared placing helpers instead of a PlaceAt of their own.
umlAdNote* umlDiagActivity::AddNote(const wxPoint& p) {
    return AddBox(umlPlaceNote<umlAdNote>(p));
}

umlAdRect* umlDiagActivity::AddRect(const wxPoint& p) {
    return AddBox(umlPlaceRect<umlAdRect>(p));
}

umlAdText* umlDiagActivity::AddText(const wxPoint& p) {
    return AddBox(umlPlaceText<umlAdText>(p));
}

// Only starts, actions, branches and fork/joins may begin a transition. For example, Start→Action
// is true, Start→End is false, ForkJoin→ForkJoin is false, and Action→Object is false because
// objects take object links instead. End never starts one.
bool umlDiagActivity::TransitionAllowed(int from, int to) {
    switch (from) {
    case adStart:
        return to == adAction || to == adBranch;
    case adAction:
    case adBranch:
        return to == adEnd || to == adAction || to == adForkJoin || to == adBranch;
    case adForkJoin:
        return to == adEnd || to == adAction || to == adBranch;
    default:
        return false;
    }
}

umlAdTransition* umlDiagActivity::AddTransition(const wxPoint& p1, const wxPoint& p2) {
    // The lambda gets the elements found under p1 and p2 and checks only their type codes.
    return AddLinkWhere<umlAdTransition>(p1, p2, [](myLoBase* start, myLoBase* end) {
        return TransitionAllowed(TypeOf(start), TypeOf(end));
    });
}

// Either way round: the link runs in the drag's direction.
umlAdObjLink* umlDiagActivity::AddObjLink(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkWhere<umlAdObjLink>(p1, p2, [](myLoBase* start, myLoBase* end) {
        const int from = TypeOf(start), to = TypeOf(end);
        // Only Action–Object pairs in either order are accepted; Action→Action and Object→Object
        // are refused.
        return (from == adAction && to == adObject) || (from == adObject && to == adAction);
    });
}

umlAdNoteLink* umlDiagActivity::AddNoteLink(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkWhere<umlAdNoteLink>(p1, p2, umlNoteLinkAllowed);
}

// The legacy part must be skipped first, because the version word follows it.
void umlDiagActivity::LoadTextHeader(std::istream& in) {
    mySkipLegacy(in, 10);
    std::string version;
    in >> std::setw(32) >> version;
}
