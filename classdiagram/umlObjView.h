#ifndef UMLOBJVIEW_H
#define UMLOBJVIEW_H

#include <string>

#include "framework/myLoLinkView.h"
#include "framework/myLoNodeView.h"

class umlObjNode;
class umlObjLink;

// How every class-diagram element looks in each draw mode: pen, brush, text colour and line
// pen by mode, selection and the "Use Colors" flag. Also holds a named element's display strings.
class umlObjView : public virtual myLoBaseViewInterface {
public:
    void BeginDraw() override;
    void EndDraw() override;
    ~umlObjView() override = default;

    // False only while painting an element that lies wholly outside the clipping box.
    bool IsInClip();

    std::string stereotypeDisplay; // "<<stereotype>>" or empty
    std::string constraintDisplay; // "{constraint}" or empty

protected:
    // The test of IsInClip for the given bounds, for views whose shape reaches beyond them.
    bool IsBoxInClip(int left, int right, int top, int bottom);
};

// Base of the box views (class, package, note, text).
class umlObjNodeView : public myLoNodeView, public umlObjView {
public:
    explicit umlObjNodeView(umlObjNode* node);

    void BeginDraw() override;
    void EndDraw() override;

    int GetTextWidth(const std::string& text, bool atDefaultZoom, bool bold, bool italic);
    // Widens *width and grows *height, both at the default zoom, to hold a named element's
    // header: the bold name, then the stereotype and constraint lines of those that are set.
    void FitHeader(const std::string& name, bool withStereotype, bool withConstraint, int* width,
                   int* height);
};

// Base of the link views; places the stereotype and constraint at the middle of the line.
class umlObjLinkView : public myLoLinkView, public umlObjView {
public:
    explicit umlObjLinkView(umlObjLink* link);

    void BeginDraw() override;
    void EndDraw() override;
    // Every class-diagram link is drawn with straight segments.
    void DrawSegment(const wxPoint& a, const wxPoint& b) override;

    int GetTextWidth(const std::string& text, bool atDefaultZoom, bool bold, bool italic);

protected:
    void SetArrows(int style, bool atStart, bool atEnd, int length, int halfWidth);
    void PlaceLabels() override;
    // Puts a text label next to the start or the end node, placed as GetStartLabelPos and
    // GetEndLabelPos say; an empty text has no label.
    void PlaceStartLabel(const std::string& text, bool centred, bool otherSide, int along,
                         int away);
    void PlaceEndLabel(const std::string& text, bool centred, bool otherSide, int along, int away);
};

// The class-diagram part of a view: that of a link view for a link's view, of a node view
// otherwise; null for null.
umlObjView* umlToCdObjView(myDrawableView* view);

#endif
