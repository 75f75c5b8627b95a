/*
 * Models a sequence diagram's lifelines. Each head object lists activation boxes, and each box
 * points back at its owning head. Drawing, erasing and selecting a head are passed on to its
 * boxes, and boxes move sideways only while their head is selected. Both readers first fill the
 * list with placeholder boxes that carry only an id; ResolveRefs then swaps them for the real
 * boxes from the id map, sets their owner and deletes the placeholders. A copied head starts out
 * listing the source's boxes, and the same ResolveRefs step among the clones rebinds it.
 */
#include "sequence/umlSdObject.h"

#include <algorithm>

#include <tinyxml.h>
#include <wx/dc.h>

#include "classdiagram/umlShapeDrawing.h"
#include "framework/myDrawableContainer.h"
#include "framework/myLoLink.h"
#include "framework/myObjIdMap.h"
#include "framework/myRecordIo.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"
#include "sequence/umlDiagSequence.h"

namespace {

// The least head width, and the width PlaceAt gives; RecalcSize widens the head past it for long
// names.
const int kObjectWidth = 60;
// Padding on each side of the text, so a head is its text plus 8 in each direction.
const int kObjectMargin = 4;
// The size a new box gets in umlSdActBox::PlaceAt.
const int kBoxWidth = 15;
const int kBoxHeight = 30;
// How far below the head a box starts when it is asked to start above the head's bottom.
const int kGapUnderHead = 20;
// Half the length of each stroke of the end-of-life cross, so the cross covers 20 by 20 around the
// box's bottom-left corner.
const int kCrossArm = 10;

// A lifeline's lower end: the bottom of the drawing, in diagram coordinates at every zoom.
int LifelineEnd() {
    // Example: a canvas 800 high at zoom 2 ends the lifeline at 400 in diagram coordinates.
    return myTruncToInt(gSdCanvasHeight / gZoomScale);
}

} // namespace

umlSdObject::umlSdObject() : umlKindElement(false) {
    type = sdObject;
    background = myColor(128, 255, 128);
}

// holdsPlaceholders stays false in the copy, so the copy never deletes the boxes it lists.
umlSdObject::umlSdObject(const umlSdObject& other)
    : umlKindElement(other), objectName(other.objectName), className(other.className),
      actBoxes(other.actBoxes) {}

umlSdObject::~umlSdObject() {
    for (umlSdActBox* box : actBoxes) {
        // Placeholders are never given an owner, so deleting one does not call RemoveActBox and
        // the list is not changed while it is walked; clearing a real box's owner keeps that box's
        // destructor from calling back into this deleted object.
        if (holdsPlaceholders)
            delete box;
        else if (box->GetOwner() == this) // a clone not yet resolved lists its source's boxes
            box->SetOwner(nullptr);
    }
    actBoxes.clear();
}

void umlSdObject::DrawForPaint() {
    myDrawable::DrawForPaint();
    for (umlSdActBox* box : actBoxes)
        box->Redraw(true);
}

void umlSdObject::Draw() {
    myLoNode::Draw();
    for (umlSdActBox* box : actBoxes)
        box->Draw();
}

void umlSdObject::Redraw(bool full) {
    myDrawable::Redraw(full);
    for (umlSdActBox* box : actBoxes)
        box->Redraw(full);
}

void umlSdObject::Erase() {
    myLoNode::Erase();
    for (umlSdActBox* box : actBoxes)
        box->Erase();
}

void umlSdObject::Select(bool s) {
    // The head's own state is set before the boxes are told, because a box ignores deselection
    // while its owner reports selected.
    myLoNode::Select(s);
    for (umlSdActBox* box : actBoxes)
        box->Select(s);
}

void umlSdObject::CreateView() {
    // UpdateText writes into the view's label, so it can only run once the view exists.
    SetView(new umlSdObjectView(this));
    UpdateText();
}

void umlSdObject::Drag(const wxPoint& from, const wxPoint& to) {
    // Example: under time sync, with links attached, a drag by (30, 40) moves the head by (30, 0);
    // otherwise it moves by (30, 40).
    if (umlSdForceTimeSync(*this) && !links.empty())
        myLoNode::MoveBy(to.x - from.x, 0);
    else
        myLoNode::MoveBy(to.x - from.x, to.y - from.y);
}

void umlSdObject::LoadText(std::istream& in) {
    myLoNode::LoadText(in);
    myReadLegacyLine(in, 13, objectName);
    myReadLegacyLine(in, 12, className);
    int count = 0;
    mySkipLegacy(in, 15);
    in >> count;
    // The count comes from the file: the boxes end with the data.
    for (int i = 0; i < count; ++i) {
        int id = 0;
        mySkipLegacy(in, 15);
        // A failed read ends the list early: a count of 3 followed by only two ids gives two
        // placeholders.
        if (!(in >> id))
            break;
        // The placeholder carries only the id until ResolveRefs replaces it.
        AddPlaceholderBox(id);
    }
}

