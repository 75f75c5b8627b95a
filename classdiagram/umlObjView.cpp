#include "classdiagram/umlObjView.h"

#include <algorithm>

#include <wx/dc.h>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlObj.h"
#include "framework/myInvertDraw.h"
#include "framework/myLoBase.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

namespace {

bool IsLinkModel(myDrawable* model) {
    const myLoBase* base = dynamic_cast<myLoBase*>(model);
    return base && base->GetLinkKind() == 1;
}

wxColour ColourOf(const myColor* colour) {
    const int rgb[3] = {colour->r, colour->g, colour->b};
    return umlMakeColour(rgb);
}

// The element's own colours, or black on white with colours off.
void SelectElementColours(wxDC& dc, myDrawable* model) {
    if (gUseColors) {
        const wxColour foreground = ColourOf(model->GetForegroundColour());
        dc.SetTextForeground(foreground);
        dc.SetPen(wxPen(foreground, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(ColourOf(model->GetBackgroundColour()), wxBRUSHSTYLE_SOLID));
    } else {
        dc.SetTextForeground(*wxBLACK);
        dc.SetPen(*gCdBlackPen);
        dc.SetBrush(*gCdWhiteBrush);
    }
}

} // namespace

void umlObjView::BeginDraw() {
    wxDC& dc = *gCurrentDC;
    myDrawable* model = GetModel();
    if (IsLinkModel(model))
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID); // labels hide the line under them
    switch (GetMode()) {
    case myModeDraw:
    case myModePaint:
        if (IsSelected()) {
            dc.SetTextForeground(*wxRED);
            dc.SetPen(*gCdRedPen);
            if (gUseColors)
                dc.SetBrush(wxBrush(ColourOf(model->GetBackgroundColour()), wxBRUSHSTYLE_SOLID));
            else
                dc.SetBrush(*gCdWhiteBrush);
            gCdLinePen = gCdRedPen;
            break;
        }
        SelectElementColours(dc, model);
        gCdLinePen = gCdBlackPen;
        break;
    case myModeExport:
    case myModePlain:
        SelectElementColours(dc, model);
        gCdLinePen = gCdBlackPen;
        break;
    case myModeErase:
        dc.SetTextForeground(*wxWHITE);
        dc.SetPen(*gCdWhitePen);
        dc.SetBrush(*gCdWhiteBrush);
        gCdLinePen = gCdWhitePen;
        break;
    case myModeOutline:
        myBeginInvert(dc, *gCdBlackPen);
        break;
    default:
        break;
    }
}

void umlObjView::EndDraw() {
    wxDC& dc = *gCurrentDC;
    if (IsLinkModel(GetModel()))
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (GetMode() == myModeOutline) {
        myEndInvert(dc);
        dc.SetPen(*gCdBlackPen); // the pen the inverting one stood in for
        return;
    }
    dc.SetPen(*gCdBlackPen);
    dc.SetBrush(*gCdTransparentBrush);
}

bool umlObjView::IsInClip() {
    int left, right, top, bottom;
    GetModel()->GetBounds(&left, &right, &top, &bottom);
    return IsBoxInClip(left, right, top, bottom);
}

bool umlObjView::IsBoxInClip(int left, int right, int top, int bottom) {
    if (GetMode() != myModePaint)
        return true;
    wxCoord x, y, width, height;
    gCurrentDC->GetClippingBox(&x, &y, &width, &height);
    if (width == 0 || height == 0)
        return true;
    return left <= x + width && right >= x && top <= y + height && bottom >= y;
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

void umlObjLinkView::DrawShape() {
    myLoLinkView::DrawShape();
    if (GetMode() == myModeOutline)
        return;
    const int height = umlLineHeight(false, false);
    if (!stereotypeDisplay.empty()) {
        const int width = GetTextWidth(stereotypeDisplay, false, false, false);
        gCurrentDC->DrawText(myToGui(stereotypeDisplay),
                             GetMiddleLabelPos(height, width, false, false, 2));
    }
    if (!constraintDisplay.empty()) {
        const int width = GetTextWidth(constraintDisplay, false, false, false);
        gCurrentDC->DrawText(myToGui(constraintDisplay),
                             GetMiddleLabelPos(height, width, false, true, 2));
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

void umlObjLinkView::SetArrows(int style, bool atStart, bool atEnd, int length, int halfWidth) {
    arrowStyle = style;
    arrowAtStart = atStart;
    arrowAtEnd = atEnd;
    arrowLength = length;
    arrowHalfWidth = halfWidth;
}

void umlObjLinkView::DrawStartLabel(const std::string& text, bool centred, bool otherSide,
                                    int along, int away) {
    if (text.empty())
        return;
    const wxPoint at =
        GetStartLabelPos(umlLineHeight(false, false), GetTextWidth(text, false, false, false),
                         centred, otherSide, along, away);
    gCurrentDC->DrawText(myToGui(text), at);
}

void umlObjLinkView::DrawEndLabel(const std::string& text, bool centred, bool otherSide, int along,
                                  int away) {
    if (text.empty())
        return;
    const wxPoint at =
        GetEndLabelPos(umlLineHeight(false, false), GetTextWidth(text, false, false, false),
                       centred, otherSide, along, away);
    gCurrentDC->DrawText(myToGui(text), at);
}

umlObjView* umlToCdObjView(myDrawableView* view) {
    return dynamic_cast<umlObjView*>(view);
}
