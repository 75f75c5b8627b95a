#ifndef UMLCLASSDLG_H
#define UMLCLASSDLG_H

#include <vector>

#include "classdiagram/umlClassMembers.h"
#include "dialogs/UmlDiagBase.h"
#include "dialogs/layout/WxgUmlClassDlg.h"

class umlClass;

// The definition dialog of a class: its name, stereotype, constraint, description and the two
// compartment switches, and its attributes and operations with their parameters. The lists
// are edited on working copies that only OK writes back, so Cancel leaves the class as it was.
//
// The three lists share one editing model: a selection of -1 means nothing is selected and
// the name text creates a new entry on confirm; names change only on confirm; the other
// fields of the selected entry are written back (committed) when another entry is chosen, on
// add, duplicate, "from superclasses" and OK; delete and move commit nothing.
class umlClassDlg : public WxgUmlClassDlg, public UmlDiagBase {
public:
    umlClassDlg(wxWindow* parent, bool resizeable, bool resetSize);
    ~umlClassDlg() override;

    // Loads the class, runs the dialog and on OK writes every field back. True when OK ended
    // it; the caller resizes and redraws the class and marks the document modified.
    bool Edit(umlClass* c);

    bool readOnly = false;
    bool saveSize;
    umlClass* element = nullptr;
    int selAttribute = -1;
    int selOperation = -1;
    int selParameter = -1;
    umlAttributeList attributes;
    umlOperationList operations;

private:
    void Load();
    void Save();
    // Locks or unlocks the inputs; without force, only a read-only document changes anything.
    void ApplyReadOnly(bool force);

    void FillAttributeList();
    void ShowAttribute();
    void CommitAttribute();
    void FillOperationList();
    void ShowOperation();
    void CommitOperation();
    void FillParameterList();
    void ShowParameter();
    void CommitParameter();

    void OnMainPageChanged(wxBookCtrlEvent& event);
    void OnOperationPageChanged(wxBookCtrlEvent& event);

    void OnAttributeSelected(wxCommandEvent& event);
    void OnAddAttribute(wxCommandEvent& event);
    void OnConfirmAttribute(wxCommandEvent& event);
    void OnDeleteAttribute(wxCommandEvent& event);
    void OnAttributeUp(wxCommandEvent& event);
    void OnAttributeDown(wxCommandEvent& event);
    void OnDuplicateAttribute(wxCommandEvent& event);

    void OnOperationSelected(wxCommandEvent& event);
    void OnAddOperation(wxCommandEvent& event);
    void OnConfirmOperation(wxCommandEvent& event);
    void OnDeleteOperation(wxCommandEvent& event);
    void OnOperationUp(wxCommandEvent& event);
    void OnOperationDown(wxCommandEvent& event);
    void OnDuplicateOperation(wxCommandEvent& event);
    void OnFromSuperclasses(wxCommandEvent& event);

    void OnParameterSelected(wxCommandEvent& event);
    void OnAddParameter(wxCommandEvent& event);
    void OnConfirmParameter(wxCommandEvent& event);
    void OnDeleteParameter(wxCommandEvent& event);
    void OnParameterUp(wxCommandEvent& event);
    void OnParameterDown(wxCommandEvent& event);
    void OnShowParameters(wxCommandEvent& event);
    void OnShowParamTypes(wxCommandEvent& event);

    // The parameters of the selected operation; only while one is selected.
    std::vector<umlParameter>& Parameters();

    wxDECLARE_EVENT_TABLE();
};

#endif
