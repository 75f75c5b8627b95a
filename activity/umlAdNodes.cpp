/*
 * Implements the activity nodes: the action, swim lane, fork/join bar, object and branch. Each
 * constructor sets a type code, and actions and objects also start with a pale green background.
 * Actions and objects keep their text in both the text form and XML, and RecalcSize grows their
 * box from the text measured at default zoom while keeping the top-left corner fixed. PlaceAt
 * centres a new node of default size on the click, except for a lane, which starts as a single
 * point. Lanes, bars and branches each define their own hit area.
 */
#include "activity/umlAdNodes.h"

#include <algorithm>
#include <cstdlib>

#include "activity/umlAdNodeViews.h"
#include "framework/myTextConv.h"

namespace {

const myColor kNodeGreen(128, 255, 128);

// Direction flags that let a resize move x only.
const unsigned char kWidthOnly = 12;

} // namespace

umlAdAction::umlAdAction() : umlAdNode(false) {
    type = adAction;
    background = kNodeGreen;
}

void umlAdAction::CreateView() {
    SetView(new umlAdActionView(this));
}

void umlAdAction::LoadText(std::istream& in) {
    umlAdNode::LoadText(in);
    // The activities are read as a block after the node part, in the same order the node's data
    // comes in the text form.
    myReadLegacyBlock(in, activities);
}

void umlAdAction::SaveXml(TiXmlElement* element) {
    umlAdNode::SaveXml(element);
    myXmlWriteText(element, "activities", activities);
}

void umlAdAction::LoadXml(TiXmlElement* element) {
    umlAdNode::LoadXml(element);
    myXmlReadText(element, "activities", activities);
}

myDrawable* umlAdAction::Clone() const {
    return new umlAdAction(*this);
}

void umlAdAction::RecalcSize() {
    umlMeasureInView(*this, [this] {
        int width = umlAdActionWidth, height = umlAdActionHeight;
        if (!activities.empty()) {
            // The width is the widest shown line at default zoom, but never less than
            // umlAdActionWidth.
            for (const std::string& line : myShownLines(activities))
                width = std::max(width, umlAdTextWidth(line, true, false));
            // The height is the number of lines times the line height, so 3 lines at 14 pixels
            // give 42, unless umlAdActionHeight is larger.
            height = std::max(height, static_cast<int>(myLineCount(activities)) *
                                          umlAdLineHeight(true, false));
        }
        // The corner is copied before SetRect, so the box grows right and down from where it was.
        const wxPoint corner = topLeft;
        SetRect(corner,
                corner + wxPoint(width + 2 * umlAdActionMargin, height + 2 * umlAdActionMargin));
    });
}

void umlAdAction::PlaceAt(const wxPoint& p) {
    PlaceCentred(p, umlAdActionWidth, umlAdActionHeight);
}

umlAdSwimLane::umlAdSwimLane() : umlAdNode(true) {
    type = adSwimLane;
}

bool umlAdSwimLane::Contains(const wxPoint& p) {
    // A point counts as inside if it is within 2 pixels of the lane's x, at any y. The 64-bit
    // subtraction cannot overflow for extreme coordinates.
    return std::abs(static_cast<long long>(p.x) - topLeft.x) <= 2;
}

void umlAdSwimLane::CreateView() {
    SetView(new umlAdSwimLaneView(this));
}

myDrawable* umlAdSwimLane::Clone() const {
    return new umlAdSwimLane(*this);
}

bool umlAdSwimLane::IsEditable() const {
    return false;
}

void umlAdSwimLane::PlaceAt(const wxPoint& p) {
    // A lane's box is a single point; its view supplies the full height.
    topLeft = p;
    bottomRight = p;
}

umlAdForkJoin::umlAdForkJoin() : umlKindElement(true) {
    type = adForkJoin;
}

bool umlAdForkJoin::HitTest(const wxPoint& p, bool* onBorder) {
    *onBorder = false;
    // Points outside the bar's box miss it, and onBorder stays false.
    if (!myDrawable::Contains(p))
        return false;
    const long long x = p.x;
    *onBorder = x - topLeft.x <= border || bottomRight.x - x <= border;
    return true;
}

void umlAdForkJoin::CreateView() {
    SetView(new umlAdForkJoinView(this));
}

void umlAdForkJoin::BeginResize(const wxPoint& p, unsigned char) {
    // The requested direction is ignored; a bar always resizes by width only.
    umlKindElement::BeginResize(p, kWidthOnly);
}

