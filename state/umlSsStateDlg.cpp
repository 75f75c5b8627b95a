#include "state/umlSsStateDlg.h"

#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"
#include "state/umlSsNodes.h"

wxBEGIN_EVENT_TABLE(umlSsStateDlg, WxgUmlSsStateDlg)
wxEND_EVENT_TABLE()

umlSsStateDlg::umlSsStateDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "State Definition", "umlSsStateDlg") {}

void umlSsStateDlg::Load() {
    nameText->SetValue(myToGui(element->stateName));
    text->SetValue(myToGui(element->activities));
    // Typing replaces the whole name.
    nameText->SetSelection(-1, -1);
    nameText->SetFocus();
}

void umlSsStateDlg::Save() {
    const std::string name = umlTrimmedRight(nameText->GetValue());
    if (!name.empty())
        element->stateName = name;
    element->activities = myFromGui(text->GetValue());
}

void umlSsStateDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {nameText, text});
}
