#ifndef UMLRELATIONVIEWS_H
#define UMLRELATIONVIEWS_H

#include <array>

#include <wx/gdicmn.h>

#include "classdiagram/umlObjView.h"
#include "classdiagram/umlShapeDrawing.h"

// Generalization: solid line, hollow closed triangle at the superclass.
class umlGenView : public umlObjLinkView {
public:
    explicit umlGenView(umlObjLink* link);

    void DrawArrowHead(int count, const wxPoint* points) override;
};

// Dependency: dashed line, solid open head, label near the start.
class umlDepView : public umlDashedLinkView<umlObjLinkView> {
public:
    explicit umlDepView(umlObjLink* link);

protected:
    void PlaceLabels() override;
};

// Association: open heads at the navigable ends, role names and multiplicities at both ends.
class umlAssView : public umlObjLinkView {
public:
    explicit umlAssView(umlObjLink* link);

    void DrawShape() override;

protected:
    void PlaceLabels() override;
};

// Aggregation: a diamond at the whole, black for a composition.
class umlAggView : public umlObjLinkView {
public:
    explicit umlAggView(umlObjLink* link);

    void BeginDraw() override;
    void DrawArrow(const wxPoint& from, const wxPoint& tip) override;

protected:
    void PlaceLabels() override;
};

// The aggregation diamond's corners in drawing order: side, tip, other side, far corner.
std::array<wxPoint, 4> umlDiamondCorners(const wxPoint& from, const wxPoint& tip, int length,
                                         int halfWidth);

#endif
