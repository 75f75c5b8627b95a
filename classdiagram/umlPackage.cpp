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
    // A new package has no links to tell.
    topLeft = wxPoint(centre.x - kDefaultWidth / 2, centre.y - kDefaultHeight / 2);
    bottomRight = wxPoint(topLeft.x + kDefaultWidth, topLeft.y + kDefaultHeight);
}

void umlPackage::CreateView() {
    SetView(new umlPackageView(this));
    UpdateText();
}

void umlPackage::LoadText(std::istream& in) {
    umlModelObj::LoadText(in);
    umlObjNode::LoadText(in);
    myReadLegacyLine(in, 7, name);
}

void umlPackage::SaveXml(TiXmlElement* element) {
    umlObjNode::SaveXml(element);
    umlModelObj::SaveXml(element);
}

void umlPackage::LoadXml(TiXmlElement* element) {
    umlObjNode::LoadXml(element);
    umlModelObj::LoadXml(element);
}

myDrawable* umlPackage::Clone() const {
    return new umlPackage(*this);
}

void umlPackage::RecalcSize() {
    UpdateText();
    auto* view = dynamic_cast<umlObjNodeView*>(GetView());
    if (!view)
        return;
    view->BeginDraw();
    int width = 0, height = 0;
    view->FitHeader(name, !stereotype.empty(), !constraint.empty(), &width, &height);
    height = std::max(height + 4 * kTextMargin, kDefaultHeight);
    width = std::max(width + 2 * kTextMargin, kDefaultWidth);
    SetRect(topLeft, wxPoint(topLeft.x + width, topLeft.y + height));
    view->EndDraw();
}

void umlPackage::UpdateText() {
    umlModelObj::UpdateText();
}
