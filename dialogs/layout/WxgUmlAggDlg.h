#ifndef WXGUMLAGGDLG_H
#define WXGUMLAGGDLG_H

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the aggregation dialog: a "General" page with the composition switch,
// stereotype, constraint and description, a "Container" page for the link's start and a
// "Containee" page for its end.
class WxgUmlAggDlg : public wxDialog {
public:
    // The identifier of the "Composition" check.
    enum { ID_COMPOSITION = 6001 };

    WxgUmlAggDlg(wxWindow* parent, int id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    wxNotebook* notebook;
    wxPanel* containeePage;
    wxPanel* containerPage;
    wxPanel* generalPage;
    wxCheckBox* compositionCheck;
    wxComboBox* stereotypeCombo;
    wxComboBox* constraintCombo;
    wxTextCtrl* descriptionText;
    wxStaticText* containerClassLabel;
    wxComboBox* containerRoleCombo;
    wxComboBox* containerMultCombo;
    wxStaticText* containeeClassLabel;
    wxComboBox* containeeRoleCombo;
    wxComboBox* containeeMultCombo;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
