#ifndef UMLDEPDLG_H
#define UMLDEPDLG_H

#include "dialogs/UmlDiagBase.h"
#include "dialogs/layout/WxgUmlDepDlg.h"

class umlDep;

// Edits a dependency's label (its definition), stereotype, constraint and description, naming
// the element it goes from (the link's start) and the one it goes to (the link's end).
class umlDepDlg : public WxgUmlDepDlg, public UmlDiagBase {
public:
    umlDepDlg(wxWindow* parent, bool resizeable, bool resetSize);
    ~umlDepDlg() override;

    // Loads the dependency, runs the dialog and on OK stores every field. True when OK ended
    // it.
    bool Edit(umlDep* element);

    bool saveSize;

private:
    void Load();
    void Save();

    umlDep* dep = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
