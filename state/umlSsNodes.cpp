#include "state/umlSsNodes.h"

#include <algorithm>

#include "framework/myRecordIo.h"
#include "framework/myTextConv.h"
#include "state/umlSsDrawTools.h"

umlSsState::umlSsState() : umlKindElement(false) {
    type = ssState;
    SetBackgroundColour(myColor(128, 255, 128));
}

void umlSsState::PlaceAt(const wxPoint& p) {
    PlaceCentred(p, umlSsStateMinWidth, umlSsStateMinHeight);
}

void umlSsState::CreateView() {
    SetView(new umlSsStateView(this));
}

// A line or a block the file does not hold leaves the field as it was.
void umlSsState::LoadText(std::istream& in) {
    umlKindElement::LoadText(in);
    std::string name;
    if (myReadLegacyLine(in, 12, name))
        stateName = name;
    myReadLegacyBlock(in, activities);
}

void umlSsState::SaveXml(TiXmlElement* element) {
    umlKindElement::SaveXml(element);
    myXmlWriteText(element, "stateName", stateName);
    myXmlWriteText(element, "activities", activities);
}

void umlSsState::LoadXml(TiXmlElement* element) {
    umlKindElement::LoadXml(element);
    myXmlReadText(element, "stateName", stateName);
    myXmlReadText(element, "activities", activities);
}

myDrawable* umlSsState::Clone() const {
    return new umlSsState(*this);
}

// Measured as drawn: the name line, then, when there are activities, a separator with a margin
// above and below it and one line per activity. An activity text ending in a line feed counts
// the empty line after it.
void umlSsState::RecalcSize() {
    umlMeasureInView(*this, [this] { FitToTexts(); });
}

void umlSsState::FitToTexts() {
    int width = std::max(umlSsStateMinWidth, umlSsTextWidth(stateName, true, false));
    const int lh = umlSsLineHeight(true, false);
    int height = lh;
    if (!activities.empty()) {
        for (const std::string& line : myShownLines(activities))
            width = std::max(width, umlSsTextWidth(line, true, false));
        const int total = lh + static_cast<int>(myLineCount(activities)) * lh + 2 * umlSsTextMargin;
        height = std::max(total, umlSsStateMinHeight);
    }
    width = std::max(width + 2 * umlSsTextMargin, umlSsStateMinWidth);
    height = std::max(height + 2 * umlSsTextMargin, umlSsStateMinHeight);
    SetRect(topLeft, wxPoint(topLeft.x + width, topLeft.y + height));
}
