#ifndef UMLSDANNOTATIONS_H
#define UMLSDANNOTATIONS_H

#include "classdiagram/umlAnnotationAdapter.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteView.h"
#include "classdiagram/umlText.h"
#include "classdiagram/umlTextView.h"
#include "sequence/umlSdObj.h"

// The note and the text of sequence diagrams: the class-diagram annotations with the sequence
// type codes, drawn in the sequence fonts.

class umlSdNoteView : public umlAnnotationViewAdapter<umlSdObjView, umlNoteView> {
public:
    explicit umlSdNoteView(umlNote* note) : umlAnnotationViewAdapter(note, gSdStyle) {}
};

class umlSdTextView : public umlAnnotationViewAdapter<umlSdObjView, umlTextView> {
public:
    explicit umlSdTextView(umlText* text) : umlAnnotationViewAdapter(text) {}
};

class umlSdNote : public umlAnnotationAdapter<umlSdNote, umlSdObj, umlNote, umlSdNoteView, sdNote> {
};

class umlSdText : public umlAnnotationAdapter<umlSdText, umlSdObj, umlText, umlSdTextView, sdText> {
};

#endif
