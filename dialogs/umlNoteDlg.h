#ifndef UMLNOTEDLG_H
#define UMLNOTEDLG_H

#include "dialogs/layout/WxgUmlNoteDlg.h"
#include "dialogs/umlElementDlg.h"

class umlNote;

// Edits the text of a note; the windows of every diagram kind have one and pass their note's
// umlNote part. The text is stored exactly as typed.
class umlNoteDlg : public umlElementDlg<WxgUmlNoteDlg, umlNote> {
public:
    umlNoteDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Prepare() override;
    void Save() override;
    void Lock(bool readOnly) override;

    wxDECLARE_EVENT_TABLE();
};

#endif
