#ifndef UMLSSTRANSITION_H
#define UMLSSTRANSITION_H

#include <istream>
#include <string>

#include "classdiagram/umlFlowElements.h"
#include "state/umlSsObj.h"

class umlSsState;
class umlSsTransition;

// The transition's line with an open head at the target, its event and condition centred over
// the middle and its action under it.
class umlSsTransitionView : public umlFlowTransitionView<umlSsObjView> {
public:
    using umlFlowTransitionView::umlFlowTransitionView;

    std::string firstLine;
    std::string secondLine;

protected:
    void PlaceLabels() override;
};

// A transition from a start point or a state to a state or an end point: the event that fires
// it, its guard condition and its action.
class umlSsTransition : public umlFlowTransition<umlSsObj> {
public:
    umlSsTransition();
    umlSsTransition(const umlSsTransition&) = default;

    // The view's labels are filled at once.
    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // A transition has no size of its own: only its labels are rebuilt.
    void RecalcSize() override;
    // "event [condition]" over the line and "/action" under it; nothing without a view.
    void UpdateText() override;

    // The states at the two ends; null for an end that is not a state.
    umlSsState* GetFromState() const;
    umlSsState* GetToState() const;

    std::string eventName;
    std::string eventCond;
    std::string eventAction;
};

#endif
