#include "activity/umlAdObjDlg.h"

#include "activity/umlAdNodes.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlAdObjDlg, WxgUmlAdObjDlg)
wxEND_EVENT_TABLE()

umlAdObjDlg::umlAdObjDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Object Definition", "umlAdObjDlg") {}

void umlAdObjDlg::Load() {
    // The object as it stands when the dialog opens; typing does not change it.
    previewLabel->SetLabelText(myToGui(element->objectName + ":" + element->className));
    objectNameText->SetValue(myToGui(element->objectName));
    classNameText->SetValue(myToGui(element->className));
    Layout();
    objectNameText->SetFocus();
}

void umlAdObjDlg::Save() {
    const std::string name = umlTrimmedRight(objectNameText->GetValue());
    if (!name.empty())
        element->objectName = name;
    element->className = umlTrimmedRight(classNameText->GetValue());
}

void umlAdObjDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {objectNameText, classNameText});
}
