/*
 * Shows the objects a message runs between and edits its text, guard and kind. Load fills the
 * fields and focuses the text, and Save writes them back trimmed on the right. Lock hands OK, the
 * kind choice and both text fields to umlLockInputs.
 */
#include "sequence/umlSdMsgDlg.h"

#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "sequence/umlSdMessage.h"
#include "sequence/umlSdObject.h"

namespace {

// An end whose object is gone (a box left without one) shows no name.
wxString ObjectName(const umlSdObject* object) {
    return object ? myToGui(object->objectName) : wxString();
}

} // namespace

wxBEGIN_EVENT_TABLE(umlSdMsgDlg, WxgUmlSdMsgDlg)
wxEND_EVENT_TABLE()

umlSdMsgDlg::umlSdMsgDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Message Definition", "umlSdMsgDlg") {}

void umlSdMsgDlg::Load() {
    fromLabel->SetLabelText(ObjectName(element->GetFromObject()));
    toLabel->SetLabelText(ObjectName(element->GetToObject()));
    messageText->SetValue(myToGui(element->message));
    guardText->SetValue(myToGui(element->guardCond));
    const int kind = element->messType;
    // A kind outside the four radio entries shows as generic; the message keeps its stored value
    // until Save.
    typeRadio->SetSelection(kind >= sdMessGeneric && kind <= sdMessReturn ? kind : sdMessGeneric);
    Layout();
    messageText->SetFocus();
}

void umlSdMsgDlg::Save() {
    element->message = umlTrimmedRight(messageText->GetValue());
    element->guardCond = umlTrimmedRight(guardText->GetValue());
    // The radio index is the kind, in enum order.
    element->messType = typeRadio->GetSelection();
}

void umlSdMsgDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton, typeRadio}, {messageText, guardText});
}
