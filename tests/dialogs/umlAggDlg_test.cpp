/*
 * Checks the aggregation dialog against an aggregation from a Whole class to a Part class. Each
 * test opens the same dialog with Run, whose step inspects and types into the controls and returns
 * a button id, then compares the aggregation's fields. The cases cover the labels and choices, how
 * typed text is trimmed on OK, how the composition check locks and blanks the container's
 * multiplicity, and how a read-only document locks it.
 */
#include "dialogs/umlAggDlg.h"
#include "modelDialogTestSupport.h"

namespace {

class umlAggDlgTest : public ModelDialogTest {
protected:
    void SetUp() override {
        ModelDialogTest::SetUp();
        // Whole is end A, the container, and Part is end B, the containee, which is why multA and
        // multB show in the container and containee combos.
        agg = Doc().AddAgg(Centre(AddClass("Whole", 100)), Centre(AddClass("Part", 300)));
        ASSERT_NE(agg, nullptr);
        agg->multA = "1";
        agg->multB = "1..*";
        // One dialog serves every Run in a test, so each Run must load it afresh from the
        // aggregation.
        dialog = Make<umlAggDlg>();
    }

    umlAgg* agg = nullptr;
    umlAggDlg* dialog = nullptr;
};

TEST_F(umlAggDlgTest, ShowsContainerAndContaineeAndStoresEveryField) {
    agg->roleA = "";
    agg->stereotype = "";
    agg->description = "d";
    EXPECT_TRUE(Run(dialog, agg, [&] {
        EXPECT_EQ(dialog->GetTitle(), "Aggregation Definition");
        ExpectGivenSizeOrAsNeeded(dialog, wxSize(350, 280));
        EXPECT_EQ(dialog->notebook->GetPageText(1), "Container");
        EXPECT_EQ(dialog->containerClassLabel->GetLabelText(), "Whole");
        EXPECT_EQ(dialog->containeeClassLabel->GetLabelText(), "Part");
        EXPECT_EQ(dialog->containeeClassLabel->GetFont().GetPointSize(), 10);
        // The association lists serve aggregations too.
        EXPECT_EQ(Choices(dialog->stereotypeCombo), Strings{"history"});
        EXPECT_EQ(Choices(dialog->constraintCombo), Strings{"derived"});
        EXPECT_FALSE(dialog->compositionCheck->GetValue());
        EXPECT_TRUE(dialog->containerMultCombo->IsEnabled());
        // Roles and multiplicities show as stored, empty ones without a blank.
        EXPECT_EQ(Text(dialog->containerRoleCombo), "");
        EXPECT_EQ(Text(dialog->containerMultCombo), "1");
        EXPECT_EQ(Text(dialog->containeeMultCombo), "1..*");
        // An empty stereotype shows as one blank, unlike the empty role, and OK stores the blank
        // back as an empty string.
        EXPECT_EQ(Text(dialog->stereotypeCombo), " ");
        dialog->containerRoleCombo->SetValue("  whole  ");
        dialog->containeeRoleCombo->SetValue("parts ");
        dialog->containeeMultCombo->SetValue("2..5");
        dialog->constraintCombo->SetValue("derived\n");
        dialog->descriptionText->SetValue("d  ");
        return wxID_OK;
    }));
    // Only trailing whitespace goes: the role keeps its two leading blanks, the newline after
    // derived goes, and the description is stored exactly as typed.
    EXPECT_EQ(agg->roleA, "  whole");
    EXPECT_EQ(agg->roleB, "parts");
    EXPECT_EQ(agg->multA, "1");
    EXPECT_EQ(agg->multB, "2..5");
    EXPECT_EQ(agg->stereotype, "");
    EXPECT_EQ(agg->constraint, "derived");
    EXPECT_EQ(agg->description, "d  ");
    EXPECT_FALSE(agg->composition);
}

TEST_F(umlAggDlgTest, ACompositionsContainerHasNoMultiplicity) {
    // Opening a composition locks the container's multiplicity; OK stores it empty.
    agg->composition = true;
    EXPECT_TRUE(Run(dialog, agg, [&] {
        EXPECT_TRUE(dialog->compositionCheck->GetValue());
        // The stored multA of 1 is hidden behind a blank while the combo is locked.
        EXPECT_EQ(Text(dialog->containerMultCombo), " ");
        EXPECT_FALSE(dialog->containerMultCombo->IsEnabled());
        EXPECT_TRUE(dialog->containeeMultCombo->IsEnabled());
        return wxID_OK;
    }));
    EXPECT_TRUE(agg->composition);
    EXPECT_EQ(agg->multA, "");
    EXPECT_EQ(agg->multB, "1..*");

    // Turned off, the multiplicity is usable again and still blank; turned on, locked again.
    agg->multA = "0..1";
    EXPECT_TRUE(Run(dialog, agg, [&] {
        Tick(dialog->compositionCheck, false);
        EXPECT_TRUE(dialog->containerMultCombo->IsEnabled());
        EXPECT_EQ(Text(dialog->containerMultCombo), " ");
        dialog->containerMultCombo->SetValue("*");
        Tick(dialog->compositionCheck, true);
        EXPECT_FALSE(dialog->containerMultCombo->IsEnabled());
        EXPECT_EQ(Text(dialog->containerMultCombo), " ");
        Tick(dialog->compositionCheck, false);
        dialog->containerMultCombo->SetValue("0..* ");
        return wxID_OK;
    }));
    EXPECT_FALSE(agg->composition);
    EXPECT_EQ(agg->multA, "0..*");

    // A plain aggregation turned into a composition loses the container's multiplicity.
    EXPECT_TRUE(Run(dialog, agg, [&] {
        EXPECT_EQ(Text(dialog->containerMultCombo), "0..*");
        Tick(dialog->compositionCheck, true);
        return wxID_OK;
    }));
    EXPECT_TRUE(agg->composition);
    EXPECT_EQ(agg->multA, "");
}

TEST_F(umlAggDlgTest, AReadOnlyCompositionStaysLockedAndAWritableAggregationIsFreed) {
    agg->composition = true;
    source.SetReadOnly(true);
    // Run reports false for Cancel; read-only also disables the composition check, so the lock
    // cannot be lifted from the dialog.
    EXPECT_FALSE(Run(dialog, agg, [&] {
        EXPECT_FALSE(dialog->containerMultCombo->IsEnabled());
        EXPECT_FALSE(dialog->compositionCheck->IsEnabled());
        return wxID_CANCEL;
    }));
    source.SetReadOnly(false);
    agg->composition = false;
    Run(dialog, agg, [&] {
        EXPECT_TRUE(dialog->containerMultCombo->IsEnabled());
        EXPECT_TRUE(dialog->compositionCheck->IsEnabled());
        return wxID_CANCEL;
    });
    // A composition in a writable document: only the container's multiplicity stays locked.
    agg->composition = true;
    Run(dialog, agg, [&] {
        EXPECT_FALSE(dialog->containerMultCombo->IsEnabled());
        EXPECT_TRUE(dialog->containeeMultCombo->IsEnabled());
        return wxID_CANCEL;
    });
}

} // namespace
