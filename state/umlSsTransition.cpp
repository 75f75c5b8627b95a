/*
 * Holds a transition's event, condition and action, reads them from old text records and from XML,
 * and writes them to XML. It also turns them into the two label lines that its view places over
 * and under the middle of the line. The labels are stored in the view, so UpdateText rebuilds them
 * when the view is created and on every RecalcSize.
 */
#include "state/umlSsTransition.h"

#include "framework/myRecordIo.h"
#include "state/umlSsDrawTools.h"
#include "state/umlSsNodes.h"

namespace {

// Returns the end as a state only when its type code says state; a start point, an end point or a
// null end gives null.
umlSsState* StateAt(myLoNode* end) {
    umlSsObj* element = umlToSsObj(end);
    return element && element->type == ssState ? dynamic_cast<umlSsState*>(element) : nullptr;
}

// A line the file does not hold leaves the field as it was.
void ReadLine(std::istream& in, int skip, std::string& field) {
    std::string line;
    if (myReadLegacyLine(in, skip, line))
        field = line;
}

} // namespace

void umlSsTransitionView::PlaceLabels() {
    PlaceMiddleLabel(firstLine, false);
    PlaceMiddleLabel(secondLine, true);
}

umlSsTransition::umlSsTransition() {
    type = ssTransition;
}

void umlSsTransition::CreateView() {
    SetView(new umlSsTransitionView(this));
    UpdateText();
}

void umlSsTransition::LoadText(std::istream& in) {
    umlFlowTransition::LoadText(in);
    // Read in record order after the common transition fields: event, condition, then action.
    ReadLine(in, 12, eventName);
    ReadLine(in, 12, eventCond);
    ReadLine(in, 14, eventAction);
}

void umlSsTransition::SaveXml(TiXmlElement* element) {
    umlFlowTransition::SaveXml(element);
    myXmlWriteText(element, "eventName", eventName);
    myXmlWriteText(element, "eventCond", eventCond);
    myXmlWriteText(element, "eventAction", eventAction);
}

void umlSsTransition::LoadXml(TiXmlElement* element) {
    umlFlowTransition::LoadXml(element);
    myXmlReadText(element, "eventName", eventName);
    myXmlReadText(element, "eventCond", eventCond);
    myXmlReadText(element, "eventAction", eventAction);
}

myDrawable* umlSsTransition::Clone() const {
    return new umlSsTransition(*this);
}

void umlSsTransition::RecalcSize() {
    UpdateText();
}

void umlSsTransition::UpdateText() {
    auto* labels = dynamic_cast<umlSsTransitionView*>(GetView());
    if (!labels)
        return;
    // Example: event "go", condition "x>1" and action "run" give "go [x>1]" and "/run". An empty
    // event with that condition gives " [x>1]", and an empty action leaves the second line empty.
    labels->firstLine = eventName;
    if (!eventCond.empty())
        labels->firstLine += " [" + eventCond + "]";
    labels->secondLine = eventAction.empty() ? std::string() : "/" + eventAction;
}

umlSsState* umlSsTransition::GetFromState() const {
    return StateAt(GetStart());
}

umlSsState* umlSsTransition::GetToState() const {
    return StateAt(GetEnd());
}
