#ifndef WXGUMLADTRANSDLG_H
#define WXGUMLADTRANSDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

// The layout of the transition dialog: the condition beside its caption, then OK and Cancel at
// the bottom.
class WxgUmlAdTransDlg : public wxDialog {
public:
    WxgUmlAdTransDlg(wxWindow* parent, int id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    wxTextCtrl* conditionText;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
