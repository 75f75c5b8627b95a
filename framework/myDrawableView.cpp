#include "framework/myDrawableView.h"

myDrawableView::myDrawableView(myDrawable* m) : model(m) {}

myDrawableView* myDrawableView::GetDrawableView() {
    return this;
}

myDrawable* myDrawableView::GetModel() {
    return model;
}

void myDrawableView::Draw() {
    BeginDraw();
    DrawShape();
    EndDraw();
}

void myDrawableView::DrawShape() {}

void myDrawableView::BeginDraw() {}

void myDrawableView::EndDraw() {}

void myDrawableView::DrawSegment(const wxPoint&, const wxPoint&) {}

void myDrawableView::DrawBox(const wxPoint&, const wxPoint&) {}

void myDrawableView::DrawArrowHead(int, const wxPoint*) {}

bool myDrawableView::IsSelected() const {
    return selected;
}

int myDrawableView::GetMode() const {
    return mode;
}

void myDrawableView::SetMode(int m) {
    mode = m;
}

void myDrawableView::SetSelected(bool s) {
    selected = s;
}
