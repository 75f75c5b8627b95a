#ifndef WXGUMLSDOBJDLG_H
#define WXGUMLSDOBJDLG_H

#include "dialogs/layout/WxgObjectDlg.h"

// The layout of the object dialog of sequence diagrams.
class WxgUmlSdObjDlg : public WxgObjectDlg {
public:
    using WxgObjectDlg::WxgObjectDlg;
};

#endif
