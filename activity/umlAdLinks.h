#ifndef UMLADLINKS_H
#define UMLADLINKS_H

#include <string>

#include "activity/umlAdObj.h"
#include "classdiagram/umlFlowElements.h"
#include "framework/myLoLink.h"

using umlAdLink = umlKindElement<umlAdObj, myLoLink>;

// A transition between two activity nodes, in the direction it was drawn; its condition is
// shown in square brackets at the middle of the line.
class umlAdTransition : public umlFlowTransition<umlAdObj> {
public:
    umlAdTransition();
    umlAdTransition(const umlAdTransition& other) = default;

    void CreateView() override;
    // After the link part: the condition's line.
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Rebuilds the view's label from the condition.
    void UpdateText() override;
    // Unlike the transition state diagrams share, one leaving a branch leaves from its left or
    // right corner, on the side of the press.
    void Connect(myLoNode* startNode, myLoNode* endNode, const wxPoint& pStart,
                 const wxPoint& pEnd) override;

    std::string transCond;
};

// A dashed line from an action to an object or back; it has no text and no dialog.
class umlAdObjLink : public umlAdLink {
public:
    umlAdObjLink();
    umlAdObjLink(const umlAdObjLink& other) = default;

    void CreateView() override;
    myDrawable* Clone() const override;
    bool IsEditable() const override;
};

#endif
