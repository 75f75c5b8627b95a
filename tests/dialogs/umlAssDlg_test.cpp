/*
 * Checks the association dialog. A fresh association opens on its first page with blank inputs,
 * and OK leaves the whole document as it was. A self-association keeps the fields of end A and end
 * B apart and saves them trimmed. Shown packs every input into one string so one comparison covers
 * the dialog.
 */
#include "dialogs/umlAssDlg.h"
#include "modelDialogTestSupport.h"

namespace {

class umlAssDlgTest : public ModelDialogTest {
protected:
    // Every input of the dialog as the user sees it, one line.
    static std::string Shown(const umlAssDlg* d) {
        // The checks print as 0 or 1 with no separator, so " | ||A | |10|B | |00" reads: blank
        // stereotype and constraint, empty description, end A navigable but not derived, end B
        // neither.
        return Text(d->stereotypeCombo) + "|" + Text(d->constraintCombo) + "|" +
               Text(d->descriptionText) + "|A " + Text(d->roleARoleCombo) + "|" +
               Text(d->roleAMultCombo) + "|" + std::to_string(d->roleANavigableCheck->GetValue()) +
               std::to_string(d->roleADerivedCheck->GetValue()) + "|B " + Text(d->roleBRoleCombo) +
               "|" + Text(d->roleBMultCombo) + "|" +
               std::to_string(d->roleBNavigableCheck->GetValue()) +
               std::to_string(d->roleBDerivedCheck->GetValue());
    }
};

TEST_F(umlAssDlgTest, ANewAssociationShowsBlanksAndComesBackUnchanged) {
    umlClass* x = AddClass("Customer", 100);
    umlClass* y = AddClass("Order", 300);
    umlAss* ass = Doc().AddAss(Centre(x), Centre(y));
    ASSERT_NE(ass, nullptr);
    // Describe covers the whole document, so the comparison after OK shows that nothing else
    // changed either.
    const std::string before = Describe(Doc());
    umlAssDlg* dialog = Make<umlAssDlg>();
    // Page 2 is chosen before loading so the selection check shows that loading returns to page 0.
    dialog->notebook->SetSelection(2);
    EXPECT_TRUE(Run(dialog, ass, [&] {
        EXPECT_EQ(dialog->GetTitle(), "Association Definition");
        ExpectGivenSizeOrAsNeeded(dialog, wxSize(350, 260));
        EXPECT_EQ(dialog->notebook->GetSelection(), 0);
        EXPECT_EQ(dialog->notebook->GetPageText(1), "Role A");
        EXPECT_EQ(dialog->roleAClassLabel->GetLabelText(), "Customer");
        EXPECT_EQ(dialog->roleBClassLabel->GetLabelText(), "Order");
        EXPECT_EQ(dialog->roleAClassLabel->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(Shown(dialog), " | ||A | |10|B | |00");
        EXPECT_EQ(Choices(dialog->stereotypeCombo), Strings{"history"});
        EXPECT_EQ(Choices(dialog->constraintCombo), Strings{"derived"});
        EXPECT_EQ(Choices(dialog->roleAMultCombo), (Strings{"1", "*", "0..1", "0..*", "1..*"}));
        EXPECT_EQ(Choices(dialog->roleBRoleCombo), Strings{});
        return wxID_OK;
    }));
    EXPECT_EQ(Describe(Doc()), before);
}

TEST_F(umlAssDlgTest, EachEndKeepsItsOwnFields) {
    umlClass* x = AddClass("X", 100);
    // Both ends sit on one class, so both labels read X and only the fields tell the ends apart.
    umlAss* ass = Doc().AddAss(Centre(x), Centre(x));
    ASSERT_NE(ass, nullptr);
    ass->roleA = "parent";
    ass->multA = "1";
    ass->roleB = "children";
    ass->multB = "2..5";
    ass->navigableA = false;
    ass->navigableB = true;
    ass->derivedA = true;
    ass->stereotype = "history";
    ass->constraint = "ordered";
    ass->description = "tree  ";
    umlAssDlg* dialog = Make<umlAssDlg>();
    EXPECT_TRUE(Run(dialog, ass, [&] {
        EXPECT_EQ(dialog->roleAClassLabel->GetLabelText(), "X");
        EXPECT_EQ(dialog->roleBClassLabel->GetLabelText(), "X");
        EXPECT_EQ(Shown(dialog), "history|ordered|tree  |A parent|1|01|B children|2..5|10");
        dialog->roleARoleCombo->SetValue("  owner  ");
        // A multiplicity of one blank is stored empty, the tab after 0..* goes, the role keeps its
        // leading blanks, and the description keeps its trailing blanks and newline.
        dialog->roleAMultCombo->SetValue(" ");
        dialog->roleBMultCombo->SetValue("0..*\t");
        dialog->roleANavigableCheck->SetValue(true);
        dialog->roleBDerivedCheck->SetValue(true);
        dialog->roleADerivedCheck->SetValue(false);
        dialog->stereotypeCombo->SetValue("history  ");
        dialog->descriptionText->SetValue("tree  \n");
        return wxID_OK;
    }));
    EXPECT_EQ(ass->roleA, "  owner");
    EXPECT_EQ(ass->multA, "");
    EXPECT_EQ(ass->roleB, "children");
    EXPECT_EQ(ass->multB, "0..*");
    EXPECT_TRUE(ass->navigableA);
    EXPECT_TRUE(ass->navigableB);
    EXPECT_FALSE(ass->derivedA);
    EXPECT_TRUE(ass->derivedB);
    EXPECT_EQ(ass->stereotype, "history");
    EXPECT_EQ(ass->constraint, "ordered");
    EXPECT_EQ(ass->description, "tree  \n");
}

} // namespace
