/*
 * Creates the object dialog's controls, then SetProperties sets the title, icon, a 300 by 180
 * outer size, the bold preview font and the default button. DoLayout then arranges the controls.
 * The preview label starts with the placeholder "object:class". A filler panel absorbs the spare
 * height, so OK and Cancel stay at the bottom.
 */
#include "dialogs/layout/WxgObjectDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgObjectDlg::WxgObjectDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    previewLabel = new wxStaticText(this, wxID_ANY, "object:class", wxDefaultPosition,
                                    wxDefaultSize, 0, "staticText");
    objectNameText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "text");
    classNameText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "text");
    blankPanel = WxgFillerPanel(this);
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    SetProperties();
    DoLayout();
}

void WxgObjectDlg::SetProperties() {
    SetTitle("Object Definition");
    WxgSetIcon(this, "obj");
    SetSize(wxSize(300, 180));
    // The bold font is set before DoLayout, so the sizer measures the label at its bold size.
    previewLabel->SetFont(WxgNameFont());
    okButton->SetDefault();
}

void WxgObjectDlg::DoLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The label keeps its natural width, is centred horizontally, and has 5 pixels above and below
    // it.
    top->Add(previewLabel, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5);
    // Each row has 10 pixels of border all round, and the inputs column has 10 more on its right.
    top->Add(WxgCaptionedInputs(this, {"Object Name", "Class Name"}, 5,
                                {{objectNameText, wxEXPAND, 0}, {classNameText, wxEXPAND, 0}}, 1,
                                wxRIGHT | wxEXPAND, 10),
             0, wxALL | wxEXPAND, 10);
    // Proportion 1 lets the empty panel take every extra pixel of height, which pushes the button
    // row to the dialog's bottom edge.
    top->Add(blankPanel, 1, wxEXPAND, 0);
    top->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
