#ifndef UMLANNOTATIONPLACING_H
#define UMLANNOTATIONPLACING_H

#include <wx/gdicmn.h>

// New annotations as every kind's factories place them at a click, before they get a view: a
// note centred on the point, a text reading "Text" and a frame with their top-left corner there
// (their sizes come from their RecalcSize).

template <class Note> Note* umlPlaceNote(const wxPoint& p) {
    auto* note = new Note;
    note->PlaceAt(p);
    return note;
}

// Called with the element's own class: g++ 12 drops the code after a call through a base pointer
// into a freshly made element of a kind's annotation class (its devirtualizer takes the call for
// impossible), so this stays a template.
template <class Node> Node* umlPlaceTopLeft(Node* node, const wxPoint& p) {
    const wxPoint size = node->GetBottomRight() - node->GetTopLeft();
    node->SetRect(p, p + size);
    return node;
}

template <class Text> Text* umlPlaceText(const wxPoint& p) {
    auto* text = new Text;
    text->description = "Text";
    return umlPlaceTopLeft(text, p);
}

template <class Rect> Rect* umlPlaceRect(const wxPoint& p) {
    return umlPlaceTopLeft(new Rect, p);
}

#endif
