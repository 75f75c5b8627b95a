#ifndef WXGUMLVALUESDLG_H
#define WXGUMLVALUESDLG_H

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// The layout of the predefined-values editor: the list's title above its values and OK and
// Cancel, and a column of add, delete, up and down buttons on the right.
class WxgUmlValuesDlg : public wxDialog {
public:
    enum { ID_ADD = 6001, ID_DELETE = 6002, ID_UP = 6003, ID_DOWN = 6004 };

    WxgUmlValuesDlg(wxWindow* parent, int id, const wxString& title,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* titleLabel;
    wxListBox* valueList;
    wxButton* okButton;
    wxButton* cancelButton;
    wxPanel* topFillerPanel;
    wxBitmapButton* addButton;
    wxBitmapButton* deleteButton;
    wxBitmapButton* upButton;
    wxBitmapButton* downButton;
    wxPanel* bottomFillerPanel;

private:
    void SetProperties();
    void DoLayout();
};

#endif
