/*
 * Creates the action dialog's text control and its OK and Cancel buttons, then sets the title,
 * icon, starting size and default button, then arranges the controls in sizers. The constructor
 * makes all three controls before calling SetProperties and DoLayout, because both methods use
 * these pointers. The caption is made in DoLayout and is owned by the dialog, with no member
 * pointing to it.
 */
#include "activity/layout/WxgUmlAdActionDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlAdActionDlg::WxgUmlAdActionDlg(wxWindow* parent, int id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    activitiesText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER,
                                    wxDefaultValidator, "text");
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    SetProperties();
    DoLayout();
}

void WxgUmlAdActionDlg::SetProperties() {
    SetTitle("Action Definition");
    WxgSetIcon(this, "state");
    // A starting size of 350 by 240 pixels; the sizers below share this room once Layout runs.
    SetSize(wxSize(350, 240));
    okButton->SetDefault();
}

void WxgUmlAdActionDlg::DoLayout() {
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    auto* textColumn = new wxBoxSizer(wxVERTICAL);
    textColumn->Add(new wxStaticText(this, wxID_ANY, "Activities and Description"), 0, wxBOTTOM, 5);
    // Proportion 1 with wxEXPAND makes the text take all the column's height below the caption,
    // which keeps its natural height with 5 pixels under it.
    textColumn->Add(activitiesText, 1, wxEXPAND, 0);
    // Proportion 1 gives the column, and so the text, any height the dialog gains. There is no
    // bottom border because the button row adds its own 5 pixels.
    dialogSizer->Add(textColumn, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);
    dialogSizer->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(dialogSizer);
    Layout();
}
