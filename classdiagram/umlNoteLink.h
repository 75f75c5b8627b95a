#ifndef UMLNOTELINK_H
#define UMLNOTELINK_H

#include "classdiagram/umlObj.h"

// A dotted line from a note to another element; shared by every diagram kind but the
// sequence diagram.
class umlNoteLink : public umlObjLink {
public:
    umlNoteLink();
    umlNoteLink(const umlNoteLink& other) = default;

    void CreateView() override;
    void LoadText(std::istream& in) override;
    myDrawable* Clone() const override;
    // A note link has no dialog.
    bool IsEditable() const override;
};

// Whether a note link may join the two elements: a note at either end, and at the other end an
// element that is not a link. Every kind's notes are class-diagram notes underneath.
bool umlNoteLinkAllowed(myLoBase* start, myLoBase* end);

#endif
