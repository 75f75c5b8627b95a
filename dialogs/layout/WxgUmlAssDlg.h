#ifndef WXGUMLASSDLG_H
#define WXGUMLASSDLG_H

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the association dialog: a "General" page with stereotype, constraint and
// description, and one page per end ("Role A" the link's start, "Role B" its end).
class WxgUmlAssDlg : public wxDialog {
public:
    WxgUmlAssDlg(wxWindow* parent, int id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    wxNotebook* notebook;
    wxPanel* roleBPage;
    wxPanel* roleAPage;
    wxPanel* generalPage;
    wxComboBox* stereotypeCombo;
    wxComboBox* constraintCombo;
    wxTextCtrl* descriptionText;
    wxStaticText* roleAClassLabel;
    wxComboBox* roleARoleCombo;
    wxComboBox* roleAMultCombo;
    wxCheckBox* roleANavigableCheck;
    wxCheckBox* roleADerivedCheck;
    wxStaticText* roleBClassLabel;
    wxComboBox* roleBRoleCombo;
    wxComboBox* roleBMultCombo;
    wxCheckBox* roleBNavigableCheck;
    wxCheckBox* roleBDerivedCheck;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
