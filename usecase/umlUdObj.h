#ifndef UMLUDOBJ_H
#define UMLUDOBJ_H

#include "classdiagram/umlKindObj.h"
#include "usecase/umlUdDrawTools.h"
#include "usecase/umlUdTypes.h"

class myDrawable;

// The use case layer of every use case element: its type code (umlUdType), written as the
// first child of its record. Every use case element has a dialog.
class umlUdObj : public umlKindObj<umlUdTypeToTag> {};

// The view interface of every use case view: pens, brushes and text colour by mode, selection
// and "Use Colors", from the use case style.
class umlUdObjView : public umlKindObjView<gUdStyle> {};

// False only while painting a view whose element lies wholly outside the clipping box.
inline bool umlUdIsVisible(umlUdObjView& view) {
    return view.IsVisible();
}

// The use case element of an object of a diagram's list; null for null and for anything else.
umlUdObj* umlToUdObj(myDrawable* object);

#endif
