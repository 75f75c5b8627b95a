// The sequence window's palette, element popup, editing and time synchronisation.
#include <functional>
#include <string>

#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/textdlg.h>

#include "dialogs/umlNoteDlg.h"
#include "framework/umlGlobals.h"
#include "sdWindowFixture.h"
#include "sequence/umlSdActDlg.h"
#include "sequence/umlSdMsgDlg.h"
#include "sequence/umlSdObjDlg.h"
#include "support/modalScript.h"
#include "windows/umlWindowIds.h"

namespace {

// On a message, away from its boxes.
wxPoint OnMessage(umlSdMessage* message) {
    // The midpoint of the first two points, with integer division; for points (210, 100) and (410,
    // 140) it is (310, 120), on the line and clear of the boxes at either end.
    const wxPoint start = *message->GetPoint(0), end = *message->GetPoint(1);
    return wxPoint((start.x + end.x) / 2, (start.y + end.y) / 2);
}

} // namespace

// The palette is the last six tools, after the zoom default tool. It runs separator, object,
// message, note, separator, text, and each tool is an icon-only check tool with a tip.
TEST_F(umlSDWindowTest, ThePaletteFollowsTheBaseToolsAsCheckTools) {
    wxToolBar* tools = window->GetToolBar();
    // GetToolPos gives -1 when the tool is missing, which makes first 0, so the assertion stops a
    // toolbar that lacks the zoom tool.
    const int first = tools->GetToolPos(ID_ZOOM_DEFAULT) + 1;
    ASSERT_GT(first, 0);
    // A separator, object, message, note, a separator, text.
    const struct {
        int id;
        const char* tip;
    } expected[] = {{0, ""},
                    {ID_TOOL_SD_OBJECT, "object"},
                    {ID_TOOL_SD_MESSAGE, "message"},
                    {ID_TOOL_SD_NOTE, "note"},
                    {0, ""},
                    {ID_TOOL_SD_TEXT, "text"}};
    // Requiring exactly six tools after first also proves that nothing follows the text tool.
    ASSERT_EQ(static_cast<int>(tools->GetToolsCount()), first + 6);
    for (int i = 0; i < 6; ++i) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(first + i);
        // Rows with id 0 stand for separators, and only their kind is checked.
        if (expected[i].id == 0) {
            EXPECT_TRUE(tool->IsSeparator()) << "position " << i;
            continue;
        }
        EXPECT_EQ(tool->GetId(), expected[i].id) << "position " << i;
        EXPECT_EQ(tool->GetKind(), wxITEM_CHECK);
        EXPECT_EQ(tool->GetShortHelp(), expected[i].tip);
        EXPECT_TRUE(tool->GetLabel().empty());
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
    }
    EXPECT_EQ(window->GetKindName(), "Sequence Diagram");
    EXPECT_EQ(window->GetFileExtension(), "ksd");
    EXPECT_EQ(window->GetWindowIndex(), 1);
}

// For each element kind, selects it, checks the object menu's Edit, Cut and Copy states, and
// checks that a right click over it records where the menu was asked for. The node column is false
// only for the message.
TEST_F(umlSDWindowTest, EveryElementOffersEditObjectAndOnlyMessagesCannotBeCutOrCopied) {
    umlSdText* text = Diagram()->AddText(wxPoint(400, 330));
    const struct {
        const char* kind;
        myLoBase* element;
        wxPoint at;
        bool node;
    } rows[] = {
        {"object", a, Centre(a), true},
        {"box", a1, BoxBody(a1), true},
        {"message", message, OnMessage(message), false},
        {"note", note, Centre(note), true},
        {"text", text, Centre(text), true},
    };
    wxMenu* menu = window->GetObjectMenu();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        // Clicking empty canvas first drops the previous row's selection, so the next click
        // selects this element alone.
        Click(600, 420);
        ClickAt(row.at);
        ASSERT_EQ(window->selected, row.element);
        // The enabled states are read only after EnableObjectMenu has set them for the current
        // selection.
        window->EnableObjectMenu();
        EXPECT_TRUE(menu->IsEnabled(ID_EDIT_OBJECT));
        EXPECT_EQ(menu->IsEnabled(wxID_CUT), row.node);
        EXPECT_EQ(menu->IsEnabled(wxID_COPY), row.node);
        // The right button over the selected element asks for this menu.
        window->objectMenuAt = wxPoint(-1, -1);
        RightClick(row.at.x, row.at.y);
        EXPECT_EQ(window->objectMenuAt, row.at);
    }
}

