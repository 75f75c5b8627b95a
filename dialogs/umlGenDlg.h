#ifndef UMLGENDLG_H
#define UMLGENDLG_H

#include "dialogs/layout/WxgUmlGenDlg.h"
#include "dialogs/umlElementDlg.h"

class umlGen;

// Edits a generalization's stereotype and constraint, naming its superclass (the link's end)
// and its subclass (the link's start).
class umlGenDlg : public umlElementDlg<WxgUmlGenDlg, umlGen> {
public:
    umlGenDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
