#ifndef UMLUDUCRELDLG_H
#define UMLUDUCRELDLG_H

#include "dialogs/umlElementDlg.h"
#include "usecase/layout/WxgUmlUdUcRelDlg.h"

class umlUdUseCaseRel;

// Edits the description and the type (include or extend) of a relation between two use cases
// and shows the names of both.
class umlUdUcRelDlg : public umlElementDlg<WxgUmlUdUcRelDlg, umlUdUseCaseRel> {
public:
    umlUdUcRelDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
