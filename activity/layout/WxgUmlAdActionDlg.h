#ifndef WXGUMLADACTIONDLG_H
#define WXGUMLADACTIONDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

// The layout of the action dialog: the captioned activities text, taking the spare room, above
// OK and Cancel. Enter and Tab go into the text rather than pressing OK or moving on.
class WxgUmlAdActionDlg : public wxDialog {
public:
    WxgUmlAdActionDlg(wxWindow* parent, int id, const wxString& title,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE);

    wxTextCtrl* activitiesText;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
