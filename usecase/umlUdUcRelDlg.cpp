/*
 * Shows the names of the two use cases a relation joins and edits its description and type. Load
 * fills the controls from the element. Save writes them back with trailing blanks trimmed. Lock
 * passes the OK button and the type box as buttons and the description as text to umlLockInputs.
 */
#include "usecase/umlUdUcRelDlg.h"

#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"

wxBEGIN_EVENT_TABLE(umlUdUcRelDlg, WxgUmlUdUcRelDlg)
wxEND_EVENT_TABLE()

umlUdUcRelDlg::umlUdUcRelDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Use Case Relation", "umlUdUcRelDlg") {}

void umlUdUcRelDlg::Load() {
    fromNameLabel->SetLabelText(umlNameOf<umlUdUseCase>(element->GetFromUseCase()));
    toNameLabel->SetLabelText(umlNameOf<umlUdUseCase>(element->GetToUseCase()));
    // The names' widths changed.
    Layout();
    descriptionText->SetValue(myToGui(element->descr));
    // The type box's item index is compared with the enum values, so its items must stand in
    // udInclude and udExtend order. Any stored type other than udExtend loads as include.
    relationTypeBox->SetSelection(element->relType == udExtend ? udExtend : udInclude);
    descriptionText->SetFocus();
}

void umlUdUcRelDlg::Save() {
    element->descr = umlTrimmedRight(descriptionText->GetValue());
    // Any selection that is not the udExtend index saves as include. For example, -1 (nothing
    // selected) becomes udInclude.
    element->relType = relationTypeBox->GetSelection() == udExtend ? udExtend : udInclude;
}

void umlUdUcRelDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton, relationTypeBox}, {descriptionText});
}
