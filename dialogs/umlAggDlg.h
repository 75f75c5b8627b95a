#ifndef UMLAGGDLG_H
#define UMLAGGDLG_H

#include "dialogs/UmlDiagBase.h"
#include "dialogs/layout/WxgUmlAggDlg.h"

class umlAgg;

// Edits an aggregation: whether it is a composition, stereotype, constraint and description,
// and the role name and multiplicity of the container (the link's start) and of the containee
// (its end). A composition's container has no multiplicity.
class umlAggDlg : public WxgUmlAggDlg, public UmlDiagBase {
public:
    umlAggDlg(wxWindow* parent, bool resizeable, bool resetSize);
    ~umlAggDlg() override;

    // Loads the aggregation, runs the dialog from its "General" page and on OK stores every
    // field. True when OK ended it.
    bool Edit(umlAgg* element);

    bool saveSize;

private:
    void Load();
    void Save();
    void OnComposition(wxCommandEvent& event);
    // While composition is on, the container's multiplicity shows one blank and is locked;
    // turned off, it is usable again and keeps its text.
    void ApplyComposition(bool composition);

    umlAgg* agg = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
