/*
 * Gives drawables their shared behaviour. Colours load and save as XML child elements or as legacy
 * text. Each drawable owns one view and at most one resize manager. It draws by putting the view
 * into a mode for a single Draw call and then back to idle. A resize runs BeginResize, then one
 * ResizeDrag per mouse move, then EndResize, and each step draws the outline around its change.
 * Most geometry hooks here are empty defaults that do nothing.
 */
#include "framework/myDrawable.h"

#include <tinyxml.h>

#include "framework/ResizeManagerBase.h"
#include "framework/myDrawableView.h"
#include "framework/myRecordIo.h"

namespace {

void SaveColour(TiXmlElement* parent, const char* name, const myColor& c) {
    auto* child = new TiXmlElement(name);
    // With colours off the element is written without attributes, and LoadColour then leaves the
    // colour as it was.
    if (gColorsInFiles) {
        child->SetAttribute("R", c.r);
        child->SetAttribute("G", c.g);
        child->SetAttribute("B", c.b);
    }
    parent->LinkEndChild(child);
}

// A missing element or attribute keeps what the colour held.
void LoadColour(TiXmlElement* parent, const char* name, myColor& c) {
    const TiXmlElement* child = parent->FirstChildElement(name);
    if (!child)
        return;
    // Each attribute is read on its own, and a missing one leaves that component unchanged.
    child->QueryIntAttribute("R", &c.r);
    child->QueryIntAttribute("G", &c.g);
    child->QueryIntAttribute("B", &c.b);
}

void LoadColourText(std::istream& in, myColor& c) {
    // Skips 11 characters of the old format, then reads the three components as integers.
    mySkipLegacy(in, 11);
    in >> c.r >> c.g >> c.b;
}

} // namespace

myDrawable::myDrawable(bool r) : resizable(r) {}

myDrawable::myDrawable(const myDrawable& other)
    : background(other.background), foreground(other.foreground), resizable(other.resizable) {}

myDrawable::~myDrawable() {
    delete resizeManager;
    delete view;
}

myDrawable* myDrawable::GetDrawable() {
    return this;
}

void myDrawable::SetView(myDrawableView* v) {
    // Passing the view it already has must not delete it. Any other previous view is deleted,
    // because the drawable owns it.
    if (v != view)
        delete view;
    view = v;
}

myDrawableView* myDrawable::GetView() {
    return view;
}

void myDrawable::DeleteView() {
    delete view;
    view = nullptr;
}

// Needs a view. The view holds the mode only for this one Draw and is set back to idle afterwards.
void myDrawable::DrawInMode(int mode) {
    view->SetMode(mode);
    view->Draw();
    view->SetMode(myModeIdle);
}

void myDrawable::DrawForPaint() {
    DrawInMode(myModePaint);
}

void myDrawable::DrawForExport() {
    DrawInMode(myModeExport);
}

void myDrawable::DrawPlain() {
    DrawInMode(myModePlain);
}

void myDrawable::Draw() {
    DrawInMode(myModeDraw);
}

void myDrawable::Redraw(bool full) {
    // Not the override: node and link overrides redraw each other's neighbours through here.
    if (full)
        myDrawable::Draw();
    else
        view->DrawShape();
}

void myDrawable::DrawOutline() {
    DrawInMode(myModeOutline);
}

void myDrawable::Erase() {
    DrawInMode(myModeErase);
}

// The selection is shown by the view, so an object without one (a document not attached to a
// window) is never selected.
void myDrawable::Select(bool selected) {
    if (view)
        view->SetSelected(selected);
}

bool myDrawable::IsSelected() const {
    return view && view->IsSelected();
}

bool myDrawable::Contains(const wxPoint& p) {
    // Starts with an empty box whose right is left of its left, so a GetBounds that writes nothing
    // contains no point: 0 <= x <= -1 never holds.
    int left = 0, right = -1, top = 0, bottom = -1;
    GetBounds(&left, &right, &top, &bottom);
    return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
}

bool myDrawable::HitTest(const wxPoint& p, bool* onBorder) {
    *onBorder = false;
    return Contains(p);
}

void myDrawable::CreateView() {}

void myDrawable::GetBounds(int*, int*, int*, int*) const {}

void myDrawable::Drag(const wxPoint& from, const wxPoint& to) {
    // A drag becomes a relative move; for example, from (10,20) to (15,18) moves by (5,-2).
    MoveBy(to.x - from.x, to.y - from.y);
}

void myDrawable::MoveBy(int, int) {}

void myDrawable::LoadText(std::istream& in) {
    // With colours off, nothing is read from the stream and both colours keep their current
    // values.
    if (!gColorsInFiles)
        return;
    // In a legacy record the background comes before the foreground.
    LoadColourText(in, background);
    LoadColourText(in, foreground);
}

void myDrawable::SaveXml(TiXmlElement* element) {
    SaveColour(element, "bgrColor", background);
    SaveColour(element, "fgrColor", foreground);
}

void myDrawable::LoadXml(TiXmlElement* element) {
    LoadColour(element, "bgrColor", background);
    LoadColour(element, "fgrColor", foreground);
}

bool myDrawable::CanCopy() const {
    return true;
}

myDrawable* myDrawable::Clone() const {
    return nullptr;
}

void myDrawable::BeginResize(const wxPoint& p, unsigned char dirFlags) {
    // A drawable that isn't resizable ignores the whole resize protocol.
    if (!resizable)
        return;
    // Erases the element and draws its first outline. Any manager left from an unfinished resize
    // is replaced.
    Erase();
    DrawOutline();
    delete resizeManager;
    resizeManager = CreateResizeManager(p, dirFlags);
}

// The base makes no manager, so ResizeDrag only redraws the outline until a derived class supplies
// one.
ResizeManagerBase* myDrawable::CreateResizeManager(const wxPoint&, unsigned char) {
    return nullptr;
}

void myDrawable::EndResize() {
    if (!resizable)
        return;
    // Draws the outline once more, then the element in normal draw mode, and drops the manager.
    DrawOutline();
    Draw();
    delete resizeManager;
    resizeManager = nullptr;
}

bool myDrawable::IsResizing() const {
    return resizeManager != nullptr;
}

void myDrawable::ResizeDrag(const wxPoint& p) {
    if (!resizable)
        return;
    // The outline is drawn before and after the manager changes the shape. With no manager, both
    // draws are of the same shape.
    DrawOutline();
    if (resizeManager)
        resizeManager->DragTo(p);
    DrawOutline();
}

bool myDrawable::IsResizable() const {
    return resizable;
}

void myDrawable::RecalcSize() {
    // In the base, fitting the size is only a text refresh, and that refresh is empty here.
    UpdateText();
}

myDrawableContainer*& myDrawable::GetOwnerRef() {
    // Returned by reference so a container can set itself as owner, as Add does.
    return owner;
}

void myDrawable::UpdateText() {}

void myDrawable::SetBackgroundColour(const myColor& colour) {
    background = colour;
}

void myDrawable::SetForegroundColour(const myColor& colour) {
    foreground = colour;
}

bool myDrawable::HasBackgroundColour() const {
    // The base reports both colours as present; derived classes may override this.
    return true;
}

bool myDrawable::HasForegroundColour() const {
    return true;
}

// These point into the object and are valid as long as it lives; writing through them changes the
// colour directly.
myColor* myDrawable::GetBackgroundColour() {
    return &background;
}

myColor* myDrawable::GetForegroundColour() {
    return &foreground;
}

void myDrawable::SetResizable(bool r) {
    resizable = r;
}
