/*
 * Links the transition dialog's condition field to the element. Load fills the field from the
 * stored condition, Save writes it back, and Lock passes the OK button and the field to
 * umlLockInputs.
 */
#include "activity/umlAdTransDlg.h"

#include "activity/umlAdLinks.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlAdTransDlg, WxgUmlAdTransDlg)
wxEND_EVENT_TABLE()

umlAdTransDlg::umlAdTransDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Transition Definition", "umlAdTransDlg") {}

void umlAdTransDlg::Load() {
    conditionText->SetValue(myToGui(element->transCond));
    // Focus goes to the field so the user can type straight away.
    conditionText->SetFocus();
}

void umlAdTransDlg::Save() {
    // Only the right end is trimmed, so leading spaces stay.
    element->transCond = umlTrimmedRight(conditionText->GetValue());
}

void umlAdTransDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {conditionText});
}
