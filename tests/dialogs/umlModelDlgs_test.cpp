// What the five dialogs of relationships and packages have in common: the edit cycle (place,
// Cancel, the read-only lock), the size memory under their own names, and the predefined
// values they offer, which follow every change made in the values editor.
#include <wx/checkbox.h>
#include <wx/config.h>

#include "dialogs/umlAggDlg.h"
#include "dialogs/umlAssDlg.h"
#include "dialogs/umlDepDlg.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlGenDlg.h"
#include "dialogs/umlPackageDlg.h"
#include "modelDialogTestSupport.h"
#include "support/testDiagram.h"

namespace {

// One dialog with an element of its kind to edit.
struct Subject {
    // The dialog the modal script must see; Run fails the check if another dialog is shown.
    wxDialog* dialog;
    // Calls the dialog's Edit on the element made for it, which returns true after OK and false
    // after Cancel.
    std::function<bool()> edit;
    // Enabled exactly when the document may be changed.
    std::vector<wxWindow*> inputs;
    // Editable exactly when the document may be changed, and always enabled.
    std::vector<wxTextCtrl*> texts;
    wxComboBox* stereotypeCombo;
    // List numbers passed to ValuesOf and EditValues for the list each combo offers.
    int stereotypeKind;
    wxComboBox* constraintCombo;
    int constraintKind;
};

// The dialog class names, which are also the names each dialog's size is stored under in the
// configuration.
const char* const kinds[] = {"umlGenDlg", "umlDepDlg", "umlAssDlg", "umlAggDlg", "umlPackageDlg"};

class umlModelDlgs : public ModelDialogTest {
protected:
    // Every relationship made by Make joins these two classes; the package dialog instead gets a
    // package of its own.
    void SetUp() override {
        ModelDialogTest::SetUp();
        a = AddClass("A", 100);
        b = AddClass("B", 300);
    }

    // Fills what every dialog shares: the OK button and both combos count as inputs, there are no
    // texts yet, and both list numbers start at zero until Make sets them.
    template <class Dialog, class Element> Subject Open(Dialog* d, Element* element) {
        Subject s{d,
                  [d, element] { return d->Edit(element); },
                  {d->okButton},
                  {},
                  d->stereotypeCombo,
                  0,
                  d->constraintCombo,
                  0};
        s.inputs.push_back(d->stereotypeCombo);
        s.inputs.push_back(d->constraintCombo);
        return s;
    }

    // Builds the named dialog and a fresh element of its kind in the document, so each call adds
    // one more element. Any name that matches none of the four relationship dialogs falls through
    // to the package dialog. resizeable is passed on to the fixture's Make.
    Subject Make(const std::string& kind, bool resizeable = false) {
        if (kind == "umlGenDlg") {
            auto* d = ModelDialogTest::Make<umlGenDlg>(resizeable);
            Subject s = Open(d, Doc().AddGen(Centre(a), Centre(b)));
            s.stereotypeKind = 8;
            s.constraintKind = 7;
            return s;
        }
        if (kind == "umlDepDlg") {
            auto* d = ModelDialogTest::Make<umlDepDlg>(resizeable);
            Subject s = Open(d, Doc().AddDep(Centre(a), Centre(b)));
            // The definition is locked by being disabled, while the description stays enabled and
            // only becomes read-only.
            s.inputs.push_back(d->definitionText);
            s.texts = {d->descriptionText};
            s.stereotypeKind = 6;
            s.constraintKind = 5;
            return s;
        }
        if (kind == "umlAssDlg") {
            auto* d = ModelDialogTest::Make<umlAssDlg>(resizeable);
            Subject s = Open(d, Doc().AddAss(Centre(a), Centre(b)));
            s.inputs.insert(s.inputs.end(),
                            {d->roleARoleCombo, d->roleAMultCombo, d->roleANavigableCheck,
                             d->roleADerivedCheck, d->roleBRoleCombo, d->roleBMultCombo,
                             d->roleBNavigableCheck, d->roleBDerivedCheck});
            s.texts = {d->descriptionText};
            s.stereotypeKind = 4;
            s.constraintKind = 3;
            return s;
        }
        if (kind == "umlAggDlg") {
            auto* d = ModelDialogTest::Make<umlAggDlg>(resizeable);
            Subject s = Open(d, Doc().AddAgg(Centre(a), Centre(b)));
            s.inputs.insert(s.inputs.end(),
                            {d->compositionCheck, d->containerRoleCombo, d->containerMultCombo,
                             d->containeeRoleCombo, d->containeeMultCombo});
            s.texts = {d->descriptionText};
            s.stereotypeKind = 4;
            s.constraintKind = 3;
            return s;
        }
        auto* d = ModelDialogTest::Make<umlPackageDlg>(resizeable);
        Subject s = Open(d, Doc().AddPackage(wxPoint(300, 300)));
        // The package dialog's name and description are locked as read-only texts, and it has no
        // inputs beyond the shared ones.
        s.texts = {d->nameText, d->descriptionText};
        s.stereotypeKind = 2;
        s.constraintKind = 1;
        return s;
    }

