#ifndef WXGUMLSDACTDLG_H
#define WXGUMLSDACTDLG_H

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>

// The layout of the activation box dialog: whether the box ends its object's life, then OK and
// Cancel.
class WxgUmlSdActDlg : public wxDialog {
public:
    WxgUmlSdActDlg(wxWindow* parent, int id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);

    wxCheckBox* endLifeCheck;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
