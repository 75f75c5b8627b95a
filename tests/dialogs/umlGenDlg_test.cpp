/*
 * Tests the generalization dialog by linking a subclass to a superclass, running the dialog on the
 * link with a scripted user, and comparing its widgets during the run and the link's fields
 * afterwards. The first test covers title, place, label fonts and the two offered lists, checks
 * that a description set outside the dialog survives OK, and then reuses the same dialog for a
 * link between packages. The second test walks a table of stored and typed values through one link
 * and one dialog.
 */
#include "dialogs/umlGenDlg.h"
#include "modelDialogTestSupport.h"

namespace {

class umlGenDlgTest : public ModelDialogTest {};

TEST_F(umlGenDlgTest, NamesSuperclassAndSubclassAndOffersTheGeneralizationLists) {
    umlClass* sub = AddClass("Car", 100);
    umlClass* super = AddClass("Vehicle & Co", 300);
    umlGen* gen = Doc().AddGen(Centre(sub), Centre(super));
    ASSERT_NE(gen, nullptr);
    gen->description = "kept";
    umlGenDlg* dialog = Make<umlGenDlg>();
    EXPECT_TRUE(Run(dialog, gen, [&] {
        EXPECT_EQ(dialog->GetTitle(), "Generalization Definition");
        // The place follows the main window, 30 to the right and 30 down, as the shared dialog
        // tests check by moving that window.
        EXPECT_EQ(dialog->GetPosition(), wxPoint(130, 110));
        ExpectGivenSizeOrAsNeeded(dialog, wxSize(320, 200));
        EXPECT_EQ(dialog->superclassNameLabel->GetLabelText(), "Vehicle & Co");
        EXPECT_EQ(dialog->subclassNameLabel->GetLabelText(), "Car");
        EXPECT_EQ(dialog->superclassNameLabel->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(dialog->subclassNameLabel->GetFont().GetPointSize(), 10);
        EXPECT_EQ(Choices(dialog->stereotypeCombo), (Strings{"extends", "implements"}));
        EXPECT_EQ(Choices(dialog->constraintCombo), (Strings{"public", "private", "protected"}));
        EXPECT_EQ(Text(dialog->stereotypeCombo), " ");
        EXPECT_EQ(Text(dialog->constraintCombo), " ");
        return wxID_OK;
    }));
    EXPECT_EQ(gen->stereotype, "");
    EXPECT_EQ(gen->constraint, "");
    EXPECT_EQ(gen->description, "kept");

    // Between packages the same way; names are read anew on every run.
    umlPackage* p = AddPackage("Lower", 100);
    umlPackage* q = AddPackage("Upper", 300);
    umlGen* packages = Doc().AddGen(Centre(p), Centre(q));
    ASSERT_NE(packages, nullptr);
    // The package is renamed only after the link exists, so the superclass label can only show the
    // new name if the name is read when the dialog runs.
    q->name = "Renamed";
    Run(dialog, packages, [&] {
        EXPECT_EQ(dialog->superclassNameLabel->GetLabelText(), "Renamed");
        EXPECT_EQ(dialog->subclassNameLabel->GetLabelText(), "Lower");
        return wxID_CANCEL;
    });
}

TEST_F(umlGenDlgTest, StoresStereotypeAndConstraintWithoutTrailingBlanks) {
    // Each case sets both fields to stored, types the same text into both combos unless typed is
    // null, and expects saved in both. Only trailing whitespace, a newline included, is removed,
    // and a value found in no offered list is kept as typed.
    const struct {
        std::string stored;
        const char* typed; // null: left as shown
        std::string saved;
    } cases[] = {
        {"", nullptr, ""},
        {"extends", nullptr, "extends"},
        {"", "extends  \t", "extends"},
        {"", "  leading", "  leading"},
        {"old", "not in any list", "not in any list"},
        {"old", "Größe\n", "Größe"},
    };
    umlGen* gen = Doc().AddGen(Centre(AddClass("A", 100)), Centre(AddClass("B", 300)));
    umlGenDlg* dialog = Make<umlGenDlg>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + " / " + (c.typed ? c.typed : "-"));
        gen->stereotype = c.stored;
        gen->constraint = c.stored;
        EXPECT_TRUE(Run(dialog, gen, [&] {
            // An empty stored value still appears as a single blank in the combo.
            EXPECT_EQ(Text(dialog->stereotypeCombo), c.stored.empty() ? " " : c.stored);
            if (c.typed) {
                dialog->stereotypeCombo->SetValue(wxString::FromUTF8(c.typed));
                dialog->constraintCombo->SetValue(wxString::FromUTF8(c.typed));
            }
            return wxID_OK;
        }));
        EXPECT_EQ(gen->stereotype, c.saved);
        EXPECT_EQ(gen->constraint, c.saved);
    }
}

} // namespace
