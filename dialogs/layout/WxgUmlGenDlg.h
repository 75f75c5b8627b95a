#ifndef WXGUMLGENDLG_H
#define WXGUMLGENDLG_H

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// The layout of the generalization dialog: the names of superclass and subclass, then
// stereotype and constraint.
class WxgUmlGenDlg : public wxDialog {
public:
    WxgUmlGenDlg(wxWindow* parent, int id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* superclassNameLabel;
    wxStaticText* subclassNameLabel;
    wxComboBox* stereotypeCombo;
    wxComboBox* constraintCombo;
    wxPanel* fillerPanel;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
