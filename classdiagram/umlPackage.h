#ifndef UMLPACKAGE_H
#define UMLPACKAGE_H

#include <istream>

#include <wx/gdicmn.h>

#include "classdiagram/umlModelObj.h"
#include "classdiagram/umlObj.h"

class TiXmlElement;

// A named folder box.
class umlPackage : public umlObjNode, public umlModelObj {
public:
    umlPackage();
    umlPackage(const umlPackage& other) = default;

    // Centres a box of the default size on the point.
    void PlaceAt(const wxPoint& centre);

    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Fits the box to the name, stereotype and constraint, keeping its top-left corner.
    void RecalcSize() override;
    void UpdateText() override;
};

#endif
