#include "dialogs/umlPackageDlg.h"

#include "classdiagram/umlPackage.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlDocumentSource.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlPackageDlg, WxgUmlPackageDlg)
wxEND_EVENT_TABLE()

umlPackageDlg::umlPackageDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : WxgUmlPackageDlg(parent, wxID_ANY, "Package Definition", wxDefaultPosition, wxDefaultSize,
                       umlDialogStyle(resizeable)),
      UmlDiagBase("umlPackageDlg"), saveSize(resizeable || resetSize) {
    ApplyRememberedSize(this, resetSize);
}

umlPackageDlg::~umlPackageDlg() {
    if (saveSize)
        RememberSize(this);
}

bool umlPackageDlg::Edit(umlPackage* element) {
    package = element;
    umlPlaceDialog(this);
    Load();
    // Typing replaces the whole name.
    nameText->SetSelection(-1, -1);
    nameText->SetFocus();
    umlLockInputs(umlCurrentDocumentIsReadOnly(), {okButton, stereotypeCombo, constraintCombo},
                  {nameText, descriptionText});
    const int result = ShowModal();
    if (result == wxID_OK)
        Save();
    return result == wxID_OK;
}

void umlPackageDlg::Load() {
    umlLoadModelFields(*package, 2, stereotypeCombo, 1, constraintCombo);
    nameText->SetValue(myToGui(package->name));
    descriptionText->SetValue(myToGui(package->description));
}

void umlPackageDlg::Save() {
    const std::string name = umlTrimmedRight(nameText->GetValue());
    if (!name.empty())
        package->name = name;
    umlSaveModelFields(*package, stereotypeCombo, constraintCombo);
    package->description = myFromGui(descriptionText->GetValue());
}
