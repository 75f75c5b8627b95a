/*
 * Implements the use case document. A table maps each element type to a factory, and the base
 * document receives that table along with the format's kind, name and tag lookup. Box factories
 * create the element, place it at the point and hand it to AddBox. Link factories pass both points
 * and a rule on the two end elements to AddLinkWhere. The rules read an element's use case type
 * through TypeOf, which gives 0 for anything umlToUdObj does not convert.
 */
#include "usecase/umlDiagUseCase.h"

#include <iterator>

#include "classdiagram/umlAnnotationPlacing.h"
#include "usecase/umlUdAnnotations.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"

namespace {

// One entry for each use case element type, pairing it with the factory that builds it.
const umlElementType kElementTypes[] = {
    {udActor, umlMakeElement<umlUdActor>, false},
    {udActorSys, umlMakeElement<umlUdActorSys>, false},
    {udGen, umlMakeElement<umlUdGen>, false},
    {udUseCase, umlMakeElement<umlUdUseCase>, false},
    {udUseCaseLink, umlMakeElement<umlUdUseCaseLink>, false},
    {udUseCaseRel, umlMakeElement<umlUdUseCaseRel>, false},
    {udNote, umlMakeElement<umlUdNote>, false},
    {udNoteLink, umlMakeElement<umlUdNoteLink>, false},
    {udText, umlMakeElement<umlUdText>, false},
    {udRect, umlMakeElement<umlUdRect>, false},
};

// std::size counts the table's entries, so adding a type needs no change here.
const umlDiagramFormat kFormat = {umlUseCaseDiagram, "Use Case Diagram", umlUdTagToType,
                                  kElementTypes, std::size(kElementTypes)};

// 0 stands for an element that is not a use case element, so a rule that compares types must
// exclude it, as AddGen does.
int TypeOf(myLoBase* element) {
    const umlUdObj* obj = umlToUdObj(element);
    return obj ? obj->type : 0;
}

bool IsActor(int type) {
    return type == udActor || type == udActorSys;
}

} // namespace

umlDiagUseCase::umlDiagUseCase() : UmlDiagram(kFormat) {}

// The element is placed before AddBox takes it.
umlUdActor* umlDiagUseCase::AddActor(const wxPoint& p) {
    auto* actor = new umlUdActor;
    actor->PlaceAt(p);
    return AddBox(actor);
}

umlUdActorSys* umlDiagUseCase::AddActorSys(const wxPoint& p) {
    auto* actor = new umlUdActorSys;
    actor->PlaceAt(p);
    return AddBox(actor);
}

umlUdUseCase* umlDiagUseCase::AddUseCase(const wxPoint& p) {
    auto* useCase = new umlUdUseCase;
    useCase->PlaceAt(p);
    return AddBox(useCase);
}

umlUdNote* umlDiagUseCase::AddNote(const wxPoint& p) {
    return AddBox(umlPlaceNote<umlUdNote>(p));
}

umlUdRect* umlDiagUseCase::AddRect(const wxPoint& p) {
    return AddBox(umlPlaceRect<umlUdRect>(p));
}

umlUdText* umlDiagUseCase::AddText(const wxPoint& p) {
    return AddBox(umlPlaceText<umlUdText>(p));
}

// Either way round: the link runs in the drag's direction.
umlUdUseCaseLink* umlDiagUseCase::AddUseCaseLink(const wxPoint& p1, const wxPoint& p2) {
    // Example: dragging from an actor to a use case gives from udActor and to udUseCase, which
    // passes. A use case to an actor system also passes, but an actor to an actor fails both
    // sides.
    return AddLinkWhere<umlUdUseCaseLink>(p1, p2, [](myLoBase* start, myLoBase* end) {
        const int from = TypeOf(start), to = TypeOf(end);
        return (IsActor(from) && to == udUseCase) || (from == udUseCase && IsActor(to));
    });
}

umlUdUseCaseRel* umlDiagUseCase::AddUseCaseRel(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkWhere<umlUdUseCaseRel>(p1, p2, [](myLoBase* start, myLoBase* end) {
        // Both ends must be use cases; an actor, a note or a non-use-case element at either end is
        // refused.
        return TypeOf(start) == udUseCase && TypeOf(end) == udUseCase;
    });
}

// Between two nodes of one type, annotations included.
umlUdGen* umlDiagUseCase::AddGen(const wxPoint& p1, const wxPoint& p2) {
    return AddLinkWhere<umlUdGen>(p1, p2, [](myLoBase* start, myLoBase* end) {
        // TypeOf(start) != 0 stops two nodes that are not use case elements, both typed 0, from
        // counting as a matching pair.
        return start->IsNode() && end->IsNode() && TypeOf(start) != 0 &&
               TypeOf(start) == TypeOf(end);
    });
}

umlUdNoteLink* umlDiagUseCase::AddNoteLink(const wxPoint& p1, const wxPoint& p2) {
    // Note links follow the rule shared with the other diagram kinds.
    return AddLinkWhere<umlUdNoteLink>(p1, p2, umlNoteLinkAllowed);
}

void umlDiagUseCase::LoadTextObjects(std::istream& in) {
    // Only the container's own loader runs; nothing is added for this kind.
    myLoContainer::LoadTextObjects(in);
}
