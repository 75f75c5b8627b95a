#ifndef WXGUMLADOBJDLG_H
#define WXGUMLADOBJDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the object dialog: the object as "name:class" in bold above the object name
// and class name beside their captions, then OK and Cancel at the bottom.
class WxgUmlAdObjDlg : public wxDialog {
public:
    WxgUmlAdObjDlg(wxWindow* parent, int id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* previewLabel;
    wxTextCtrl* objectNameText;
    wxTextCtrl* classNameText;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
