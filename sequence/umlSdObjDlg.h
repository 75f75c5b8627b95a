#ifndef UMLSDOBJDLG_H
#define UMLSDOBJDLG_H

#include "dialogs/umlObjectDlg.h"
#include "sequence/layout/WxgUmlSdObjDlg.h"
#include "sequence/umlSdObject.h"

// Edits an object's name and class name; the preview joins them with " : ", the colon always.
class umlSdObjDlg : public umlObjectDlg<WxgUmlSdObjDlg, umlSdObject> {
public:
    umlSdObjDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
