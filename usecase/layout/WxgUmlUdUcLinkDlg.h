#ifndef WXGUMLUDUCLINKDLG_H
#define WXGUMLUDUCLINKDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the use case link dialog: the names of the actor and the use case, then the
// link's action.
class WxgUmlUdUcLinkDlg : public wxDialog {
public:
    WxgUmlUdUcLinkDlg(wxWindow* parent, int id, const wxString& title,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* actorNameLabel;
    wxStaticText* useCaseNameLabel;
    wxTextCtrl* actionText;
    wxPanel* fillerPanel;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
