#ifndef UMLADANNOTATIONS_H
#define UMLADANNOTATIONS_H

#include <istream>

#include "activity/umlAdObj.h"
#include "classdiagram/umlAnnotationAdapter.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlNoteLinkView.h"
#include "classdiagram/umlNoteView.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRectView.h"
#include "classdiagram/umlText.h"
#include "classdiagram/umlTextView.h"

// The note, note link, text and rectangle of activity diagrams: the class diagrams' own, with
// the activity type codes, and the note in the activity notes font.

class umlAdNoteView : public umlAnnotationViewAdapter<umlAdObjView, umlNoteView> {
public:
    explicit umlAdNoteView(umlObjNode* note) : umlAnnotationViewAdapter(note, gAdStyle) {}
};

class umlAdNoteLinkView : public umlAnnotationViewAdapter<umlAdObjView, umlNoteLinkView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlAdTextView : public umlAnnotationViewAdapter<umlAdObjView, umlTextView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlAdRectView : public umlAnnotationViewAdapter<umlAdObjView, umlRectView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

// An annotation whose old text record holds a 7-character label and a number of no use before
// the class-diagram record, which the adapter skips.
template <class Self, class Annotation, class View, int Code>
using umlAdAnnotation = umlAnnotationAdapter<Self, umlAdObj, Annotation, View, Code>;

class umlAdNote : public umlAdAnnotation<umlAdNote, umlNote, umlAdNoteView, adNote> {};

class umlAdNoteLink
    : public umlAdAnnotation<umlAdNoteLink, umlNoteLink, umlAdNoteLinkView, adNoteLink> {};

class umlAdText : public umlAdAnnotation<umlAdText, umlText, umlAdTextView, adText> {};

// The old text form has no frames: a frame's record is empty.
class umlAdRect : public umlAnnotationAdapter<umlAdRect, umlAdObj, umlRect, umlAdRectView, adRect> {
public:
    void LoadText(std::istream&) override {}
};

#endif
