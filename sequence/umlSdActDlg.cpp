/*
 * Ties an activation box's end-of-life flag to its check box. Load copies the flag into the check,
 * Save copies it back, and Lock hands the OK button and the check to umlLockInputs.
 */
#include "sequence/umlSdActDlg.h"

#include "dialogs/umlModelFields.h"
#include "sequence/umlSdObject.h"

wxBEGIN_EVENT_TABLE(umlSdActDlg, WxgUmlSdActDlg)
wxEND_EVENT_TABLE()

umlSdActDlg::umlSdActDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Act.Box Definition", "umlSdActDlg") {}

void umlSdActDlg::Load() {
    endLifeCheck->SetValue(element->endLife);
}

void umlSdActDlg::Save() {
    element->endLife = endLifeCheck->GetValue();
}

void umlSdActDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton, endLifeCheck});
}
