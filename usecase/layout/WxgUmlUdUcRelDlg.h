#ifndef WXGUMLUDUCRELDLG_H
#define WXGUMLUDUCRELDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the relation dialog: the names of the two use cases, the relation's
// description and its type, include or extend.
class WxgUmlUdUcRelDlg : public wxDialog {
public:
    WxgUmlUdUcRelDlg(wxWindow* parent, int id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* fromNameLabel;
    wxStaticText* toNameLabel;
    wxTextCtrl* descriptionText;
    wxRadioBox* relationTypeBox;
    wxPanel* fillerPanel;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
