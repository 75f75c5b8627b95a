/*
 * Lays out the transition dialog. The constructor creates every control, then SetProperties sets
 * the title, icon, size, fonts and default button, and DoLayout arranges the controls in sizers.
 * Both helpers use the pointers the constructor fills, so they must run after the controls exist.
 */
#include "state/layout/WxgUmlSsTransDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlSsTransDlg::WxgUmlSsTransDlg(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    fromStateLabel = new wxStaticText(this, wxID_ANY, "fromState");
    toStateLabel = new wxStaticText(this, wxID_ANY, "toState");
    eventText = new wxTextCtrl(this, wxID_ANY, "");
    condText = new wxTextCtrl(this, wxID_ANY, "");
    actionText = new wxTextCtrl(this, wxID_ANY, "");
    fillerPanel = WxgFillerPanel(this);
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    SetProperties();
    DoLayout();
}

void WxgUmlSsTransDlg::SetProperties() {
    SetTitle("Transition Definition");
    WxgSetIcon(this, "trans");
    // The starting size; the sizers then arrange the controls within it.
    SetSize(wxSize(400, 230));
    fromStateLabel->SetFont(WxgNameFont());
    toStateLabel->SetFont(WxgNameFont());
    // Makes OK the button that Enter presses.
    okButton->SetDefault();
}

void WxgUmlSsTransDlg::DoLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The two state names are fixed labels shown in the name font, not inputs.
    top->Add(WxgCaptionedInputs(this, {"From State:", "To State:"}, 5,
                                {{fromStateLabel, wxALIGN_CENTER_VERTICAL, 0},
                                 {toStateLabel, wxALIGN_CENTER_VERTICAL, 0}},
                                1, wxRIGHT | wxEXPAND, 10),
             0, wxALL | wxEXPAND, 10);
    // The three text inputs expand across the spare width.
    top->Add(WxgCaptionedInputs(this, {"Event", "Condition", "Action"}, 5,
                                {{eventText, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0},
                                 {condText, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0},
                                 {actionText, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0}},
                                1, wxRIGHT | wxEXPAND, 5),
             0, wxALL | wxEXPAND, 10);
    // Proportion 1 gives the filler all the spare height, which keeps the buttons at the bottom.
    top->Add(fillerPanel, 1, wxEXPAND, 0);
    top->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
