#ifndef UMLUDACTORDLG_H
#define UMLUDACTORDLG_H

#include "dialogs/umlNameTextDlg.h"
#include "usecase/layout/WxgUmlUdActorDlg.h"
#include "usecase/umlUdNodes.h"

// Edits the name and the description of an actor or an actor box.
class umlUdActorDlg
    : public umlNameTextDlg<WxgUmlUdActorDlg, umlUdActor, &umlUdActor::name, &umlUdActor::descr> {
public:
    umlUdActorDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
