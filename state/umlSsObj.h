#ifndef UMLSSOBJ_H
#define UMLSSOBJ_H

#include <string>

#include "classdiagram/umlKindObj.h"
#include "state/umlSsDrawTools.h"

class myDrawable;

// Element type codes of state diagrams; 0 stands for no element.
enum umlSsType {
    ssStart = 1,
    ssEnd = 2,
    ssState = 3,
    ssTransition = 4,
    ssNote = 5,
    ssNoteLink = 6,
    ssText = 7,
    ssRect = 8,
};

// The tag stored in files for a type code; null outside 1 to 8.
const char* umlSsTypeToTag(int code);
// The type code of a tag (exact: case and blanks count), 0 when it names no element.
int umlSsTagToType(const std::string& tag);

// The state-diagram part of every state element: its type code (umlSsType), written as the
// first child of its record, and whether it has a dialog. Each element joins it to a framework
// node or link, or to an annotation.
class umlSsObj : public umlKindObj<umlSsTypeToTag> {};

// The state element of a drawable, null for null or an element of another kind.
umlSsObj* umlToSsObj(myDrawable* element);

// The view part every state view shares: the common begin and end of drawing in the state
// diagrams' style.
class umlSsObjView : public umlKindObjView<gSsStyle> {};

// False only while painting an element that lies wholly outside the clipping box.
inline bool umlSsIsVisible(umlSsObjView& view) {
    return view.IsVisible();
}

#endif
