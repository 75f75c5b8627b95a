/*
 * Builds the message dialog's controls and stacks them in one vertical sizer. From top to bottom:
 * the two object names, the message and guard inputs, the message-type choice, a stretching
 * filler, and the OK and Cancel row. The members stay public, so the code that shows the dialog
 * can read and fill them directly.
 */
#include "sequence/layout/WxgUmlSdMsgDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlSdMsgDlg::WxgUmlSdMsgDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    fromLabel = new wxStaticText(this, wxID_ANY, "aObject", wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    toLabel = new wxStaticText(this, wxID_ANY, "aObject", wxDefaultPosition, wxDefaultSize, 0,
                               "staticText");
    messageText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "text");
    guardText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "text");
    // The order of these labels fixes each choice's index: 0 is generic, 1 sync, 2 async and 3
    // return.
    const wxString kinds[] = {"generic", "sync.", "async.", "return"};
    // One row of four choices.
    typeRadio = new wxRadioBox(this, wxID_ANY, "Message Type", wxDefaultPosition, wxDefaultSize, 4,
                               kinds, 1, wxRA_SPECIFY_ROWS, wxDefaultValidator, "radioBox");
    // The filler is the only item with proportion 1, so it takes all spare height and keeps the
    // buttons at the bottom as the dialog grows.
    blankPanel = WxgFillerPanel(this);
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    SetProperties();
    DoLayout();
}

void WxgUmlSdMsgDlg::SetProperties() {
    SetTitle("Message Definition");
    WxgSetIcon(this, "mess");
    // This fixed size replaces whatever size the caller passed in.
    SetSize(wxSize(380, 240));
    fromLabel->SetFont(WxgNameFont());
    toLabel->SetFont(WxgNameFont());
    // The dialog opens with the first kind, generic, selected.
    typeRadio->SetSelection(0);
    okButton->SetDefault();
}

void WxgUmlSdMsgDlg::DoLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    // Pairs each caption with the label in the same position. The block keeps its natural height
    // but spans the full width inside a 10-pixel border.
    top->Add(WxgCaptionedInputs(
                 this, {"From Object", "To Object"}, 5,
                 {{fromLabel, wxALIGN_CENTER_VERTICAL, 0}, {toLabel, wxALIGN_CENTER_VERTICAL, 0}},
                 1, wxEXPAND, 0),
             0, wxALL | wxEXPAND, 10);
    // The same helper lays out the message and guard inputs with their captions, so the two text
    // fields line up under the name labels above.
    top->Add(WxgCaptionedInputs(
                 this, {"Message", "Guard Condition"}, 5,
                 {{messageText, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0}, {guardText, wxEXPAND, 0}},
                 1, wxRIGHT | wxEXPAND, 5),
             0, wxALL | wxEXPAND, 10);
    // The choice keeps its natural width, and its 10-pixel left border lines it up with the blocks
    // above.
    top->Add(typeRadio, 0, wxLEFT, 10);
    top->Add(blankPanel, 1, wxEXPAND, 0);
    // The button row comes last and stays at its natural height.
    top->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
