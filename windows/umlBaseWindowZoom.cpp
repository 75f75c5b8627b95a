// Zoom, page view and the scroll area of the diagram windows.
#include <algorithm>
#include <cmath>

#include <wx/dcmemory.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>

#include "framework/UmlDiagram.h"
#include "framework/umlGlobals.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"

namespace {

const int kScrollMargin = 20;
const int kScrollUnit = 10;
// The toolkit cannot draw windows beyond 32767 pixels; however far the elements reach, the
// canvas stops short of that.
const int kMaxCanvasSize = 32000;

// The zoomed edge, truncated toward zero and kept within what a canvas may be.
int ZoomedEdge(int edge, double factor) {
    const double zoomed = std::trunc(edge * gZoomScale * factor);
    return static_cast<int>(std::clamp(zoomed, 0.0, double(kMaxCanvasSize - kScrollMargin)));
}

// How far down the view shows the canvas scrolled to its end: a whole client area (which the
// panel's own height bounds) from the last start the range leaves, a page of whole units before
// its end; within what a canvas may be.
int ViewBottomAtEnd(const wxScrolledWindow& panel) {
    const int lastStart = panel.GetScrollRange(wxVERTICAL) - panel.GetScrollThumb(wxVERTICAL);
    return std::min(lastStart * kScrollUnit + panel.GetSize().y, kMaxCanvasSize);
}

} // namespace

void umlBaseWindow::ApplyZoom() {
    gZoomScale = 6.0 / (zoomLevel + 6);
    if (clientDC) {
        const double scale = zoomLevel > 0 ? gZoomScale : 1.0;
        clientDC->SetUserScale(scale, scale);
    }
}

void umlBaseWindow::UpdateStatusBar() {
    wxStatusBar* bar = StatusBar();
    if (!bar || bar->GetFieldsCount() < 2)
        return;
    bar->SetStatusText(wxString::Format("Zoom %d%%", static_cast<int>(gZoomScale * 100)), 0);
    const bool readOnly = document && document->IsReadOnly();
    bar->SetStatusText(readOnly ? "Read Only" : "", 1);
}

void umlBaseWindow::DeviceToLogical(int* x, int* y) {
    if (zoomLevel == 0)
        return;
    *x = static_cast<int>((zoomLevel + 6) * *x / 6.0);
    *y = static_cast<int>((zoomLevel + 6) * *y / 6.0);
}

void umlBaseWindow::UpdateScrollArea(bool refresh) {
    if (!document || !panel || !canvas)
        return;
    int vx = 0, vy = 0;
    panel->GetViewStart(&vx, &vy);
    int left, right, top, bottom;
    document->GetExtent(&left, &right, &top, &bottom, false);
    const int zoomedRight = ZoomedEdge(right, pageFactorX);
    const int zoomedBottom = ZoomedEdge(bottom, pageFactorY);

    const wxSize client = panel->GetClientSize();
    const wxSize outer = panel->GetSize();
    const bool scrollX = client.x <= zoomedRight + kScrollMargin;
    const bool scrollY = client.y <= zoomedBottom + kScrollMargin;
    const int width = scrollX ? zoomedRight + kScrollMargin : outer.x;
    const int height = scrollY ? zoomedBottom + kScrollMargin : outer.y;
    canvas->SetSize(wxDefaultCoord, wxDefaultCoord, width, height, wxSIZE_USE_EXISTING);

    const int unitsX = scrollX ? width / kScrollUnit : 0;
    const int unitsY = scrollY ? height / kScrollUnit : 0;
    if (unitsX == 0)
        vx = 0;
    if (unitsY == 0)
        vy = 0;
    if (unitsX == 0 || unitsY == 0)
        panel->Scroll(vx, vy);
    panel->SetScrollbars(kScrollUnit, kScrollUnit, unitsX, unitsY, vx, vy);
    // Where the client area is not a whole number of units high, the view scrolled to its end
    // shows more than the diagram and its margin: the canvas reaches as far, so that what runs
    // down to the bottom of the drawing reaches the bottom of the view.
    if (unitsY > 0 && ViewBottomAtEnd(*panel) > height)
        canvas->SetSize(wxDefaultCoord, wxDefaultCoord, width, ViewBottomAtEnd(*panel),
                        wxSIZE_USE_EXISTING);

    UseClientDC();
    gDrawingHeight = canvas->GetSize().y;
    ApplyZoom();
    if (resetDCHook)
        resetDCHook();
    if ((unitsX == 0 && unitsY == 0) || refresh)
        RefreshCanvas();
    canvas->SetFocus();
}

void umlBaseWindow::ScrollByUnits(int dx, int dy) {
    if (!panel)
        return;
    int x = 0, y = 0;
    panel->GetViewStart(&x, &y);
    panel->Scroll(std::max(0, x + dx), std::max(0, y + dy));
}

void umlBaseWindow::OnZoomIn(wxCommandEvent&) {
    if (zoomLevel <= 0)
        return;
    --zoomLevel;
    ApplyZoom();
    UpdateStatusBar();
    UpdateScrollArea(true);
}

void umlBaseWindow::OnZoomOut(wxCommandEvent&) {
    ++zoomLevel;
    ApplyZoom();
    UpdateStatusBar();
    UpdateScrollArea(true);
}

void umlBaseWindow::OnZoomDefault(wxCommandEvent&) {
    zoomLevel = defaultZoomLevel;
    ApplyZoom();
    UpdateStatusBar();
    UpdateScrollArea(true);
}

void umlBaseWindow::OnMorePageHorz(wxCommandEvent&) {
    pageFactorX += 0.2;
    UpdateScrollArea(false);
}

void umlBaseWindow::OnMorePageVert(wxCommandEvent&) {
    pageFactorY += 0.2;
    UpdateScrollArea(false);
}

void umlBaseWindow::OnPageNormal(wxCommandEvent&) {
    pageFactorX = pageFactorY = 1.0;
    UpdateScrollArea(false);
}

void umlBaseWindow::OnRefresh(wxCommandEvent&) {
    fullRepaint = true;
    UpdateScrollArea(true);
}

void umlBaseWindow::OnFixDefaultZoom(wxCommandEvent&) {
    if (!document || document->Count(false) == 0)
        return;
    defaultZoomLevel = zoomLevel;
    defaultZoomScale = gZoomScale;
    gDefaultZoomScale = gZoomScale;
    document->RecalcSizes();
    UpdateScrollArea(true);
    UpdateSaveState();
    settingsChanged = true;
}
