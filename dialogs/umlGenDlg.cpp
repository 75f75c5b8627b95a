/*
 * Fills the generalization dialog with predefined-values lists 8 and 7 and the names of both ends,
 * and on OK stores only the two combos.
 */
#include "dialogs/umlGenDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"

wxBEGIN_EVENT_TABLE(umlGenDlg, WxgUmlGenDlg)
wxEND_EVENT_TABLE()

umlGenDlg::umlGenDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Generalization Definition", "umlGenDlg") {}

void umlGenDlg::Load() {
    umlLoadModelFields(*element, 8, stereotypeCombo, 7, constraintCombo);
    // The superclass is the link's end and the subclass is its start.
    superclassNameLabel->SetLabelText(umlEndName(element->GetEnd()));
    subclassNameLabel->SetLabelText(umlEndName(element->GetStart()));
}

void umlGenDlg::Save() {
    umlSaveModelFields(*element, stereotypeCombo, constraintCombo);
}

void umlGenDlg::Lock(bool readOnly) {
    // The dialog has no text controls, so in a read-only document every input is disabled.
    umlLockInputs(readOnly, {okButton, stereotypeCombo, constraintCombo});
}
