// The paint pass of the diagram windows and the upkeep of what the screen shows.
#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/region.h>

#include "framework/UmlDiagram.h"
#include "framework/myDrawableView.h"
#include "framework/myInvertDraw.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"
#include "framework/umlGlobals.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"

namespace {

// Room around what a drawing reported for pen widths and selection marks, in device pixels.
const int kRefreshMargin = 3;
// Room around an element's reach for what its view draws outside it (pen widths, arrow heads)
// before the element was painted once.
const int kDrawMargin = 40;
// A rubber line is refreshed in pieces of this length, not as its whole bounding box.
const int kSegmentPiece = 32;

const wxPen& BandPen() {
    static const wxPen pen(*wxBLACK, 1, wxPENSTYLE_DOT_DASH);
    return pen;
}

// What the element's view draws, in diagram coordinates: its bounds, or more where the view runs
// beyond them (a swim lane or a lifeline down to the bottom of the drawing, a link's labels).
wxRect ReachOf(myDrawable* element) {
    if (myDrawableView* view = element->GetView())
        return view->GetReach();
    int left = 0, right = -1, top = 0, bottom = -1;
    element->GetBounds(&left, &right, &top, &bottom);
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

int HeightOf(const wxWindow* canvas) {
    return canvas ? canvas->GetSize().y : 0;
}

} // namespace

void umlBaseWindow::RefreshCanvas() {
    if (canvas)
        canvas->Refresh(true);
}

void umlBaseWindow::RefreshLogical(const wxRect& area) {
    if (!canvas || area.IsEmpty())
        return;
    const double scale = zoomLevel > 0 ? gZoomScale : 1.0;
    const int left = static_cast<int>(std::floor(area.GetLeft() * scale)) - kRefreshMargin;
    const int top = static_cast<int>(std::floor(area.GetTop() * scale)) - kRefreshMargin;
    const int right = static_cast<int>(std::ceil(area.GetRight() * scale)) + kRefreshMargin;
    const int bottom = static_cast<int>(std::ceil(area.GetBottom() * scale)) + kRefreshMargin;
    canvas->RefreshRect(wxRect(wxPoint(left, top), wxPoint(right, bottom)), false);
}

void umlBaseWindow::RefreshDrawn(const std::function<void()>& drawing) {
    if (!clientDC) {
        drawing();
        return;
    }
    {
        myDrawingScope measuring(clientDC, HeightOf(canvas));
        clientDC->ResetBoundingBox();
        drawing();
    }
    if (clientDC->MaxX() < clientDC->MinX())
        return;
    RefreshLogical(wxRect(wxPoint(clientDC->MinX(), clientDC->MinY()),
                          wxPoint(clientDC->MaxX(), clientDC->MaxY())));
}

void umlBaseWindow::RefreshSegment(const wxPoint& a, const wxPoint& b) {
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int length = std::max(std::abs(dx), std::abs(dy));
    const int pieces = std::max(1, length / kSegmentPiece);
    wxPoint from = a;
    for (int i = 1; i <= pieces; ++i) {
        const wxPoint to(a.x + dx * i / pieces, a.y + dy * i / pieces);
        RefreshLogical(wxRect(wxPoint(std::min(from.x, to.x), std::min(from.y, to.y)),
                              wxPoint(std::max(from.x, to.x), std::max(from.y, to.y))));
        from = to;
    }
}

void umlBaseWindow::RefreshBand(const wxPoint& corner, const wxPoint& size) {
    const wxPoint far = corner + size;
    RefreshSegment(corner, wxPoint(far.x, corner.y));
    RefreshSegment(wxPoint(far.x, corner.y), far);
    RefreshSegment(far, wxPoint(corner.x, far.y));
    RefreshSegment(wxPoint(corner.x, far.y), corner);
}

void umlBaseWindow::HideErased(myDrawable* element) {
    hidden.insert(element);
    // A node's erasure takes its links with it.
    auto* node = dynamic_cast<myLoNode*>(element);
    if (node && node->GetLinksFollow())
        for (myLoLink* link : node->GetLinks())
            hidden.insert(link);
}

void umlBaseWindow::HideErasedSelection() {
    for (myDrawable* element : document->GetObjects())
        if (element->IsSelected())
            HideErased(element);
}

void umlBaseWindow::ShowHidden() {
    hidden.clear();
}

void umlBaseWindow::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(canvas);
    if (document)
        PaintCanvas(dc, canvas->GetUpdateRegion());
}

void umlBaseWindow::PaintCanvas(wxDC& dc, const wxRegion& update) {
    const double scale = zoomLevel > 0 ? gZoomScale : 1.0;
    const bool everything = fullRepaint;
    fullRepaint = false;

    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetUserScale(scale, scale);
    gCurrentDC = &dc;
    // The canvas's own height: other windows' canvases may have set another since.
    gDrawingHeight = HeightOf(canvas);
    if (resetDCHook)
        resetDCHook();
    if (!everything)
        dc.SetDeviceClippingRegion(update);
    PaintElements(update, everything);
    PaintTransients();
    dc.DestroyClippingRegion();
    gCurrentDC = clientDC;
}

void umlBaseWindow::PaintElements(const wxRegion& update, bool everything) {
    wxDC& dc = *gCurrentDC;
    const double scale = zoomLevel > 0 ? gZoomScale : 1.0;
    // The update box in diagram coordinates: a cheap first test before the region's own.
    const wxRect box = update.GetBox();
    const wxRect logicalBox(wxPoint(static_cast<int>(std::floor(box.GetLeft() / scale)) - 1,
                                    static_cast<int>(std::floor(box.GetTop() / scale)) - 1),
                            wxPoint(static_cast<int>(std::ceil(box.GetRight() / scale)) + 1,
                                    static_cast<int>(std::ceil(box.GetBottom() / scale)) + 1));
    for (myDrawable* element : document->GetObjects()) {
        if (hidden.count(element))
            continue;
        if (!everything) {
            wxRect reach = ReachOf(element).Inflate(kDrawMargin);
            auto known = drawnBoxes.find(element);
            if (known != drawnBoxes.end())
                reach.Union(known->second);
            if (!reach.Intersects(logicalBox))
                continue;
            const wxRect device(wxPoint(static_cast<int>(reach.GetLeft() * scale),
                                        static_cast<int>(reach.GetTop() * scale)),
                                wxPoint(static_cast<int>(reach.GetRight() * scale) + 1,
                                        static_cast<int>(reach.GetBottom() * scale) + 1));
            if (update.Contains(device) == wxOutRegion)
                continue;
        }
        dc.ResetBoundingBox();
        element->DrawForPaint();
        if (dc.MinX() <= dc.MaxX())
            drawnBoxes[element] =
                wxRect(wxPoint(dc.MinX(), dc.MinY()), wxPoint(dc.MaxX(), dc.MaxY()));
    }
}

void umlBaseWindow::PaintTransients() {
    wxDC& dc = *gCurrentDC;
    if (moving && !firstMoveStep)
        DrawMoveOutlines();
    if (resizeHit && selected && selected->IsResizing())
        selected->DrawOutline();
    if (rubberBand && lastPoint != pressPoint) {
        myBeginInvert(dc, BandPen());
        dc.DrawRectangle(wxRect(pressPoint, lastPoint));
        myEndInvert(dc);
    }
    if (linkDrawing && lastPoint != pressPoint) {
        myBeginInvert(dc, *wxBLACK_PEN);
        dc.DrawLine(pressPoint, lastPoint);
        myEndInvert(dc);
    }
    dc.SetPen(*wxBLACK_PEN);
}
