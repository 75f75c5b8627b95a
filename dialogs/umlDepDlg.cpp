/*
 * Fills the dependency dialog from its element and writes the edits back. Load fills the
 * stereotype and constraint combos from predefined-values lists 6 and 5, names the start and end
 * elements, and shows the definition and description. Save stores them back on OK. Lock leaves
 * only the description enabled, read-only, in a read-only document.
 */
#include "dialogs/umlDepDlg.h"

#include "classdiagram/umlRelations.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlDepDlg, WxgUmlDepDlg)
wxEND_EVENT_TABLE()

umlDepDlg::umlDepDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Dependency Definition", "umlDepDlg") {}

void umlDepDlg::Load() {
    umlLoadModelFields(*element, 6, stereotypeCombo, 5, constraintCombo);
    fromNameLabel->SetLabelText(umlEndName(element->GetStart()));
    toNameLabel->SetLabelText(umlEndName(element->GetEnd()));
    definitionText->SetValue(myToGui(element->label));
    descriptionText->SetValue(myToGui(element->description));
}

void umlDepDlg::Prepare() {
    definitionText->SetFocus();
}

void umlDepDlg::Save() {
    umlSaveModelFields(*element, stereotypeCombo, constraintCombo);
    // Only the definition loses its trailing white space; the description below keeps every
    // character as typed.
    element->label = umlTrimmedRight(definitionText->GetValue());
    element->description = myFromGui(descriptionText->GetValue());
}

void umlDepDlg::Lock(bool readOnly) {
    // The one-line definition is disabled rather than made read-only.
    umlLockInputs(readOnly, {okButton, stereotypeCombo, constraintCombo, definitionText},
                  {descriptionText});
}
