#ifndef MYLOLINKVIEW_H
#define MYLOLINKVIEW_H

#include <string>
#include <vector>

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
    // The bounds and every label's box, placed as they are drawn. The boxes are measured only
    // when the link's points, the drawing's scale or the fonts changed since the labels were
    // last placed: a repaint asks every link, and measuring text is slow.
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
    // Draws the text with its top-left corner at at, or only measures it while the reach is
    // taken; either way the box the text covers (width by lineHeight for each of its lines)
    // joins the labels' cover.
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

    // Starts the labels' cover anew, for the link's points, scale and fonts as they are now.
    void StartCover();
    // Whether the cover was placed for the link's points, scale and fonts as they are now. A
    // label's text changes only in its dialog, after which the link is drawn again.
    bool CoverIsCurrent() const;

    // What the labels covered when they were last placed, and what that depended on.
    struct LabelCover {
        std::vector<wxPoint> points;
        double scale = 0;
        unsigned fonts = 0;
        wxRect box;
        bool placed = false;
    } cover;
    // Whether PlaceLabels runs for GetReach: PutLabel then measures without drawing.
    bool measuring = false;
};

#endif