    // Runs the subject's edit with act playing the user.
    bool Run(const Subject& s, const std::function<int()>& act) {
        // The script answers the single modal run that s.edit starts, and act's return value
        // closes the dialog.
        ModalScript script;
        script.Then([&](wxDialog* shown) {
            EXPECT_EQ(shown, s.dialog);
            return act();
        });
        return s.edit();
    }

    umlClass* a = nullptr;
    umlClass* b = nullptr;
};

// The user changes every input there is.
void Scribble(const Subject& s) {
    // Check boxes are toggled and every other text entry, combos included, gets new text, so
    // Cancel has a change in every input to discard.
    for (wxWindow* input : s.inputs) {
        if (auto* check = dynamic_cast<wxCheckBox*>(input))
            check->SetValue(!check->GetValue());
        else if (auto* entry = dynamic_cast<wxTextEntry*>(input))
            entry->SetValue("scribbled");
    }
    for (wxTextCtrl* text : s.texts)
        text->SetValue("scribbled");
}

TEST_F(umlModelDlgs, CancelLeavesTheElementAsItWasAndEveryRunOpensBesideTheMainWindow) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const Subject s = Make(kind);
        // Describe turns the whole document into text, so comparing it before and after shows that
        // Cancel wrote nothing.
        const std::string before = Describe(Doc());
        // Moved away first, so the check inside the run shows that the dialog is placed again on
        // every run.
        s.dialog->Move(500, 500);
        EXPECT_FALSE(Run(s, [&] {
            EXPECT_EQ(s.dialog->GetPosition(), wxPoint(130, 110));
            Scribble(s);
            return wxID_CANCEL;
        }));
        EXPECT_EQ(Describe(Doc()), before);

        // OK without a change still counts as an edit.
        frame->Move(200, 40);
        EXPECT_TRUE(Run(s, [&] {
            // With the main window at (200, 40), the dialog opens at (200 + 30, 40 + 30).
            EXPECT_EQ(s.dialog->GetPosition(), wxPoint(230, 70));
            return wxID_OK;
        }));
        // Puts the main window back at (100, 80), so the next kind's first run finds the dialog at
        // (130, 110) again.
        frame->Move(100, 80);
    }
}

