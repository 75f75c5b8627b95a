/*
 * Builds the use case relation dialog in the same way as the link dialog. The constructor makes
 * the controls, SetProperties sets the title, icon, size, fonts, initial relation type and default
 * button, and DoLayout stacks them vertically. The relation type is a two-choice radio box whose
 * selection index is the type. The dialog is 40 pixels taller than the link dialog, 220 against
 * 180, which leaves room for that box.
 */
#include "usecase/layout/WxgUmlUdUcRelDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlUdUcRelDlg::WxgUmlUdUcRelDlg(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    fromNameLabel = new wxStaticText(this, wxID_ANY, "aUseCase");
    toNameLabel = new wxStaticText(this, wxID_ANY, "aUseCase");
    descriptionText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "text");
    // Array order sets the indices: 0 is include and 1 is extend.
    const wxString types[] = {"include", "extend"};
    // One row: the two choices side by side.
    relationTypeBox =
        new wxRadioBox(this, wxID_ANY, "Relation Type", wxDefaultPosition, wxDefaultSize, 2, types,
                       1, wxRA_SPECIFY_ROWS, wxDefaultValidator, "radioBox");
    fillerPanel = WxgFillerPanel(this);
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    SetProperties();
    DoLayout();
}

void WxgUmlUdUcRelDlg::SetProperties() {
    SetTitle("Use Case Relation");
    WxgSetIcon(this, "ucrel");
    SetSize(wxSize(350, 220));
    fromNameLabel->SetFont(WxgNameFont());
    toNameLabel->SetFont(WxgNameFont());
    // Include is selected when the dialog opens.
    relationTypeBox->SetSelection(0);
    okButton->SetDefault();
}

void WxgUmlUdUcRelDlg::DoLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(WxgEndNames(this, "From Use Case", fromNameLabel, "To Use Case", toNameLabel), 0,
             wxALL | wxEXPAND, 10);
    top->Add(WxgCaptionedText(this, "Description", descriptionText), 0, wxALL | wxEXPAND, 10);
    // With wxLEFT only and no wxEXPAND, the box keeps its natural width and sits 10 pixels from
    // the left edge, with no gap above or below.
    top->Add(relationTypeBox, 0, wxLEFT, 10);
    // Takes the height left between the relation type and the buttons.
    top->Add(fillerPanel, 1, wxEXPAND, 0);
    top->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
