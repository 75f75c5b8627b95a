#ifndef UMLRECT_H
#define UMLRECT_H

#include "classdiagram/umlObj.h"
#include "framework/myLoNodeRect.h"

// A dotted frame that groups elements. Only its border band takes clicks, so what is drawn
// inside stays selectable; shared by every diagram kind but the sequence diagram.
class umlRect : public umlObj, public myLoNodeRect {
public:
    umlRect();
    umlRect(const umlRect& other) = default;

    bool Contains(const wxPoint& p) override;
    bool HitTest(const wxPoint& p, bool* onHandle) override;
    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    void RecalcSize() override;
    bool HasBackgroundColour() const override;
};

#endif
