/*
 * Builds the generalization dialog: labels for the superclass and subclass names, stereotype and
 * constraint drop-downs, a filler panel, and OK and Cancel. Every control is created before
 * SetProperties and DoLayout run, since both use the member pointers. Unlike the dependency
 * dialog, DoLayout builds every row itself: the captioned names, the captioned drop-downs, the
 * filler, and then the button row.
 */
#include "dialogs/layout/WxgUmlGenDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlGenDlg::WxgUmlGenDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    superclassNameLabel = new wxStaticText(this, wxID_ANY, "superclass");
    subclassNameLabel = new wxStaticText(this, wxID_ANY, "subclass");
    stereotypeCombo = WxgDropDown(this);
    constraintCombo = WxgDropDown(this);
    fillerPanel = WxgFillerPanel(this);
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    SetProperties();
    DoLayout();
}

void WxgUmlGenDlg::SetProperties() {
    SetTitle("Generalization Definition");
    WxgSetIcon(this, "gen");
    SetSize(wxSize(320, 200));
    superclassNameLabel->SetFont(WxgNameFont());
    subclassNameLabel->SetFont(WxgNameFont());
    okButton->SetDefault();
}

void WxgUmlGenDlg::DoLayout() {
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    dialogSizer->Add(WxgCaptionedInputs(this, {"Superclass:", "Subclass:"}, 10,
                                        {{superclassNameLabel, wxALIGN_CENTER_VERTICAL, 0},
                                         {subclassNameLabel, wxALIGN_CENTER_VERTICAL, 0}},
                                        1, wxRIGHT | wxEXPAND, 5),
                     0, wxALL | wxEXPAND, 5);
    dialogSizer->Add(WxgCaptionedInputs(this, {"Stereotype", "Constraint"}, 10,
                                        {{stereotypeCombo, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0},
                                         {constraintCombo, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0}},
                                        1, wxRIGHT | wxEXPAND, 10),
                     0, wxALL | wxEXPAND, 5);
    // Takes the height left between the values and the buttons.
    dialogSizer->Add(fillerPanel, 1, wxEXPAND, 0);
    dialogSizer->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    // SetSizer hands the sizer to the dialog, which deletes it with itself. Layout is still needed
    // because the size was set in SetProperties, before any sizer existed, so no later resize
    // would place the children.
    SetSizer(dialogSizer);
    Layout();
}
