#ifndef MYLOLINKVIEW_H
#define MYLOLINKVIEW_H

#include "framework/myLoBaseView.h"

class myLoLink;
class myLoNode;

// Draws a link's segments and arrow heads, and places its text labels. Concrete views set the
// arrow fields in their constructors and draw through DrawSegment and DrawArrowHead.
class myLoLinkView : public myLoBaseView {
public:
    explicit myLoLinkView(myLoLink* model);

    // Segments in order, then the arrow heads, which an outline leaves out.
    void DrawShape() override;

    // Draws the head whose tip is at tip, pointing away from from, in arrowStyle.
    virtual void DrawArrow(const wxPoint& from, const wxPoint& tip);
    // Top-left corner of a label box of the given size next to the first, the last and the
    // middle of the link; (0, 0) when the end does not lie on its node's border.
    virtual wxPoint GetStartLabelPos(int height, int width, bool centred, bool otherSide, int along,
                                     int away);
    virtual wxPoint GetEndLabelPos(int height, int width, bool centred, bool otherSide, int along,
                                   int away);
    virtual wxPoint GetMiddleLabelPos(int height, int width, bool centred, bool otherSide, int gap);

protected:
    myLoLink* link;
    // 1 closed triangle, 2 open head, 3 left half, 4 right half, 5 left wing, 6 right wing.
    int arrowStyle = 1;
    bool arrowAtStart = false;
    bool arrowAtEnd = false;
    int arrowLength = 10;
    int arrowHalfWidth = 6;

private:
    wxPoint EndLabelPos(bool atStart, int height, int width, bool centred, bool otherSide,
                        int along, int away);
};

#endif
