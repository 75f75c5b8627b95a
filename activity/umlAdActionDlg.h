#ifndef UMLADACTIONDLG_H
#define UMLADACTIONDLG_H

#include "activity/layout/WxgUmlAdActionDlg.h"
#include "dialogs/umlElementDlg.h"

class umlAdAction;

// Edits the activities of an action, stored exactly as typed.
class umlAdActionDlg : public umlElementDlg<WxgUmlAdActionDlg, umlAdAction> {
public:
    umlAdActionDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
