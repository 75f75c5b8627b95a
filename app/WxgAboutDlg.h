#ifndef WXGABOUTDLG_H
#define WXGABOUTDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the About box: the program's picture beside four labels, a read-only text below
// them and the OK button. The labels hold placeholders until a derived dialog fills them.
class WxgAboutDlg : public wxDialog {
public:
    WxgAboutDlg(wxWindow* parent, int id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE);

protected:
    wxStaticBitmap* picture;
    wxStaticText* productName;
    wxStaticText* version;
    wxStaticText* author;
    wxStaticText* credits;
    wxTextCtrl* text;
    wxButton* okButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
