#ifndef MYLONODEVIEW_H
#define MYLONODEVIEW_H

#include "framework/myLoBaseView.h"

class myLoNode;
class myLoNodeRect;

// Draws a node's box over its bounds; concrete views draw the box itself in DrawBox.
class myLoNodeView : public myLoBaseView {
public:
    explicit myLoNodeView(myLoNode* model);
    void DrawShape() override;
};

// Draws a rectangle node's box between its two stored corners.
class myLoNodeRectView : public myLoNodeView {
public:
    explicit myLoNodeRectView(myLoNodeRect* model);
    void DrawShape() override;
    void DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) override = 0;

private:
    myLoNodeRect* rect;
};

#endif
