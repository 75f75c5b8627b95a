#ifndef UMLUDUCLINKDLG_H
#define UMLUDUCLINKDLG_H

#include "dialogs/umlElementDlg.h"
#include "usecase/layout/WxgUmlUdUcLinkDlg.h"

class umlUdUseCaseLink;

// Edits the action of a link between an actor and a use case and shows the names of both.
class umlUdUcLinkDlg : public umlElementDlg<WxgUmlUdUcLinkDlg, umlUdUseCaseLink> {
public:
    umlUdUcLinkDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
