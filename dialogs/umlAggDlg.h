#ifndef UMLAGGDLG_H
#define UMLAGGDLG_H

#include "dialogs/layout/WxgUmlAggDlg.h"
#include "dialogs/umlElementDlg.h"

class umlAgg;

// Edits an aggregation: whether it is a composition, stereotype, constraint and description,
// and the role name and multiplicity of the container (the link's start) and of the containee
// (its end). A composition's container has no multiplicity. The dialog opens on its "General"
// page.
class umlAggDlg : public umlElementDlg<WxgUmlAggDlg, umlAgg> {
public:
    umlAggDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    void Load() override;
    void Prepare() override;
    void Save() override;
    void Lock(bool readOnly) override;
    void OnComposition(wxCommandEvent& event);
    // While composition is on, the container's multiplicity shows one blank and is locked;
    // turned off, it is usable again and keeps its text.
    void ApplyComposition(bool composition);

    wxDECLARE_EVENT_TABLE();
};

#endif
