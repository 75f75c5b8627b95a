#ifndef UMLSHAPEDRAWING_H
#define UMLSHAPEDRAWING_H

#include <string>

#include <wx/gdicmn.h>
#include <wx/pen.h>

#include "classdiagram/umlCdDrawTools.h"

class umlObjNodeView;

// Margin between a named box's edges and its texts, shared by the boxes and their fitting.
const int umlBoxMargin = 5;

// Draws the centred header of a named box from y on: stereotype, name in bold, constraint.
// Returns the y below it.
int umlDrawBoxHeader(umlObjNodeView& view, const std::string& name, int left, int width, int y);

// Selects the line pen of a style (the kind's) for a box's outline while it lives, then the
// element's own pen again, which the inner lines and texts use.
class umlLinePenScope {
public:
    explicit umlLinePenScope(const myDrawStyle& style = gCdStyle);
    ~umlLinePenScope();
    umlLinePenScope(const umlLinePenScope&) = delete;
    umlLinePenScope& operator=(const umlLinePenScope&) = delete;

private:
    wxPen kept;
};

// Selects a copy of the current pen in another style (dotted frames and note links).
void umlSelectPenStyle(wxPenStyle style);

// A link view drawn short-dashed, with a solid arrow head (dependencies of every kind, object
// links).
template <class LinkView> class umlDashedLinkView : public LinkView {
public:
    using LinkView::LinkView;

    void BeginDraw() override {
        LinkView::BeginDraw();
        umlSelectPenStyle(wxPENSTYLE_SHORT_DASH);
    }
    void DrawArrow(const wxPoint& from, const wxPoint& tip) override {
        umlSelectPenStyle(wxPENSTYLE_SOLID);
        LinkView::DrawArrow(from, tip);
    }
};

#endif
