#ifndef WXGNAMETEXTDLG_H
#define WXGNAMETEXTDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

// The layout of the dialogs that edit a name and a multi-line text (actor, use case, state):
// the name beside its caption, the captioned text taking the spare room, then OK and Cancel.
// Enter and Tab go into the text rather than pressing OK or moving on.
class WxgNameTextDlg : public wxDialog {
public:
    // textCaption: the caption above the text; icon: the picture of the dialog's icon.
    WxgNameTextDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style, const char* textCaption, const char* icon,
                   const wxSize& initialSize);

    wxTextCtrl* nameText;
    wxTextCtrl* text;
    wxButton* okButton;
    wxButton* cancelButton;
};

#endif
