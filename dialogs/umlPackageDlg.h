#ifndef UMLPACKAGEDLG_H
#define UMLPACKAGEDLG_H

#include "dialogs/layout/WxgUmlPackageDlg.h"
#include "dialogs/umlElementDlg.h"

class umlPackage;

// Edits a package's name, stereotype, constraint and description; the choices are the class
// lists'. The dialog opens with the whole name selected, and a name left empty keeps the old
// one.
class umlPackageDlg : public umlElementDlg<WxgUmlPackageDlg, umlPackage> {
public:
    umlPackageDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Prepare() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
