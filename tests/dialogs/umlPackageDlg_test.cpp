/*
 * Tests the package dialog through the ModelDialogTest helpers. Doc() adds a package to a document
 * and Make creates the dialog. Run opens the dialog on the package, runs the callback while it is
 * shown, and answers whether it closed with OK. One test checks how a new package opens; the other
 * types names and checks which are stored.
 */
#include "dialogs/umlPackageDlg.h"
#include "modelDialogTestSupport.h"

namespace {

class umlPackageDlgTest : public ModelDialogTest {};

TEST_F(umlPackageDlgTest, OpensWithTheWholeNameSelectedAndTheClassLists) {
    umlPackage* package = Doc().AddPackage(wxPoint(100, 100));
    umlPackageDlg* dialog = Make<umlPackageDlg>();
    EXPECT_TRUE(Run(dialog, package, [&] {
        EXPECT_EQ(dialog->GetTitle(), "Package Definition");
        ExpectGivenSizeOrAsNeeded(dialog, wxSize(320, 280));
        EXPECT_EQ(Text(dialog->nameText), "NewPackage");
        long from = 0, to = 0;
        dialog->nameText->GetSelection(&from, &to);
        EXPECT_EQ(from, 0);
        // 10 is the length of "NewPackage", so the whole name is selected and typing replaces it.
        EXPECT_EQ(to, 10);
        EXPECT_EQ(Choices(dialog->stereotypeCombo), (Strings{"interface", "virtual"}));
        EXPECT_EQ(Choices(dialog->constraintCombo), (Strings{"singleton", "persistent", "frozen"}));
        // The combos show a single space for an empty value. After OK the package stores "",
        // matching the trailing trim seen in the next test.
        EXPECT_EQ(Text(dialog->stereotypeCombo), " ");
        EXPECT_EQ(Text(dialog->constraintCombo), " ");
        return wxID_OK;
    }));
    EXPECT_EQ(package->name, "NewPackage");
    EXPECT_EQ(package->stereotype, "");
    EXPECT_EQ(package->constraint, "");
}

// Trailing blanks are trimmed but leading ones are kept. An empty or all-blank name keeps the
// previous "NewPackage", while the description is stored untrimmed.
TEST_F(umlPackageDlgTest, ANameLeftEmptyKeepsTheOldOneWhileTheRestIsStored) {
    const struct {
        const char* typedName;
        std::string savedName;
    } cases[] = {
        {"Model  ", "Model"},    {"  Inner", "  Inner"},         {"", "NewPackage"},
        {"   \t", "NewPackage"}, {"Paket Größe", "Paket Größe"},
    };
    // One dialog is reused across all cases, each run on a fresh package, so nothing from an
    // earlier Run may leak into the next.
    umlPackageDlg* dialog = Make<umlPackageDlg>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedName);
        umlPackage* package = Doc().AddPackage(wxPoint(100, 100));
        EXPECT_TRUE(Run(dialog, package, [&] {
            dialog->nameText->SetValue(wxString::FromUTF8(c.typedName));
            dialog->stereotypeCombo->SetValue("framework ");
            dialog->constraintCombo->SetValue("frozen");
            dialog->descriptionText->SetValue("all  \n");
            return wxID_OK;
        }));
        EXPECT_EQ(package->name, c.savedName);
        EXPECT_EQ(package->stereotype, "framework");
        EXPECT_EQ(package->constraint, "frozen");
        EXPECT_EQ(package->description, "all  \n");
    }
}

} // namespace
