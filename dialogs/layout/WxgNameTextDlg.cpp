/*
 * Builds the name-and-text dialog in one pass. It creates the controls, sets the title, icon,
 * initial size and default button, then stacks the name row, the captioned text and the button
 * row. The controls are public members through which the using dialog fills and reads the values.
 */
#include "dialogs/layout/WxgNameTextDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgNameTextDlg::WxgNameTextDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style, const char* textCaption,
                               const char* icon, const wxSize& initialSize)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    nameText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "text");
    text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER,
                          wxDefaultValidator, "text");
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");

    SetTitle(title);
    WxgSetIcon(this, icon);
    // Sets the outer size before the sizer exists. SetSizer and Layout only fit the controls into
    // that size; they do not shrink the dialog to its contents.
    SetSize(initialSize);
    okButton->SetDefault();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(WxgCaptionedText(this, "Name", nameText), 0, wxALL | wxEXPAND, 5);
    auto* textColumn = new wxBoxSizer(wxVERTICAL);
    textColumn->Add(new wxStaticText(this, wxID_ANY, textCaption), 0, 0, 0);
    textColumn->Add(text, 1, wxEXPAND, 0);
    // Proportion 1 gives the text all spare height. Only left and right borders are set, because
    // the rows above and below already bring 5 pixels each through wxALL.
    top->Add(textColumn, 1, wxLEFT | wxRIGHT | wxEXPAND, 5);
    top->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
    Layout();
}