// Double-clicks each element and answers its dialog with one change. Each row checks the dialog's
// title, or its type for the untitled text prompt, and then that the change landed, the diagram is
// modified and Save is enabled.
TEST_F(umlSDWindowTest, ADoubleClickRunsTheElementsDialogAndRedrawsWhatItChanged) {
    umlSdText* text = Diagram()->AddText(wxPoint(400, 330));
    text->description = "before";
    const std::string longName = "a much longer object name";
    const struct {
        const char* kind;
        myLoBase* element;
        wxPoint at;
        const char* title; // null: the text prompt
        std::function<void(wxDialog*)> type;
        std::function<bool()> changed;
    } rows[] = {
        {"box", a1, BoxBody(a1), "Act.Box Definition",
         [](wxDialog* d) { static_cast<umlSdActDlg*>(d)->endLifeCheck->SetValue(true); },
         [&] { return a1->endLife; }},
        {"message", message, OnMessage(message), "Message Definition",
         [](wxDialog* d) { static_cast<umlSdMsgDlg*>(d)->typeRadio->SetSelection(sdMessAsync); },
         [&] { return message->messType == sdMessAsync; }},
        {"note", note, Centre(note), "Note",
         [](wxDialog* d) { static_cast<umlNoteDlg*>(d)->text->SetValue("n"); },
         [&] { return note->description == "n"; }},
        {"text", text, Centre(text), nullptr,
         [](wxDialog* d) { static_cast<wxTextEntryDialog*>(d)->SetValue("after"); },
         [&] { return text->description == "after"; }},
        // Last: the renamed object grows and takes its box along.
        {"object", a, Centre(a), "Object Definition",
         [&](wxDialog* d) { static_cast<umlSdObjDlg*>(d)->objectNameText->SetValue(longName); },
         [&] { return a->objectName == longName; }},
    };
    // Each row clears the modified flag first, so the checks that follow can only pass through
    // that row's own edit.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        Diagram()->SetModified(false);
        ModalScript script;
        // The one scripted answer to the modal dialog: it checks which dialog opened, types the
        // row's change and answers OK.
        script.Then([&](wxDialog* shown) {
            if (row.title) {
                EXPECT_EQ(shown->GetTitle(), row.title);
            } else {
                EXPECT_NE(dynamic_cast<wxTextEntryDialog*>(shown), nullptr);
            }
            row.type(shown);
            return wxID_OK;
        });
        // Press, release, then double click: the order in which the events of a real double click
        // arrive.
        Press(row.at.x, row.at.y);
        Release(row.at.x, row.at.y);
        Mouse(wxEVT_LEFT_DCLICK, row.at.x, row.at.y);
        EXPECT_EQ(script.Shown(), 1);
        EXPECT_TRUE(row.changed());
        EXPECT_TRUE(Diagram()->IsModified());
        EXPECT_TRUE(ToolEnabled(wxID_SAVE));
    }
    // The renamed object grew around its centre, and its box went along.
    EXPECT_GT(Bounds(a).width, 68);
    EXPECT_EQ(Centre(a1).x, Centre(a).x);
}

// An empty answer to the text prompt leaves the text as it was and EditObject returns false. On a
// read-only diagram no prompt opens at all.
TEST_F(umlSDWindowTest, TheTextPromptNeverEmptiesATextNorOpensOnAReadOnlyDiagram) {
    umlSdText* text = Diagram()->AddText(wxPoint(400, 330));
    text->description = "before";
    {
        ModalScript script;
        script.Then([](wxDialog* shown) {
            static_cast<wxTextEntryDialog*>(shown)->SetValue("");
            return wxID_OK;
        });
        EXPECT_FALSE(window->EditObject(text));
        EXPECT_EQ(text->description, "before");
    }
    Diagram()->SetReadOnly(true);
    // A script with no steps only counts dialogs, so a count of 0 proves the prompt never opened.
    ModalScript none;
    EXPECT_FALSE(window->EditObject(text));
    EXPECT_EQ(none.Shown(), 0);
}

// Each command toggles the flag and marks the diagram modified, which enables Save. On a read-only
// diagram the command changes neither the flag nor the modified state.
TEST_F(umlSDWindowTest, ForceTimeSyncFlipsTheFlagOfAWritableDiagramOnly) {
    ASSERT_TRUE(Diagram()->forceTimeSync) << "a new diagram synchronises";
    Command(ID_FORCE_TIME_SYNC);
    EXPECT_FALSE(Diagram()->forceTimeSync);
    EXPECT_TRUE(Diagram()->IsModified());
    EXPECT_TRUE(ToolEnabled(wxID_SAVE));
    Command(ID_FORCE_TIME_SYNC);
    EXPECT_TRUE(Diagram()->forceTimeSync);

    // The modified flag is cleared before the lock, so the final check shows the blocked command
    // did not set it again.
    Diagram()->SetModified(false);
    Diagram()->SetReadOnly(true);
    Command(ID_FORCE_TIME_SYNC);
    EXPECT_TRUE(Diagram()->forceTimeSync);
    EXPECT_FALSE(Diagram()->IsModified());
}

// Copies an object, replaces the diagram with a new empty one and pastes. The pasted object brings
// exactly one box, which it owns and which stands centred under it.
TEST_F(umlSDWindowTest, AnObjectCopiedWithItsBoxesPastesAfterItsDiagramIsGone) {
    ClickAt(Centre(a));
    Command(wxID_COPY);
    Command(wxID_NEW);
    ASSERT_EQ(Diagram()->Count(false), 0);
    Command(wxID_PASTE);
    // Two elements: the object and its single activation box.
    ASSERT_EQ(Diagram()->Count(false), 2);
    auto* object = dynamic_cast<umlSdObject*>(Diagram()->GetObjects().front());
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->actBoxes.size(), 1u);
    // The box is owned by the pasted object, not by the object that was copied.
    EXPECT_EQ(object->actBoxes[0]->GetOwner(), object);
    EXPECT_EQ(Centre(object->actBoxes[0]).x, Centre(object).x);
}

// A shift-click on the selected note drops it from a two-element selection. The right click on c
// and the Delete command then act on c alone, so the count falls by one and the note stays.
TEST_F(umlSDWindowTest, ShiftDeselectingLeavesDeleteActingOnWhatIsStillSelected) {
    ClickAt(Centre(note));
    ClickAt(Centre(c), true);
    ClickAt(Centre(note), true);
    RightClick(Centre(c).x, Centre(c).y);
    EXPECT_EQ(window->objectMenuAt, Centre(c));
    const int before = Diagram()->Count(false);
    Command(wxID_CLEAR);
    EXPECT_EQ(Diagram()->Count(false), before - 1);
    EXPECT_TRUE(Diagram()->GetObjects().contains(note));
}
