/*
 * Fills the layout's placeholder labels and text with the program's own details, and shows the box
 * modally.
 */
#include "app/aboutDlg.h"

namespace {

// Shown in the read-only text below the labels.
const char* const kNotes =
    "Plotra draws class, use case, sequence, state and activity diagrams, groups them in "
    "projects, prints them and exports them as pictures and HTML documentation.\n"
    "\n"
    "Copyright (C) the Plotra authors.\n"
    "\n"
    "You may use, copy, change and pass on this program under the terms of the licence it came "
    "with.\n"
    "\n"
    "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; "
    "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.";

} // namespace

aboutDlg::aboutDlg(wxWindow* parent)
    : WxgAboutDlg(parent, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize,
                  wxDEFAULT_DIALOG_STYLE) {
    productName->SetLabel("Plotra");
    // The version macro must expand to a string literal, since it is joined to "Version " at
    // compile time.
    version->SetLabel("Version " PLOTRA_VERSION);
    author->SetLabel("Written by the Plotra authors");
    // Names the GUI library's version on a second line.
    credits->SetLabel(wxString("The GUI has been realized with:\n") + wxVERSION_STRING);
    text->SetValue(kNotes);
}

void umlShowAbout(wxWindow* parent) {
    // Made on the heap because a top-level window is removed with Destroy rather than delete.
    auto* dialog = new aboutDlg(parent);
    if (parent)
        dialog->Move(parent->GetPosition() + wxPoint(50, 50));
    else
        dialog->CentreOnScreen(wxBOTH);
    dialog->ShowModal();
    // Runs after ShowModal returns, so the dialog is gone once closed.
    dialog->Destroy();
}
