#include "classdiagram/umlRect.h"

#include <cstdlib>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlRectView.h"

namespace {

const int kWidth = 200;
const int kHeight = 100;
const int kHandleDistance = 3;

bool Near(const wxPoint& p, const wxPoint& corner) {
    return std::abs(p.x - corner.x) <= kHandleDistance &&
           std::abs(p.y - corner.y) <= kHandleDistance;
}

} // namespace

umlRect::umlRect() : myLoNodeRect(true) {
    type = cdRect;
}

// Only the border band takes clicks, so that what lies inside the frame stays selectable.
bool umlRect::Contains(const wxPoint& p) {
    bool onBand = false;
    return myLoNodeRect::HitTest(p, &onBand) && onBand;
}

bool umlRect::HitTest(const wxPoint& p, bool* onHandle) {
    *onHandle = false;
    if (!Contains(p))
        return false;
    *onHandle = Near(p, topLeft) || Near(p, bottomRight);
    return true;
}

void umlRect::CreateView() {
    SetView(new umlRectView(this));
}

// The old format has no frames.
void umlRect::LoadText(std::istream&) {}

void umlRect::SaveXml(TiXmlElement* element) {
    umlObj::SaveXml(element);
    myLoNode::SaveXml(element);
}

void umlRect::LoadXml(TiXmlElement* element) {
    umlObj::LoadXml(element);
    myLoNode::LoadXml(element);
}

myDrawable* umlRect::Clone() const {
    return new umlRect(*this);
}

// A frame always returns to its default size, whatever the user gave it.
void umlRect::RecalcSize() {
    const wxPoint corner = topLeft;
    SetRect(corner, wxPoint(corner.x + kWidth, corner.y + kHeight));
}

bool umlRect::HasBackgroundColour() const {
    return false;
}
