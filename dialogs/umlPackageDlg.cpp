/*
 * Fills the package dialog from the package, using predefined-values lists 2 and 1 for the
 * stereotype and constraint, and on OK stores the name, stereotype, constraint and description
 * back.
 */
#include "dialogs/umlPackageDlg.h"

#include "classdiagram/umlPackage.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlPackageDlg, WxgUmlPackageDlg)
wxEND_EVENT_TABLE()

umlPackageDlg::umlPackageDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Package Definition", "umlPackageDlg") {}

void umlPackageDlg::Load() {
    umlLoadModelFields(*element, 2, stereotypeCombo, 1, constraintCombo);
    nameText->SetValue(myToGui(element->name));
    descriptionText->SetValue(myToGui(element->description));
}

void umlPackageDlg::Prepare() {
    // Typing replaces the whole name.
    nameText->SetSelection(-1, -1);
    nameText->SetFocus();
}

void umlPackageDlg::Save() {
    // A name that trims to empty, such as "   ", leaves the stored name unchanged; the other
    // fields are stored even when empty.
    const std::string name = umlTrimmedRight(nameText->GetValue());
    if (!name.empty())
        element->name = name;
    umlSaveModelFields(*element, stereotypeCombo, constraintCombo);
    element->description = myFromGui(descriptionText->GetValue());
}

void umlPackageDlg::Lock(bool readOnly) {
    // The combos are disabled, while the name and description stay enabled and only lose editing,
    // so their text can still be selected.
    umlLockInputs(readOnly, {okButton, stereotypeCombo, constraintCombo},
                  {nameText, descriptionText});
}
