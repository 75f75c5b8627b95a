/*
 * Builds the note dialog with one multi-line text field under a "Description" caption, and OK and
 * Cancel, taking its icon straight from the shared image set.
 */
#include "dialogs/layout/WxgUmlNoteDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "resources/umlImages.h"

WxgUmlNoteDlg::WxgUmlNoteDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    // Tab and Enter belong to the text: a tab character and a new line, never OK.
    text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER);
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    SetProperties();
    DoLayout();
}

void WxgUmlNoteDlg::SetProperties() {
    SetTitle("Note");
    wxIcon icon;
    icon.CopyFromBitmap(gImages.Get("note"));
    SetIcon(icon);
    SetSize(wxSize(350, 200));
    okButton->SetDefault();
}

void WxgUmlNoteDlg::DoLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    // One row of two equal cells, so each button is centred in its half of the width.
    auto* buttons = new wxGridSizer(1, 2, 0, 0);
    auto* caption = new wxStaticText(this, wxID_ANY, "Description");
    top->Add(caption, 0, wxALL, 5);
    // Proportion 1 gives the text field all the height that the caption and the buttons leave.
    top->Add(text, 1, wxLEFT | wxRIGHT | wxEXPAND, 5);
    buttons->Add(okButton, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    buttons->Add(cancelButton, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    top->Add(buttons, 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
