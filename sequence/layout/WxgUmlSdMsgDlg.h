#ifndef WXGUMLSDMSGDLG_H
#define WXGUMLSDMSGDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the message dialog: the names of the two objects in bold, the message and its
// guard condition beside their captions, the kind of message as one row of choices, then OK and
// Cancel at the bottom.
class WxgUmlSdMsgDlg : public wxDialog {
public:
    WxgUmlSdMsgDlg(wxWindow* parent, int id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* fromLabel;
    wxStaticText* toLabel;
    wxTextCtrl* messageText;
    wxTextCtrl* guardText;
    wxRadioBox* typeRadio;
    wxPanel* blankPanel;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
