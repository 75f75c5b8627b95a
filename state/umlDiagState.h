#ifndef UMLDIAGSTATE_H
#define UMLDIAGSTATE_H

#include <istream>

#include <wx/gdicmn.h>

#include "framework/UmlDiagram.h"

class umlSsEnd;
class umlSsNote;
class umlSsNoteLink;
class umlSsRect;
class umlSsStart;
class umlSsState;
class umlSsText;
class umlSsTransition;

// The document of a state diagram: its elements, the factories the window's tools call, and
// the rules for which transitions and note links may be drawn.
class umlDiagState : public UmlDiagram {
public:
    umlDiagState();

    // Box elements, placed at a point in diagram coordinates, with a view, sized.
    umlSsStart* AddStart(const wxPoint& p);
    umlSsEnd* AddEnd(const wxPoint& p);
    umlSsState* AddState(const wxPoint& p);
    umlSsNote* AddNote(const wxPoint& p);
    umlSsRect* AddRect(const wxPoint& p);
    umlSsText* AddText(const wxPoint& p);

    // Links from the element under p1 to the element under p2; null when the pair is not
    // allowed, and then nothing changes. A transition runs from a start point to a state, from
    // a state to an end point, or between states (one state to itself included).
    umlSsTransition* AddTransition(const wxPoint& p1, const wxPoint& p2);
    // Between a note and another element that is not a link, either way round.
    umlSsNoteLink* AddNoteLink(const wxPoint& p1, const wxPoint& p2);

protected:
    void LoadTextHeader(std::istream& in) override;
};

#endif
