#ifndef UMLADOBJ_H
#define UMLADOBJ_H

#include <istream>

#include "activity/umlAdDrawTools.h"
#include "activity/umlAdTypes.h"
#include "classdiagram/umlKindObj.h"

class myDrawable;

// The activity layer of every activity element: its type code (umlAdType), written as the
// first child of its record. Its own part of an old text record is empty.
class umlAdObj : public umlKindObj<umlAdTypeToTag> {
public:
    void LoadText(std::istream&) override {}
};

// The view interface of every activity view: pens, brushes and text colour by mode, selection
// and "Use Colors", from the activity style.
class umlAdObjView : public umlKindObjView<gAdStyle> {};

// False only while painting a view whose element lies wholly outside the clipping box.
inline bool umlAdIsVisible(umlAdObjView& view) {
    return view.IsVisible();
}

// The activity element of an object of a diagram's list; null for null and for anything else.
umlAdObj* umlToAdObj(myDrawable* object);

#endif
