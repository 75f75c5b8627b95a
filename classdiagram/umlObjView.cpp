/*
 * Gives every class-diagram view the shared style's begin and end of drawing, the clip test, text
 * measuring and label placement. Node and link views both derive from umlObjView, so their
 * BeginDraw and EndDraw forward to it, and it calls gCdStyle. Text is measured with umlTextWidth.
 * Link labels are measured at the current zoom and passed to PutLabel at positions that the link
 * view's layout base computes.
 */
#include "classdiagram/umlObjView.h"

#include <algorithm>

#include <wx/dc.h>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlObj.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

void umlObjView::BeginDraw() {
    gCdStyle.BeginDraw(*this);
}

void umlObjView::EndDraw() {
    gCdStyle.EndDraw(*this);
}

// Tests the model's own bounds; views whose shape reaches beyond those bounds call IsBoxInClip
// with their larger box.
bool umlObjView::IsInClip() {
    int left, right, top, bottom;
    GetModel()->GetBounds(&left, &right, &top, &bottom);
    return IsBoxInClip(left, right, top, bottom);
}

bool umlObjView::IsBoxInClip(int left, int right, int top, int bottom) {
    return myDrawStyle::IsInClip(*this, left, right, top, bottom);
}

umlObjNodeView::umlObjNodeView(umlObjNode* node) : myLoNodeView(node) {}

void umlObjNodeView::BeginDraw() {
    umlObjView::BeginDraw();
}

void umlObjNodeView::EndDraw() {
    umlObjView::EndDraw();
}

int umlObjNodeView::GetTextWidth(const std::string& text, bool atDefaultZoom, bool bold,
                                 bool italic) {
    return umlTextWidth(text, atDefaultZoom, bold, italic);
}

// The name line counts at the bold line height and the other lines at the plain height, and the
// width only ever grows. For example, with width 0, a name 60 wide and a stereotype 80 wide, the
// width becomes 80 and the height grows by one bold line plus one plain line.
void umlObjNodeView::FitHeader(const std::string& name, bool withStereotype, bool withConstraint,
                               int* width, int* height) {
    const int lineHeight = umlLineHeight(true, false);
    *height += umlLineHeight(true, true);
    *width = std::max(*width, GetTextWidth(name, true, true, false));
    if (withStereotype) {
        *width = std::max(*width, GetTextWidth(stereotypeDisplay, true, false, false));
        *height += lineHeight;
    }
    if (withConstraint) {
        *width = std::max(*width, GetTextWidth(constraintDisplay, true, false, false));
        *height += lineHeight;
    }
}

umlObjLinkView::umlObjLinkView(umlObjLink* link) : myLoLinkView(link) {}

// The stereotype goes above the middle of the line and the constraint below it, both 2 pixels off
// the line and measured at the current zoom; an empty display string gets no label.
void umlObjLinkView::PlaceLabels() {
    const int height = umlLineHeight(false, false);
    if (!stereotypeDisplay.empty()) {
        const int width = GetTextWidth(stereotypeDisplay, false, false, false);
        PutLabel(stereotypeDisplay, GetMiddleLabelPos(height, width, false, false, 2), width,
                 height);
    }
    if (!constraintDisplay.empty()) {
        const int width = GetTextWidth(constraintDisplay, false, false, false);
        PutLabel(constraintDisplay, GetMiddleLabelPos(height, width, false, true, 2), width,
                 height);
    }
}

void umlObjLinkView::BeginDraw() {
    umlObjView::BeginDraw();
}

void umlObjLinkView::EndDraw() {
    umlObjView::EndDraw();
}

void umlObjLinkView::DrawSegment(const wxPoint& a, const wxPoint& b) {
    gCurrentDC->DrawLine(a, b);
}

int umlObjLinkView::GetTextWidth(const std::string& text, bool atDefaultZoom, bool bold,
                                 bool italic) {
    return umlTextWidth(text, atDefaultZoom, bold, italic);
}

// Sets the five arrow-head fields of the link view in one call.
void umlObjLinkView::SetArrows(int style, bool atStart, bool atEnd, int length, int halfWidth) {
    arrowStyle = style;
    arrowAtStart = atStart;
    arrowAtEnd = atEnd;
    arrowLength = length;
    arrowHalfWidth = halfWidth;
}

void umlObjLinkView::PlaceStartLabel(const std::string& text, bool centred, bool otherSide,
                                     int along, int away) {
    if (text.empty())
        return;
    const int height = umlLineHeight(false, false);
    const int width = GetTextWidth(text, false, false, false);
    PutLabel(text, GetStartLabelPos(height, width, centred, otherSide, along, away), width, height);
}

void umlObjLinkView::PlaceEndLabel(const std::string& text, bool centred, bool otherSide, int along,
                                   int away) {
    if (text.empty())
        return;
    const int height = umlLineHeight(false, false);
    const int width = GetTextWidth(text, false, false, false);
    PutLabel(text, GetEndLabelPos(height, width, centred, otherSide, along, away), width, height);
}

// Null for null, and null for a view that is not a class-diagram view.
umlObjView* umlToCdObjView(myDrawableView* view) {
    return dynamic_cast<umlObjView*>(view);
}
