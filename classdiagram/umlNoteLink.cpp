#include "classdiagram/umlNoteLink.h"

#include "classdiagram/umlAnnotation.h"
#include "classdiagram/umlCdTypes.h"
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
