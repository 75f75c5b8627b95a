#include "dialogs/umlAssDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlDocumentSource.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlAssDlg, WxgUmlAssDlg)
wxEND_EVENT_TABLE()

umlAssDlg::umlAssDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : WxgUmlAssDlg(parent, wxID_ANY, "Association Definition", wxDefaultPosition, wxDefaultSize,
                   umlDialogStyle(resizeable)),
      UmlDiagBase("umlAssDlg"), saveSize(resizeable || resetSize) {
    ApplyRememberedSize(this, resetSize);
}

umlAssDlg::~umlAssDlg() {
    if (saveSize)
        RememberSize(this);
}

bool umlAssDlg::Edit(umlAss* element) {
    ass = element;
    umlPlaceDialog(this);
    Load();
    notebook->SetSelection(0);
    umlLockInputs(umlCurrentDocumentIsReadOnly(),
                  {okButton, stereotypeCombo, constraintCombo, roleARoleCombo, roleAMultCombo,
                   roleANavigableCheck, roleADerivedCheck, roleBRoleCombo, roleBMultCombo,
                   roleBNavigableCheck, roleBDerivedCheck},
                  {descriptionText});
    const int result = ShowModal();
    if (result == wxID_OK)
        Save();
    return result == wxID_OK;
}

void umlAssDlg::Load() {
    umlLoadModelFields(*ass, 4, stereotypeCombo, 3, constraintCombo);
    umlLoadRole(roleAClassLabel, ass->GetStart(), roleARoleCombo, ass->roleA, roleAMultCombo,
                umlBlankIfEmpty(ass->multA));
    umlLoadRole(roleBClassLabel, ass->GetEnd(), roleBRoleCombo, ass->roleB, roleBMultCombo,
                umlBlankIfEmpty(ass->multB));
    roleANavigableCheck->SetValue(ass->navigableA);
    roleBNavigableCheck->SetValue(ass->navigableB);
    roleADerivedCheck->SetValue(ass->derivedA);
    roleBDerivedCheck->SetValue(ass->derivedB);
    descriptionText->SetValue(myToGui(ass->description));
}

void umlAssDlg::Save() {
    umlSaveRole(roleARoleCombo, ass->roleA, roleAMultCombo, ass->multA);
    umlSaveRole(roleBRoleCombo, ass->roleB, roleBMultCombo, ass->multB);
    ass->navigableA = roleANavigableCheck->GetValue();
    ass->navigableB = roleBNavigableCheck->GetValue();
    umlSaveModelFields(*ass, stereotypeCombo, constraintCombo);
    ass->description = myFromGui(descriptionText->GetValue());
    ass->derivedA = roleADerivedCheck->GetValue();
    ass->derivedB = roleBDerivedCheck->GetValue();
}
