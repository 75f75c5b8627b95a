#include "dialogs/umlAggDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDocumentSource.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlAggDlg, WxgUmlAggDlg)
    EVT_CHECKBOX(ID_COMPOSITION, umlAggDlg::OnComposition)
wxEND_EVENT_TABLE()

umlAggDlg::umlAggDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : WxgUmlAggDlg(parent, wxID_ANY, "Aggregation Definition", wxDefaultPosition, wxDefaultSize,
                   umlDialogStyle(resizeable)),
      UmlDiagBase("umlAggDlg"), saveSize(resizeable || resetSize) {
    ApplyRememberedSize(this, resetSize);
}

umlAggDlg::~umlAggDlg() {
    if (saveSize)
        RememberSize(this);
}

bool umlAggDlg::Edit(umlAgg* element) {
    agg = element;
    umlPlaceDialog(this);
    Load();
    notebook->SetSelection(0);
    const bool readOnly = umlCurrentDocumentIsReadOnly();
    umlLockInputs(readOnly,
                  {compositionCheck, stereotypeCombo, constraintCombo, containerRoleCombo,
                   containeeRoleCombo, containeeMultCombo, okButton},
                  {descriptionText});
    containerMultCombo->Enable(!readOnly && !compositionCheck->GetValue());
    const int result = ShowModal();
    if (result == wxID_OK)
        Save();
    return result == wxID_OK;
}

void umlAggDlg::Load() {
    umlLoadModelFields(*agg, 4, stereotypeCombo, 3, constraintCombo);
    umlLoadRole(containerClassLabel, agg->GetStart(), containerRoleCombo, agg->roleA,
                containerMultCombo, myToGui(agg->multA));
    umlLoadRole(containeeClassLabel, agg->GetEnd(), containeeRoleCombo, agg->roleB,
                containeeMultCombo, myToGui(agg->multB));
    compositionCheck->SetValue(agg->composition);
    descriptionText->SetValue(myToGui(agg->description));
    ApplyComposition(agg->composition);
}

void umlAggDlg::Save() {
    umlSaveRole(containerRoleCombo, agg->roleA, containerMultCombo, agg->multA);
    umlSaveRole(containeeRoleCombo, agg->roleB, containeeMultCombo, agg->multB);
    agg->composition = compositionCheck->GetValue();
    umlSaveModelFields(*agg, stereotypeCombo, constraintCombo);
    agg->description = myFromGui(descriptionText->GetValue());
}

void umlAggDlg::OnComposition(wxCommandEvent& event) {
    ApplyComposition(event.IsChecked());
}

void umlAggDlg::ApplyComposition(bool composition) {
    if (composition)
        containerMultCombo->SetValue(" ");
    containerMultCombo->Enable(!composition);
}
