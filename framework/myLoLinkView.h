#ifndef MYLOLINKVIEW_H
#define MYLOLINKVIEW_H

#include <string>

#include "framework/myLoBaseView.h"

class myLoLink;
class myLoNode;

// Draws a link's segments and arrow heads, and places its text labels. Concrete views set the
// arrow fields in their constructors, draw through DrawSegment and DrawArrowHead, and place
// their labels in PlaceLabels.
class myLoLinkView : public myLoBaseView {
public:
    explicit myLoLinkView(myLoLink* model);

    // Segments in order, then the arrow heads and the labels, which an outline leaves out.
    void DrawShape() override;
    // The bounds and every label's box, placed as they are drawn.
    wxRect GetReach() override;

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
    // Places every label through PutLabel, in drawing order; a link without labels has none.
    virtual void PlaceLabels() {}
    // Draws the text with its top-left corner at at; while the reach is taken, adds the box the
    // text covers instead: width by lineHeight for each of its lines.
    void PutLabel(const std::string& text, const wxPoint& at, int width, int lineHeight);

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

    // The reach PutLabel adds to while GetReach runs; null while drawing.
    wxRect* reachTaken = nullptr;
};

#endif