TEST_F(umlModelDlgs, AReadOnlyDocumentLocksEveryInputUntilAWritableOneIsEdited) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const Subject s = Make(kind);
        source.SetReadOnly(true);
        const std::string before = Describe(Doc());
        // With the document read-only, even a run that ends in Cancel must leave every input
        // disabled and the document unchanged.
        EXPECT_FALSE(Run(s, [&] {
            for (wxWindow* input : s.inputs)
                EXPECT_FALSE(input->IsEnabled()) << input->GetClassInfo()->GetClassName();
            for (wxTextCtrl* text : s.texts) {
                EXPECT_TRUE(text->IsEnabled());
                EXPECT_FALSE(text->IsEditable());
            }
            // Cancel stays enabled, so a locked dialog can still be closed.
            EXPECT_TRUE(s.dialog->FindWindow(wxID_CANCEL)->IsEnabled());
            return wxID_CANCEL;
        }));
        EXPECT_EQ(Describe(Doc()), before);

        source.SetReadOnly(false);
        EXPECT_TRUE(Run(s, [&] {
            for (wxWindow* input : s.inputs)
                EXPECT_TRUE(input->IsEnabled()) << input->GetClassInfo()->GetClassName();
            for (wxTextCtrl* text : s.texts)
                EXPECT_TRUE(Writable(text));
            return wxID_OK;
        }));

        // Without a document shown, nothing is locked.
        source.shown = false;
        source.SetReadOnly(true);
        Run(s, [&] {
            EXPECT_TRUE(s.dialog->FindWindow(wxID_OK)->IsEnabled());
            return wxID_CANCEL;
        });
        // Restores both flags so that the next kind starts with a shown, writable document.
        source.shown = true;
        source.SetReadOnly(false);
    }
}

TEST_F(umlModelDlgs, EachRemembersItsSizeUnderItsOwnName) {
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        wxDialog* dialog = Make(kind, true).dialog;
        // The resize border comes from the resizeable argument given to Make.
        EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
        dialog->SetSize(wxSize(480, 330));
        // The stored size must be in the configuration once the fixture's dialogs are cleared,
        // which the reads right after rely on.
        dialogs.clear();
        long width = 0, height = 0;
        // Keys are "/Dialogs/" followed by the class name and Width or Height, for example
        // "/Dialogs/umlGenDlgWidth".
        config.Config()->Read(wxString("/Dialogs/") + kind + "Width", &width);
        config.Config()->Read(wxString("/Dialogs/") + kind + "Height", &height);
        EXPECT_EQ(width, 480);
        EXPECT_EQ(height, 330);

        // A new dialog of the same kind, this time not resizable, takes the stored size back.
        EXPECT_EQ(Make(kind).dialog->GetSize(), wxSize(480, 330));
        dialogs.clear();
    }
}

// Every edit of the values editor (add, move up, move down, delete) reaches the choices of the
// next dialog that offers that list.
TEST_F(umlModelDlgs, ValuesEditedInTheEditorAreTheNextDialogsChoices) {
    for (const char* kind : kinds) {
        const Subject s = Make(kind);
        const std::pair<int, wxComboBox*> lists[] = {{s.stereotypeKind, s.stereotypeCombo},
                                                     {s.constraintKind, s.constraintCombo}};
        for (const auto& [list, combo] : lists) {
            SCOPED_TRACE(std::string(kind) + " list " + std::to_string(list));
            // Each list starts over after Reset, and whatever ValuesOf returns then is the
            // baseline the edit must differ from.
            Reset();
            const Strings defaults = ValuesOf(list);
            // Two inserts, then the last entry is moved up, the first is moved down and the entry
            // now last is deleted, so every kind of edit is used once.
            EditValues(list, [](umlValuesDlg* editor) {
                InsertValue(editor, "first");
                InsertValue(editor, "second");
                const int last = static_cast<int>(editor->valueList->GetCount()) - 1;
                editor->valueList->SetSelection(last);
                Click(editor->upButton);
                editor->valueList->SetSelection(0);
                Click(editor->downButton);
                editor->valueList->SetSelection(last);
                Click(editor->deleteButton);
            });
            const Strings values = ValuesOf(list);
            EXPECT_NE(values, defaults);
            Run(s, [&] {
                // The combo must offer exactly the edited values, in their edited order.
                EXPECT_EQ(Choices(combo), values);
                return wxID_CANCEL;
            });
        }
    }
}