void umlSdObject::SaveXml(TiXmlElement* element) {
    umlKindElement::SaveXml(element);
    myXmlWriteText(element, "objectName", objectName);
    myXmlWriteText(element, "className", className);
    TiXmlElement* list = myXmlAddChild(element, "actBoxes");
    // num mirrors the list length; LoadXml ignores it and counts the actBox entries instead.
    list->SetAttribute("num", static_cast<int>(actBoxes.size()));
    for (umlSdActBox* box : actBoxes)
        myXmlAddChild(list, "actBox")->SetAttribute("id", box->GetObjId());
}

void umlSdObject::LoadXml(TiXmlElement* element) {
    myLoNode::LoadXml(element);
    // Unlike most fields, the names are empty when the file has none.
    objectName.clear();
    className.clear();
    myXmlReadText(element, "objectName", objectName);
    myXmlReadText(element, "className", className);
    const TiXmlElement* list = element->FirstChildElement("actBoxes");
    if (!list)
        return;
    for (const TiXmlElement* entry = list->FirstChildElement("actBox"); entry;
         entry = entry->NextSiblingElement("actBox")) {
        int id = 0;
        // An entry without a readable integer id is skipped.
        if (entry->QueryIntAttribute("id", &id) == TIXML_SUCCESS)
            AddPlaceholderBox(id);
    }
}

myDrawable* umlSdObject::Clone() const {
    return new umlSdObject(*this);
}

void umlSdObject::RecalcSize() {
    auto* objectView = dynamic_cast<umlSdObjectView*>(view);
    // Without a head view there is nothing to measure, and the size stays as it is.
    if (!objectView)
        return;
    // The label is refreshed first, so a class name changed since the last call is the one
    // measured.
    UpdateText();
    umlMeasureInView(*this, [&] {
        // Example: a name 50 wide and no class name gives max(60, 50) = 60, plus 8 of margin = 68
        // wide, and one line plus 8 high.
        int width = std::max(kObjectWidth, umlSdTextWidth(objectName, true, false));
        const int lineHeight = umlSdLineHeight(true, false);
        int height = lineHeight;
        // A class name adds a second line, and the wider of the two lines sets the width.
        if (!objectView->label.empty()) {
            width = std::max(width, umlSdTextWidth(objectView->label, true, false));
            height = 2 * lineHeight;
        }
        width += 2 * kObjectMargin;
        height += 2 * kObjectMargin;
        // The old width is taken before SetRect so the boxes can be shifted by half the change.
        const int old = bottomRight.x - topLeft.x;
        myLoNode::SetRect(topLeft, wxPoint(topLeft.x + width, topLeft.y + height));
        // Boxes follow only a selected object (a box moves sideways only with it).
        const int d = (width - old) / 2;
        for (umlSdActBox* box : actBoxes) {
            // Each box is erased at its old place before it moves, then drawn at the new one.
            box->Erase();
            box->MoveBy(d, 0);
            box->Draw();
        }
    });
}

void umlSdObject::UpdateText() {
    auto* objectView = dynamic_cast<umlSdObjectView*>(view);
    if (!objectView)
        return;
    objectView->label.clear();
    if (!className.empty())
        objectView->label = ":" + className;
}

void umlSdObject::ResolveRefs(const myObjIdMap& objects, bool deletePlaceholders) {
    myLoNode::ResolveRefs(objects, deletePlaceholders);
    std::vector<umlSdActBox*> taken;
    // Swapping empties the list, so only the entries claimed below come back, in their old order.
    taken.swap(actBoxes);
    for (umlSdActBox* entry : taken) {
        // Entries are placeholders after loading, or the source's boxes after a copy; either way
        // only the id is used here.
        auto* box = dynamic_cast<umlSdActBox*>(objects.Find(entry->GetObjId()));
        // A box listed twice, or under two objects, would be left pointing at a deleted object
        // (or the object at a deleted box): the first claim holds.
        if (!box || box->GetOwner())
            continue;
        box->SetOwner(this);
        actBoxes.push_back(box);
    }
    // Only placeholders are deleted, whatever the caller asks: after a copy the entries are the
    // source's boxes.
    if (holdsPlaceholders) {
        // These placeholders have no owner, so their destructors leave the new list alone.
        for (umlSdActBox* entry : taken)
            delete entry;
        holdsPlaceholders = false;
    }
}

void umlSdObject::PlaceAt(const wxPoint& p) {
    // Example: p.x = 100 gives a head from 70 to 130.
    topLeft.x = p.x - kObjectWidth / 2;
    bottomRight.x = topLeft.x + kObjectWidth;
    topLeft.y = p.y;
}

