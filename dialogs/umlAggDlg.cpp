/*
 * Moves an aggregation's data between the element and its dialog. Load fills the controls from the
 * element, Save writes them back, Prepare shows the first notebook page, and Lock disables the
 * inputs for read-only use. Both the composition check box's event and Load go through
 * ApplyComposition, so the container's multiplicity combo always matches the check box.
 */
#include "dialogs/umlAggDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlAggDlg, WxgUmlAggDlg)
    EVT_CHECKBOX(ID_COMPOSITION, umlAggDlg::OnComposition)
wxEND_EVENT_TABLE()

umlAggDlg::umlAggDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Aggregation Definition", "umlAggDlg") {}

void umlAggDlg::Load() {
    // Kinds 4 and 3 are the lists that the Values menu opens as association stereotypes and
    // constraints, so aggregations share those lists.
    umlLoadModelFields(*element, 4, stereotypeCombo, 3, constraintCombo);
    umlLoadRole(containerClassLabel, element->GetStart(), containerRoleCombo, element->roleA,
                containerMultCombo, myToGui(element->multA));
    umlLoadRole(containeeClassLabel, element->GetEnd(), containeeRoleCombo, element->roleB,
                containeeMultCombo, myToGui(element->multB));
    compositionCheck->SetValue(element->composition);
    descriptionText->SetValue(myToGui(element->description));
    ApplyComposition(element->composition);
}

void umlAggDlg::Prepare() {
    notebook->SetSelection(0);
}

void umlAggDlg::Save() {
    umlSaveRole(containerRoleCombo, element->roleA, containerMultCombo, element->multA);
    umlSaveRole(containeeRoleCombo, element->roleB, containeeMultCombo, element->multB);
    element->composition = compositionCheck->GetValue();
    umlSaveModelFields(*element, stereotypeCombo, constraintCombo);
    element->description = myFromGui(descriptionText->GetValue());
}

void umlAggDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly,
                  {compositionCheck, stereotypeCombo, constraintCombo, containerRoleCombo,
                   containeeRoleCombo, containeeMultCombo, okButton},
                  {descriptionText});
    // The container multiplicity is kept out of the list above because it is enabled only when not
    // read-only and composition is off. For example, readOnly false with composition checked still
    // leaves it disabled.
    containerMultCombo->Enable(!readOnly && !compositionCheck->GetValue());
}

void umlAggDlg::OnComposition(wxCommandEvent& event) {
    ApplyComposition(event.IsChecked());
}

void umlAggDlg::ApplyComposition(bool composition) {
    if (composition)
        umlClearCombo(containerMultCombo);
    containerMultCombo->Enable(!composition);
}
