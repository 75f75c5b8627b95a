#ifndef UMLGENDLG_H
#define UMLGENDLG_H

#include "dialogs/UmlDiagBase.h"
#include "dialogs/layout/WxgUmlGenDlg.h"

class umlGen;

// Edits a generalization's stereotype and constraint, naming its superclass (the link's end)
// and its subclass (the link's start).
class umlGenDlg : public WxgUmlGenDlg, public UmlDiagBase {
public:
    umlGenDlg(wxWindow* parent, bool resizeable, bool resetSize);
    ~umlGenDlg() override;

    // Loads the generalization, runs the dialog and on OK stores both fields. True when OK
    // ended it.
    bool Edit(umlGen* element);

    bool saveSize;

private:
    void Load();
    void Save();

    umlGen* gen = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
