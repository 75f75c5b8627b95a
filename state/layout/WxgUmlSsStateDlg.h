#ifndef WXGUMLSSSTATEDLG_H
#define WXGUMLSSSTATEDLG_H

#include "dialogs/layout/WxgNameTextDlg.h"

// The layout of the state dialog: the state's name, then its activities (nameText, text).
class WxgUmlSsStateDlg : public WxgNameTextDlg {
public:
    WxgUmlSsStateDlg(wxWindow* parent, int id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);
};

#endif
