/*
 * Builds the use case link dialog. The constructor makes every control with the dialog as parent,
 * SetProperties then sets the title, icon, size, name fonts and default button, and DoLayout
 * stacks everything in one vertical sizer. The two name labels start as sample text; they, the
 * action field and the buttons are public members.
 */
#include "usecase/layout/WxgUmlUdUcLinkDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlUdUcLinkDlg::WxgUmlUdUcLinkDlg(wxWindow* parent, int id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    actorNameLabel = new wxStaticText(this, wxID_ANY, "aActor");
    useCaseNameLabel = new wxStaticText(this, wxID_ANY, "aUseCase");
    actionText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "text");
    fillerPanel = WxgFillerPanel(this);
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    // SetProperties runs before DoLayout, so the sizer measures the labels in their name font.
    SetProperties();
    DoLayout();
}

void WxgUmlUdUcLinkDlg::SetProperties() {
    SetTitle("Use Case Link");
    WxgSetIcon(this, "uclink");
    // This replaces the size passed to the constructor, so the dialog always opens at 350 by 180.
    SetSize(wxSize(350, 180));
    actorNameLabel->SetFont(WxgNameFont());
    useCaseNameLabel->SetFont(WxgNameFont());
    // OK is the default button, so Enter in the dialog answers it.
    okButton->SetDefault();
}

void WxgUmlUdUcLinkDlg::DoLayout() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The names and the action each get a 10-pixel border, while the button row gets 5.
    top->Add(WxgEndNames(this, "From Actor", actorNameLabel, "To Use Case", useCaseNameLabel), 0,
             wxALL | wxEXPAND, 10);
    top->Add(WxgCaptionedText(this, "Action", actionText), 0, wxALL | wxEXPAND, 10);
    // Takes the height left between the action and the buttons.
    top->Add(fillerPanel, 1, wxEXPAND, 0);
    top->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
