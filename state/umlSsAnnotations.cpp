#include "state/umlSsAnnotations.h"

#include "classdiagram/umlAnnotation.h"
#include "state/umlSsDrawTools.h"

umlSsNoteView::umlSsNoteView(umlNote* note) : umlAnnotationViewAdapter(note, gSsStyle) {}

void umlSsNote::LoadText(std::istream& in) {
    umlSkipAnnotationCode(in);
    umlNote::LoadText(in);
}

void umlSsNoteLink::LoadText(std::istream& in) {
    umlSkipAnnotationCode(in);
    umlNoteLink::LoadText(in);
}

void umlSsText::LoadText(std::istream& in) {
    umlSkipAnnotationCode(in);
    umlText::LoadText(in);
}
