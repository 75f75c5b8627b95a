#ifndef UMLSDOBJ_H
#define UMLSDOBJ_H

#include <istream>

#include "classdiagram/umlKindObj.h"
#include "sequence/umlSdDrawTools.h"

class myDrawable;
class myDrawableView;

// Element type codes of sequence diagrams; 0 stands for no element.
enum umlSdType { sdObject = 1, sdActBox = 2, sdMessage = 3, sdNote = 4, sdText = 5 };

// The tag stored in files for a type code; null outside 1 to 5.
const char* umlSdTypeToTag(int code);
// The type code of a tag (exact, case-sensitive); 0 for any other text and for null.
int umlSdTagToType(const char* tag);

// The sequence layer of every sequence element: its type code (umlSdType), written as the
// first child of its record. Its own part of an old text record is empty; every sequence
// element has a dialog.
class umlSdObj : public umlKindObj<umlSdTypeToTag> {
public:
    void LoadText(std::istream&) override {}
};

// The view interface of every sequence view: pens, brushes and text colour by mode, selection
// and "Use Colors", from the sequence style.
class umlSdObjView : public umlKindObjView<gSdStyle> {};

// False only while painting a view whose element lies wholly outside the clipping box.
inline bool umlSdIsVisible(umlSdObjView& view) {
    return view.IsVisible();
}

// The sequence part of an element of the kind; null for null and for any other element.
umlSdObj* umlToSdObj(myDrawable* element);
// The sequence part of a view; null for null and for any other view.
umlSdObjView* umlToSdObjView(myDrawableView* view);

#endif
