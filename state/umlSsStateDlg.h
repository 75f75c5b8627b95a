#ifndef UMLSSSTATEDLG_H
#define UMLSSSTATEDLG_H

#include "dialogs/umlElementDlg.h"
#include "state/layout/WxgUmlSsStateDlg.h"

class umlSsState;

// Edits a state's name and its activities. A name left empty or blank keeps the old one, as a
// state read back with an empty name would get the default name; the activities are stored as
// typed.
class umlSsStateDlg : public umlElementDlg<WxgUmlSsStateDlg, umlSsState> {
public:
    umlSsStateDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
