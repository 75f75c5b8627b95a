#ifndef UMLSSSTATEDLG_H
#define UMLSSSTATEDLG_H

#include "dialogs/umlNameTextDlg.h"
#include "state/layout/WxgUmlSsStateDlg.h"
#include "state/umlSsNodes.h"

// Edits a state's name and its activities. A name left empty or blank keeps the old one, as a
// state read back with an empty name would get the default name; the activities are stored as
// typed.
class umlSsStateDlg : public umlNameTextDlg<WxgUmlSsStateDlg, umlSsState, &umlSsState::stateName,
                                            &umlSsState::activities> {
public:
    umlSsStateDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
