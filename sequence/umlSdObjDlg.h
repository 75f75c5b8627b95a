#ifndef UMLSDOBJDLG_H
#define UMLSDOBJDLG_H

#include "dialogs/umlElementDlg.h"
#include "sequence/layout/WxgUmlSdObjDlg.h"

class umlSdObject;

// Edits an object's name and class name. An object name cannot be emptied: an empty or blank
// answer keeps the old name. The class name may be emptied.
class umlSdObjDlg : public umlElementDlg<WxgUmlSdObjDlg, umlSdObject> {
public:
    umlSdObjDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
