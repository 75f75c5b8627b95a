/*
 * Implements the class definition dialog, which edits a class's attributes, its operations and
 * each operation's parameters through one templated list editor. EntryKind specialisations tell
 * that editor which list box, name text and detail inputs belong to each kind of entry, and how to
 * show and commit one. Load copies the class's lists into the dialog's working vectors and selects
 * their first entries. Selecting, adding, duplicating and pulling operations from superclasses
 * commit the selected entry's inputs before the selection moves, and Save commits once more before
 * writing the vectors back. The selection indices are shared state: selOperation decides which
 * parameter vector the parameter list edits.
 */
#include "dialogs/umlClassDlg.h"

#include <utility>

#include <wx/app.h>
#include <wx/choicdlg.h>

#include "classdiagram/umlClass.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

namespace {

// The predefined-values lists the dialog offers.
constexpr int classConstraints = 1;
// Ids passed to umlFillChoices in Load to say which predefined list fills which group of combos.
constexpr int classStereotypes = 2;
constexpr int genericTypes = 9;

// Rows are selected and deselected only when they exist: a list refilled after the call would
// otherwise make wx assert.
void SelectRow(wxListBox* list, int row) {
    // Row -1, meaning nothing selected, falls outside the range and is ignored.
    if (row >= 0 && row < static_cast<int>(list->GetCount()))
        list->SetSelection(row);
}

// BeginNewEntry and DuplicateEntry pass the current selection here, and it may be -1.
void DeselectRow(wxListBox* list, int row) {
    if (row >= 0 && row < static_cast<int>(list->GetCount()))
        list->Deselect(row);
}

} // namespace

// What each list shows in its rows and its detail pane and writes back. The name text is the
// editor's own: every list shows and confirms it alike.

template <> struct umlClassDlg::EntryKind<umlAttribute> {
    // The working copy always exists, so the attribute list is editable whenever the dialog runs.
    static std::vector<umlAttribute>* Entries(umlClassDlg& d) { return &d.attributes; }
    static int& Selected(umlClassDlg& d) { return d.selAttribute; }
    static wxListBox* List(umlClassDlg& d) { return d.attributeList; }
    static wxTextCtrl* Name(umlClassDlg& d) { return d.attributeNameText; }
    static wxString Label(const umlAttribute& a) { return myToGui(a.name); }

    // Every input is reset before the entry is filled in, so a null entry leaves blank, disabled
    // inputs.
    static void Show(umlClassDlg& d, const umlAttribute* a) {
        for (wxComboBox* combo : {d.attributeTypeCombo, d.attributeDefaultCombo,
                                  d.attributeStereotypeCombo, d.attributeConstraintCombo})
            umlClearCombo(combo);
        d.attributeVisibilityRadio->SetSelection(0);
        d.attributeClassScopeCheck->SetValue(false);
        d.attributeDescriptionText->Clear();
        d.attributeDerivedCheck->SetValue(false);
        if (a) {
            d.attributeTypeCombo->SetValue(myToGui(a->type));
            d.attributeDefaultCombo->SetValue(myToGui(a->defValue));
            d.attributeStereotypeCombo->SetValue(myToGui(a->stereotype));
            d.attributeConstraintCombo->SetValue(myToGui(a->constraint));
            d.attributeClassScopeCheck->SetValue(a->classScope);
            // A file may hold any number; the box shows only the four it knows.
            if (a->visibility >= 0 && a->visibility < 4)
                d.attributeVisibilityRadio->SetSelection(a->visibility);
            d.attributeDescriptionText->SetValue(myToGui(a->description));
            d.attributeDerivedCheck->SetValue(a->derived);
        }
        // The inputs are enabled only while an entry is shown; ShowEntry calls ApplyReadOnly
        // afterwards to lock them again in a read-only document.
        for (wxWindow* input : std::initializer_list<wxWindow*>{
                 d.attributeTypeCombo, d.attributeDefaultCombo, d.attributeStereotypeCombo,
                 d.attributeConstraintCombo, d.attributeVisibilityRadio, d.attributeClassScopeCheck,
                 d.attributeDescriptionText, d.attributeDerivedCheck})
            input->Enable(a != nullptr);
    }

    // The name is left out because names change only in ConfirmEntry. Texts are trimmed on the
    // right, but the description is kept as typed.
    static void Commit(umlClassDlg& d, umlAttribute& a) {
        a.type = umlTrimmedRight(d.attributeTypeCombo->GetValue());
        a.defValue = umlTrimmedRight(d.attributeDefaultCombo->GetValue());
        a.stereotype = umlTrimmedRight(d.attributeStereotypeCombo->GetValue());
        a.constraint = umlTrimmedRight(d.attributeConstraintCombo->GetValue());
        a.classScope = d.attributeClassScopeCheck->GetValue();
        // An out-of-range visibility leaves the radio on 0 in Show, so a stored 7 becomes 0 once
        // the entry is committed.
        a.visibility = d.attributeVisibilityRadio->GetSelection();
        a.description = myFromGui(d.attributeDescriptionText->GetValue());
        a.derived = d.attributeDerivedCheck->GetValue();
    }

    // Nothing hangs on an attribute.
    static void Followed(umlClassDlg&, SelectionChange) {}
};

