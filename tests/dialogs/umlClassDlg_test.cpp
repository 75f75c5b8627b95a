/*
 * Tests the class dialog end to end: its layout and control ids, loading a class, saving it on OK,
 * leaving it untouched on Cancel, read-only locking, the list editors for attributes, operations
 * and parameters, and copying operations from superclasses. Each edit runs Edit under a
 * ModalScript whose step drives the controls while the dialog is shown and answers with a button
 * id. The three list editors are driven through member pointers by one set of gestures, crossed
 * with a table of scenarios. Display defaults and value lists are program-wide and outlive an
 * edit, so the fixture resets them around every test.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choicdlg.h>

#include "../classdiagram/classDiagramTestSupport.h"
#include "../classdiagram/valuesTestSupport.h"
#include "classDlgTestSupport.h"
#include "dialogTestSupport.h"
#include "dialogs/umlClassDlg.h"
#include "framework/myTextConv.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

namespace {

// Lists are program-wide and so are the two display defaults: each test starts from the
// defaults and restores them.
class umlClassDlgTest : public umlValuesTest {
protected:
    // Both display defaults are globals that one test changes even on Cancel, so they are set
    // before the dialog is made and again after it is deleted.
    void SetUp() override {
        umlValuesTest::SetUp();
        gShowParamsDefault = true;
        gShowParamTypesDefault = true;
        // No parent and both flags false; this one dialog is reused by every Edit in a test.
        dialog = new umlClassDlg(nullptr, false, false);
    }
    void TearDown() override {
        delete dialog;
        gShowParamsDefault = true;
        gShowParamTypesDefault = true;
        umlValuesTest::TearDown();
    }

    // Runs one edit of c; the step sees the loaded dialog and answers OK or Cancel.
    bool EditWith(umlClass& c, std::function<int()> step) {
        // The step is captured by reference, which holds because the script lives only until Edit
        // returns; Edit's result is what the tests compare against OK and Cancel.
        ModalScript script;
        script.Then([&](wxDialog*) { return step(); });
        return dialog->Edit(&c);
    }

    TempConfig config;
    FakeWindowHost source;
    umlClassDlg* dialog = nullptr;
};

std::vector<wxWindow*> Descendants(wxWindow* window) {
    // Depth first, each window listed before its own children.
    std::vector<wxWindow*> all;
    for (wxWindow* child : window->GetChildren()) {
        all.push_back(child);
        for (wxWindow* below : Descendants(child))
            all.push_back(below);
    }
    return all;
}

// The inputs a user changes a class with: every text, combo, check, radio box and bitmap
// button, and OK.
std::vector<wxWindow*> Inputs(umlClassDlg* dialog) {
    std::vector<wxWindow*> inputs;
    // OK is matched by id rather than by type; Cancel is left out, so the read-only checks can
    // expect it to stay usable.
    for (wxWindow* w : Descendants(dialog))
        if (dynamic_cast<wxTextCtrl*>(w) || dynamic_cast<wxComboBox*>(w) ||
            dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioBox*>(w) ||
            dynamic_cast<wxBitmapButton*>(w) || w->GetId() == wxID_OK)
            inputs.push_back(w);
    return inputs;
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(umlClassDlgTest, LayoutHoldsThePagesChoicesAndIdentifiers) {
    EXPECT_EQ(dialog->GetTitle(), "Class Definition");
    EXPECT_GE(dialog->GetSize().x, 550);
    EXPECT_GE(dialog->GetSize().y, 420);
    // Three main pages and three operation pages, the parameters page being the operation
    // notebook's second.
    ASSERT_EQ(dialog->mainNotebook->GetPageCount(), 3u);
    EXPECT_EQ(dialog->mainNotebook->GetPageText(0), "General");
    EXPECT_EQ(dialog->mainNotebook->GetPageText(1), "Attributes");
    EXPECT_EQ(dialog->mainNotebook->GetPageText(2), "Operations");
    ASSERT_EQ(dialog->operationNotebook->GetPageCount(), 3u);
    EXPECT_EQ(dialog->operationNotebook->GetPage(1), dialog->parametersPage);
    EXPECT_EQ(dialog->operationNotebook->GetPageText(2), "Description");

    for (wxComboBox* combo : {dialog->attributeDefaultCombo, dialog->parameterDefaultCombo}) {
        ASSERT_EQ(combo->GetCount(), 6u);
        // The last of the six default choices is a pair of double quotes; a fresh dialog has
        // nothing selected and an empty value.
        EXPECT_EQ(combo->GetString(5), "\"\"");
        EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(combo->GetValue(), "");
    }
    EXPECT_EQ(dialog->attributeVisibilityRadio->GetLabel(), "Visibility");
    EXPECT_EQ(dialog->operationVisibilityRadio->GetLabel(), "Visibilty");
    EXPECT_EQ(dialog->operationVisibilityRadio->GetString(3), "protected");
    EXPECT_EQ(dialog->attributeVisibilityRadio->GetSelection(), 0);
    EXPECT_EQ(dialog->classNameLabel->GetLabel(), "Class Name");
    EXPECT_EQ(dialog->classNameLabel->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // Finds the description caption by its exact text among the detail panel's children.
    bool decription = false;
    for (wxWindow* w : dialog->attributeDetailPanel->GetChildren())
        if (auto* caption = dynamic_cast<wxStaticText*>(w))
            decription |= caption->GetLabel() == "Decription";
    EXPECT_TRUE(decription);
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->okButton);
    EXPECT_EQ(dialog->operationFromSuperclassesButton->GetToolTipText(), "from superclasses");

    // Enter confirms in the three name texts and presses OK in the class name.
    EXPECT_FALSE(dialog->classNameText->HasFlag(wxTE_PROCESS_ENTER));
    const struct {
        wxWindow* control;
        int id;
    } ids[] = {
        {dialog->mainNotebook, 6001},
        {dialog->operationNotebook, 6002},
        {dialog->attributeAddButton, 6003},
        {dialog->attributeConfirmButton, 6008},
        {dialog->operationAddButton, 6009},
        {dialog->operationFromSuperclassesButton, 6011},
        {dialog->operationConfirmButton, 6015},
        {dialog->parameterConfirmButton, 6020},
        {dialog->attributeNameText, 6022},
        {dialog->operationNameText, 6023},
        {dialog->parameterNameText, 6024},
        {dialog->attributeList, 6025},
        {dialog->operationList, 6026},
        {dialog->parameterList, 6027},
        {dialog->showParametersCheck, 6028},
        {dialog->showParamTypesCheck, 6029},
        {dialog->okButton, wxID_OK},
        {dialog->cancelButton, wxID_CANCEL},
    };
    // The control's name goes into the failure message to tell the rows apart.
    for (const auto& entry : ids)
        EXPECT_EQ(entry.control->GetId(), entry.id) << entry.control->GetName();
    for (wxTextCtrl* text :
         {dialog->attributeNameText, dialog->operationNameText, dialog->parameterNameText})
        EXPECT_TRUE(text->HasFlag(wxTE_PROCESS_ENTER));
}

// Keyboard order is creation order: the detail pane of each splitter before its list pane.
TEST_F(umlClassDlgTest, LayoutVisitsTheDetailPaneBeforeTheList) {
    for (wxSplitterWindow* splitter : {dialog->attributeSplitter, dialog->operationSplitter}) {
        const wxWindowList& panes = splitter->GetChildren();
        // GetChildren keeps creation order, so the position in it is the keyboard order.
        std::vector<wxWindow*> order(panes.begin(), panes.end());
        auto at = [&](wxWindow* w) { return std::find(order.begin(), order.end(), w); };
        // Window2 is the detail pane and must come before Window1, the list pane.
        EXPECT_LT(at(splitter->GetWindow2()), at(splitter->GetWindow1()));
        EXPECT_TRUE(splitter->IsSplit());
    }
    EXPECT_EQ(dialog->attributeSplitter->GetWindow1(), dialog->attributeListPanel);
}

// ---------------------------------------------------------------------------------------------
// Load, Save, Cancel

TEST_F(umlClassDlgTest, LoadShowsEveryFieldAndOkWithoutChangesKeepsThem) {
    umlClass c = SampleClass();
    c.constraint = "";
    c.showMethods = false;
    // Dump is a text snapshot of every field, compared after OK to show nothing changed.
    const std::string before = Dump(c);
    EXPECT_TRUE(EditWith(c, [&] {
        EXPECT_EQ(dialog->mainNotebook->GetSelection(), 0);
        EXPECT_EQ(dialog->classNameLabel->GetLabel(), "Order");
        EXPECT_EQ(dialog->classNameText->GetValue(), "Order");
        EXPECT_EQ(dialog->classStereotypeCombo->GetValue(), "entity");
        // The emptied constraint shows as one blank in its combo.
        EXPECT_EQ(dialog->classConstraintCombo->GetValue(), " ");
        EXPECT_TRUE(dialog->showAttributesCheck->GetValue());
        EXPECT_FALSE(dialog->showOperationsCheck->GetValue());
        EXPECT_EQ(Rows(dialog->attributeList), std::vector<std::string>({"total", ""}));
        // Loading selects the first attribute, and later the first parameter, so their details
        // fill the panes.
        EXPECT_EQ(dialog->attributeList->GetSelection(), 0);
        EXPECT_EQ(dialog->attributeTypeCombo->GetValue(), "double");
        EXPECT_EQ(dialog->attributeDefaultCombo->GetValue(), "0.0");
        EXPECT_EQ(dialog->attributeVisibilityRadio->GetSelection(), 2);
        EXPECT_TRUE(dialog->attributeDerivedCheck->GetValue());
        EXPECT_EQ(dialog->attributeDescriptionText->GetValue(), "Sum of\nall lines");
        // Operation rows end in () and the first operation is selected with its return type,
        // visibility and abstract flag.
        EXPECT_EQ(Rows(dialog->operationList), std::vector<std::string>({"add()"}));
        EXPECT_EQ(dialog->operationReturnTypeCombo->GetValue(), "bool");
        EXPECT_EQ(dialog->operationVisibilityRadio->GetSelection(), 3);
        EXPECT_TRUE(dialog->operationAbstractCheck->GetValue());
        EXPECT_FALSE(dialog->showParametersCheck->GetValue());
        EXPECT_EQ(Rows(dialog->parameterList), std::vector<std::string>({"line", "count"}));
        EXPECT_EQ(dialog->selParameter, 0);
        EXPECT_EQ(dialog->parameterTypeCombo->GetValue(), "Line");
        EXPECT_EQ(dialog->parameterDefaultCombo->GetValue(), "none");
        // The predefined lists fill the choices.
        EXPECT_EQ(dialog->classStereotypeCombo->GetCount(), ValuesOf(2).size());
        EXPECT_EQ(dialog->operationConstraintCombo->GetString(0), "singleton");
        EXPECT_EQ(dialog->parameterTypeCombo->GetCount(), ValuesOf(9).size());
        return wxID_OK;
    }));
    // The abstract operation's class scope is the one field OK corrects.
    c.operations[0].classScope = true;
    EXPECT_EQ(Dump(c), before);
}

// One class-page edit: what is typed into the name, stereotype, constraint and description, and
// what OK must store for the first three.
struct ClassPageCase {
    const char* label;
    const char* name;
    const char* stereotype;
    const char* constraint;
    const char* description;
    const char* savedName;
    const char* savedStereotype;
    const char* savedConstraint;
};

// Name and both combos lose only trailing whitespace, a blank name leaves the old one, blank
// combos save empty, and the description is checked as typed.
const ClassPageCase classPageCases[] = {
    {"TrailingBlanksGo", "  Neu \t", " entity  ", "frozen\n", "d  \n", "  Neu", " entity",
     "frozen"},
    {"BlankNameKeepsTheOld", "   ", " ", " ", "", "Order", "", ""},
    {"NonAsciiSurvives",
     "Gr\xc3\xb6\xc3\x9f"
     "e",
     "\xc3\xa9t\xc3\xa9", "", "\xce\xb1",
     "Gr\xc3\xb6\xc3\x9f"
     "e",
     "\xc3\xa9t\xc3\xa9", ""},
};

// Lets gtest print a case by its label instead of as raw bytes.
void PrintTo(const ClassPageCase& c, std::ostream* out) {
    *out << c.label;
}

class umlClassDlgClassPage : public umlClassDlgTest,
                             public ::testing::WithParamInterface<ClassPageCase> {};

TEST_P(umlClassDlgClassPage, SavesTheTypedFieldsTrimmed) {
    const ClassPageCase& k = GetParam();
    umlClass c = SampleClass();
    EXPECT_TRUE(EditWith(c, [&] {
        dialog->classNameText->SetValue(wxString::FromUTF8(k.name));
        dialog->classStereotypeCombo->SetValue(wxString::FromUTF8(k.stereotype));
        dialog->classConstraintCombo->SetValue(wxString::FromUTF8(k.constraint));
        dialog->classDescriptionText->SetValue(wxString::FromUTF8(k.description));
        // Only the attributes check changes, so the operations check must keep its loaded true.
        Tick(dialog->showAttributesCheck, false);
        return wxID_OK;
    }));
    EXPECT_EQ(c.name, k.savedName);
    EXPECT_EQ(c.stereotype, k.savedStereotype);
    EXPECT_EQ(c.constraint, k.savedConstraint);
    EXPECT_EQ(c.description, k.description);
    EXPECT_FALSE(c.showAttributes);
    EXPECT_TRUE(c.showMethods);
}

INSTANTIATE_TEST_SUITE_P(Cases, umlClassDlgClassPage, ::testing::ValuesIn(classPageCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(umlClassDlgTest, CancelAfterEditsOfEveryListLeavesTheClassAsItWas) {
    umlClass c = SampleClass();
    const std::string before = Dump(c);
    // Every list is edited and a new operation confirmed with Enter; Cancel must discard all of
    // it, so the dialog edits a copy.
    EXPECT_FALSE(EditWith(c, [&] {
        dialog->classNameText->SetValue("Other");
        Click(dialog->attributeDuplicateButton);
        dialog->attributeNameText->SetValue("renamed");
        Click(dialog->attributeConfirmButton);
        Click(dialog->attributeDownButton);
        dialog->operationReturnTypeCombo->SetValue("void");
        Click(dialog->parameterDeleteButton);
        Click(dialog->operationDuplicateButton);
        Click(dialog->operationDeleteButton);
        Click(dialog->operationAddButton);
        dialog->operationNameText->SetValue("fresh");
        PressEnter(dialog->operationNameText);
        return wxID_CANCEL;
    }));
    EXPECT_EQ(Dump(c), before);
}

TEST_F(umlClassDlgTest, NextEditShowsOnlyTheNextClassWithTheCurrentChoices) {
    umlClass first = SampleClass();
    umlClass second;
    second.name = "A&B";
    second.attributes = {umlAttribute("only")};
    // A cancelled edit first, so the second must show nothing left over from it.
    EXPECT_FALSE(EditWith(first, [] { return wxID_CANCEL; }));
    // Added between edits, the value must appear in all three stereotype combos, so the choices
    // are reloaded on every Edit.
    umlGetValues(2)->Add("boundary");
    EXPECT_TRUE(EditWith(second, [&] {
        // GetLabelText drops mnemonic ampersands, so reading A&B back means the dialog escaped the
        // ampersand when it set the label.
        EXPECT_EQ(dialog->classNameLabel->GetLabelText(), "A&B");
        EXPECT_EQ(Rows(dialog->attributeList), std::vector<std::string>({"only"}));
        EXPECT_TRUE(Rows(dialog->operationList).empty());
        EXPECT_TRUE(Rows(dialog->parameterList).empty());
        EXPECT_EQ(dialog->selOperation, -1);
        EXPECT_EQ(dialog->operationNameText->GetValue(), "");
        for (wxComboBox* combo : {dialog->classStereotypeCombo, dialog->attributeStereotypeCombo,
                                  dialog->operationStereotypeCombo})
            EXPECT_NE(combo->FindString("boundary"), wxNOT_FOUND);
        // Nothing selected, yet a writable class opens with every input usable.
        for (wxWindow* input : Inputs(dialog))
            EXPECT_TRUE(Writable(input)) << input->GetName();
        return wxID_OK;
    }));
    EXPECT_EQ(second.name, "A&B");
    EXPECT_TRUE(second.operations.empty());
}

// ---------------------------------------------------------------------------------------------
// Read-only documents

TEST_F(umlClassDlgTest, ReadOnlyDocumentLocksEveryInputButLetsTheListsBeBrowsed) {
    umlClass c = SampleClass();
    const std::string before = Dump(c);
    // Read-only comes from the source host, so the same dialog can be checked locked and then
    // unlocked.
    source.SetReadOnly(true);
    const auto expectLocked = [&](const char* when) {
        for (wxWindow* input : Inputs(dialog))
            EXPECT_FALSE(Writable(input)) << input->GetName() << " " << when;
        for (wxWindow* browse : std::initializer_list<wxWindow*>{
                 dialog->attributeList, dialog->operationList, dialog->parameterList,
                 dialog->mainNotebook, dialog->operationNotebook, dialog->cancelButton})
            EXPECT_TRUE(browse->IsEnabled()) << when;
    };
    EXPECT_FALSE(EditWith(c, [&] {
        expectLocked("on opening");
        // Choosing rows loads their details, here the second parameter's name, but must not unlock
        // any input.
        Choose(dialog->attributeList, 1);
        Choose(dialog->parameterList, 1);
        EXPECT_EQ(dialog->parameterNameText->GetValue(), "count");
        expectLocked("after choosing");
        return wxID_CANCEL;
    }));
    EXPECT_EQ(Dump(c), before);

    // The lock is worked out on every Edit, not kept from the last one.
    source.SetReadOnly(false);
    EXPECT_FALSE(EditWith(c, [&] {
        for (wxWindow* input : Inputs(dialog))
            EXPECT_TRUE(Writable(input)) << input->GetName();
        return wxID_CANCEL;
    }));
}

// ---------------------------------------------------------------------------------------------
// The list editors: one table of gestures run on the attribute, operation and parameter lists,
// which share one editing model.

struct ListKind {
    const char* label;
    wxListBox* WxgUmlClassDlg::*list;
    wxTextCtrl* WxgUmlClassDlg::*name;
    wxComboBox* WxgUmlClassDlg::*type;
    wxBitmapButton* WxgUmlClassDlg::*add;
    wxBitmapButton* WxgUmlClassDlg::*remove;
    wxBitmapButton* WxgUmlClassDlg::*up;
    wxBitmapButton* WxgUmlClassDlg::*down;
    wxBitmapButton* WxgUmlClassDlg::*confirm;
    wxBitmapButton* WxgUmlClassDlg::*duplicate; // null: the list has none
    // The dialog's own record of the selected row, checked against the list box's selection.
    int umlClassDlg::*selection;
    // Appended to each name to form a row; operation rows read like add().
    const char* rowSuffix;
    // "name:type" of each entry of the class after OK.
    std::vector<std::string> (*saved)(const umlClass&);
};

template <class Entry> std::vector<std::string> NamesAndTypes(const std::vector<Entry>& entries) {
    // One name:type string per entry, e.g. A:int.
    std::vector<std::string> out;
    for (const Entry& e : entries)
        out.push_back(e.name + ":" + e.type);
    return out;
}

// Attributes and operations have a duplicate button and parameters do not; only operation rows
// carry a suffix.
const ListKind listKinds[] = {
    {"Attributes", &WxgUmlClassDlg::attributeList, &WxgUmlClassDlg::attributeNameText,
     &WxgUmlClassDlg::attributeTypeCombo, &WxgUmlClassDlg::attributeAddButton,
     &WxgUmlClassDlg::attributeDeleteButton, &WxgUmlClassDlg::attributeUpButton,
     &WxgUmlClassDlg::attributeDownButton, &WxgUmlClassDlg::attributeConfirmButton,
     &WxgUmlClassDlg::attributeDuplicateButton, &umlClassDlg::selAttribute, "",
     [](const umlClass& c) { return NamesAndTypes(c.attributes); }},
    {"Operations", &WxgUmlClassDlg::operationList, &WxgUmlClassDlg::operationNameText,
     &WxgUmlClassDlg::operationReturnTypeCombo, &WxgUmlClassDlg::operationAddButton,
     &WxgUmlClassDlg::operationDeleteButton, &WxgUmlClassDlg::operationUpButton,
     &WxgUmlClassDlg::operationDownButton, &WxgUmlClassDlg::operationConfirmButton,
     &WxgUmlClassDlg::operationDuplicateButton, &umlClassDlg::selOperation, "()",
     [](const umlClass& c) { return NamesAndTypes(c.operations); }},
    {"Parameters", &WxgUmlClassDlg::parameterList, &WxgUmlClassDlg::parameterNameText,
     &WxgUmlClassDlg::parameterTypeCombo, &WxgUmlClassDlg::parameterAddButton,
     &WxgUmlClassDlg::parameterDeleteButton, &WxgUmlClassDlg::parameterUpButton,
     &WxgUmlClassDlg::parameterDownButton, &WxgUmlClassDlg::parameterConfirmButton, nullptr,
     &umlClassDlg::selParameter, "",
     [](const umlClass& c) {
         // Parameters are saved from the first operation, the one the fixture fills.
         return c.operations.empty() ? std::vector<std::string>()
                                     : NamesAndTypes(c.operations[0].params);
     }},
};

void PrintTo(const ListKind& kind, std::ostream* out) {
    *out << kind.label;
}

// The user's gestures on one list of the dialog.
class Gestures {
public:
    // Keeps a reference to the kind, which must outlive the gestures; the table and the test
    // parameter both do.
    Gestures(umlClassDlg* dialog, const ListKind& kind) : d(dialog), k(kind) {}
    // The global Choose, not this member, selects the row.
    void Choose(int row) { ::Choose(d->*k.list, row); }
    void Name(const char* text) { (d->*k.name)->SetValue(wxString::FromUTF8(text)); }
    void Type(const char* text) { (d->*k.type)->SetValue(wxString::FromUTF8(text)); }
    void Add() { Click(d->*k.add); }
    void Delete() { Click(d->*k.remove); }
    void Up() { Click(d->*k.up); }
    void Down() { Click(d->*k.down); }
    void Confirm() { Click(d->*k.confirm); }
    void Enter() { PressEnter(d->*k.name); }
    // Only valid where the kind has a duplicate button; ListRuns keeps the other kinds away from
    // it.
    void Duplicate() { Click(d->*k.duplicate); }

private:
    umlClassDlg* d;
    const ListKind& k;
};

struct ListCase {
    const char* label;
    // Run on a dialog loaded with A, B and C, whose first entry starts selected.
    std::function<void(Gestures&)> steps;
    std::vector<std::string> rows; // names, in list order
    // The row selected afterwards, -1 for none, checked in both the dialog and the list box.
    int selected;
    std::vector<std::string> saved; // name:type after OK
    // Cases that click Duplicate run only on lists that have the button.
    bool needsDuplicate = false;
};

const std::vector<ListCase> listCases = {
    {"ConfirmAfterAddAppendsTheNameAsTyped",
     [](Gestures& g) {
         g.Add();
         g.Name("D ");
         g.Confirm();
     },
     {"A", "B", "C", "D "},
     3,
     {"A:int", "B:bool", "C:char", "D :"}},
    {"EnterConfirmsLikeTheButton",
     [](Gestures& g) {
         g.Add();
         g.Name("\xc3\x84pfel");
         g.Enter();
     },
     {"A", "B", "C", "\xc3\x84pfel"},
     3,
     {"A:int", "B:bool", "C:char", "\xc3\x84pfel:"}},
    {"EmptyNameDoesNothing",
     [](Gestures& g) {
         g.Name("");
         g.Confirm();
         g.Add();
         g.Enter();
     },
     {"A", "B", "C"},
     -1,
     {"A:int", "B:bool", "C:char"}},
    {"RenameLeavesTheTypedTypePendingUntilOk",
     [](Gestures& g) {
         g.Type(" long \t");
         g.Name("X");
         g.Confirm();
     },
     {"X", "B", "C"},
     0,
     {"X: long", "B:bool", "C:char"}},
    {"ChoosingAnotherEntryCommitsTheTypedType",
     [](Gestures& g) {
         g.Type("T ");
         g.Choose(2);
     },
     {"A", "B", "C"},
     2,
     {"A:T", "B:bool", "C:char"}},
    {"AddCommitsFirst",
     [](Gestures& g) {
         g.Choose(1);
         g.Type("T");
         g.Add();
     },
     {"A", "B", "C"},
     -1,
     {"A:int", "B:T", "C:char"}},
    {"DeleteDropsWhatWasTyped",
     [](Gestures& g) {
         g.Choose(1);
         g.Type("lost");
         g.Delete();
     },
     {"A", "C"},
     -1,
     {"A:int", "C:char"}},
    {"MoveUpTakesTheTypedTypeAlong",
     [](Gestures& g) {
         g.Choose(1);
         g.Type("T");
         g.Up();
     },
     {"B", "A", "C"},
     0,
     {"B:T", "A:int", "C:char"}},
    {"MoveDownTakesTheTypedTypeAlong",
     [](Gestures& g) {
         g.Type("T");
         g.Down();
     },
     {"B", "A", "C"},
     1,
     {"B:bool", "A:T", "C:char"}},
    {"MovesAtTheEndsDoNothing",
     [](Gestures& g) {
         g.Up();
         g.Choose(2);
         g.Down();
     },
     {"A", "B", "C"},
     2,
     {"A:int", "B:bool", "C:char"}},
    {"WithoutSelectionNothingMovesOrGoes",
     [](Gestures& g) {
         g.Add();
         g.Up();
         g.Down();
         g.Delete();
     },
     {"A", "B", "C"},
     -1,
     {"A:int", "B:bool", "C:char"}},
    {"DuplicateAppendsACopyWithTheTypedType",
     [](Gestures& g) {
         g.Type("T");
         g.Duplicate();
     },
     {"A", "B", "C", "A"},
     3,
     {"A:T", "B:bool", "C:char", "A:T"},
     true},
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.label;
}

// Parameterized over every list kind crossed with every scenario, as ListRuns builds them.
class umlClassDlgLists : public umlClassDlgTest,
                         public ::testing::WithParamInterface<std::tuple<ListKind, ListCase>> {
protected:
    // Three entries in every list; the parameters belong to the first operation.
    static umlClass Fixture() {
        // Parameters are pushed into the first operation on every pass, so it ends with all three.
        umlClass c;
        c.name = "Shop";
        const char* names[] = {"A", "B", "C"};
        const char* types[] = {"int", "bool", "char"};
        for (int i = 0; i < 3; ++i) {
            umlAttribute a(names[i]);
            a.type = types[i];
            c.attributes.push_back(a);
            umlOperation o(names[i]);
            o.type = types[i];
            c.operations.push_back(o);
            umlParameter p(names[i]);
            p.type = types[i];
            c.operations[0].params.push_back(p);
        }
        return c;
    }
};

// One body for every list and scenario: rows carry the list's suffix, and the selection must agree
// in the dialog's field and in the list box.
TEST_P(umlClassDlgLists, EditsTheWorkingCopyThatOkWritesBack) {
    const ListKind& kind = std::get<0>(GetParam());
    const ListCase& scenario = std::get<1>(GetParam());
    umlClass c = Fixture();
    EXPECT_TRUE(EditWith(c, [&] {
        Gestures gestures(dialog, kind);
        scenario.steps(gestures);
        std::vector<std::string> rows;
        // Expected rows are the scenario's names plus the suffix, e.g. A() for operations.
        for (const std::string& name : scenario.rows)
            rows.push_back(name + kind.rowSuffix);
        EXPECT_EQ(Rows(dialog->*kind.list), rows);
        EXPECT_EQ(dialog->*kind.selection, scenario.selected);
        EXPECT_EQ((dialog->*kind.list)->GetSelection(), scenario.selected);
        return wxID_OK;
    }));
    // The saved strings show that the pending-type rules reached the class, not only the list.
    EXPECT_EQ(kind.saved(c), scenario.saved);
}

// Every case on every list, but duplicate only where the list has the button.
std::vector<std::tuple<ListKind, ListCase>> ListRuns() {
    // Three lists times twelve cases, less the duplicate case on the parameter list, which has no
    // such button: 35 runs.
    std::vector<std::tuple<ListKind, ListCase>> runs;
    for (const ListKind& kind : listKinds)
        for (const ListCase& scenario : listCases)
            if (kind.duplicate || !scenario.needsDuplicate)
                runs.emplace_back(kind, scenario);
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Cases, umlClassDlgLists, ::testing::ValuesIn(ListRuns()),
                         [](const auto& info) {
                             // Names runs like Attributes_EmptyNameDoesNothing.
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::get<1>(info.param).label;
                         });

// ---------------------------------------------------------------------------------------------
// Attribute details

TEST_F(umlClassDlgTest, NewAttributeHasDefaultsAndEveryDetailIsCommitted) {
    umlClass c;
    EXPECT_TRUE(EditWith(c, [&] {
        Click(dialog->attributeAddButton);
        // A new entry's type stays disabled until its name is confirmed.
        EXPECT_FALSE(dialog->attributeTypeCombo->IsEnabled());
        EXPECT_TRUE(dialog->attributeNameText->IsEnabled());
        dialog->attributeNameText->SetValue("count");
        Click(dialog->attributeConfirmButton);
        EXPECT_TRUE(dialog->attributeTypeCombo->IsEnabled());
        EXPECT_EQ(dialog->attributeVisibilityRadio->GetSelection(), 0);
        Click(dialog->attributeAddButton);
        dialog->attributeNameText->SetValue("total");
        Click(dialog->attributeConfirmButton);
        // The details of the confirmed total are trimmed on OK except the description, and the
        // blank constraint saves empty.
        dialog->attributeDefaultCombo->SetValue("0 ");
        dialog->attributeStereotypeCombo->SetValue("id");
        dialog->attributeConstraintCombo->SetValue(" ");
        dialog->attributeVisibilityRadio->SetSelection(3);
        dialog->attributeClassScopeCheck->SetValue(true);
        dialog->attributeDerivedCheck->SetValue(true);
        dialog->attributeDescriptionText->SetValue("sum \n");
        return wxID_OK;
    }));
    ASSERT_EQ(c.attributes.size(), 2u);
    const umlAttribute& fresh = c.attributes[0];
    EXPECT_EQ(fresh.name, "count");
    // Every text of the first attribute stayed empty, checked at once by joining them.
    EXPECT_EQ(fresh.type + fresh.defValue + fresh.stereotype + fresh.description, "");
    EXPECT_EQ(fresh.visibility, 0);
    EXPECT_FALSE(fresh.classScope || fresh.derived);
    const umlAttribute& edited = c.attributes[1];
    EXPECT_EQ(edited.defValue, "0");
    EXPECT_EQ(edited.stereotype, "id");
    EXPECT_EQ(edited.constraint, "");
    EXPECT_EQ(edited.visibility, 3);
    EXPECT_TRUE(edited.classScope);
    EXPECT_TRUE(edited.derived);
    EXPECT_EQ(edited.description, "sum \n");
}

// ---------------------------------------------------------------------------------------------
// Operation details

TEST_F(umlClassDlgTest, DisplayOptionsBecomeTheDefaultsOfNewOperationsEvenAfterCancel) {
    umlClass first = SampleClass();
    EXPECT_FALSE(EditWith(first, [&] {
        // Unlike Tick, a bare SetValue sends no event: types off is seen, the later SetValue(true)
        // is not, and parameters off is seen, so both defaults end false although the edit is
        // cancelled.
        Tick(dialog->showParametersCheck, true);
        EXPECT_TRUE(dialog->showParamTypesCheck->IsEnabled());
        Tick(dialog->showParamTypesCheck, false);
        dialog->showParamTypesCheck->SetValue(true);
        Tick(dialog->showParametersCheck, false);
        // Off disables the types option, which keeps its state.
        EXPECT_FALSE(dialog->showParamTypesCheck->IsEnabled());
        EXPECT_TRUE(dialog->showParamTypesCheck->GetValue());
        return wxID_CANCEL;
    }));
    EXPECT_FALSE(gShowParamsDefault);
    EXPECT_FALSE(gShowParamTypesDefault);
    // The cancelled edit changed only the globals, not the class's operation.
    EXPECT_FALSE(first.operations[0].showP);

    umlClass second;
    EXPECT_TRUE(EditWith(second, [&] {
        dialog->operationNameText->SetValue("run");
        Click(dialog->operationConfirmButton);
        EXPECT_EQ(Rows(dialog->operationList), std::vector<std::string>({"run()"}));
        // A new operation takes its display options from the defaults the cancelled edit left.
        EXPECT_FALSE(dialog->showParametersCheck->GetValue());
        EXPECT_FALSE(dialog->showParamTypesCheck->IsEnabled());
        return wxID_OK;
    }));
    ASSERT_EQ(second.operations.size(), 1u);
    EXPECT_FALSE(second.operations[0].showP);
    EXPECT_FALSE(second.operations[0].showPT);
}

TEST_F(umlClassDlgTest, AbstractOperationLosesItsClassScopeOnCommit) {
    umlClass c = SampleClass();
    c.operations[0].abstract = false;
    c.operations.push_back(umlOperation("other"));
    EXPECT_TRUE(EditWith(c, [&] {
        // Both checks are set on the first operation; the commit when another operation is chosen
        // must clear class scope because abstract is set.
        dialog->operationClassScopeCheck->SetValue(true);
        dialog->operationAbstractCheck->SetValue(true);
        dialog->operationStereotypeCombo->SetValue("query \n");
        dialog->operationDescriptionText->SetValue("keeps  \n");
        dialog->operationVisibilityRadio->SetSelection(1);
        dialog->parameterDefaultCombo->SetValue("NULL  ");
        // The second operation has no parameters, so none is selected and their type input is
        // disabled.
        Choose(dialog->operationList, 1);
        EXPECT_EQ(dialog->selParameter, -1);
        EXPECT_FALSE(dialog->parameterTypeCombo->IsEnabled());
        Choose(dialog->operationList, 0);
        // Back on the first operation, the reloaded class scope is already cleared.
        EXPECT_FALSE(dialog->operationClassScopeCheck->GetValue());
        return wxID_OK;
    }));
    const umlOperation& op = c.operations[0];
    EXPECT_TRUE(op.abstract);
    EXPECT_FALSE(op.classScope);
    EXPECT_EQ(op.stereotype, "query");
    EXPECT_EQ(op.description, "keeps  \n");
    EXPECT_EQ(op.visibility, 1);
    EXPECT_EQ(op.params[0].defValue, "NULL");
}

TEST_F(umlClassDlgTest, ParameterNeedsAnOperationAndConfirmAppendsIt) {
    umlClass c;
    EXPECT_TRUE(EditWith(c, [&] {
        // With no operation yet, confirming or adding a parameter does nothing.
        dialog->parameterNameText->SetValue("x");
        Click(dialog->parameterConfirmButton);
        Click(dialog->parameterAddButton);
        EXPECT_TRUE(Rows(dialog->parameterList).empty());
        dialog->operationNameText->SetValue("f");
        // Enter in the operation name adds f and selects it, which the parameter list needs.
        PressEnter(dialog->operationNameText);
        Click(dialog->parameterAddButton);
        dialog->parameterNameText->SetValue("x");
        PressEnter(dialog->parameterNameText);
        EXPECT_EQ(dialog->selParameter, 0);
        EXPECT_TRUE(dialog->parameterTypeCombo->IsEnabled());
        dialog->parameterTypeCombo->SetValue("int");
        return wxID_OK;
    }));
    ASSERT_EQ(c.operations.size(), 1u);
    ASSERT_EQ(c.operations[0].params.size(), 1u);
    EXPECT_EQ(c.operations[0].params[0].name, "x");
    EXPECT_EQ(c.operations[0].params[0].type, "int");
}

// The inner pages of an operation are locked while no operation is selected, and stay as the
// last page change left them.
TEST_F(umlClassDlgTest, InnerPagesLockWithoutAnOperation) {
    umlClass c = SampleClass();
    EXPECT_FALSE(EditWith(c, [&] {
        // The main notebook's page 2 holds the operations; leaving it and returning must put the
        // operation notebook back on page 0.
        dialog->mainNotebook->SetSelection(2);
        dialog->operationNotebook->SetSelection(2);
        EXPECT_TRUE(dialog->operationDescriptionPage->IsEnabled());
        dialog->mainNotebook->SetSelection(1);
        dialog->mainNotebook->SetSelection(2);
        EXPECT_EQ(dialog->operationNotebook->GetSelection(), 0);
        // Add leaves no operation selected, so the parameters page is disabled, and choosing an
        // operation alone does not enable it again until the inner page changes.
        Click(dialog->operationAddButton);
        dialog->operationNotebook->SetSelection(1);
        EXPECT_FALSE(dialog->parametersPage->IsEnabled());
        Choose(dialog->operationList, 0);
        EXPECT_FALSE(dialog->parametersPage->IsEnabled());
        dialog->operationNotebook->SetSelection(0);
        dialog->operationNotebook->SetSelection(1);
        EXPECT_TRUE(dialog->parametersPage->IsEnabled());
        return wxID_CANCEL;
    }));
}

// ---------------------------------------------------------------------------------------------
// From superclasses

class umlClassDlgSuperclasses : public umlClassDlgTest {
protected:
    umlClass* AddClass(const char* name, std::vector<umlOperation> ops) {
        // Each class is placed 150 further right than the last, so the classes do not overlap.
        umlClass* c = source.document.AddClass(wxPoint(150 * ++count, 100));
        c->name = name;
        c->operations = std::move(ops);
        return c;
    }
    // From the subclass to the superclass, also where the diagram's own rules would refuse.
    void Derive(umlClass* sub, umlClass* super) {
        // Connects the classes directly and adds the link to the document, so tests can build
        // cycles the diagram would refuse.
        auto* gen = new umlGen;
        gen->Connect(sub, super, Centre(sub), Centre(super));
        source.document.Add(gen);
    }
    // Builds an operation with a visibility and a return type; the return type shows after a colon
    // in the choice rows, e.g. area(): int.
    static umlOperation Op(const char* name, int visibility, const char* type = "") {
        umlOperation op(name);
        op.visibility = visibility;
        op.type = type;
        return op;
    }

    CdCanvas canvas; // the classes size themselves with the diagram's fonts
    int count = 0;
};

// Answers the "Select Operation" choice with the given row after checking its rows.
ModalScript::Step Choice(std::vector<std::string> expected, int row) {
    // Fails the test, and cancels, if the shown dialog is not a single-choice dialog.
    return [expected, row](wxDialog* shown) {
        auto* choice = dynamic_cast<wxSingleChoiceDialog*>(shown);
        EXPECT_NE(choice, nullptr);
        if (!choice)
            return wxID_CANCEL;
        EXPECT_EQ(choice->GetTitle(), wxTheApp->GetAppName());
        bool message = false;
        wxListBox* list = nullptr;
        // The first list box found is taken as the choice's list.
        for (wxWindow* w : Descendants(choice)) {
            if (auto* text = dynamic_cast<wxStaticText*>(w))
                message |= text->GetLabel() == "Select Operation";
            if (!list)
                list = dynamic_cast<wxListBox*>(w);
        }
        EXPECT_TRUE(message);
        EXPECT_TRUE(list && Rows(list) == expected) << (list ? Rows(list).size() : 0);
        // A negative row cancels the choice.
        if (row < 0)
            return wxID_CANCEL;
        choice->SetSelection(row);
        return wxID_OK;
    };
}

TEST_F(umlClassDlgSuperclasses, CopiesTheChosenInheritedOperationWhole) {
    // Square derives from Box and Box from Shape; Shape's private hidden is left out, and the
    // choice lists the nearest superclass first.
    umlOperation draw = Op("draw", visProtected, "void");
    draw.params = {umlParameter("dc")};
    draw.params[0].type = "DC";
    draw.description = "paints";
    umlClass* shape = AddClass("Shape", {Op("hidden", visPrivate), draw});
    umlClass* box = AddClass("Box", {Op("area", visPublic, "int")});
    umlClass* square = AddClass("Square", {Op("side", visUnspec)});
    Derive(square, box);
    Derive(box, shape);

    ModalScript script;
    script.Then([&](wxDialog*) {
        // The typed return type of side is committed before the choice opens, so it survives as
        // long.
        dialog->operationReturnTypeCombo->SetValue("long");
        Click(dialog->operationFromSuperclassesButton);
        EXPECT_EQ(Rows(dialog->operationList), std::vector<std::string>({"side()", "draw()"}));
        // The copied draw is appended and selected, loads its protected visibility 3, and has no
        // parameter selected.
        EXPECT_EQ(dialog->selOperation, 1);
        EXPECT_EQ(dialog->selParameter, -1);
        EXPECT_EQ(dialog->operationVisibilityRadio->GetSelection(), 3);
        return wxID_OK;
    });
    script.Then(Choice({"area(): int", "draw(dc:DC): void"}, 1));
    // The script runs the class dialog step first, then the choice that step opens.
    EXPECT_TRUE(dialog->Edit(square));
    ASSERT_EQ(square->operations.size(), 2u);
    EXPECT_EQ(square->operations[0].type, "long"); // committed before the choice
    const std::string saved = Dump(*square);
    // The copy keeps its return type, parameter and description, found anywhere in the subclass's
    // dump.
    EXPECT_NE(saved.find("O draw|void|0|0|3|||paints|1|1\n  P dc|DC|\n"), std::string::npos)
        << saved;
    // Shape still has both operations, so the operation is copied, not moved.
    EXPECT_EQ(shape->operations.size(), 2u);
}

TEST_F(umlClassDlgSuperclasses, CancelledChoiceLeavesNothingSelected) {
    umlClass* base = AddClass("Base", {Op("f", visPublic)});
    umlClass* derived = AddClass("Derived", {Op("g", visPublic)});
    Derive(derived, base);
    ModalScript script;
    script.Then([&](wxDialog*) {
        dialog->mainNotebook->SetSelection(2);
        dialog->operationNotebook->SetSelection(2);
        // The description typed before the button is committed even though the choice is then
        // cancelled.
        dialog->operationDescriptionText->SetValue("committed");
        Click(dialog->operationFromSuperclassesButton);
        // A cancelled choice leaves no operation selected and the operation pages back at page 0
        // with empty inputs.
        EXPECT_EQ(dialog->selOperation, -1);
        EXPECT_EQ(dialog->operationList->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(dialog->operationNotebook->GetSelection(), 0);
        EXPECT_EQ(dialog->operationNameText->GetValue(), "");
        return wxID_OK;
    });
    script.Then(Choice({"f()"}, -1));
    EXPECT_TRUE(dialog->Edit(derived));
    ASSERT_EQ(derived->operations.size(), 1u);
    EXPECT_EQ(derived->operations[0].description, "committed");
}

// Files can hold generalization cycles the editor refuses: the choice still comes, once per
// operation, and nothing recurses for ever.
TEST_F(umlClassDlgSuperclasses, CyclicGeneralizationsListEachOperationOnce) {
    // A, B and C form a cycle, and A also derives from C directly; the choice lists fb and then
    // A's own fa, each once, while C's fc is private and left out.
    umlClass* a = AddClass("A", {Op("fa", visPublic)});
    umlClass* b = AddClass("B", {Op("fb", visPublic)});
    umlClass* c = AddClass("C", {Op("fc", visPrivate)});
    Derive(a, b);
    Derive(b, c);
    Derive(c, a);
    Derive(a, c);
    ModalScript script;
    script.Then([&](wxDialog*) {
        Click(dialog->operationFromSuperclassesButton);
        return wxID_CANCEL;
    });
    script.Then(Choice({"fb()", "fa()"}, 0));
    // Edit is cancelled, so the chosen fb is not kept.
    EXPECT_FALSE(dialog->Edit(a));
    EXPECT_EQ(a->operations.size(), 1u);
}

TEST_F(umlClassDlgSuperclasses, NothingInheritedChangesNothing) {
    umlClass* base = AddClass("Base", {Op("secret", visPrivate)});
    umlClass* derived = AddClass("Derived", {Op("g", visPublic)});
    Derive(derived, base);
    ModalScript script; // no choice may be shown
    script.Then([&](wxDialog*) {
        dialog->operationReturnTypeCombo->SetValue("pending");
        // Only private operations are inherited, so the button changes nothing: the selection and
        // the typed return type stay, and the script counts just the class dialog.
        Click(dialog->operationFromSuperclassesButton);
        EXPECT_EQ(dialog->selOperation, 0);
        EXPECT_EQ(dialog->operationReturnTypeCombo->GetValue(), "pending");
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dialog->Edit(derived));
    EXPECT_EQ(script.Shown(), 1);
}

} // namespace
