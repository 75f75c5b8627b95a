/*
 * Implements the actor, actor box and use case models: type codes, the green default background,
 * XML records, clones and sizing. Each record begins with the common part written by
 * umlKindElement and adds named text children; only the name is written with the extra true flag.
 * PlaceAt sets a default box around a point. RecalcSize refreshes the text, then grows the box
 * from its top-left corner to fit the texts, measured at the default zoom inside umlMeasureInView.
 */
#include "usecase/umlUdNodes.h"

#include <algorithm>

#include "framework/myTextConv.h"
#include "usecase/umlUdNodeViews.h"

namespace {

const myColor kNodeGreen(128, 255, 128);

} // namespace

umlUdActor::umlUdActor() : umlKindElement(false) {
    type = udActor;
    background = kNodeGreen;
}

void umlUdActor::CreateView() {
    SetView(new umlUdActorView(this));
}

void umlUdActor::SaveXml(TiXmlElement* element) {
    umlKindElement::SaveXml(element);
    myXmlWriteText(element, "name", name, true);
    myXmlWriteText(element, "descr", descr);
}

void umlUdActor::LoadXml(TiXmlElement* element) {
    umlKindElement::LoadXml(element);
    myXmlReadText(element, "name", name);
    myXmlReadText(element, "descr", descr);
}

myDrawable* umlUdActor::Clone() const {
    return new umlUdActor(*this);
}

void umlUdActor::RecalcSize() {
    UpdateText();
    // With an empty name the box stays as it is and gets no room for a name line.
    if (name.empty())
        return;
    umlMeasureInView(*this, [this] {
        const wxPoint corner = topLeft;
        SetRect(corner,
                wxPoint(bottomRight.x, corner.y + umlUdActorHeight + umlUdLineHeight(true, false)));
    });
}

void umlUdActor::PlaceAt(const wxPoint& p) {
    // Centres the 16 by 52 figure box on p: for p (100, 100) it spans (92, 74) to (108, 126).
    topLeft = wxPoint(p.x - umlUdHeadSize / 2, p.y - umlUdActorHeight / 2);
    bottomRight = topLeft + wxPoint(umlUdHeadSize, umlUdActorHeight);
}

// The actor constructor runs first, so the box also gets the green background; only the type code
// changes here.
umlUdActorSys::umlUdActorSys() {
    type = udActorSys;
}

void umlUdActorSys::CreateView() {
    SetView(new umlUdActorSysView(this));
}

myDrawable* umlUdActorSys::Clone() const {
    return new umlUdActorSys(*this);
}

void umlUdActorSys::RecalcSize() {
    UpdateText();
    umlMeasureInView(*this, [this] {
        // Measured bold although the box draws the name in the normal weight.
        const int height = umlUdLineHeight(true, true) + 2 * umlUdActorSysMargin;
        // A name 50 wide gives 50 + 10 = 60; the width never drops below the two margins.
        const int width = std::max(0, umlUdTextWidth(name, true, true)) + 2 * umlUdActorSysMargin;
        const wxPoint corner = topLeft;
        // Never smaller than the default 60 by 40 box.
        SetRect(corner, corner + wxPoint(std::max(umlUdActorSysWidth, width),
                                         std::max(umlUdActorSysHeight, height)));
    });
}

void umlUdActorSys::PlaceAt(const wxPoint& p) {
    PlaceCentred(p, umlUdActorSysWidth, umlUdActorSysHeight);
}

umlUdUseCase::umlUdUseCase() : umlKindElement(false) {
    type = udUseCase;
    background = kNodeGreen;
}

void umlUdUseCase::CreateView() {
    SetView(new umlUdUseCaseView(this));
}

void umlUdUseCase::SaveXml(TiXmlElement* element) {
    umlKindElement::SaveXml(element);
    myXmlWriteText(element, "name", name, true);
    myXmlWriteText(element, "activities", activities);
}

void umlUdUseCase::LoadXml(TiXmlElement* element) {
    umlKindElement::LoadXml(element);
    myXmlReadText(element, "name", name);
    myXmlReadText(element, "activities", activities);
}

myDrawable* umlUdUseCase::Clone() const {
    return new umlUdUseCase(*this);
}

void umlUdUseCase::RecalcSize() {
    UpdateText();
    umlMeasureInView(*this, [this] {
        // Starts from the name's width or the minimum width, whichever is larger.
        int width = std::max(umlUdUseCaseWidth, umlUdTextWidth(name, true, false));
        const int lh = umlUdLineHeight(true, false);
        // Without activities the height is one line before it is enlarged.
        int height = lh;
        if (!activities.empty()) {
            for (const std::string& line : myShownLines(activities))
                width = std::max(width, umlUdTextWidth(line, true, false));
            height = std::max(umlUdUseCaseHeight,
                              lh + static_cast<int>(myLineCount(activities)) * lh + umlUdTextGap);
        }
        // Texts that fit the box fit the ellipse inscribed in a box half as large again.
        width += width / 2;
        // A width of 80 becomes 120 and a height of 50 becomes 75.
        height += height / 2;
        const wxPoint corner = topLeft;
        SetRect(corner, corner + wxPoint(std::max(umlUdUseCaseWidth, width),
                                         std::max(umlUdUseCaseHeight, height)));
    });
}

void umlUdUseCase::PlaceAt(const wxPoint& p) {
    // The default 80 by 40 box, centred on p.
    PlaceCentred(p, umlUdUseCaseWidth, umlUdUseCaseHeight);
}