// The four relationship dialogs name the elements at the link's ends as they are typed, an
// '&' included, and show nothing for an end that is missing or is no class or package.
TEST_F(umlModelDlgs, NameTheEndsAsTypedAndAMissingEndAsNothing) {
    // A leading and an inner ampersand check that names are shown as plain text and not read as
    // mnemonics.
    a->name = "R&D";
    b->name = "&Sales";
    auto* gen = ModelDialogTest::Make<umlGenDlg>();
    auto* dep = ModelDialogTest::Make<umlDepDlg>();
    auto* ass = ModelDialogTest::Make<umlAssDlg>();
    auto* agg = ModelDialogTest::Make<umlAggDlg>();
    // Each dialog's labels of the start's and the end's name, and how to edit a link.
    const struct {
        const char* kind;
        wxStaticText* startLabel;
        wxStaticText* endLabel;
        std::function<bool(myLoLink*)> edit;
    } rows[] = {
        {"umlGenDlg", gen->subclassNameLabel, gen->superclassNameLabel,
         [&](myLoLink* l) { return gen->Edit(static_cast<umlGen*>(l)); }},
        {"umlDepDlg", dep->fromNameLabel, dep->toNameLabel,
         [&](myLoLink* l) { return dep->Edit(static_cast<umlDep*>(l)); }},
        {"umlAssDlg", ass->roleAClassLabel, ass->roleBClassLabel,
         [&](myLoLink* l) { return ass->Edit(static_cast<umlAss*>(l)); }},
        {"umlAggDlg", agg->containerClassLabel, agg->containeeClassLabel,
         [&](myLoLink* l) { return agg->Edit(static_cast<umlAgg*>(l)); }},
    };
    // These links are never added to the document, so they have no start or end element.
    umlGen looseGen;
    umlDep looseDep;
    umlAss looseAss;
    umlAgg looseAgg;
    // Paired with rows by index: each dialog edits a linked link of its kind first and then a
    // loose one.
    const std::pair<myLoLink*, myLoLink*> links[] = {
        {Doc().AddGen(Centre(a), Centre(b)), &looseGen},
        {Doc().AddDep(Centre(a), Centre(b)), &looseDep},
        {Doc().AddAss(Centre(a), Centre(b)), &looseAss},
        {Doc().AddAgg(Centre(a), Centre(b)), &looseAgg}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].kind);
        const auto& row = rows[i];
        auto [linked, loose] = links[i];
        ASSERT_NE(linked, nullptr);
        ASSERT_EQ(loose->GetStart(), nullptr);
        // The two scripted answers are used in order, the first for the linked edit and the second
        // for the loose one.
        ModalScript script;
        script.Then([&](wxDialog*) {
            EXPECT_EQ(row.startLabel->GetLabelText(), "R&D");
            EXPECT_EQ(row.startLabel->GetLabel(), "R&&D"); // no mnemonic
            EXPECT_EQ(row.endLabel->GetLabelText(), "&Sales");
            return wxID_CANCEL;
        });
        script.Then([&](wxDialog*) {
            EXPECT_EQ(row.startLabel->GetLabelText(), "");
            EXPECT_EQ(row.endLabel->GetLabelText(), "");
            return wxID_CANCEL;
        });
        row.edit(linked);
        row.edit(loose);
    }
}

TEST(umlEndName, IsTheNameOfAClassOrPackageAndEmptyForAnyOtherEnd) {
    umlClass named;
    named.name = "Gr\xc3\xbc\xc3\x9f & Co";
    EXPECT_EQ(umlEndName(&named), wxString::FromUTF8("Gr\xc3\xbc\xc3\x9f & Co"));
    // A test node is neither a class nor a package, so its name is not used.
    testNode otherKind;
    EXPECT_EQ(umlEndName(&otherKind), "");
    EXPECT_EQ(umlEndName(nullptr), "");
}

} // namespace
