#ifndef UMLSSOBJ_H
#define UMLSSOBJ_H

#include <istream>
#include <string>

#include "framework/myLoBaseInterface.h"
#include "framework/myLoBaseView.h"

class TiXmlElement;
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

// The state-diagram part of every state element: its type code, whether it has a dialog, and
// the `type` child of its record. Each element joins it to a framework node or link, or to an
// annotation.
class umlSsObj : public virtual myLoBaseInterface {
public:
    umlSsObj() = default;
    umlSsObj(const umlSsObj&) = default;
    ~umlSsObj() override = default;

    // The interface's own part of the old text form is empty.
    void LoadText(std::istream&) override {}
    void SaveXml(TiXmlElement* element) override;
    // The document has read the type to choose the class.
    void LoadXml(TiXmlElement*) override {}
    // Whether the element popup offers "Edit Object".
    virtual bool IsEditable() const { return true; }

    int type = 0; // umlSsType, set by each concrete element
};

// The state element of a drawable, null for null or an element of another kind.
umlSsObj* umlToSsObj(myDrawable* element);

// The view part every state view shares: the common begin and end of drawing in the state
// diagrams' style.
class umlSsObjView : public virtual myLoBaseViewInterface {
public:
    void BeginDraw() override;
    void EndDraw() override;
};

#endif
