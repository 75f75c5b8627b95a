#ifndef UMLADOBJDLG_H
#define UMLADOBJDLG_H

#include "activity/layout/WxgUmlAdObjDlg.h"
#include "dialogs/umlElementDlg.h"

class umlAdObject;

// Edits an object's name and class name. A file cannot hold an empty object name (it reads
// back as the default), so an emptied name keeps the old one; the class name may be emptied.
class umlAdObjDlg : public umlElementDlg<WxgUmlAdObjDlg, umlAdObject> {
public:
    umlAdObjDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
