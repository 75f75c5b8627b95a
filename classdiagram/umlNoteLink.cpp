/*
 * The note link element: a class-diagram link of type cdNoteLink with a dotted view and no dialog,
 * together with the test of which ends it may join.
 */
#include "classdiagram/umlNoteLink.h"

#include "classdiagram/umlAnnotation.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLinkView.h"

umlNoteLink::umlNoteLink() {
    type = cdNoteLink;
}

void umlNoteLink::CreateView() {
    SetView(new umlNoteLinkView(this));
}

void umlNoteLink::LoadText(std::istream& in) {
    umlSkipModelLines(in);
    umlObjLink::LoadText(in);
}

myDrawable* umlNoteLink::Clone() const {
    return new umlNoteLink(*this);
}

bool umlNoteLink::IsEditable() const {
    return false;
}

bool umlNoteLinkAllowed(myLoBase* start, myLoBase* end) {
    const auto isNote = [](myLoBase* e) { return dynamic_cast<umlNote*>(e) != nullptr; };
    // Both ends must exist and have link kind 0, and at least one of them must be a note; two
    // notes also qualify.
    return start && end && start->GetLinkKind() == 0 && end->GetLinkKind() == 0 &&
           (isNote(start) || isNote(end));
}
