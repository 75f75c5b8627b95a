#include "sequence/umlSdDrawTools.h"

#include "framework/myDrawable.h"

myDrawStyle gSdStyle;

int gSdCanvasHeight = 0;

void umlSdObjView::BeginDraw() {
    gSdStyle.BeginDraw(*this);
}

void umlSdObjView::EndDraw() {
    gSdStyle.EndDraw(*this);
}

bool umlSdIsVisible(myDrawableViewInterface& view) {
    int left, right, top, bottom;
    view.GetModel()->GetBounds(&left, &right, &top, &bottom);
    return myDrawStyle::IsInClip(view, left, right, top, bottom);
}

umlSdObjView* umlToSdObjView(myDrawableView* view) {
    return dynamic_cast<umlSdObjView*>(view);
}
