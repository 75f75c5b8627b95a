/*
 * Gives every view its model pointer, its drawing mode and its selected flag. Draw is a fixed
 * sequence, and subclasses change it by overriding the hooks, which do nothing here. GetReach
 * derives the covered area from the model's bounds.
 */
#include "framework/myDrawableView.h"

#include "framework/myDrawable.h"

myDrawableView::myDrawableView(myDrawable* m) : model(m) {}

myDrawableView* myDrawableView::GetDrawableView() {
    return this;
}

myDrawable* myDrawableView::GetModel() {
    return model;
}

void myDrawableView::Draw() {
    // Subclasses override only these hooks; the order begin, shape, end stays fixed.
    BeginDraw();
    DrawShape();
    EndDraw();
}

void myDrawableView::DrawShape() {}

void myDrawableView::BeginDraw() {}

void myDrawableView::EndDraw() {}

void myDrawableView::DrawSegment(const wxPoint&, const wxPoint&) {}

void myDrawableView::DrawBox(const wxPoint&, const wxPoint&) {}

void myDrawableView::SpareDraw() {}

void myDrawableView::DrawArrowHead(int, const wxPoint*) {}

int myDrawableView::SpareQueryA() {
    return 0;
}

int myDrawableView::SpareQueryB() {
    return 0;
}

void myDrawableView::SpareHook() {}

bool myDrawableView::IsSelected() const {
    return selected;
}

int myDrawableView::GetMode() const {
    return mode;
}

wxRect myDrawableView::GetReach() {
    // The defaults give an empty rectangle if GetBounds leaves them unset: wxRect of two corners
    // is inclusive, so 0..-1 has width 0. Bounds 10,30,5,25 give (10,5) with size 21x21.
    int left = 0, right = -1, top = 0, bottom = -1;
    model->GetBounds(&left, &right, &top, &bottom);
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

void myDrawableView::SetMode(int m) {
    mode = m;
}

void myDrawableView::SetSelected(bool s) {
    selected = s;
}
