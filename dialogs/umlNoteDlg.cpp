/*
 * Shows a note's description in one text control, focuses it and on OK stores it unchanged. In a
 * read-only document OK is disabled, and the text stays enabled but cannot be edited.
 */
#include "dialogs/umlNoteDlg.h"

#include "classdiagram/umlNote.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlNoteDlg, WxgUmlNoteDlg)
wxEND_EVENT_TABLE()

umlNoteDlg::umlNoteDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Note", "umlNoteDlg") {}

void umlNoteDlg::Load() {
    text->SetValue(myToGui(element->description));
}

void umlNoteDlg::Prepare() {
    text->SetFocus();
}

void umlNoteDlg::Save() {
    element->description = myFromGui(text->GetValue());
}

void umlNoteDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {text});
}