template <> struct umlClassDlg::EntryKind<umlOperation> {
    static std::vector<umlOperation>* Entries(umlClassDlg& d) { return &d.operations; }
    static int& Selected(umlClassDlg& d) { return d.selOperation; }
    static wxListBox* List(umlClassDlg& d) { return d.operationList; }
    static wxTextCtrl* Name(umlClassDlg& d) { return d.operationNameText; }
    // An operation named draw shows as the row "draw()".
    static wxString Label(const umlOperation& op) { return myToGui(op.name) + "()"; }

    // Works like the attribute Show, with four checkboxes instead of two inputs.
    static void Show(umlClassDlg& d, const umlOperation* op) {
        for (wxComboBox* combo :
             {d.operationReturnTypeCombo, d.operationStereotypeCombo, d.operationConstraintCombo})
            umlClearCombo(combo);
        d.operationVisibilityRadio->SetSelection(0);
        for (wxCheckBox* check : {d.operationClassScopeCheck, d.operationAbstractCheck,
                                  d.showParametersCheck, d.showParamTypesCheck})
            check->SetValue(false);
        d.operationDescriptionText->Clear();
        if (op) {
            d.operationReturnTypeCombo->SetValue(myToGui(op->type));
            d.operationStereotypeCombo->SetValue(myToGui(op->stereotype));
            d.operationConstraintCombo->SetValue(myToGui(op->constraint));
            d.operationClassScopeCheck->SetValue(op->classScope);
            d.operationAbstractCheck->SetValue(op->abstract);
            d.showParametersCheck->SetValue(op->showP);
            d.showParamTypesCheck->SetValue(op->showPT);
            if (op->visibility >= 0 && op->visibility < 4)
                d.operationVisibilityRadio->SetSelection(op->visibility);
            d.operationDescriptionText->SetValue(myToGui(op->description));
        }
        for (wxWindow* input : std::initializer_list<wxWindow*>{
                 d.operationReturnTypeCombo, d.operationStereotypeCombo, d.operationConstraintCombo,
                 d.operationVisibilityRadio, d.showParametersCheck, d.operationClassScopeCheck,
                 d.operationAbstractCheck})
            input->Enable(op != nullptr);
        // Runs after the loop so it overrides it: with no operation the parameters box was just
        // reset to false, so the types box ends disabled. Otherwise it follows the stored showP.
        d.showParamTypesCheck->Enable(d.showParametersCheck->GetValue());
    }

    // The selected parameter's inputs belong to the operation too.
    static void Commit(umlClassDlg& d, umlOperation& op) {
        op.type = umlTrimmedRight(d.operationReturnTypeCombo->GetValue());
        op.stereotype = umlTrimmedRight(d.operationStereotypeCombo->GetValue());
        op.constraint = umlTrimmedRight(d.operationConstraintCombo->GetValue());
        op.classScope = d.operationClassScopeCheck->GetValue();
        op.abstract = d.operationAbstractCheck->GetValue();
        // An abstract operation belongs to the instances.
        if (op.abstract) {
            op.classScope = false;
            // The checkbox is updated as well, so the inputs match what was stored while the
            // operation stays selected.
            d.operationClassScopeCheck->SetValue(false);
        }
        op.showP = d.showParametersCheck->GetValue();
        op.showPT = d.showParamTypesCheck->GetValue();
        op.visibility = d.operationVisibilityRadio->GetSelection();
        op.description = myFromGui(d.operationDescriptionText->GetValue());
        // Entries<umlParameter> reads operations[selOperation], which is this operation, so the
        // parameter's inputs land in its own params.
        d.CommitEntry<umlParameter>();
    }

    // The parameter list shows the selected operation's, its first parameter selected only when
    // the operation was chosen; a new operation starts on the first inner page.
    static void Followed(umlClassDlg& d, SelectionChange change) {
        // On adding, selOperation is -1, so the parameter list is emptied and selParameter becomes
        // -1.
        d.RefillList<umlParameter>(change == SelectionChange::chosen);
        if (change == SelectionChange::adding)
            d.operationNotebook->SetSelection(0);
    }
};

