#include "dialogs/umlGenDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDocumentSource.h"
#include "dialogs/umlModelFields.h"

wxBEGIN_EVENT_TABLE(umlGenDlg, WxgUmlGenDlg)
wxEND_EVENT_TABLE()

umlGenDlg::umlGenDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : WxgUmlGenDlg(parent, wxID_ANY, "Generalization Definition", wxDefaultPosition, wxDefaultSize,
                   umlDialogStyle(resizeable)),
      UmlDiagBase("umlGenDlg"), saveSize(resizeable || resetSize) {
    ApplyRememberedSize(this, resetSize);
}

umlGenDlg::~umlGenDlg() {
    if (saveSize)
        RememberSize(this);
}

bool umlGenDlg::Edit(umlGen* element) {
    gen = element;
    umlPlaceDialog(this);
    Load();
    umlLockInputs(umlCurrentDocumentIsReadOnly(), {okButton, stereotypeCombo, constraintCombo});
    const int result = ShowModal();
    if (result == wxID_OK)
        Save();
    return result == wxID_OK;
}

void umlGenDlg::Load() {
    umlLoadModelFields(*gen, 8, stereotypeCombo, 7, constraintCombo);
    superclassNameLabel->SetLabelText(umlEndName(gen->GetEnd()));
    subclassNameLabel->SetLabelText(umlEndName(gen->GetStart()));
}

void umlGenDlg::Save() {
    umlSaveModelFields(*gen, stereotypeCombo, constraintCombo);
}
