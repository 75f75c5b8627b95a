#ifndef WXGUMLDEPDLG_H
#define WXGUMLDEPDLG_H

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the dependency dialog: the names of both ends, then the definition (the
// dependency's label), stereotype and constraint, and a description below.
class WxgUmlDepDlg : public wxDialog {
public:
    WxgUmlDepDlg(wxWindow* parent, int id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* fromNameLabel;
    wxStaticText* toNameLabel;
    wxTextCtrl* definitionText;
    wxComboBox* stereotypeCombo;
    wxComboBox* constraintCombo;
    wxStaticText* descriptionLabel;
    wxTextCtrl* descriptionText;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
