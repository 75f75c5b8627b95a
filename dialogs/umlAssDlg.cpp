/*
 * Moves an association's data between the element and its dialog. Load fills the stereotype,
 * constraint, both roles, the navigable and derived flags, and the description. Save writes each
 * of these back, Prepare shows the first notebook page, and Lock disables the inputs for read-only
 * use. The event table is empty, so this class handles no control's events itself.
 */
#include "dialogs/umlAssDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlAssDlg, WxgUmlAssDlg)
wxEND_EVENT_TABLE()

umlAssDlg::umlAssDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Association Definition", "umlAssDlg") {}

void umlAssDlg::Load() {
    umlLoadModelFields(*element, 4, stereotypeCombo, 3, constraintCombo);
    // Unlike in the aggregation dialog, both multiplicities pass through umlBlankIfEmpty before
    // they reach the combos.
    umlLoadRole(roleAClassLabel, element->GetStart(), roleARoleCombo, element->roleA,
                roleAMultCombo, umlBlankIfEmpty(element->multA));
    umlLoadRole(roleBClassLabel, element->GetEnd(), roleBRoleCombo, element->roleB, roleBMultCombo,
                umlBlankIfEmpty(element->multB));
    roleANavigableCheck->SetValue(element->navigableA);
    roleBNavigableCheck->SetValue(element->navigableB);
    roleADerivedCheck->SetValue(element->derivedA);
    roleBDerivedCheck->SetValue(element->derivedB);
    descriptionText->SetValue(myToGui(element->description));
}

void umlAssDlg::Prepare() {
    notebook->SetSelection(0);
}

void umlAssDlg::Save() {
    umlSaveRole(roleARoleCombo, element->roleA, roleAMultCombo, element->multA);
    umlSaveRole(roleBRoleCombo, element->roleB, roleBMultCombo, element->multB);
    element->navigableA = roleANavigableCheck->GetValue();
    element->navigableB = roleBNavigableCheck->GetValue();
    umlSaveModelFields(*element, stereotypeCombo, constraintCombo);
    element->description = myFromGui(descriptionText->GetValue());
    element->derivedA = roleADerivedCheck->GetValue();
    element->derivedB = roleBDerivedCheck->GetValue();
}

void umlAssDlg::Lock(bool readOnly) {
    // Both ends' inputs and OK share the first list; the description goes in the second list.
    umlLockInputs(readOnly,
                  {okButton, stereotypeCombo, constraintCombo, roleARoleCombo, roleAMultCombo,
                   roleANavigableCheck, roleADerivedCheck, roleBRoleCombo, roleBMultCombo,
                   roleBNavigableCheck, roleBDerivedCheck},
                  {descriptionText});
}
