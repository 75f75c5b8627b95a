/*
 * Models a package box. The constructor sets the kind, a default name and a background colour.
 * CreateView attaches a umlPackageView and then refreshes the texts. RecalcSize measures the
 * header through that view, so it needs a view to do anything.
 */
#include "classdiagram/umlPackage.h"

#include <algorithm>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlPackageView.h"
#include "framework/myRecordIo.h"

namespace {

const int kDefaultWidth = 100;
const int kDefaultHeight = 60;
const int kTextMargin = 5;

} // namespace

umlPackage::umlPackage() {
    type = cdPackage;
    name = "NewPackage";
    SetBackgroundColour(myColor(128, 255, 128));
}

void umlPackage::PlaceAt(const wxPoint& centre) {
    PlaceCentred(centre, kDefaultWidth, kDefaultHeight);
}

void umlPackage::CreateView() {
    SetView(new umlPackageView(this));
    UpdateText();
}

myDrawable* umlPackage::Clone() const {
    return new umlPackage(*this);
}

void umlPackage::RecalcSize() {
    UpdateText();
    auto* view = dynamic_cast<umlObjNodeView*>(GetView());
    // Without a node view nothing is measured and the box keeps its current size.
    if (!view)
        return;
    view->BeginDraw();
    int width = 0, height = 0;
    view->FitHeader(name, !stereotype.empty(), !constraint.empty(), &width, &height);
    // The text margin counts four times vertically and twice horizontally, and each result is
    // floored at the default size. For example, a header 120 by 50 gives 130 by 70, while one 80
    // by 30 gives 100 by 60.
    height = std::max(height + 4 * kTextMargin, kDefaultHeight);
    width = std::max(width + 2 * kTextMargin, kDefaultWidth);
    SetRect(topLeft, wxPoint(topLeft.x + width, topLeft.y + height));
    view->EndDraw();
}
