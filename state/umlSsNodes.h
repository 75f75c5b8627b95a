#ifndef UMLSSNODES_H
#define UMLSSNODES_H

#include <istream>
#include <string>

#include "classdiagram/umlFlowElements.h"
#include "framework/myLoNode.h"
#include "state/umlSsNodeViews.h"
#include "state/umlSsObj.h"

// Where a state machine begins; no dialog, no fields.
class umlSsStart
    : public umlFlowPoint<umlSsStart, umlSsObj, umlSsStartView, ssStart, umlStartPointSize> {};

// Where a state machine ends; no dialog, no fields.
class umlSsEnd : public umlFlowPoint<umlSsEnd, umlSsObj, umlSsEndView, ssEnd, umlEndPointSize> {};

// A state: its name and its activities, lines joined by line feeds. Its size follows from its
// texts alone; the mouse cannot resize it.
class umlSsState : public umlKindElement<umlSsObj, myLoNode> {
public:
    umlSsState();
    umlSsState(const umlSsState&) = default;

    // The default box centred on p.
    void PlaceAt(const wxPoint& p);

    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Fits the box to the name and the activities from its top-left corner; needs the view.
    void RecalcSize() override;

    std::string stateName = "State Name";
    std::string activities;

private:
    void FitToTexts();
};

// The box of a state and the margin of its texts.
const int umlSsStateMinWidth = 90;
const int umlSsStateMinHeight = 30;
const int umlSsTextMargin = 5;

#endif