template <> struct umlClassDlg::EntryKind<umlParameter> {
    static std::vector<umlParameter>* Entries(umlClassDlg& d) {
        // With no operation selected this returns nullptr, which turns every parameter action into
        // a no-op.
        return d.selOperation == -1 ? nullptr : &d.operations[d.selOperation].params;
    }
    static int& Selected(umlClassDlg& d) { return d.selParameter; }
    static wxListBox* List(umlClassDlg& d) { return d.parameterList; }
    static wxTextCtrl* Name(umlClassDlg& d) { return d.parameterNameText; }
    static wxString Label(const umlParameter& p) { return myToGui(p.name); }

    // Parameters have only two detail inputs besides the name.
    static void Show(umlClassDlg& d, const umlParameter* p) {
        umlClearCombo(d.parameterTypeCombo);
        umlClearCombo(d.parameterDefaultCombo);
        if (p) {
            d.parameterTypeCombo->SetValue(myToGui(p->type));
            d.parameterDefaultCombo->SetValue(myToGui(p->defValue));
        }
        d.parameterTypeCombo->Enable(p != nullptr);
        d.parameterDefaultCombo->Enable(p != nullptr);
    }

    static void Commit(umlClassDlg& d, umlParameter& p) {
        p.type = umlTrimmedRight(d.parameterTypeCombo->GetValue());
        p.defValue = umlTrimmedRight(d.parameterDefaultCombo->GetValue());
    }

    // Parameters have nothing hanging on them.
    static void Followed(umlClassDlg&, SelectionChange) {}
};

