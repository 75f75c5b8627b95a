/*
 * Builds the dependency dialog's controls and arranges them: two labels for the ends' names, a
 * one-line definition field, stereotype and constraint drop-downs, a multi-line description, and
 * OK and Cancel. The constructor creates every control before it calls SetProperties and then
 * DoLayout, because both of those work through the member pointers. DoLayout puts the captioned
 * pair of names first in a vertical sizer and leaves everything after that row to the shared
 * helper.
 */
#include "dialogs/layout/WxgUmlDepDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlDepDlg::WxgUmlDepDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    fromNameLabel = new wxStaticText(this, wxID_ANY, "From");
    toNameLabel = new wxStaticText(this, wxID_ANY, "To");
    definitionText = new wxTextCtrl(this, wxID_ANY, "");
    stereotypeCombo = WxgDropDown(this);
    constraintCombo = WxgDropDown(this);
    descriptionLabel = new wxStaticText(this, wxID_ANY, "Description");
    descriptionText =
        new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    // The standard wxID_OK and wxID_CANCEL ids let wxDialog close the dialog with that result, so
    // no handler is needed here.
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    SetProperties();
    DoLayout();
}

void WxgUmlDepDlg::SetProperties() {
    SetTitle("Dependency Definition");
    WxgSetIcon(this, "dep");
    SetSize(wxSize(350, 280));
    fromNameLabel->SetFont(WxgNameFont());
    toNameLabel->SetFont(WxgNameFont());
    okButton->SetDefault();
}

void WxgUmlDepDlg::DoLayout() {
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    dialogSizer->Add(WxgCaptionedInputs(this, {"From:", "To:"}, 5,
                                        {{fromNameLabel, wxALIGN_CENTER_VERTICAL, 0},
                                         {toNameLabel, wxALIGN_CENTER_VERTICAL, 0}},
                                        0, wxEXPAND, 0),
                     0, wxALL | wxEXPAND, 5);
    WxgLayoutTextValuesDescription(this, dialogSizer, "Definition", definitionText, stereotypeCombo,
                                   constraintCombo, descriptionLabel, descriptionText, okButton,
                                   cancelButton);
}
