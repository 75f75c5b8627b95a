/*
 * Creates the transition dialog's single-line condition control and its OK and Cancel buttons,
 * then sets the title, icon, starting size and default button, then arranges everything in a
 * vertical sizer. The controls must exist before SetProperties and DoLayout run, since both use
 * the member pointers. The condition row and the buttons keep their natural heights, so only the
 * spacer between them grows when the dialog grows.
 */
#include "activity/layout/WxgUmlAdTransDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlAdTransDlg::WxgUmlAdTransDlg(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    conditionText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "text");
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    SetProperties();
    DoLayout();
}

void WxgUmlAdTransDlg::SetProperties() {
    SetTitle("Transition Definition");
    WxgSetIcon(this, "trans");
    // The starting height of 110 is small; the condition row and the button row take most of it,
    // and the spacer gets whatever is left.
    SetSize(wxSize(400, 110));
    // The condition control has no wxTE_PROCESS_ENTER, so Enter typed there goes to this default
    // button.
    okButton->SetDefault();
}

void WxgUmlAdTransDlg::DoLayout() {
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    // The captioned row has proportion 0, so it keeps its own height at any dialog size, with a
    // 10-pixel border all round.
    dialogSizer->Add(WxgCaptionedInputs(this, {"Condition"}, 0,
                                        {{conditionText, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0}}, 1,
                                        wxEXPAND, 0),
                     0, wxALL | wxEXPAND, 10);
    // Takes the height left above the buttons. A spacer rather than an empty panel, which
    // would be a Tab stop where nothing shows the focus.
    dialogSizer->AddStretchSpacer(1);
    // The buttons stay at the bottom because the stretch spacer above them takes the extra height.
    dialogSizer->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(dialogSizer);
    Layout();
}
