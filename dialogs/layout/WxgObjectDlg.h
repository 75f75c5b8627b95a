#ifndef WXGOBJECTDLG_H
#define WXGOBJECTDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the object dialogs (activity and sequence diagrams): "object : class" in bold
// above the object name and the class name beside their captions, then OK and Cancel at the
// bottom.
class WxgObjectDlg : public wxDialog {
public:
    WxgObjectDlg(wxWindow* parent, int id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* previewLabel;
    wxTextCtrl* objectNameText;
    wxTextCtrl* classNameText;
    wxPanel* blankPanel;
    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
