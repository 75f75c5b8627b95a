#ifndef MYLONODERECT_H
#define MYLONODERECT_H

#include "framework/ResizeManagerBase.h"
#include "framework/myLoNode.h"
#include "framework/myPoint.h"

// A node the user resizes by grabbing the band just inside its edges.
class myLoNodeRect : public myLoNode {
public:
    explicit myLoNodeRect(bool resizable);
    myLoNodeRect(const myLoNodeRect& other) = default;

    // A hit inside the bounds, edges included; onBorder tells whether it lies on the band.
    bool HitTest(const wxPoint& p, bool* onBorder) override;
    ResizeManagerBase* CreateResizeManager(const wxPoint& p, unsigned char dirFlags) override;

protected:
    int border = 2;
};

// Moves the corner nearer to the press (bottom-right on a tie) while the mouse is dragged.
class myLoNodeRectRM : public ResizeManagerBase {
public:
    myLoNodeRectRM(myLoNode* node, const wxPoint& p, unsigned char dirFlags);

    void DragTo(const wxPoint& p) override;
    // The rectangle a drag to p would give the node, without resizing it.
    void RectAfter(const wxPoint& p, wxPoint* topLeft, wxPoint* bottomRight) const;

private:
    // The pointer as the direction flags let it count.
    wxPoint Followed(const wxPoint& p) const;

    // Where the grabbed corner would be without the stop at the opposite corner.
    myPoint grabbed;
};

#endif
