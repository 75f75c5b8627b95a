/*
 * Implements the transition and the object link. Each constructor sets its type code, and
 * CreateView attaches the matching view. The transition keeps its condition in both the text form
 * and XML, and shows it through the view's label. A transition that starts at a branch has its
 * first point moved to the branch's left or right corner.
 */
#include "activity/umlAdLinks.h"

#include "activity/umlAdLinkViews.h"
#include "framework/myLoNode.h"

umlAdTransition::umlAdTransition() {
    type = adTransition;
}

void umlAdTransition::CreateView() {
    SetView(new umlAdTransitionView(this));
    // The label is built as soon as the view exists, so a condition already loaded is shown right
    // away.
    UpdateText();
}

void umlAdTransition::LoadText(std::istream& in) {
    umlFlowTransition::LoadText(in);
    myReadLegacyLine(in, 12, transCond);
}

void umlAdTransition::SaveXml(TiXmlElement* element) {
    umlFlowTransition::SaveXml(element);
    myXmlWriteText(element, "transCond", transCond);
}

void umlAdTransition::LoadXml(TiXmlElement* element) {
    umlFlowTransition::LoadXml(element);
    myXmlReadText(element, "transCond", transCond);
}

myDrawable* umlAdTransition::Clone() const {
    return new umlAdTransition(*this);
}

void umlAdTransition::UpdateText() {
    if (auto* view = dynamic_cast<umlAdTransitionView*>(GetView()))
        view->label = transCond.empty() ? std::string() : " [" + transCond + "]";
}

void umlAdTransition::Connect(myLoNode* startNode, myLoNode* endNode, const wxPoint& pStart,
                              const wxPoint& pEnd) {
    umlFlowTransition::Connect(startNode, endNode, pStart, pEnd);
    const umlAdObj* from = umlToAdObj(startNode);
    // Only a link starting at a branch and having at least one point is adjusted; every other link
    // keeps the base connection.
    if (!from || from->type != adBranch || GetCount() < 1)
        return;
    int left, right, top, bottom;
    startNode->GetBounds(&left, &right, &top, &bottom);
    // A press exactly in the middle leaves from the left corner.
    const int x = pStart.x - left > right - pStart.x ? right : left;
    // This is the vertical middle: with top 50 and bottom 70, 70 + (50 - 70) / 2 gives 60.
    SetPoint(0, wxPoint(x, bottom + (top - bottom) / 2));
}

umlAdObjLink::umlAdObjLink() : umlAdLink(true) {
    type = adObjLink;
}

void umlAdObjLink::CreateView() {
    SetView(new umlAdObjLinkView(this));
}

myDrawable* umlAdObjLink::Clone() const {
    return new umlAdObjLink(*this);
}

bool umlAdObjLink::IsEditable() const {
    return false;
}
