/*
 * Draws node boxes: the general view asks the model for its bounds, the rectangle view reads its
 * two stored corners, and both hand the box to DrawBox.
 */
#include "framework/myLoNodeView.h"

#include "framework/myLoNodeRect.h"

myLoNodeView::myLoNodeView(myLoNode* model) : myLoBaseView(model) {}

void myLoNodeView::DrawShape() {
    int left, right, top, bottom;
    model->GetBounds(&left, &right, &top, &bottom);
    DrawBox(wxPoint(left, top), wxPoint(right, bottom));
}

myLoNodeRectView::myLoNodeRectView(myLoNodeRect* model) : myLoNodeView(model), rect(model) {}

void myLoNodeRectView::DrawShape() {
    DrawBox(rect->GetTopLeft(), rect->GetBottomRight());
}