// Pressing Enter in a name text and clicking the matching confirm button run the same handler.
wxBEGIN_EVENT_TABLE(umlClassDlg, WxgUmlClassDlg)
    EVT_NOTEBOOK_PAGE_CHANGED(idMainNotebook, umlClassDlg::OnMainPageChanged)
    EVT_NOTEBOOK_PAGE_CHANGED(idOperationNotebook, umlClassDlg::OnOperationPageChanged)
    EVT_TEXT_ENTER(idAttributeName, umlClassDlg::OnConfirmAttribute)
    EVT_TEXT_ENTER(idOperationName, umlClassDlg::OnConfirmOperation)
    EVT_TEXT_ENTER(idParameterName, umlClassDlg::OnConfirmParameter)
    EVT_LISTBOX(idAttributeList, umlClassDlg::OnAttributeSelected) EVT_LISTBOX(
        idOperationList, umlClassDlg::OnOperationSelected)
        EVT_LISTBOX(idParameterList, umlClassDlg::OnParameterSelected) EVT_BUTTON(
            idAttributeAdd, umlClassDlg::OnAddAttribute)
            EVT_BUTTON(idAttributeDelete, umlClassDlg::OnDeleteAttribute) EVT_BUTTON(
                idAttributeUp, umlClassDlg::OnAttributeUp) EVT_BUTTON(idAttributeDown,
                                                                      umlClassDlg::OnAttributeDown)
                EVT_BUTTON(idAttributeDuplicate, umlClassDlg::OnDuplicateAttribute) EVT_BUTTON(
                    idAttributeConfirm,
                    umlClassDlg::OnConfirmAttribute) EVT_BUTTON(idOperationAdd,
                                                                umlClassDlg::OnAddOperation)
                    EVT_BUTTON(idOperationDuplicate, umlClassDlg::OnDuplicateOperation) EVT_BUTTON(
                        idOperationFromSuperclasses, umlClassDlg::OnFromSuperclasses)
                        EVT_BUTTON(idOperationDelete, umlClassDlg::OnDeleteOperation) EVT_BUTTON(
                            idOperationUp, umlClassDlg::OnOperationUp)
                            EVT_BUTTON(idOperationDown, umlClassDlg::OnOperationDown) EVT_BUTTON(
                                idOperationConfirm, umlClassDlg::OnConfirmOperation)
                                EVT_BUTTON(idParameterAdd, umlClassDlg::OnAddParameter) EVT_BUTTON(
                                    idParameterDelete, umlClassDlg::OnDeleteParameter)
                                    EVT_BUTTON(idParameterUp, umlClassDlg::OnParameterUp)
                                        EVT_BUTTON(idParameterDown, umlClassDlg::OnParameterDown)
                                            EVT_BUTTON(idParameterConfirm,
                                                       umlClassDlg::OnConfirmParameter)
                                                EVT_CHECKBOX(idShowParameters,
                                                             umlClassDlg::OnShowParameters)
                                                    EVT_CHECKBOX(idShowParamTypes,
                                                                 umlClassDlg::OnShowParamTypes)
wxEND_EVENT_TABLE()

umlClassDlg::umlClassDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Class Definition", "umlClassDlg") {}

// The combos get their predefined choices first, so the stored values set afterwards appear over
// them. Refilling the operations selects operation 0 and, through Followed, its first parameter.
void umlClassDlg::Load() {
    umlFillChoices(classStereotypes,
                   {classStereotypeCombo, attributeStereotypeCombo, operationStereotypeCombo});
    umlFillChoices(classConstraints,
                   {classConstraintCombo, attributeConstraintCombo, operationConstraintCombo});
    umlFillChoices(genericTypes,
                   {attributeTypeCombo, operationReturnTypeCombo, parameterTypeCombo});

    // A name with '&' shows as typed, not as a mnemonic.
    classNameLabel->SetLabelText(myToGui(element->name));
    classNameText->SetValue(myToGui(element->name));
    umlShowModelFields(*element, classStereotypeCombo, classConstraintCombo);
    classDescriptionText->SetValue(myToGui(element->description));
    // Re-lays out the page, since the label's text has just changed.
    generalPage->Layout();

    // Assigned into the working copies, which Save writes back only on OK.
    attributes = element->GetAttributes();
    RefillList<umlAttribute>(true);
    operations = element->GetOperations();
    RefillList<umlOperation>(true);

    showAttributesCheck->SetValue(element->showAttributes);
    showOperationsCheck->SetValue(element->showMethods);
    // Without force this locks the inputs only if readOnly is already set.
    ApplyReadOnly(false);
}

void umlClassDlg::Prepare() {
    mainNotebook->SetSelection(0);
    // (-1, -1) selects the whole text, so typing replaces the name.
    classNameText->SetSelection(-1, -1);
    classNameText->SetFocus();
}

void umlClassDlg::Save() {
    // Commits the selected attribute, then the selected operation together with its selected
    // parameter, so edits still in the inputs reach the vectors.
    CommitEntry<umlAttribute>();
    CommitEntry<umlOperation>();
    const std::string name = umlTrimmedRight(classNameText->GetValue());
    // A name that is empty after trimming leaves the class name unchanged.
    if (!name.empty())
        element->name = name;
    umlSaveModelFields(*element, classStereotypeCombo, classConstraintCombo);
    element->description = myFromGui(classDescriptionText->GetValue());
    element->SetAttributes(attributes);
    element->SetOperations(operations);
    element->showAttributes = showAttributesCheck->GetValue();
    element->showMethods = showOperationsCheck->GetValue();
}

