/*
 * Builds the package dialog: a one-line name field, stereotype and constraint drop-downs, a
 * multi-line description, and OK and Cancel. They are created before SetProperties and DoLayout
 * because both use the member pointers.
 */
#include "dialogs/layout/WxgUmlPackageDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlPackageDlg::WxgUmlPackageDlg(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    nameText = new wxTextCtrl(this, wxID_ANY, "");
    stereotypeCombo = WxgDropDown(this);
    constraintCombo = WxgDropDown(this);
    descriptionLabel = new wxStaticText(this, wxID_ANY, "Description");
    descriptionText =
        new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    SetProperties();
    DoLayout();
}

void WxgUmlPackageDlg::SetProperties() {
    SetTitle("Package Definition");
    WxgSetIcon(this, "pack");
    SetSize(wxSize(320, 280));
    okButton->SetDefault();
}

void WxgUmlPackageDlg::DoLayout() {
    // The sizer goes in empty, so the shared helper lays out the whole dialog, starting with the
    // "Name" row; the dependency dialog passes a sizer that already holds its names row.
    WxgLayoutTextValuesDescription(this, new wxBoxSizer(wxVERTICAL), "Name", nameText,
                                   stereotypeCombo, constraintCombo, descriptionLabel,
                                   descriptionText, okButton, cancelButton);
}
