#ifndef WXGUMLUDUSECASEDLG_H
#define WXGUMLUDUSECASEDLG_H

#include "dialogs/layout/WxgNameTextDlg.h"

// The layout of the use case dialog: the name and the activities.
class WxgUmlUdUseCaseDlg : public WxgNameTextDlg {
public:
    WxgUmlUdUseCaseDlg(wxWindow* parent, int id, const wxString& title,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);
};

#endif
