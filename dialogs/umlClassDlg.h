#ifndef UMLCLASSDLG_H
#define UMLCLASSDLG_H

#include <vector>

#include "classdiagram/umlClassMembers.h"
#include "dialogs/layout/WxgUmlClassDlg.h"
#include "dialogs/umlElementDlg.h"

class umlClass;

// The definition dialog of a class: its name, stereotype, constraint, description and the two
// compartment switches, and its attributes and operations with their parameters. The lists
// are edited on working copies that only OK writes back, so Cancel leaves the class as it was.
//
// The three lists share one editing model: a selection of -1 means nothing is selected and
// the name text creates a new entry on confirm; names change only on confirm; the other
// fields of the selected entry are written back (committed) when another entry is chosen, on
// add, duplicate, "from superclasses" and OK; delete and move commit nothing.
//
// The dialog opens on its "General" page with the whole class name selected. After OK the
// caller resizes and redraws the class and marks the document modified.
class umlClassDlg : public umlElementDlg<WxgUmlClassDlg, umlClass> {
public:
    umlClassDlg(wxWindow* parent, bool resizeable, bool resetSize);

    // The document of the running edit is read-only.
    bool readOnly = false;
    int selAttribute = -1;
    int selOperation = -1;
    int selParameter = -1;
    umlAttributeList attributes;
    umlOperationList operations;

private:
    void Load() override;
    void Prepare() override;
    void Save() override;
    void Lock(bool documentReadOnly) override;
    // Locks or unlocks the inputs; without force, only a read-only document changes anything.
    // Showing a list's entry enables its inputs, so each show locks them again.
    void ApplyReadOnly(bool force);

    // One list editor serves the attribute, operation and parameter lists, templated on the
    // entry; EntryKind<Entry> says what differs: the list's controls, a row's text, the detail
    // inputs and what hangs on the selected entry (an operation's parameter list).
    template <class Entry> struct EntryKind;
    // What happened to a list's selection, for what hangs on the selected entry.
    enum class SelectionChange { chosen, adding, other };

    // The entries of a list, or nullptr where there are none to edit (parameters without an
    // operation), and its selected entry, or nullptr.
    template <class Entry> std::vector<Entry>* Entries();
    template <class Entry> Entry* SelectedEntry();
    template <class Entry> void FillList();
    template <class Entry> void ShowEntry();
    template <class Entry> void CommitEntry();
    // Shows the selected entry and what hangs on it.
    template <class Entry> void ShowSelection(SelectionChange change);
    // Refills the list and selects its first entry (where first is true and there is one) or none.
    template <class Entry> void RefillList(bool first);
    template <class Entry> void BeginNewEntry();
    template <class Entry> void AppendEntry(Entry entry);
    template <class Entry> void MoveSelected(int by);

    template <class Entry> void EntrySelected();
    template <class Entry> void AddEntry();
    template <class Entry> void ConfirmEntry();
    template <class Entry> void DeleteEntry();
    template <class Entry> void DuplicateEntry();

    void OnMainPageChanged(wxBookCtrlEvent& event);
    void OnOperationPageChanged(wxBookCtrlEvent& event);

    // The handlers of the three lists run the one list editor on their kind of entry.
    void OnAttributeSelected(wxCommandEvent&) { EntrySelected<umlAttribute>(); }
    void OnOperationSelected(wxCommandEvent&) { EntrySelected<umlOperation>(); }
    void OnParameterSelected(wxCommandEvent&) { EntrySelected<umlParameter>(); }
    void OnAddAttribute(wxCommandEvent&) { AddEntry<umlAttribute>(); }
    void OnAddOperation(wxCommandEvent&) { AddEntry<umlOperation>(); }
    void OnAddParameter(wxCommandEvent&) { AddEntry<umlParameter>(); }
    void OnConfirmAttribute(wxCommandEvent&) { ConfirmEntry<umlAttribute>(); }
    void OnConfirmOperation(wxCommandEvent&) { ConfirmEntry<umlOperation>(); }
    void OnConfirmParameter(wxCommandEvent&) { ConfirmEntry<umlParameter>(); }
    void OnDeleteAttribute(wxCommandEvent&) { DeleteEntry<umlAttribute>(); }
    void OnDeleteOperation(wxCommandEvent&) { DeleteEntry<umlOperation>(); }
    void OnDeleteParameter(wxCommandEvent&) { DeleteEntry<umlParameter>(); }
    void OnAttributeUp(wxCommandEvent&) { MoveSelected<umlAttribute>(-1); }
    void OnOperationUp(wxCommandEvent&) { MoveSelected<umlOperation>(-1); }
    void OnParameterUp(wxCommandEvent&) { MoveSelected<umlParameter>(-1); }
    void OnAttributeDown(wxCommandEvent&) { MoveSelected<umlAttribute>(+1); }
    void OnOperationDown(wxCommandEvent&) { MoveSelected<umlOperation>(+1); }
    void OnParameterDown(wxCommandEvent&) { MoveSelected<umlParameter>(+1); }
    void OnDuplicateAttribute(wxCommandEvent&) { DuplicateEntry<umlAttribute>(); }
    void OnDuplicateOperation(wxCommandEvent&) { DuplicateEntry<umlOperation>(); }
    void OnFromSuperclasses(wxCommandEvent& event);
    void OnShowParameters(wxCommandEvent& event);
    void OnShowParamTypes(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif
