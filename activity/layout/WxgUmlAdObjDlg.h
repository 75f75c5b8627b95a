#ifndef WXGUMLADOBJDLG_H
#define WXGUMLADOBJDLG_H

#include "dialogs/layout/WxgObjectDlg.h"

// The layout of the object dialog of activity diagrams.
class WxgUmlAdObjDlg : public WxgObjectDlg {
public:
    using WxgObjectDlg::WxgObjectDlg;
};

#endif
