#ifndef UMLPACKAGE_H
#define UMLPACKAGE_H

#include <wx/gdicmn.h>

#include "classdiagram/umlModelNode.h"

// A named folder box.
class umlPackage : public umlModelNode {
public:
    umlPackage();
    umlPackage(const umlPackage& other) = default;

    // Centres a box of the default size on the point.
    void PlaceAt(const wxPoint& centre);

    void CreateView() override;
    myDrawable* Clone() const override;
    // Fits the box to the name, stereotype and constraint, keeping its top-left corner.
    void RecalcSize() override;
};

#endif
