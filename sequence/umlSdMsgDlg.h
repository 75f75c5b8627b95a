#ifndef UMLSDMSGDLG_H
#define UMLSDMSGDLG_H

#include "dialogs/umlElementDlg.h"
#include "sequence/layout/WxgUmlSdMsgDlg.h"

class umlSdMessage;

// Edits a message's text, guard condition and kind, naming the objects it runs between.
class umlSdMsgDlg : public umlElementDlg<WxgUmlSdMsgDlg, umlSdMessage> {
public:
    umlSdMsgDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
