#include "sequence/umlSdObjDlg.h"

#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "sequence/umlSdObject.h"

wxBEGIN_EVENT_TABLE(umlSdObjDlg, WxgUmlSdObjDlg)
wxEND_EVENT_TABLE()

umlSdObjDlg::umlSdObjDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Object Definition", "umlSdObjDlg") {}

void umlSdObjDlg::Load() {
    // The preview shows both parts as they were when the dialog opened, the colon always.
    previewLabel->SetLabelText(myToGui(element->objectName + " : " + element->className));
    objectNameText->SetValue(myToGui(element->objectName));
    classNameText->SetValue(myToGui(element->className));
    Layout();
    objectNameText->SetFocus();
}

void umlSdObjDlg::Save() {
    const std::string name = umlTrimmedRight(objectNameText->GetValue());
    if (!name.empty())
        element->objectName = name;
    element->className = umlTrimmedRight(classNameText->GetValue());
}

void umlSdObjDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {objectNameText, classNameText});
}
