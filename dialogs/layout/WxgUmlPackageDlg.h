/*
 * Declares the package dialog's layout class. Its constructor builds and arranges the controls,
 * which stay reachable through the public pointers below for the code that fills and reads them.
 */
#ifndef WXGUMLPACKAGEDLG_H
#define WXGUMLPACKAGEDLG_H

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the package dialog: name, stereotype and constraint, and a description below.
class WxgUmlPackageDlg : public wxDialog {
public:
    WxgUmlPackageDlg(wxWindow* parent, int id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    wxTextCtrl* nameText;
    wxComboBox* stereotypeCombo;
    wxComboBox* constraintCombo;
    wxStaticText* descriptionLabel;
    wxTextCtrl* descriptionText;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    // Both run once, from the constructor, SetProperties first.
    void SetProperties();
    void DoLayout();
};

#endif
