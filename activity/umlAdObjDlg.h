#ifndef UMLADOBJDLG_H
#define UMLADOBJDLG_H

#include "activity/layout/WxgUmlAdObjDlg.h"
#include "activity/umlAdNodes.h"
#include "dialogs/umlObjectDlg.h"

// Edits an object's name and class name; the preview joins them with a bare colon.
class umlAdObjDlg : public umlObjectDlg<WxgUmlAdObjDlg, umlAdObject> {
public:
    umlAdObjDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
