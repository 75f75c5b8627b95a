#ifndef UMLSSTRANSDLG_H
#define UMLSSTRANSDLG_H

#include "dialogs/umlElementDlg.h"
#include "state/layout/WxgUmlSsTransDlg.h"

class umlSsTransition;

// Edits a transition's event, condition and action, each stored without trailing white space
// (an emptied one stays empty), and shows the names of the states it joins; an end that is a
// start or end point shows no name.
class umlSsTransDlg : public umlElementDlg<WxgUmlSsTransDlg, umlSsTransition> {
public:
    umlSsTransDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
