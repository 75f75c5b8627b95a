/*
 * Tests the values editor that umlShowValuesDlg opens for a kind number. EditValues opens it for a
 * kind and runs the callback while it is shown. It returns the chosen value in select mode, or
 * null. Edits change the stored umlValues list at once and set gValuesModified. The tests
 * therefore compare the list box rows with ValuesOf(kind) and check the flag after the editor
 * closes. Table cases call Reset first, and their expectations start from the kind's usual list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelDialogTestSupport.h"

namespace {

class umlValuesDlgTest : public ModelDialogTest {};

TEST_F(umlValuesDlgTest, ShowsTheListOfItsKindBesideTheMainWindow) {
    const char* result = EditValues(2, [](umlValuesDlg* editor) {
        EXPECT_EQ(editor->titleLabel->GetLabel(), "Class Stereotypes");
        EXPECT_EQ(Rows(editor->valueList), (Strings{"interface", "virtual"}));
        EXPECT_EQ(editor->valueList->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(editor->GetPosition(), wxPoint(150, 130));
        EXPECT_EQ(editor->GetSize().y, 280);
        EXPECT_GE(editor->GetSize().x, 230);
        EXPECT_FALSE(editor->HasFlag(wxRESIZE_BORDER));
        // Only OK closes the editor: its changes are made already and cannot be cancelled.
        EXPECT_FALSE(editor->cancelButton->IsShown());
        EXPECT_TRUE(editor->okButton->IsShown());
        EXPECT_EQ(editor->addButton->GetToolTipText(), "add");
        EXPECT_EQ(editor->deleteButton->GetToolTipText(), "delete");
        // The centred title stays above the list after it changed its width.
        const wxRect title = editor->titleLabel->GetRect();
        const wxRect list = editor->valueList->GetRect();
        EXPECT_NEAR(title.x + title.width / 2, list.x + list.width / 2, 2);
        EXPECT_LT(title.GetBottom(), list.GetTop());
    });
    // Outside select mode the editor answers null even though it closed with OK.
    EXPECT_EQ(result, nullptr);

    // The longest titles are shown whole, the editor a little wider than usual.
    for (int kind : {5, 8}) {
        EditValues(kind, [](umlValuesDlg* editor) {
            const wxRect title = editor->titleLabel->GetRect();
            // The label is at least its best width and lies inside the client area, while the
            // height stays 280, so only the width grows.
            EXPECT_GE(title.width, editor->titleLabel->GetBestSize().x);
            EXPECT_TRUE(wxRect(editor->GetClientSize()).Contains(title));
            EXPECT_EQ(editor->GetSize().y, 280);
        });
    }
    // Once EditValues returns, no editor is left open, and merely viewing lists has not set the
    // modified flag.
    EXPECT_EQ(gValuesDlg, nullptr);
    EXPECT_FALSE(gValuesModified);

    EditValues(9, [](umlValuesDlg* editor) {
        EXPECT_EQ(editor->titleLabel->GetLabel(), "Generic Values");
        EXPECT_EQ(editor->valueList->GetCount(), 10u);
    });
}

TEST_F(umlValuesDlgTest, AKindWithoutAListShowsNothing) {
    ModalScript script; // fails on any dialog shown
    // Neither kind has a list, in either mode, so both calls answer null without showing anything.
    EXPECT_EQ(umlShowValuesDlg(frame, 0, false), nullptr);
    EXPECT_EQ(umlShowValuesDlg(frame, 10, true), nullptr);
    EXPECT_EQ(script.Shown(), 0);
    EXPECT_EQ(gValuesDlg, nullptr);
}

TEST_F(umlValuesDlgTest, InsertAppendsWhatTheFileCanReadBack) {
    // Exactly maxLength characters is accepted; the case with one more character is refused.
    const std::string longest(umlValues::maxLength, 'x');
    const struct {
        std::string typed;
        int answer;
        Strings expected;
        bool modified;
    } cases[] = {
        {"extends", wxID_OK, {"call", "proxy", "refinement", "uses", "extends"}, true},
        {"  spaced ", wxID_OK, {"call", "proxy", "refinement", "uses", "  spaced "}, true},
        {"Größe", wxID_OK, {"call", "proxy", "refinement", "uses", "Größe"}, true},
        {longest, wxID_OK, {"call", "proxy", "refinement", "uses", longest}, true},
        {"proxy", wxID_OK, {"call", "proxy", "refinement", "uses"}, false},
        {"", wxID_OK, {"call", "proxy", "refinement", "uses"}, false},
        {"typed", wxID_CANCEL, {"call", "proxy", "refinement", "uses"}, false},
        // Lines of the values file: a value holding a line end, or too long, would not come back.
        {"two\nlines", wxID_OK, {"call", "proxy", "refinement", "uses"}, false},
        {"cr\r", wxID_OK, {"call", "proxy", "refinement", "uses"}, false},
        {longest + "x", wxID_OK, {"call", "proxy", "refinement", "uses"}, false},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters, so the long cases keep the trace readable.
        SCOPED_TRACE(c.typed.substr(0, 20));
        Reset();
        EditValues(6, [&](umlValuesDlg* editor) {
            editor->valueList->SetSelection(0);
            InsertValue(editor, c.typed, c.answer);
            EXPECT_EQ(Rows(editor->valueList), c.expected);
            // Row 0 was selected before the insert. Any OK with typed text clears the selection,
            // even the refused "proxy"; an empty OK or a Cancel keeps row 0.
            EXPECT_EQ(editor->valueList->GetSelection(),
                      c.answer == wxID_OK && !c.typed.empty() ? wxNOT_FOUND : 0);
        });
        // The stored list already matches the rows once the editor closes; no save step sits
        // between them.
        EXPECT_EQ(ValuesOf(6), c.expected);
        EXPECT_EQ(gValuesModified, c.modified);
    }
}

TEST_F(umlValuesDlgTest, AFullListTakesNoFurtherValue) {
    umlValues* list = umlGetValues(5);
    Strings full;
    for (int i = 0; i < umlValues::maxCount; ++i) {
        full.push_back("v" + std::to_string(i));
        list->Add(full.back());
    }
    // Cleared after the direct Adds, so only the editor's effect on the flag is checked.
    gValuesModified = false;
    EditValues(5, [&](umlValuesDlg* editor) {
        InsertValue(editor, "one more");
        // Still 64 rows, the maxCount filled above: the insert is refused.
        EXPECT_EQ(editor->valueList->GetCount(), 64u);
    });
    EXPECT_EQ(ValuesOf(5), full);
    EXPECT_FALSE(gValuesModified);

    // One place freed, the next value goes in last.
    EditValues(5, [&](umlValuesDlg* editor) {
        editor->valueList->SetSelection(0);
        Click(editor->deleteButton);
        InsertValue(editor, "one more");
        EXPECT_EQ(Rows(editor->valueList).back(), "one more");
    });
    EXPECT_EQ(ValuesOf(5).size(), 64u);
    EXPECT_EQ(ValuesOf(5).front(), "v1");
}

TEST_F(umlValuesDlgTest, EditsWorkOnTheSelectedPositionAndKeepListAndScreenAlike) {
    const struct {
        const char* name;
        int selected;
        // A pointer to a member of WxgUmlValuesDlg, applied with ->* on the editor, so one loop
        // can click any of the three buttons.
        wxBitmapButton* WxgUmlValuesDlg::*button;
        Strings expected;
        int selectedAfter;
    } cases[] = {
        {"delete first", 0, &WxgUmlValuesDlg::deleteButton, {"private", "protected"}, wxNOT_FOUND},
        {"delete last", 2, &WxgUmlValuesDlg::deleteButton, {"public", "private"}, wxNOT_FOUND},
        {"delete nothing",
         wxNOT_FOUND,
         &WxgUmlValuesDlg::deleteButton,
         {"public", "private", "protected"},
         wxNOT_FOUND},
        {"up first", 0, &WxgUmlValuesDlg::upButton, {"public", "private", "protected"}, 0},
        {"up last", 2, &WxgUmlValuesDlg::upButton, {"public", "protected", "private"}, 1},
        {"up second", 1, &WxgUmlValuesDlg::upButton, {"private", "public", "protected"}, 0},
        {"up nothing",
         wxNOT_FOUND,
         &WxgUmlValuesDlg::upButton,
         {"public", "private", "protected"},
         wxNOT_FOUND},
        {"down first", 0, &WxgUmlValuesDlg::downButton, {"private", "public", "protected"}, 1},
        {"down second", 1, &WxgUmlValuesDlg::downButton, {"public", "protected", "private"}, 2},
        {"down last", 2, &WxgUmlValuesDlg::downButton, {"public", "private", "protected"}, 2},
        {"down nothing",
         wxNOT_FOUND,
         &WxgUmlValuesDlg::downButton,
         {"public", "private", "protected"},
         wxNOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        EditValues(7, [&](umlValuesDlg* editor) {
            if (c.selected != wxNOT_FOUND)
                editor->valueList->SetSelection(c.selected);
            Click(editor->*c.button);
            EXPECT_EQ(Rows(editor->valueList), c.expected);
            EXPECT_EQ(editor->valueList->GetSelection(), c.selectedAfter);
        });
        EXPECT_EQ(ValuesOf(7), c.expected);
        // The flag is set exactly when the stored order differs from the usual list.
        EXPECT_EQ(gValuesModified, ValuesOf(7) != (Strings{"public", "private", "protected"}));
    }
}

TEST_F(umlValuesDlgTest, AValueShownDifferentlyIsStillFoundByItsPosition) {
    // Bytes that are not UTF-8 (an old Windows-1252 file) are shown converted; deleting and
    // moving must still reach the stored value.
    umlValues* list = umlGetValues(1);
    list->Clear();
    for (const char* value : {"a",
                              "Gr\xf6\xdf"
                              "e",
                              "c"})
        list->Add(value);
    EditValues(1, [](umlValuesDlg* editor) {
        EXPECT_EQ(editor->valueList->GetString(1), wxString::FromUTF8("Größe"));
        editor->valueList->SetSelection(1);
        Click(editor->upButton);
        // Up moved the row to index 0, so Delete removes that row. The stored bytes are reached by
        // position, not by matching the converted text.
        EXPECT_EQ(editor->valueList->GetSelection(), 0);
        Click(editor->deleteButton);
        EXPECT_EQ(Rows(editor->valueList), (Strings{"a", "c"}));
    });
    EXPECT_EQ(ValuesOf(1), (Strings{"a", "c"}));
}

TEST_F(umlValuesDlgTest, ClosingKeepsTheChanges) {
    // From the single value "history": the insert gives {history, ordered}, and moving row 0 down
    // gives {ordered, history}. Closing with wxID_CANCEL keeps both changes.
    EditValues(
        4,
        [](umlValuesDlg* editor) {
            InsertValue(editor, "ordered");
            editor->valueList->SetSelection(0);
            Click(editor->downButton);
        },
        false, wxID_CANCEL);
    EXPECT_EQ(ValuesOf(4), (Strings{"ordered", "history"}));
    EXPECT_TRUE(gValuesModified);
}

TEST_F(umlValuesDlgTest, SelectModeAnswersTheSelectedValue) {
    const char* chosen = EditValues(
        8,
        [](umlValuesDlg* editor) {
            // Only select mode shows Cancel.
            EXPECT_TRUE(editor->cancelButton->IsShown());
            editor->valueList->SetSelection(1);
        },
        true);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "implements");

    // With nothing selected, OK still answers a value, the empty string; only Cancel answers null.
    chosen = EditValues(
        8, [](umlValuesDlg*) {}, true);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "");

    EXPECT_EQ(
        EditValues(
            8, [](umlValuesDlg* editor) { editor->valueList->SetSelection(0); }, true, wxID_CANCEL),
        nullptr);
}

} // namespace
