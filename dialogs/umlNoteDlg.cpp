#include "dialogs/umlNoteDlg.h"

#include "classdiagram/umlNote.h"
#include "dialogs/umlDocumentSource.h"
#include "framework/myTextConv.h"

wxBEGIN_EVENT_TABLE(umlNoteDlg, WxgUmlNoteDlg)
wxEND_EVENT_TABLE()

umlNoteDlg::umlNoteDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : WxgUmlNoteDlg(parent, wxID_ANY, "Note", wxDefaultPosition, wxDefaultSize,
                    umlDialogStyle(resizeable)),
      UmlDiagBase("umlNoteDlg"), saveSize(resizeable || resetSize) {
    ApplyRememberedSize(this, resetSize);
}

umlNoteDlg::~umlNoteDlg() {
    if (saveSize)
        RememberSize(this);
}

bool umlNoteDlg::Edit(umlNote* element) {
    note = element;
    umlPlaceDialog(this);
    Load();
    text->SetFocus();
    const bool readOnly = umlCurrentDocumentIsReadOnly();
    okButton->Enable(!readOnly);
    text->SetEditable(!readOnly);
    const int result = ShowModal();
    if (result == wxID_OK)
        Save();
    return result == wxID_OK;
}

void umlNoteDlg::Load() {
    text->SetValue(myToGui(note->description));
}

void umlNoteDlg::Save() {
    note->description = myFromGui(text->GetValue());
}
