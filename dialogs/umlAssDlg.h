#ifndef UMLASSDLG_H
#define UMLASSDLG_H

#include "dialogs/layout/WxgUmlAssDlg.h"
#include "dialogs/umlElementDlg.h"

class umlAss;

// Edits an association: stereotype, constraint and description, and for each end (A the
// link's start, B its end) the role name, multiplicity and the navigable and derived flags.
// The dialog opens on its "General" page.
class umlAssDlg : public umlElementDlg<WxgUmlAssDlg, umlAss> {
public:
    umlAssDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Prepare() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
