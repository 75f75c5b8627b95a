#ifndef UMLPACKAGEDLG_H
#define UMLPACKAGEDLG_H

#include "dialogs/UmlDiagBase.h"
#include "dialogs/layout/WxgUmlPackageDlg.h"

class umlPackage;

// Edits a package's name, stereotype, constraint and description; the choices are the class
// lists'.
class umlPackageDlg : public WxgUmlPackageDlg, public UmlDiagBase {
public:
    umlPackageDlg(wxWindow* parent, bool resizeable, bool resetSize);
    ~umlPackageDlg() override;

    // Loads the package, runs the dialog and on OK stores every field (a name left empty keeps
    // the old one). True when OK ended it.
    bool Edit(umlPackage* element);

    bool saveSize;

private:
    void Load();
    void Save();

    umlPackage* package = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
