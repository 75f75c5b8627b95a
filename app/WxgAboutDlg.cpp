/*
 * Builds the About box's controls, then its properties, then its sizer layout. Each step relies on
 * the one before: properties and layout address controls the constructor has already made. The
 * dialog ends at a fixed 360 by 260 size, with its icon and the picture both set from the program
 * icon.
 */
#include "app/WxgAboutDlg.h"

#include <wx/sizer.h>

#include "resources/umlImages.h"

// The controls must exist before SetProperties and DoLayout use them. Fonts are set before the
// layout so the sizers measure the bold name at its final size.
WxgAboutDlg::WxgAboutDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    // The picture starts with the "dummy" image; SetProperties replaces it with the program icon.
    picture = new wxStaticBitmap(this, wxID_ANY, gImages.Get("dummy"), wxDefaultPosition,
                                 wxDefaultSize, 0, "staticBitmap");
    productName = new wxStaticText(this, wxID_ANY, "App Name", wxDefaultPosition, wxDefaultSize, 0,
                                   "staticText");
    version = new wxStaticText(this, wxID_ANY, "Version", wxDefaultPosition, wxDefaultSize, 0,
                               "staticText");
    author = new wxStaticText(this, wxID_ANY, "Author", wxDefaultPosition, wxDefaultSize, 0,
                              "staticText");
    credits = new wxStaticText(this, wxID_ANY, "Credits", wxDefaultPosition, wxDefaultSize, 0,
                               "staticText");
    text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "text");
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    SetProperties();
    DoLayout();
}

void WxgAboutDlg::SetProperties() {
    SetTitle("About");
    // The program icon is copied into a bitmap and from that into a new wxIcon, which becomes the
    // window icon.
    wxBitmap iconCopy;
    iconCopy.CopyFromIcon(gImages.GetIcon());
    wxIcon icon;
    icon.CopyFromBitmap(iconCopy);
    SetIcon(icon);
    // The size is set before the layout, and DoLayout never calls Fit, so the sizers fill 360 by
    // 260 rather than shrinking to their content.
    SetSize(wxSize(360, 260));
    productName->SetFont(
        wxFont(11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""));
    // Enter presses OK.
    okButton->SetDefault();
    picture->SetIcon(gImages.GetIcon());
}

void WxgAboutDlg::DoLayout() {
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    auto* labels = new wxBoxSizer(wxVERTICAL);
    // Items of a row are placed along it: a horizontal alignment would have no effect there.
    topRow->Add(picture, 0, wxALL, 20);
    labels->Add(productName, 0, wxTOP | wxBOTTOM, 5);
    labels->Add(version, 0, wxBOTTOM, 5);
    labels->Add(author, 0, wxBOTTOM, 2);
    labels->Add(credits, 0, wxBOTTOM, 5);
    // Proportion 1 gives the label column the row's width beyond the picture and its 20-pixel
    // border.
    topRow->Add(labels, 1, wxEXPAND | wxLEFT, 5);
    // The top row and the text both have proportion 1, so they share extra height equally.
    mainSizer->Add(topRow, 1, wxEXPAND, 0);
    mainSizer->Add(text, 1, wxEXPAND | wxALL, 2);
    mainSizer->Add(okButton, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(mainSizer);
    // Applies the sizer to the current size only.
    Layout();
}
