/*
 * Moves an action's activities between the model and the dialog's text. Load fills the text and
 * gives it focus, Save writes it back, and Lock makes the text and OK read-only together.
 */
#include "activity/umlAdActionDlg.h"

#include "activity/umlAdNodes.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlAdActionDlg, WxgUmlAdActionDlg)
wxEND_EVENT_TABLE()

umlAdActionDlg::umlAdActionDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Action Definition", "umlAdActionDlg") {}

void umlAdActionDlg::Load() {
    activitiesText->SetValue(myToGui(element->activities));
    activitiesText->SetFocus();
}

void umlAdActionDlg::Save() {
    // The GUI string is converted back to the model's text form by myFromGui.
    element->activities = myFromGui(activitiesText->GetValue());
}

void umlAdActionDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {activitiesText});
}
