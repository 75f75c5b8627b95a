/*
 * Reuses the class diagram's note, note link, text and rectangle for use case diagrams by wrapping
 * each model and view in an annotation adapter. Each model adapter is given its own class, the use
 * case object layer, the shared model, its view class and its use case type code. Type checks
 * through umlToUdObj and the type switches therefore treat these elements as use case elements.
 * Only the note view declares its own constructor, passing gUdStyle; the other three inherit the
 * adapter's constructors.
 */
#ifndef UMLUDANNOTATIONS_H
#define UMLUDANNOTATIONS_H

#include "classdiagram/umlAnnotationAdapter.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlNoteLinkView.h"
#include "classdiagram/umlNoteView.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRectView.h"
#include "classdiagram/umlText.h"
#include "classdiagram/umlTextView.h"
#include "usecase/umlUdObj.h"

// The note, note link, text and rectangle of use case diagrams: the class diagrams' own, with
// the use case type codes, and the note in the use case notes font.

class umlUdNoteView : public umlAnnotationViewAdapter<umlUdObjView, umlNoteView> {
public:
    explicit umlUdNoteView(umlObjNode* note) : umlAnnotationViewAdapter(note, gUdStyle) {}
};

class umlUdNoteLinkView : public umlAnnotationViewAdapter<umlUdObjView, umlNoteLinkView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlUdTextView : public umlAnnotationViewAdapter<umlUdObjView, umlTextView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlUdRectView : public umlAnnotationViewAdapter<umlUdObjView, umlRectView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlUdNote : public umlAnnotationAdapter<umlUdNote, umlUdObj, umlNote, umlUdNoteView, udNote> {
};

class umlUdNoteLink : public umlAnnotationAdapter<umlUdNoteLink, umlUdObj, umlNoteLink,
                                                  umlUdNoteLinkView, udNoteLink> {};

class umlUdText : public umlAnnotationAdapter<umlUdText, umlUdObj, umlText, umlUdTextView, udText> {
};

class umlUdRect : public umlAnnotationAdapter<umlUdRect, umlUdObj, umlRect, umlUdRectView, udRect> {
};

#endif