bool umlAdForkJoin::IsEditable() const {
    return false;
}

myDrawable* umlAdForkJoin::Clone() const {
    return new umlAdForkJoin(*this);
}

void umlAdForkJoin::PlaceAt(const wxPoint& p) {
    PlaceCentred(p, umlAdForkJoinWidth, umlAdForkJoinHeight);
}

umlAdObject::umlAdObject() : umlAdNode(false) {
    type = adObject;
    background = kNodeGreen;
}

void umlAdObject::CreateView() {
    SetView(new umlAdObjectView(this));
    UpdateText();
}

void umlAdObject::LoadText(std::istream& in) {
    umlAdNode::LoadText(in);
    // The object name is read, then the class name, both after the node part.
    myReadLegacyLine(in, 13, objectName);
    myReadLegacyLine(in, 12, className);
}

void umlAdObject::SaveXml(TiXmlElement* element) {
    umlAdNode::SaveXml(element);
    myXmlWriteText(element, "objectName", objectName);
    myXmlWriteText(element, "className", className);
}

void umlAdObject::LoadXml(TiXmlElement* element) {
    umlAdNode::LoadXml(element);
    myXmlReadText(element, "objectName", objectName);
    // Unlike the name, an empty class name reads as empty.
    className.clear();
    myXmlReadText(element, "className", className);
}

myDrawable* umlAdObject::Clone() const {
    return new umlAdObject(*this);
}

void umlAdObject::UpdateText() {
    if (auto* view = dynamic_cast<umlAdObjectView*>(GetView()))
        view->label = className.empty() ? std::string() : ":" + className;
}

void umlAdObject::RecalcSize() {
    // The label is refreshed first because the size depends on it. With no view, the size is left
    // as it is.
    UpdateText();
    auto* view = dynamic_cast<umlAdObjectView*>(GetView());
    if (!view)
        return;
    umlMeasureInView(*this, [this, view] {
        // The object name sets the width, with a floor of umlAdObjectWidth.
        int width = std::max(umlAdObjectWidth, umlAdTextWidth(objectName, true, false));
        int height = umlAdLineHeight(true, false);
        if (!view->label.empty()) {
            width = std::max(width, umlAdTextWidth(view->label, true, false));
            // A class label adds a second line of the same height.
            height *= 2;
        }
        // Margins are added before applying the floors again, so a name that fits the default
        // width leaves the box at the default width.
        width = std::max(umlAdObjectWidth, width + 2 * umlAdObjectMargin);
        height = std::max(umlAdObjectHeight, height + 2 * umlAdObjectMargin);
        const wxPoint corner = topLeft;
        SetRect(corner, corner + wxPoint(width, height));
    });
}

void umlAdObject::PlaceAt(const wxPoint& p) {
    PlaceCentred(p, umlAdObjectWidth, umlAdObjectHeight);
}

umlAdBranch::umlAdBranch() : umlAdNode(false) {
    type = adBranch;
    slideEnds = false;
}

bool umlAdBranch::Contains(const wxPoint& p) {
    const long long left = topLeft.x, right = bottomRight.x;
    const long long top = topLeft.y, bottom = bottomRight.y;
    // The hit area is a cross: a band across the middle third of the width at full height, joined
    // with a band across the middle third of the height at full width. For a 30 by 30 box at 0,0,
    // the point (5,15) hits the horizontal band, while (5,5) is in neither band. The comparisons
    // are strict, so the edges do not count.
    const long long w3 = (right - left) / 3, h3 = (bottom - top) / 3;
    const long long x = p.x, y = p.y;
    return (left + w3 < x && x < right - w3 && top < y && y < bottom) ||
           (left < x && x < right && top + h3 < y && y < bottom - h3);
}

void umlAdBranch::CreateView() {
    SetView(new umlAdBranchView(this));
}

myDrawable* umlAdBranch::Clone() const {
    return new umlAdBranch(*this);
}

void umlAdBranch::RecalcSize() {
    // A branch always returns to its fixed size, keeping its top-left corner.
    const wxPoint corner = topLeft;
    SetRect(corner, corner + wxPoint(umlAdBranchWidth, umlAdBranchHeight));
}

bool umlAdBranch::IsEditable() const {
    return false;
}

void umlAdBranch::PlaceAt(const wxPoint& p) {
    // A new branch is centred on the click at its fixed size.
    PlaceCentred(p, umlAdBranchWidth, umlAdBranchHeight);
}
