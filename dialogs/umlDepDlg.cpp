#include "dialogs/umlDepDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlDocumentSource.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlDepDlg, WxgUmlDepDlg)
wxEND_EVENT_TABLE()

umlDepDlg::umlDepDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : WxgUmlDepDlg(parent, wxID_ANY, "Dependency Definition", wxDefaultPosition, wxDefaultSize,
                   umlDialogStyle(resizeable)),
      UmlDiagBase("umlDepDlg"), saveSize(resizeable || resetSize) {
    ApplyRememberedSize(this, resetSize);
}

umlDepDlg::~umlDepDlg() {
    if (saveSize)
        RememberSize(this);
}

bool umlDepDlg::Edit(umlDep* element) {
    dep = element;
    umlPlaceDialog(this);
    Load();
    definitionText->SetFocus();
    // The one-line definition is disabled rather than made read-only.
    umlLockInputs(umlCurrentDocumentIsReadOnly(),
                  {okButton, stereotypeCombo, constraintCombo, definitionText}, {descriptionText});
    const int result = ShowModal();
    if (result == wxID_OK)
        Save();
    return result == wxID_OK;
}

void umlDepDlg::Load() {
    umlLoadModelFields(*dep, 6, stereotypeCombo, 5, constraintCombo);
    fromNameLabel->SetLabelText(umlEndName(dep->GetStart()));
    toNameLabel->SetLabelText(umlEndName(dep->GetEnd()));
    definitionText->SetValue(myToGui(dep->label));
    descriptionText->SetValue(myToGui(dep->description));
}

void umlDepDlg::Save() {
    umlSaveModelFields(*dep, stereotypeCombo, constraintCombo);
    dep->label = umlTrimmedRight(definitionText->GetValue());
    dep->description = myFromGui(descriptionText->GetValue());
}
