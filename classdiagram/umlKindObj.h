#ifndef UMLKINDOBJ_H
#define UMLKINDOBJ_H

#include <istream>
#include <string>

#include <wx/dc.h>

#include "classdiagram/umlShapeDrawing.h"
#include "framework/myDrawStyle.h"
#include "framework/myDrawable.h"
#include "framework/myDrawableView.h"
#include "framework/myLoBaseInterface.h"
#include "framework/myLoBaseView.h"
#include "framework/myLoLinkView.h"
#include "framework/myLoNodeView.h"
#include "framework/myRecordIo.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

class TiXmlElement;
class myLoLink;
class myLoNode;

// What the element interface of every further diagram kind holds: the kind's type code, whose
// tag (from the kind's table) opens every record. The tag is read back by the document, which
// chooses the class by it, so the element reads nothing of it.
template <const char* (*TypeToTag)(int)> class umlKindObj : public virtual myLoBaseInterface {
public:
    void SaveXml(TiXmlElement* element) override {
        const char* tag = TypeToTag(type);
        myXmlWriteText(element, "type", tag ? tag : "");
    }
    void LoadXml(TiXmlElement*) override {}
    // Whether the element's popup offers "Edit Object".
    virtual bool IsEditable() const { return true; }

    int type = 0; // the kind's type code, set by each concrete element
};

// An element of such a kind on a layout node or link: its record is the type tag, then the
// layout part; the kind's classes append their own children.
template <class KindObj, class Layout> class umlKindElement : public KindObj, public Layout {
public:
    explicit umlKindElement(bool resizable) : Layout(resizable) {}
    umlKindElement(const umlKindElement& other) = default;

    void LoadText(std::istream& in) override { Layout::LoadText(in); }
    void SaveXml(TiXmlElement* element) override {
        KindObj::SaveXml(element);
        Layout::SaveXml(element);
    }
    void LoadXml(TiXmlElement* element) override { Layout::LoadXml(element); }
};

// The view interface of a further diagram kind: every view of the kind begins and ends its
// drawing with the kind's one drawing style.
template <myDrawStyle& Style> class umlKindObjView : public virtual myLoBaseViewInterface {
public:
    void BeginDraw() override { Style.BeginDraw(*this); }
    void EndDraw() override { Style.EndDraw(*this); }

    static myDrawStyle& GetStyle() { return Style; }
    // False only while painting a view whose element lies wholly outside the clipping box.
    bool IsVisible() {
        int left, right, top, bottom;
        GetModel()->GetBounds(&left, &right, &top, &bottom);
        return myDrawStyle::IsInClip(*this, left, right, top, bottom);
    }
};

// Runs measure between BeginDraw and EndDraw of the element's view, as sizes are measured in
// the fonts the view draws with; without a view nothing is measured.
template <class Measure> void umlMeasureInView(myDrawable& element, Measure measure) {
    myDrawableView* view = element.GetView();
    if (!view)
        return;
    view->BeginDraw();
    measure();
    view->EndDraw();
}

// A box view of such a kind.
template <class KindView> class umlKindNodeView : public KindView, public myLoNodeView {
public:
    explicit umlKindNodeView(myLoNode* node) : myLoNodeView(node) {}

    void BeginDraw() override { KindView::BeginDraw(); }
    void EndDraw() override { KindView::EndDraw(); }
};

// A link view of such a kind: straight segments, closed heads filled with the mode's brush,
// labels measured in the kind's style.
template <class KindView> class umlKindLinkView : public KindView, public myLoLinkView {
public:
    explicit umlKindLinkView(myLoLink* link) : myLoLinkView(link) {}

    void BeginDraw() override { KindView::BeginDraw(); }
    void EndDraw() override { KindView::EndDraw(); }
    void DrawSegment(const wxPoint& a, const wxPoint& b) override { gCurrentDC->DrawLine(a, b); }
    void DrawArrowHead(int count, const wxPoint* points) override {
        gCurrentDC->DrawPolygon(count, points, 0, 0, wxODDEVEN_RULE);
    }

protected:
    void SetArrows(int style, bool atStart, bool atEnd, int length, int halfWidth) {
        arrowStyle = style;
        arrowAtStart = atStart;
        arrowAtEnd = atEnd;
        arrowLength = length;
        arrowHalfWidth = halfWidth;
    }
    // Puts text centred above (or below) the middle of the line, 2 pixels off it; an empty
    // text has no label.
    void PlaceMiddleLabel(const std::string& text, bool below) {
        if (text.empty())
            return;
        myDrawStyle& style = KindView::GetStyle();
        const int height = style.LineHeight(false, false);
        const int width = style.TextWidth(text, false, false, false);
        PutLabel(text, GetMiddleLabelPos(height, width, true, below, 2), width, height);
    }
};

#endif
