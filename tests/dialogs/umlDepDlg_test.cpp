/*
 * Tests the dependency dialog by adding a dependency to the document, running the dialog on it
 * with a scripted user, and then checking both what the widgets showed and what was written back
 * into the link. The first test covers the labels of both ends, their font, the offered lists and
 * the blank shown for an unset value, and it reuses one dialog for a dependency from a class to
 * itself. The second test covers how each typed field is trimmed when it is stored.
 */
#include "dialogs/umlDepDlg.h"
#include "modelDialogTestSupport.h"

namespace {

class umlDepDlgTest : public ModelDialogTest {};

TEST_F(umlDepDlgTest, NamesBothEndsAndOffersTheDependencyLists) {
    umlClass* from = AddClass("Client", 100);
    umlPackage* to = AddPackage("Services", 300);
    umlDep* dep = Doc().AddDep(Centre(from), Centre(to));
    ASSERT_NE(dep, nullptr);
    umlDepDlg* dialog = Make<umlDepDlg>();
    EXPECT_TRUE(Run(dialog, dep, [&] {
        EXPECT_EQ(dialog->GetTitle(), "Dependency Definition");
        ExpectGivenSizeOrAsNeeded(dialog, wxSize(350, 280));
        EXPECT_EQ(dialog->fromNameLabel->GetLabelText(), "Client");
        EXPECT_EQ(dialog->toNameLabel->GetLabelText(), "Services");
        EXPECT_EQ(dialog->toNameLabel->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(Choices(dialog->stereotypeCombo),
                  (Strings{"call", "proxy", "refinement", "uses"}));
        EXPECT_EQ(Choices(dialog->constraintCombo), Strings{});
        EXPECT_EQ(Text(dialog->definitionText), "");
        // An empty stereotype or constraint shows as a single blank, yet OK without a change still
        // stores empty strings, as the concatenated check after the run shows.
        EXPECT_EQ(Text(dialog->stereotypeCombo), " ");
        EXPECT_EQ(Text(dialog->constraintCombo), " ");
        EXPECT_EQ(Text(dialog->descriptionText), "");
        return wxID_OK;
    }));
    EXPECT_EQ(dep->label + dep->stereotype + dep->constraint + dep->description, "");

    // A dependency whose two ends are the same class is accepted, and both labels then carry that
    // one name.
    umlDep* self = Doc().AddDep(Centre(from), Centre(from));
    ASSERT_NE(self, nullptr);
    Run(dialog, self, [&] {
        EXPECT_EQ(dialog->fromNameLabel->GetLabelText(), "Client");
        EXPECT_EQ(dialog->toNameLabel->GetLabelText(), "Client");
        return wxID_CANCEL;
    });
}

TEST_F(umlDepDlgTest, StoresEveryFieldTheWayItIsKept) {
    umlDep* dep = Doc().AddDep(Centre(AddClass("A", 100)), Centre(AddClass("B", 300)));
    dep->label = "old label";
    dep->stereotype = "uses";
    dep->constraint = "frozen";
    dep->description = "old\n";
    umlDepDlg* dialog = Make<umlDepDlg>();
    EXPECT_TRUE(Run(dialog, dep, [&] {
        EXPECT_EQ(Text(dialog->definitionText), "old label");
        EXPECT_EQ(Text(dialog->stereotypeCombo), "uses");
        EXPECT_EQ(Text(dialog->constraintCombo), "frozen");
        EXPECT_EQ(Text(dialog->descriptionText), "old\n");
        dialog->definitionText->SetValue("  creates  ");
        dialog->stereotypeCombo->SetValue("call \t");
        dialog->constraintCombo->SetValue(" ");
        dialog->descriptionText->SetValue("line  \nnext\n");
        return wxID_OK;
    }));
    // The definition loses trailing blanks but keeps leading ones, the combos lose trailing
    // whitespace so a lone blank becomes empty, and the multi-line description is stored exactly
    // as typed.
    EXPECT_EQ(dep->label, "  creates");
    EXPECT_EQ(dep->stereotype, "call");
    EXPECT_EQ(dep->constraint, "");
    EXPECT_EQ(dep->description, "line  \nnext\n");
}

} // namespace
