#ifndef UMLADTRANSDLG_H
#define UMLADTRANSDLG_H

#include "activity/layout/WxgUmlAdTransDlg.h"
#include "dialogs/umlElementDlg.h"

class umlAdTransition;

// Edits the condition of a transition; trailing white space is dropped and an emptied
// condition is stored empty.
class umlAdTransDlg : public umlElementDlg<WxgUmlAdTransDlg, umlAdTransition> {
public:
    umlAdTransDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
