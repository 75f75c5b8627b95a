/*
 * Declares the frame view, which joins the diagram's object view with the shared rectangle node
 * view.
 */
#ifndef UMLRECTVIEW_H
#define UMLRECTVIEW_H

#include "classdiagram/umlObjView.h"
#include "framework/myLoNodeView.h"

class umlRect;

// Draws a frame as a dotted, unfilled rectangle.
class umlRectView : public umlObjView, public myLoNodeRectView {
public:
    explicit umlRectView(umlRect* rect);

    void DrawShape() override;
    void BeginDraw() override;
    void EndDraw() override;
    void DrawBox(const wxPoint& p1, const wxPoint& p2) override;
};

#endif
