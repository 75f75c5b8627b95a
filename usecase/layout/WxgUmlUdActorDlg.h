#ifndef WXGUMLUDACTORDLG_H
#define WXGUMLUDACTORDLG_H

#include "dialogs/layout/WxgNameTextDlg.h"

// The layout of the actor dialog (also for actor boxes): the name and the description.
class WxgUmlUdActorDlg : public WxgNameTextDlg {
public:
    WxgUmlUdActorDlg(wxWindow* parent, int id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);
};

#endif
