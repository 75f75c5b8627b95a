#ifndef UMLDIAGACTIVITY_H
#define UMLDIAGACTIVITY_H

#include <istream>

#include <wx/gdicmn.h>

#include "framework/UmlDiagram.h"

class umlAdAction;
class umlAdBranch;
class umlAdEnd;
class umlAdForkJoin;
class umlAdNote;
class umlAdNoteLink;
class umlAdObjLink;
class umlAdObject;
class umlAdRect;
class umlAdStart;
class umlAdSwimLane;
class umlAdText;
class umlAdTransition;

// The document of an activity diagram: its elements, the factories the window's tools call and
// the rules for which links may join which elements.
class umlDiagActivity : public UmlDiagram {
public:
    umlDiagActivity();

    // Box elements, placed at a point in diagram coordinates, with a view, sized.
    umlAdStart* AddStart(const wxPoint& p);
    umlAdEnd* AddEnd(const wxPoint& p);
    umlAdAction* AddAction(const wxPoint& p);
    umlAdBranch* AddBranch(const wxPoint& p);
    umlAdForkJoin* AddForkJoin(const wxPoint& p);
    umlAdSwimLane* AddSwimLane(const wxPoint& p);
    umlAdObject* AddObject(const wxPoint& p);
    umlAdNote* AddNote(const wxPoint& p);
    umlAdRect* AddRect(const wxPoint& p);
    umlAdText* AddText(const wxPoint& p);

    // Links from the element under p1 to another element under p2, in the drag's direction;
    // null when the pair is not allowed, and then nothing changes.
    umlAdTransition* AddTransition(const wxPoint& p1, const wxPoint& p2);
    umlAdObjLink* AddObjLink(const wxPoint& p1, const wxPoint& p2);
    umlAdNoteLink* AddNoteLink(const wxPoint& p1, const wxPoint& p2);

    // Whether a transition may run from an element of one type code to one of another.
    static bool TransitionAllowed(int from, int to);

protected:
    // The file's version word after its label; not used.
    void LoadTextHeader(std::istream& in) override;
};

#endif
