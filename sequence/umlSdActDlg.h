#ifndef UMLSDACTDLG_H
#define UMLSDACTDLG_H

#include "dialogs/umlElementDlg.h"
#include "sequence/layout/WxgUmlSdActDlg.h"

class umlSdActBox;

// Edits whether an activation box ends the life of its object.
class umlSdActDlg : public umlElementDlg<WxgUmlSdActDlg, umlSdActBox> {
public:
    umlSdActDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
