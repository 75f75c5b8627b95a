#ifndef UMLSSANNOTATIONS_H
#define UMLSSANNOTATIONS_H

#include <istream>

#include "classdiagram/umlAnnotationAdapter.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlNoteLinkView.h"
#include "classdiagram/umlNoteView.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRectView.h"
#include "classdiagram/umlText.h"
#include "classdiagram/umlTextView.h"
#include "state/umlSsObj.h"

// The class diagrams' note, note link, text and rectangle in state diagrams: the state type
// codes, the state notes font; looks and records are the annotations' own. Their old records
// begin with a number the readers drop; a rectangle has no record there.

class umlSsNoteView : public umlAnnotationViewAdapter<umlSsObjView, umlNoteView> {
public:
    explicit umlSsNoteView(umlNote* note);
};

class umlSsNoteLinkView : public umlAnnotationViewAdapter<umlSsObjView, umlNoteLinkView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlSsTextView : public umlAnnotationViewAdapter<umlSsObjView, umlTextView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlSsRectView : public umlAnnotationViewAdapter<umlSsObjView, umlRectView> {
public:
    using umlAnnotationViewAdapter::umlAnnotationViewAdapter;
};

class umlSsNote : public umlAnnotationAdapter<umlSsNote, umlSsObj, umlNote, umlSsNoteView, ssNote> {
};

class umlSsNoteLink : public umlAnnotationAdapter<umlSsNoteLink, umlSsObj, umlNoteLink,
                                                  umlSsNoteLinkView, ssNoteLink> {};

class umlSsText : public umlAnnotationAdapter<umlSsText, umlSsObj, umlText, umlSsTextView, ssText> {
};

class umlSsRect : public umlAnnotationAdapter<umlSsRect, umlSsObj, umlRect, umlSsRectView, ssRect> {
public:
    // A frame's old entry is its code alone.
    void LoadText(std::istream&) override {}
};

#endif
