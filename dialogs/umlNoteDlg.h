#ifndef UMLNOTEDLG_H
#define UMLNOTEDLG_H

#include "dialogs/UmlDiagBase.h"
#include "dialogs/layout/WxgUmlNoteDlg.h"

class umlNote;

// Edits the text of a note; the windows of every diagram kind have one and pass their note's
// umlNote part.
class umlNoteDlg : public WxgUmlNoteDlg, public UmlDiagBase {
public:
    umlNoteDlg(wxWindow* parent, bool resizeable, bool resetSize);
    ~umlNoteDlg() override;

    // Loads the note, runs the dialog and on OK stores the text exactly as typed. True when
    // OK ended it.
    bool Edit(umlNote* element);

    bool saveSize;

private:
    void Load();
    void Save();

    umlNote* note = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
