#ifndef WXGUMLNOTEDLG_H
#define WXGUMLNOTEDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

// The layout of the note dialog: a caption, the note's text and OK and Cancel.
class WxgUmlNoteDlg : public wxDialog {
public:
    WxgUmlNoteDlg(wxWindow* parent, int id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);

    wxTextCtrl* text;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