void umlClassDlg::Lock(bool documentReadOnly) {
    readOnly = documentReadOnly;
    // Forces the pass so a writable document unlocks inputs a previous read-only edit had locked.
    ApplyReadOnly(true);
}

void umlClassDlg::ApplyReadOnly(bool force) {
    if (!force && !readOnly)
        return;
    // The choice inputs and buttons go in the first list, and the name and description texts in
    // the second.
    umlLockInputs(
        readOnly,
        {classStereotypeCombo, classConstraintCombo, showAttributesCheck, showOperationsCheck,
         okButton,
         // Attributes page.
         attributeTypeCombo, attributeDefaultCombo, attributeStereotypeCombo,
         attributeConstraintCombo, attributeVisibilityRadio, attributeClassScopeCheck,
         attributeDerivedCheck, attributeAddButton, attributeDeleteButton, attributeUpButton,
         attributeDownButton, attributeDuplicateButton, attributeConfirmButton,
         // Operations page.
         operationReturnTypeCombo, operationStereotypeCombo, operationConstraintCombo,
         operationVisibilityRadio, operationClassScopeCheck, operationAbstractCheck,
         parameterTypeCombo, parameterDefaultCombo, showParametersCheck, showParamTypesCheck,
         operationAddButton, operationDeleteButton, operationUpButton, operationDownButton,
         operationDuplicateButton, operationFromSuperclassesButton, operationConfirmButton,
         parameterAddButton, parameterDeleteButton, parameterUpButton, parameterDownButton,
         parameterConfirmButton},
        {classNameText, classDescriptionText, attributeNameText, attributeDescriptionText,
         operationNameText, parameterNameText, operationDescriptionText});
}

// The list editor.

template <class Entry> std::vector<Entry>* umlClassDlg::Entries() {
    return EntryKind<Entry>::Entries(*this);
}

// The index is not range-checked: every path that sets a selection keeps it within the vector or
// at -1.
template <class Entry> Entry* umlClassDlg::SelectedEntry() {
    std::vector<Entry>* entries = Entries<Entry>();
    const int selected = EntryKind<Entry>::Selected(*this);
    return entries && selected != -1 ? &(*entries)[selected] : nullptr;
}

// Rebuilds every row and sets no row selection, which callers do afterwards. Resetting to -1 when
// there are no entries keeps a parameter index from outliving its operation.
template <class Entry> void umlClassDlg::FillList() {
    using Kind = EntryKind<Entry>;
    wxListBox* list = Kind::List(*this);
    list->Clear();
    std::vector<Entry>* entries = Entries<Entry>();
    if (!entries) {
        Kind::Selected(*this) = -1;
        return;
    }
    for (const Entry& entry : *entries)
        list->Append(Kind::Label(entry));
}

// The name text is filled here for every kind, then Kind::Show fills the rest. ApplyReadOnly runs
// last because Show has just enabled the inputs.
template <class Entry> void umlClassDlg::ShowEntry() {
    using Kind = EntryKind<Entry>;
    const Entry* entry = SelectedEntry<Entry>();
    wxTextCtrl* name = Kind::Name(*this);
    name->Clear();
    if (entry)
        name->SetValue(myToGui(entry->name));
    Kind::Show(*this, entry);
    if (entry)
        SelectRow(Kind::List(*this), Kind::Selected(*this));
    ApplyReadOnly(false);
}

template <class Entry> void umlClassDlg::CommitEntry() {
    if (Entry* entry = SelectedEntry<Entry>())
        EntryKind<Entry>::Commit(*this, *entry);
}

template <class Entry> void umlClassDlg::ShowSelection(SelectionChange change) {
    ShowEntry<Entry>();
    EntryKind<Entry>::Followed(*this, change);
}

