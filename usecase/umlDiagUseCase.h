#ifndef UMLDIAGUSECASE_H
#define UMLDIAGUSECASE_H

#include <istream>

#include <wx/gdicmn.h>

#include "framework/UmlDiagram.h"

class umlUdActor;
class umlUdActorSys;
class umlUdGen;
class umlUdNote;
class umlUdNoteLink;
class umlUdRect;
class umlUdText;
class umlUdUseCase;
class umlUdUseCaseLink;
class umlUdUseCaseRel;

// The document of a use case diagram: its elements, the factories the window's tools call and
// the rules for which links may join which elements. The old text form holds no use case
// elements: such a file gives its title only.
class umlDiagUseCase : public UmlDiagram {
public:
    umlDiagUseCase();

    // Box elements, placed at a point in diagram coordinates, with a view, sized.
    umlUdActor* AddActor(const wxPoint& p);
    umlUdActorSys* AddActorSys(const wxPoint& p);
    umlUdUseCase* AddUseCase(const wxPoint& p);
    umlUdNote* AddNote(const wxPoint& p);
    umlUdRect* AddRect(const wxPoint& p);
    umlUdText* AddText(const wxPoint& p);

    // Links from the element under p1 to the element under p2, in the drag's direction; null
    // when the pair is not allowed, and then nothing changes.
    umlUdUseCaseLink* AddUseCaseLink(const wxPoint& p1, const wxPoint& p2);
    umlUdUseCaseRel* AddUseCaseRel(const wxPoint& p1, const wxPoint& p2);
    umlUdGen* AddGen(const wxPoint& p1, const wxPoint& p2);
    umlUdNoteLink* AddNoteLink(const wxPoint& p1, const wxPoint& p2);

    void LoadTextObjects(std::istream& in) override;
};

#endif