umlSdActBox* umlSdObject::AddActBox(wxPoint& p) {
    auto* box = new umlSdActBox;
    // The owner must be set before PlaceAt, which reads the owner's bounds.
    box->SetOwner(this);
    box->PlaceAt(p);
    actBoxes.push_back(box);
    // Without a document, the box is only listed here.
    if (myDrawableContainer* document = GetOwnerRef())
        document->Add(box);
    // p.y can move below the head: with the head's bottom at 50 and p.y at 30, the box and p.y
    // both start at 70.
    p.y = box->GetTopLeft().y;
    return box;
}

void umlSdObject::RemoveActBox(umlSdActBox* box) {
    // Only the first match is removed; a pointer that is not in the list changes nothing.
    const auto it = std::find(actBoxes.begin(), actBoxes.end(), box);
    if (it != actBoxes.end())
        actBoxes.erase(it);
}

void umlSdObject::AddPlaceholderBox(int id) {
    auto* placeholder = new umlSdActBox;
    placeholder->SetObjId(id);
    actBoxes.push_back(placeholder);
    // Marks the list as holding placeholders that this object must delete, either in ResolveRefs
    // or in its destructor.
    holdsPlaceholders = true;
}

umlSdActBox::umlSdActBox() : umlKindElement(true) {
    type = sdActBox;
}

umlSdActBox::umlSdActBox(const umlSdActBox& other)
    : umlKindElement(other), endLife(other.endLife) {}

umlSdActBox::~umlSdActBox() {
    // A box without an owner, such as a placeholder or an unclaimed copy, touches no list.
    if (owner)
        owner->RemoveActBox(this);
}

void umlSdActBox::DrawForPaint() {
    myDrawable::DrawForPaint();
    for (myLoLink* link : links)
        if (link->GetOtherEnd(this) == this)
            link->DrawForPaint();
}

void umlSdActBox::Draw() {
    if (owner)
        owner->Redraw(true);
    myLoNode::Draw();
    for (myLoLink* link : links)
        if (link->GetOtherEnd(this) == this)
            link->myDrawable::Draw();
}

void umlSdActBox::Select(bool s) {
    if (!s && OwnerSelected())
        return;
    myLoNode::Select(s);
}

void umlSdActBox::CreateView() {
    SetView(new umlSdActBoxView(this));
}

void umlSdActBox::Drag(const wxPoint& from, const wxPoint& to) {
    // Checked first: under time sync a box with links stays where it is even when its object is
    // not selected.
    if (umlSdForceTimeSync(*this) && !links.empty())
        return;
    if (OwnerSelected())
        return;
    // myLoNode::MoveBy is called directly with no sideways part, which bypasses this class's
    // MoveBy.
    myLoNode::MoveBy(0, to.y - from.y);
}

void umlSdActBox::MoveBy(int dx, int dy) {
    // Example: a move by (20, 5) gives (20, 5) with the object selected, and (0, 5) without.
    myLoNode::MoveBy(OwnerSelected() ? dx : 0, dy);
}

void umlSdActBox::LoadText(std::istream& in) {
    myLoNode::LoadText(in);
    myReadLegacyFlag(in, 10, endLife);
}

void umlSdActBox::SaveXml(TiXmlElement* element) {
    umlKindElement::SaveXml(element);
    myXmlWriteFlag(element, "endLife", endLife);
}

void umlSdActBox::LoadXml(TiXmlElement* element) {
    myLoNode::LoadXml(element);
    endLife = myXmlReadFlag(element, "endLife");
}

bool umlSdActBox::CanCopy() const {
    return OwnerSelected();
}

myDrawable* umlSdActBox::Clone() const {
    return new umlSdActBox(*this);
}

void umlSdActBox::BeginResize(const wxPoint& p, unsigned char) {
    // The caller's direction flags are ignored.
    myDrawable::BeginResize(p, 3);
}

void umlSdActBox::ResizeDrag(const wxPoint& p) {
    // Without a node rectangle manager, or without time sync, every step is taken.
    auto* manager = dynamic_cast<myLoNodeRectRM*>(resizeManager);
    if (manager && umlSdForceTimeSync(*this)) {
        // Judged on the rectangle the step really gives, so that a fast drag past a message is
        // refused and the next step back is taken again.
        wxPoint newTop, newBottom;
        // The rectangle this step would give, computed before anything moves.
        manager->RectAfter(p, &newTop, &newBottom);
        for (myLoLink* link : links) {
            const int count = link->GetCount();
            // Index 0 is the link's start point and count - 1 its end point; only the ends
            // attached to this box are checked.
            for (int i : {0, count - 1}) {
                if (count == 0 || (i == 0 ? link->GetStart() : link->GetEnd()) != this)
                    continue;
                const int y = link->GetPoint(i)->y;
                // Strictly inside: an end lying exactly on the old top or bottom edge never blocks
                // a step.
                const bool inside = topLeft.y < y && y < bottomRight.y;
                // Example: for a box from 100 to 160 with a message end at 130, a step that would
                // put the top at 140 is ignored.
                if (inside && (y <= newTop.y || y >= newBottom.y))
                    return;
            }
        }
    }
    myDrawable::ResizeDrag(p);
}

