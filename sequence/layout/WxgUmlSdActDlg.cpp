/*
 * Builds the activation box dialog: a single check box above a row with OK and Cancel, both held
 * in one vertical sizer.
 */
#include "sequence/layout/WxgUmlSdActDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

// The controls must exist before SetProperties and DoLayout run, since both use them.
WxgUmlSdActDlg::WxgUmlSdActDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    endLifeCheck = new wxCheckBox(this, wxID_ANY, "End Life of Object", wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "check");
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    SetProperties();
    DoLayout();
}

void WxgUmlSdActDlg::SetProperties() {
    SetTitle("Act.Box Definition");
    // This fixed size replaces whatever size the caller passed to the constructor.
    SetSize(wxSize(200, 120));
    // OK becomes the default button, so Enter confirms the dialog.
    okButton->SetDefault();
}

void WxgUmlSdActDlg::DoLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the check box all spare height, which keeps the buttons pinned to the
    // bottom.
    top->Add(endLifeCheck, 1, wxALIGN_CENTER_HORIZONTAL, 0);
    top->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
