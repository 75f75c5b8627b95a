#include "classdiagram/umlFlowElements.h"

#include <wx/dc.h>

#include "framework/myDrawable.h"
#include "framework/umlGlobals.h"

namespace {

// Filled points are red while selected on screen and black otherwise; null where the mode keeps
// the common brush (erasing, outlining).
const wxBrush* FillBrush(const myDrawableViewInterface& view, const myDrawStyle& style) {
    switch (view.GetMode()) {
    case myModeDraw:
    case myModePaint:
        return view.IsSelected() ? style.redBrush : style.blackBrush;
    case myModeExport:
    case myModePlain:
        return style.blackBrush;
    default:
        return nullptr;
    }
}

// Whether the view's element must be drawn in this pass, and its top-left corner.
bool Visible(myDrawableViewInterface& view, wxPoint* topLeft) {
    int left, right, top, bottom;
    view.GetModel()->GetBounds(&left, &right, &top, &bottom);
    *topLeft = wxPoint(left, top);
    return myDrawStyle::IsInClip(view, left, right, top, bottom);
}

} // namespace

void umlSelectSolidFill(const myDrawableViewInterface& view, const myDrawStyle& style) {
    const wxBrush* fill = FillBrush(view, style);
    if (!fill)
        return;
    if (view.GetMode() == myModeExport || view.GetMode() == myModePlain)
        gCurrentDC->SetPen(*style.blackPen);
    gCurrentDC->SetBrush(*fill);
}

void umlDrawStartPoint(myDrawableViewInterface& view) {
    wxPoint at;
    if (Visible(view, &at))
        gCurrentDC->DrawEllipse(at.x, at.y, umlStartPointSize, umlStartPointSize);
}

void umlDrawEndPoint(myDrawableViewInterface& view, const myDrawStyle& style) {
    wxPoint at;
    if (!Visible(view, &at))
        return;
    gCurrentDC->DrawEllipse(at.x, at.y, umlEndPointSize, umlEndPointSize);
    const wxBrush* fill = FillBrush(view, style);
    if (!fill)
        return;
    const int inset = umlEndPointSize / 3;
    gCurrentDC->SetBrush(*fill);
    gCurrentDC->DrawEllipse(at.x + inset, at.y + inset, umlEndPointSize - 2 * inset,
                            umlEndPointSize - 2 * inset);
}