void umlSdActBox::SetOwner(umlSdObject* object) {
    owner = object;
}

void umlSdActBox::PlaceAt(const wxPoint& p) {
    int left, right, top, bottom;
    owner->GetBounds(&left, &right, &top, &bottom);
    int boxTop = p.y;
    // A p.y equal to the head's bottom is kept; only a point above the bottom is moved down.
    if (boxTop < bottom)
        boxTop = bottom + kGapUnderHead;
    // Example: a head from 70 to 130 gives (60 - 15) / 2 = 22, so the box spans 92 to 107.
    const int boxLeft = left + (right - left - kBoxWidth) / 2;
    topLeft = wxPoint(boxLeft, boxTop);
    bottomRight = wxPoint(boxLeft + kBoxWidth, boxTop + kBoxHeight);
}

// An object without a view (a clone being pasted before its object) counts as not selected.
bool umlSdActBox::OwnerSelected() const {
    return owner && owner->IsSelected();
}

void umlSdObjectView::DrawShape() {
    auto* object = dynamic_cast<umlSdObject*>(GetModel());
    int left, right, top, bottom;
    object->GetBounds(&left, &right, &top, &bottom);
    wxDC* dc = gCurrentDC;
    // In outline mode only the head's rectangle is drawn, with no text and no lifeline.
    if (GetMode() == myModeOutline) {
        dc->DrawRectangle(left, top, right - left, bottom - top);
        return;
    }
    {
        // The line pen applies only inside this block, to the rectangle.
        umlLinePenScope linePen(gSdStyle);
        dc->DrawRectangle(left, top, right - left, bottom - top);
    }
    wxFont font = dc->GetFont();
    // Both text lines are underlined; the underline is turned off again before the lifeline is
    // drawn.
    font.SetUnderlined(true);
    dc->SetFont(font);
    const int width = right - left;
    int y = top + kObjectMargin;
    // Each line is centred: with a width of 68 and text 50 wide, it starts at left + 9.
    dc->DrawText(myShownText(object->objectName),
                 left + (width - umlSdTextWidth(object->objectName, false, false)) / 2, y);
    y += umlSdLineHeight(false, false);
    if (!label.empty())
        dc->DrawText(myShownText(label), left + (width - umlSdTextWidth(label, false, false)) / 2,
                     y);
    font.SetUnderlined(false);
    dc->SetFont(font);
    // A copy of the style's line pen, or of the current pen when the style has none, then made
    // dotted.
    wxPen lifeline = gSdStyle.linePen ? *gSdStyle.linePen : dc->GetPen();
    lifeline.SetStyle(wxPENSTYLE_DOT);
    dc->SetPen(lifeline);
    const int centre = left + (right - left) / 2;
    // Runs from the head's bottom centre down to the drawing's lower end.
    dc->DrawLine(centre, bottom, centre, LifelineEnd());
}

wxRect umlSdObjectView::GetReach() {
    int left, right, top, bottom;
    GetModel()->GetBounds(&left, &right, &top, &bottom);
    // Before the drawing has a height the line runs up through the head.
    const int end = LifelineEnd();
    // Example: a head from 20 to 50 with the end at 400 reaches from 20 to 400; with the end at
    // 10, it reaches from 10 to 50.
    return wxRect(wxPoint(left, std::min(top, end)), wxPoint(right, std::max(bottom, end)));
}

void umlSdActBoxView::DrawShape() {
    if (!umlSdIsVisible(*this))
        return;
    myLoNodeView::DrawShape();
    // Outline mode draws the plain box without the cross.
    if (GetMode() == myModeOutline)
        return;
    auto* box = dynamic_cast<umlSdActBox*>(GetModel());
    if (!box->endLife)
        return;
    // The cross is centred on the bottom-left corner: with that corner at (92, 130), one stroke
    // runs from (82, 120) to (102, 140).
    const wxPoint corner(box->GetTopLeft().x, box->GetBottomRight().y);
    gCurrentDC->DrawLine(corner.x - kCrossArm, corner.y - kCrossArm, corner.x + kCrossArm,
                         corner.y + kCrossArm);
    gCurrentDC->DrawLine(corner.x + kCrossArm, corner.y - kCrossArm, corner.x - kCrossArm,
                         corner.y + kCrossArm);
}

void umlSdActBoxView::DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) {
    gCurrentDC->DrawRectangle(topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                              bottomRight.y - topLeft.y);
}