// With three operations and first true, selOperation becomes 0 and the change is chosen, so its
// first parameter is selected. With first false, the selection is -1.
template <class Entry> void umlClassDlg::RefillList(bool first) {
    using Kind = EntryKind<Entry>;
    FillList<Entry>();
    const std::vector<Entry>* entries = Entries<Entry>();
    Kind::Selected(*this) = first && entries && !entries->empty() ? 0 : -1;
    ShowSelection<Entry>(first ? SelectionChange::chosen : SelectionChange::other);
}

// Commits and deselects, leaving the empty inputs for a name that confirm turns into an entry.
template <class Entry> void umlClassDlg::BeginNewEntry() {
    using Kind = EntryKind<Entry>;
    // Committing happens before the index is cleared; otherwise the typed values would be lost.
    CommitEntry<Entry>();
    DeselectRow(Kind::List(*this), Kind::Selected(*this));
    Kind::Selected(*this) = -1;
    ShowSelection<Entry>(SelectionChange::adding);
}

// Appends a copy (duplicate, from superclasses) at the end and selects it.
template <class Entry> void umlClassDlg::AppendEntry(Entry entry) {
    using Kind = EntryKind<Entry>;
    // Callers ensure the vector exists: duplicate needs a selected entry, and operations always
    // have a vector.
    std::vector<Entry>& entries = *Entries<Entry>();
    entries.push_back(std::move(entry));
    // With 3 entries, the push makes 4, and the new one is selected at index 3.
    Kind::Selected(*this) = static_cast<int>(entries.size()) - 1;
    FillList<Entry>();
    ShowSelection<Entry>(SelectionChange::other);
}

// Move up (by -1) or down (by +1): the entry and its row swap with their neighbour and the
// selection follows. Nothing is committed, so what was typed for the entry stays in the inputs
// and reaches it later.
template <class Entry> void umlClassDlg::MoveSelected(int by) {
    std::vector<Entry>* entries = Entries<Entry>();
    int& selected = EntryKind<Entry>::Selected(*this);
    const int other = selected + by;
    // At index 0, moving up gives -1, and the last index moving down gives the size; both return
    // with nothing changed.
    if (!entries || selected < 0 || other < 0 || other >= static_cast<int>(entries->size()))
        return;
    // An operation's parameters travel inside it, and selOperation follows it, so the parameter
    // list stays right.
    std::swap((*entries)[selected], (*entries)[other]);
    wxListBox* list = EntryKind<Entry>::List(*this);
    // Swaps the two row texts in place instead of refilling the list box.
    const wxString text = list->GetString(selected);
    list->SetString(selected, list->GetString(other));
    list->SetString(other, text);
    selected = other;
    SelectRow(list, selected);
}

template <class Entry> void umlClassDlg::EntrySelected() {
    using Kind = EntryKind<Entry>;
    // Commits to the old selection before the index is read from the list box, which gives -1 when
    // no row is selected.
    CommitEntry<Entry>();
    Kind::Selected(*this) = Entries<Entry>() ? Kind::List(*this)->GetSelection() : -1;
    ShowSelection<Entry>(SelectionChange::chosen);
}

template <class Entry> void umlClassDlg::AddEntry() {
    // Parameters cannot be added while no operation is selected.
    if (!Entries<Entry>())
        return;
    BeginNewEntry<Entry>();
    EntryKind<Entry>::Name(*this)->SetFocus();
}

// Names change only here: a new entry when none is selected, else the selected one renamed;
// its other inputs stay as typed until the next commit.
template <class Entry> void umlClassDlg::ConfirmEntry() {
    using Kind = EntryKind<Entry>;
    std::vector<Entry>* entries = Entries<Entry>();
    const wxString text = Kind::Name(*this)->GetValue();
    // An empty name text does nothing, neither adding nor renaming.
    if (!entries || text.empty())
        return;
    const std::string name = myFromGui(text);
    int& selected = Kind::Selected(*this);
    if (selected == -1) {
        // The new entry has only its name; its other fields are whatever the constructor sets.
        entries->push_back(Entry(name.c_str()));
        selected = static_cast<int>(entries->size()) - 1;
        // Shows the new entry and enables its inputs, which were disabled while nothing was
        // selected. Followed is not called, so a new operation keeps its empty parameter list, now
        // editable.
        ShowEntry<Entry>();
    } else {
        (*entries)[selected].name = name;
    }
    // The list is refilled so a renamed row shows its new label.
    FillList<Entry>();
    SelectRow(Kind::List(*this), selected);
}

