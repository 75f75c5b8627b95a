/*
 * Builds the predefined-values editor. The left side holds a title label over a single-selection
 * list, with OK and Cancel below. The right side holds four bitmap buttons with the ids ID_ADD to
 * ID_DOWN, kept vertically centred by two filler panels. The bitmap buttons are created with one
 * placeholder image; SetProperties then sizes them, gives each its own image and sets the title's
 * font. DoLayout nests the two columns in a horizontal sizer and applies it.
 */
#include "dialogs/layout/WxgUmlValuesDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"
#include "resources/umlImages.h"

WxgUmlValuesDlg::WxgUmlValuesDlg(wxWindow* parent, int id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    titleLabel = new wxStaticText(this, wxID_ANY, "Title");
    valueList =
        new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    topFillerPanel = WxgFillerPanel(this);
    // A wxBitmapButton takes its bitmap when it is created, so all four buttons start from this
    // one image.
    const wxBitmap& placeholder = gImages.Get("up");
    addButton = new wxBitmapButton(this, ID_ADD, placeholder, wxDefaultPosition, wxDefaultSize,
                                   wxBU_AUTODRAW);
    deleteButton = new wxBitmapButton(this, ID_DELETE, placeholder, wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW);
    upButton = new wxBitmapButton(this, ID_UP, placeholder, wxDefaultPosition, wxDefaultSize,
                                  wxBU_AUTODRAW);
    downButton = new wxBitmapButton(this, ID_DOWN, placeholder, wxDefaultPosition, wxDefaultSize,
                                    wxBU_AUTODRAW);
    bottomFillerPanel = WxgFillerPanel(this);
    SetProperties();
    DoLayout();
}

void WxgUmlValuesDlg::SetProperties() {
    SetTitle("Values");
    SetSize(wxSize(230, 280));
    titleLabel->SetFont(
        wxFont(11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, ""));
    wxBitmapButton* const buttons[] = {addButton, deleteButton, upButton, downButton};
    for (wxBitmapButton* button : buttons)
        button->SetSize(button->GetBestSize());
    const char* const images[] = {"a1add", "a1del", "up", "down"};
    // The two arrays pair by index: add gets "a1add", delete gets "a1del", up gets "up" and down
    // gets "down".
    for (int i = 0; i < 4; ++i)
        buttons[i]->SetBitmapLabel(gImages.Get(images[i]));
    addButton->SetToolTip("add");
    deleteButton->SetToolTip("delete");
}

void WxgUmlValuesDlg::DoLayout() {
    auto* dialogSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* leftColumn = new wxBoxSizer(wxVERTICAL);
    leftColumn->Add(titleLabel, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    // Expanded across the column, so centring it as well would mean nothing (and wx objects).
    leftColumn->Add(valueList, 1, wxALL | wxEXPAND, 10);
    leftColumn->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    // The left column takes proportion 2 and the right one takes 0, so the right column keeps its
    // natural width and the left one gets all the spare width.
    dialogSizer->Add(leftColumn, 2, wxTOP | wxBOTTOM | wxEXPAND, 5);

    // The fillers share the free height, so the buttons stand in the middle of the right side.
    auto* rightColumn = new wxBoxSizer(wxVERTICAL);
    rightColumn->Add(topFillerPanel, 1, wxEXPAND, 0);
    auto* buttonColumn = new wxBoxSizer(wxVERTICAL);
    buttonColumn->Add(addButton, 0, 0, 0);
    buttonColumn->Add(deleteButton, 0, 0, 0);
    // An empty label leaves a gap between the add/delete pair and the up/down pair.
    buttonColumn->Add(new wxStaticText(this, wxID_ANY, ""), 0, 0, 0);
    buttonColumn->Add(upButton, 0, 0, 0);
    buttonColumn->Add(downButton, 0, 0, 0);
    rightColumn->Add(buttonColumn, 0, wxRIGHT | wxEXPAND, 25);
    rightColumn->Add(bottomFillerPanel, 1, wxEXPAND, 0);
    dialogSizer->Add(rightColumn, 0, wxEXPAND, 0);
    SetSizer(dialogSizer);
    Layout();
}
