/*
 * Tests the note dialog. A fixture builds one dialog beside a temporary config and a fake window
 * host. Each case calls Edit while a ModalScript answers the modal dialog in place of the user:
 * each callback given to Then handles one shown dialog in order and returns the button id that
 * closes it. The table cases load a stored description, may type new text, and check that OK saves
 * exactly what the control holds. The other cases check Cancel, the read-only lock and the
 * control's flags.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "classdiagram/umlNote.h"
#include "dialogTestSupport.h"
#include "dialogs/umlNoteDlg.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

namespace {

class umlNoteDlgTest : public ::testing::Test {
protected:
    // Every test gets its own dialog, created with no parent and both flags false, and deleted by
    // the destructor.
    umlNoteDlgTest() : dialog(new umlNoteDlg(nullptr, false, false)) {}
    ~umlNoteDlgTest() override { delete dialog; }

    // Declared before dialog, so config and source are built before the dialog is. Because the
    // destructor body deletes the dialog, it is gone before they are destroyed.
    TempConfig config;
    // Its read-only state decides whether the next Edit locks the text and OK, as the read-only
    // test shows.
    FakeWindowHost source;
    umlNoteDlg* dialog;
    umlNote note;
};

struct NoteCase {
    const char* label;
    // The description put on the note before Edit; saved is the description expected after OK.
    std::string stored;
    const char* typed; // null: OK without typing
    std::string saved;
};

// Untyped cases prove the loaded text is written back byte for byte. Typed cases prove the
// control's value is saved with tabs, newlines and trailing blanks kept.
const NoteCase noteCases[] = {
    {"Empty", "", nullptr, ""},
    {"WhiteSpaceKept", "a  \n\t", nullptr, "a  \n\t"},
    {"NonAscii",
     "Gr\xc3\xbc\xc3\x9f"
     "e\nzwei",
     nullptr,
     "Gr\xc3\xbc\xc3\x9f"
     "e\nzwei"},
    {"Typed", "old", "new line\n\tindented  \n", "new line\n\tindented  \n"},
    {"TypedNonAscii", "", "\xce\xb1\xce\xb2 &x", "\xce\xb1\xce\xb2 &x"},
};

// Lets gtest name a failing case by its label instead of dumping the struct.
void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.label;
}

class umlNoteDlgCycle : public umlNoteDlgTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(umlNoteDlgCycle, LoadsEditsAndSavesTheTextAsTyped) {
    const NoteCase& c = GetParam();
    note.description = c.stored;
    ModalScript script;
    // Runs while Edit's modal loop is up: it checks the loaded text, types if the case has text,
    // and closes as if OK were pressed.
    script.Then([&](wxDialog*) {
        EXPECT_EQ(dialog->text->GetValue().utf8_string(), c.stored);
        EXPECT_TRUE(dialog->okButton->IsEnabled());
        EXPECT_TRUE(dialog->text->IsEditable());
        if (c.typed)
            dialog->text->SetValue(wxString::FromUTF8(c.typed));
        return wxID_OK;
    });
    EXPECT_TRUE(dialog->Edit(&note));
    EXPECT_EQ(note.description, c.saved);
}

// Uses the label as the parameter name, e.g.
// Cases/umlNoteDlgCycle.LoadsEditsAndSavesTheTextAsTyped/Typed.
INSTANTIATE_TEST_SUITE_P(Cases, umlNoteDlgCycle, ::testing::ValuesIn(noteCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(umlNoteDlgTest, CancelLeavesTheNoteAlone) {
    note.description = "keep\n";
    ModalScript script;
    script.Then([&](wxDialog*) {
        dialog->text->SetValue("changed");
        return wxID_CANCEL;
    });
    // Edit answers false on Cancel, and the typed "changed" is not written to the note.
    EXPECT_FALSE(dialog->Edit(&note));
    EXPECT_EQ(note.description, "keep\n");
}

TEST_F(umlNoteDlgTest, ReadOnlyDocumentLocksTextAndOkThenTheNextEditUnlocks) {
    note.description = "shown";
    source.SetReadOnly(true);
    ModalScript script;
    script.Then([&](wxDialog*) {
        EXPECT_EQ(dialog->text->GetValue(), "shown");
        EXPECT_FALSE(dialog->text->IsEditable());
        EXPECT_FALSE(dialog->okButton->IsEnabled());
        EXPECT_TRUE(dialog->cancelButton->IsEnabled());
        return wxID_CANCEL;
    });
    // The second callback answers the second Edit, run after SetReadOnly(false). The lock is
    // therefore worked out on each Edit, not kept from the one before.
    script.Then([&](wxDialog*) {
        EXPECT_TRUE(dialog->text->IsEditable());
        EXPECT_TRUE(dialog->okButton->IsEnabled());
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dialog->Edit(&note));
    source.SetReadOnly(false);
    EXPECT_FALSE(dialog->Edit(&note));
    EXPECT_EQ(note.description, "shown");
}

// Both flags let the multi-line control take Tab and Enter itself, so they neither move focus nor
// press the default OK button.
TEST_F(umlNoteDlgTest, LayoutKeepsTabAndEnterInTheText) {
    EXPECT_EQ(dialog->GetTitle(), "Note");
    EXPECT_TRUE(dialog->text->IsMultiLine());
    EXPECT_TRUE(dialog->text->HasFlag(wxTE_PROCESS_TAB));
    EXPECT_TRUE(dialog->text->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_EQ(dialog->okButton->GetId(), wxID_OK);
    EXPECT_EQ(dialog->cancelButton->GetId(), wxID_CANCEL);
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->okButton);
}

} // namespace