template <class Entry> void umlClassDlg::DeleteEntry() {
    using Kind = EntryKind<Entry>;
    std::vector<Entry>* entries = Entries<Entry>();
    int& selected = Kind::Selected(*this);
    if (!entries || selected == -1)
        return;
    // Nothing is committed: the inputs belong to the entry being removed.
    entries->erase(entries->begin() + selected);
    selected = -1;
    FillList<Entry>();
    // For operations, Followed empties the parameter list, because selOperation is now -1.
    ShowSelection<Entry>(SelectionChange::other);
}

template <class Entry> void umlClassDlg::DuplicateEntry() {
    if (!SelectedEntry<Entry>())
        return;
    // Committing first means the copy includes what was typed.
    CommitEntry<Entry>();
    DeselectRow(EntryKind<Entry>::List(*this), EntryKind<Entry>::Selected(*this));
    // AppendEntry takes its argument by value, so the copy exists before push_back can reallocate
    // the vector it came from.
    AppendEntry<Entry>(*SelectedEntry<Entry>());
}

void umlClassDlg::OnFromSuperclasses(wxCommandEvent&) {
    // The class's superclasses keep their operations unchanged while the dialog runs (only the
    // working copies change), so the pointers stay valid through the choice below.
    std::vector<umlOperation*> inherited;
    std::vector<std::string> signatures;
    // Fills two parallel vectors, the operations and their signatures, which are indexed alike
    // below.
    element->GetInheritedOperations(inherited, signatures, false);
    if (inherited.empty())
        return;
    // Runs before the choice, so a cancelled choice leaves the previous operation committed and
    // nothing selected.
    BeginNewEntry<umlOperation>();

    wxArrayString choices;
    for (const std::string& signature : signatures)
        choices.Add(myToGui(signature));
    // wxGetSingleChoiceIndex returns -1 when the choice is cancelled; 350 by 250 is the dialog's
    // size.
    const int chosen = wxGetSingleChoiceIndex("Select Operation", wxTheApp->GetAppName(), choices,
                                              this, -1, -1, false, 350, 250);
    // Also guards against a signature list longer than the operations.
    if (chosen < 0 || chosen >= static_cast<int>(inherited.size()))
        return;
    AppendEntry<umlOperation>(*inherited[chosen]);
}

// The parameter display options.

void umlClassDlg::OnShowParameters(wxCommandEvent&) {
    // Also records the choice as gShowParamsDefault. The operation itself gets showP only when it
    // is committed.
    const bool on = showParametersCheck->GetValue();
    showParamTypesCheck->Enable(on);
    gShowParamsDefault = on;
}

void umlClassDlg::OnShowParamTypes(wxCommandEvent&) {
    // Like the parameters box, it changes the operation only when the operation is committed.
    gShowParamTypesDefault = showParamTypesCheck->GetValue();
}

// The notebooks.

void umlClassDlg::OnMainPageChanged(wxBookCtrlEvent& event) {
    // Skip lets the notebook's own handling of the page change continue.
    event.Skip();
    // Showing main page 2 always brings the inner operation notebook back to its first page.
    if (event.GetSelection() == 2)
        operationNotebook->SetSelection(0);
}

void umlClassDlg::OnOperationPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    const int page = event.GetSelection();
    // Ignores a page index outside the notebook before GetPage is called.
    if (page < 0 || page >= static_cast<int>(operationNotebook->GetPageCount()))
        return;
    wxWindow* shown = operationNotebook->GetPage(page);
    // Parameters and description belong to an operation: without one their page is locked.
    shown->Enable(page == 0 || selOperation != -1);
}
