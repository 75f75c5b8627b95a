#ifndef UMLSDMESSAGE_H
#define UMLSDMESSAGE_H

#include <istream>
#include <string>

#include "framework/myLoLink.h"
#include "sequence/umlSdObj.h"

class umlSdObject;

// The kinds of message.
enum umlSdMessType { sdMessGeneric = 0, sdMessSync = 1, sdMessAsync = 2, sdMessReturn = 3 };

// "MGEN", "MSYN", "MASYN" or "MRET" for 0 to 3; null otherwise.
const char* umlSdMessTypeToTag(int messType);
// The kind a text names (exact, case-sensitive); generic for any other text and for null.
int umlSdMessTagToType(const char* text);

// A message from an activation box to an activation box (the same one for a self message) or
// to the head of an object. Under time synchronisation it is horizontal, and its height is its
// time.
class umlSdMessage : public umlKindElement<umlSdObj, myLoLink> {
public:
    umlSdMessage();
    umlSdMessage(const umlSdMessage& other) = default;

    void CreateView() override;
    // Under time synchronisation a message between two boxes only slides up and down inside
    // them; otherwise (and for a self message) its bends are edited.
    void Drag(const wxPoint& from, const wxPoint& to) override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    void RecalcSize() override;
    void UpdateText() override;
    // The points stay where they are when a box or head is resized.
    void OnNodeResize(myLoNode* node, const wxPoint& p1, const wxPoint& p2) override;

    // The object of the start box; null when the start is not a box or its box has no object.
    umlSdObject* GetFromObject() const;
    // The end itself when it is an object, else the object of the end box; null when there is
    // none.
    umlSdObject* GetToObject() const;
    bool IsSelfMessage() const { return start && start == end; }

    std::string message;
    std::string guardCond;
    int messType = sdMessGeneric;
};

// The line, its arrow head at the end by the kind of message, the text above and the guard
// condition below it.
class umlSdMessageView : public umlKindLinkView<umlSdObjView> {
public:
    explicit umlSdMessageView(umlSdMessage* message);

    // The arrow style and the line of the kind of message; exported messages are black.
    void BeginDraw() override;
    // A return message's head is drawn solid on its dashed line.
    void DrawArrow(const wxPoint& from, const wxPoint& tip) override;

    // "[" guard condition "]", or empty.
    std::string label;

protected:
    void PlaceLabels() override;

private:
    void PlaceMessageLabel(const std::string& text, bool second);
};

#endif
