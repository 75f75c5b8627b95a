#ifndef WXGUMLSSTRANSDLG_H
#define WXGUMLSSTRANSDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the transition dialog: the names of the two states it joins, its event,
// condition and action, then OK and Cancel below a filler that takes the spare height.
class WxgUmlSsTransDlg : public wxDialog {
public:
    WxgUmlSsTransDlg(wxWindow* parent, int id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* fromStateLabel;
    wxStaticText* toStateLabel;
    wxTextCtrl* eventText;
    wxTextCtrl* condText;
    wxTextCtrl* actionText;
    wxPanel* fillerPanel;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
