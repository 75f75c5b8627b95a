#include "state/umlSsTransDlg.h"

#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"
#include "state/umlSsNodes.h"
#include "state/umlSsTransition.h"

wxBEGIN_EVENT_TABLE(umlSsTransDlg, WxgUmlSsTransDlg)
wxEND_EVENT_TABLE()

umlSsTransDlg::umlSsTransDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Transition Definition", "umlSsTransDlg") {}

void umlSsTransDlg::Load() {
    fromStateLabel->SetLabelText(umlNameOf<&umlSsState::stateName>(element->GetStart()));
    toStateLabel->SetLabelText(umlNameOf<&umlSsState::stateName>(element->GetEnd()));
    // A long state name widens the dialog rather than being cut off (no remembered size is
    // applied here). Until the dialog is first shown the toolkit measures the names in the
    // dialog's font rather than in their bold one, so their widths are taken from their font.
    for (wxStaticText* label : {fromStateLabel, toStateLabel})
        label->SetMinSize(wxSize(label->GetTextExtent(label->GetLabelText()).x, -1));
    ApplyRememberedSize(this, true);
    eventText->SetValue(myToGui(element->eventName));
    condText->SetValue(myToGui(element->eventCond));
    actionText->SetValue(myToGui(element->eventAction));
    eventText->SetFocus();
}

void umlSsTransDlg::Save() {
    element->eventName = umlTrimmedRight(eventText->GetValue());
    element->eventCond = umlTrimmedRight(condText->GetValue());
    element->eventAction = umlTrimmedRight(actionText->GetValue());
}

void umlSsTransDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {eventText, condText, actionText});
}
