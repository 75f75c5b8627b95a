#ifndef UMLDEPDLG_H
#define UMLDEPDLG_H

#include "dialogs/layout/WxgUmlDepDlg.h"
#include "dialogs/umlElementDlg.h"

class umlDep;

// Edits a dependency's label (its definition), stereotype, constraint and description, naming
// the element it goes from (the link's start) and the one it goes to (the link's end). The
// definition has the focus when the dialog opens.
class umlDepDlg : public umlElementDlg<WxgUmlDepDlg, umlDep> {
public:
    umlDepDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Prepare() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
