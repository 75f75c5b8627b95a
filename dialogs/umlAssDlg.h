#ifndef UMLASSDLG_H
#define UMLASSDLG_H

#include "dialogs/UmlDiagBase.h"
#include "dialogs/layout/WxgUmlAssDlg.h"

class umlAss;

// Edits an association: stereotype, constraint and description, and for each end (A the
// link's start, B its end) the role name, multiplicity and the navigable and derived flags.
class umlAssDlg : public WxgUmlAssDlg, public UmlDiagBase {
public:
    umlAssDlg(wxWindow* parent, bool resizeable, bool resetSize);
    ~umlAssDlg() override;

    // Loads the association, runs the dialog from its "General" page and on OK stores every
    // field. True when OK ended it.
    bool Edit(umlAss* element);

    bool saveSize;

private:
    void Load();
    void Save();

    umlAss* ass = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
