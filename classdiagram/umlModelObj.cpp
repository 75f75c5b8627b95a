/*
 * Keeps a model element's stereotype and constraint in both record formats and turns them into the
 * display strings of its view.
 */
#include "classdiagram/umlModelObj.h"

#include "classdiagram/umlObjView.h"
#include "framework/myRecordIo.h"

void umlModelObj::LoadText(std::istream& in) {
    myReadLegacyLine(in, 13, stereotype);
    myReadLegacyLine(in, 13, constraint);
}

void umlModelObj::SaveXml(TiXmlElement* element) {
    myXmlWriteText(element, "stereotype", stereotype);
    myXmlWriteText(element, "constraint", constraint);
}

void umlModelObj::LoadXml(TiXmlElement* element) {
    myXmlReadText(element, "stereotype", stereotype);
    myXmlReadText(element, "constraint", constraint);
}

void umlModelObj::UpdateText() {
    umlObjView* view = umlToCdObjView(GetView());
    if (!view)
        return;
    // An empty text shows nothing; a stereotype "Actor" becomes "<<Actor>>". Without a
    // class-diagram view nothing is updated.
    view->stereotypeDisplay = stereotype.empty() ? std::string() : "<<" + stereotype + ">>";
    view->constraintDisplay = constraint.empty() ? std::string() : "{" + constraint + "}";
}
