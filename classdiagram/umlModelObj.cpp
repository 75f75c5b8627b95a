#include "classdiagram/umlModelObj.h"

#include "classdiagram/umlObjView.h"
#include "classdiagram/umlRecordIo.h"
#include "framework/myLegacyText.h"

void umlModelObj::LoadText(std::istream& in) {
    mySkipLegacy(in, 13);
    umlTextReadLine(in, stereotype);
    mySkipLegacy(in, 13);
    umlTextReadLine(in, constraint);
}

void umlModelObj::SaveXml(TiXmlElement* element) {
    umlXmlWriteText(element, "stereotype", stereotype);
    umlXmlWriteText(element, "constraint", constraint);
}

void umlModelObj::LoadXml(TiXmlElement* element) {
    umlXmlReadText(element, "stereotype", stereotype);
    umlXmlReadText(element, "constraint", constraint);
}

void umlModelObj::UpdateText() {
    umlObjView* view = umlToCdObjView(GetView());
    if (!view)
        return;
    view->stereotypeDisplay = stereotype.empty() ? std::string() : "<<" + stereotype + ">>";
    view->constraintDisplay = constraint.empty() ? std::string() : "{" + constraint + "}";
}
