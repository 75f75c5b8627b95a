// The state window on the stand-in main frame, driven through its canvas and tool bar: the
// palette, what each tool draws, the element popup and which element opens which editor.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "classdiagram/umlCdDrawTools.h"
#include "framework/myTextConv.h"
#include "state/umlSSWindow.h"
#include "state/umlSsStateDlg.h"
#include "stateTestSupport.h"
#include "support/modalScript.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowIds.h"
#include "windows/windowFixture.h"

namespace {

// The state window with its popups recorded instead of shown, as a popup would wait for a user.
class ssWindowUnderTest : public umlSSWindow {
public:
    using umlBaseWindow::selected;
    using umlSSWindow::umlSSWindow;

    // Counts object popups instead of showing them; canvas popups are dropped.
    void ShowObjectMenu(int, int) override { ++objectMenus; }
    void ShowCanvasMenu(int, int) override {}

    // The cast is unchecked; the window is taken to hold a state diagram.
    umlDiagState* Diagram() { return static_cast<umlDiagState*>(document); }

    int objectMenus = 0;
};

class umlSSWindowTest : public umlWindowFixture<ssWindowUnderTest> {
public:
    // The base fixture runs first, and the window exists before the pens are set up.
    void SetUp() override {
        umlWindowFixture::SetUp();
        // The annotations draw with the class diagrams' pens and brushes, which the main frame's
        // class-diagram window, always made first, has set up.
        umlCdSetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
        umlCdSetNoteFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
        umlCdInitDrawTools();
        // The tool bar is cached for the palette and tool checks.
        tools = window->GetToolBar();
        // The dialogs ask the frame for the document it shows: the window's, as a listed one.
        host->ListDocument(window->GetDocument());
    }
    void TearDown() override {
        // Dialogs are destroyed while the window still exists, and the class-diagram fonts are
        // freed only after the base teardown.
        window->DestroyDialogs();
        umlWindowFixture::TearDown();
        umlCdFreeFonts();
    }

    umlDiagState* Diagram() { return window->Diagram(); }

    // Returns 0 for anything that is not a state element, the same value as the empty tool mode.
    static int TypeOf(myDrawable* element) {
        umlSsObj* object = umlToSsObj(element);
        return object ? object->type : 0;
    }

    // The tests take the list's last object as the one just made.
    myDrawable* Last() { return *std::prev(Diagram()->GetObjects().end()); }

    wxToolBar* tools = nullptr;
};

TEST_F(umlSSWindowTest, IsTheStateKindsWindowWithItsPaletteAfterTheBaseTools) {
    EXPECT_EQ(window->GetKindName(), "State Diagram");
    EXPECT_EQ(window->GetFileExtension(), "kss");
    EXPECT_EQ(window->GetWindowIndex(), 2);
    UmlDiagram* fresh = window->NewDocument();
    EXPECT_NE(dynamic_cast<umlDiagState*>(fresh), nullptr);
    EXPECT_EQ(fresh->Count(false), 0);
    delete fresh;

    // If the zoom tool is missing, `GetToolPos` gives -1 and `first` gives 0, which the next
    // assert catches.
    const int first = tools->GetToolPos(ID_ZOOM_DEFAULT) + 1;
    ASSERT_GT(first, 0);
    const struct {
        int id; // 0: a separator
        const char* tip;
    } expected[] = {
        {0, ""},
        {umlSSWindow::ID_TOOL_START, "start"},
        {umlSSWindow::ID_TOOL_END, "end"},
        {umlSSWindow::ID_TOOL_STATE, "state"},
        {umlSSWindow::ID_TOOL_TRANSITION, "transition"},
        {umlSSWindow::ID_TOOL_NOTE, "note"},
        {umlSSWindow::ID_TOOL_NOTELINK, "notelink"},
        {0, ""},
        {umlSSWindow::ID_TOOL_TEXT, "text"},
        {umlSSWindow::ID_TOOL_RECT, "rectangle"},
    };
    // The palette's ten entries must be the last tools of the bar.
    ASSERT_EQ(static_cast<int>(tools->GetToolsCount()), first + 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const wxToolBarToolBase* tool = tools->GetToolByPos(first + i);
        if (expected[i].id == 0) {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), expected[i].id);
        // Check tools stay pressed while their mode is armed.
        EXPECT_EQ(tool->GetKind(), wxITEM_CHECK);
        EXPECT_EQ(tool->GetShortHelp(), expected[i].tip);
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
    }
}

// Each node tool draws its element at the press, once, and pops up.
TEST_F(umlSSWindowTest, EachNodeToolDrawsItsElementOnceWhereThePressIs) {
    const struct {
        int id;
        int type;
        bool centred; // placed around the press, else from it as the top-left corner
    } cases[] = {
        {umlSSWindow::ID_TOOL_START, ssStart, true}, {umlSSWindow::ID_TOOL_END, ssEnd, true},
        {umlSSWindow::ID_TOOL_STATE, ssState, true}, {umlSSWindow::ID_TOOL_NOTE, ssNote, true},
        {umlSSWindow::ID_TOOL_TEXT, ssText, false},  {umlSSWindow::ID_TOOL_RECT, ssRect, false},
    };
    // Each row clicks 100 pixels further right, on ground no earlier element covers.
    int x = 50;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        // Clearing the flag lets the check below see only this click's change.
        Diagram()->SetModified(false);
        const int before = Diagram()->Count(false);
        ClickTool(row.id);
        // Arming a tool sets the mode to its element type, and no other tool is pressed.
        EXPECT_EQ(window->GetToolMode(), row.type);
        EXPECT_EQ(PressedTools(), std::vector<int>{row.id});
        Click(x, 60);
        ASSERT_EQ(Diagram()->Count(false), before + 1);
        myDrawable* made = Last();
        EXPECT_EQ(TypeOf(made), row.type);
        if (row.centred)
            EXPECT_TRUE(Bounds(made).Contains(wxPoint(x, 60)));
        else
            EXPECT_EQ(Bounds(made).GetTopLeft(), wxPoint(x, 60));
        EXPECT_TRUE(Diagram()->IsModified());
        // After placing its element, the tool disarms and is released.
        EXPECT_EQ(window->GetToolMode(), 0);
        EXPECT_TRUE(PressedTools().empty());
        // The tool is spent: the next click on empty ground draws nothing.
        Click(x, 400);
        EXPECT_EQ(Diagram()->Count(false), before + 1);
        x += 100;
    }
    // The change enables Save.
    EXPECT_TRUE(ToolEnabled(wxID_SAVE));
}

TEST_F(umlSSWindowTest, ATransitionOrNoteLinkIsDrawnOnlyBetweenElementsThatMayBeJoined) {
    umlDiagState* diagram = Diagram();
    myDrawable* start = diagram->AddStart(wxPoint(40, 40));
    myDrawable* a = diagram->AddState(wxPoint(200, 60));
    myDrawable* b = diagram->AddState(wxPoint(200, 260));
    myDrawable* end = diagram->AddEnd(wxPoint(420, 260));
    myDrawable* note = diagram->AddNote(wxPoint(420, 60));
    // Made only as a target for the "note to a transition" row.
    myDrawable* existing = diagram->AddTransition(Centre(a), Centre(b));
    const wxPoint inA = Centre(a);
    const struct {
        const char* what;
        int tool;
        wxPoint from;
        wxPoint to;
        myDrawable* start; // null: refused
        myDrawable* end;
    } cases[] = {
        {"state to state", umlSSWindow::ID_TOOL_TRANSITION, Centre(b), Centre(a), b, a},
        {"start to state", umlSSWindow::ID_TOOL_TRANSITION, Centre(start), inA, start, a},
        {"state to end", umlSSWindow::ID_TOOL_TRANSITION, Centre(b), Centre(end), b, end},
        // Pressed and released inside one state, apart: a loop on it.
        {"state to itself", umlSSWindow::ID_TOOL_TRANSITION, inA - wxPoint(25, 0),
         inA + wxPoint(25, 4), a, a},
        {"state to start", umlSSWindow::ID_TOOL_TRANSITION, inA, Centre(start), nullptr, nullptr},
        {"end to state", umlSSWindow::ID_TOOL_TRANSITION, Centre(end), Centre(b), nullptr, nullptr},
        {"state to nothing", umlSSWindow::ID_TOOL_TRANSITION, inA, wxPoint(600, 400), nullptr,
         nullptr},
        {"note to state", umlSSWindow::ID_TOOL_NOTELINK, Centre(note), inA, note, a},
        {"end to note", umlSSWindow::ID_TOOL_NOTELINK, Centre(end), Centre(note), end, note},
        {"note to a transition", umlSSWindow::ID_TOOL_NOTELINK, Centre(note),
         OnFirstSegment(existing), nullptr, nullptr},
        {"state to state without a note", umlSSWindow::ID_TOOL_NOTELINK, Centre(b), inA, nullptr,
         nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        diagram->SetModified(false);
        const int before = diagram->Count(false);
        ClickTool(row.tool);
        Drag(row.from, row.to);
        // Made or refused, the tool is spent.
        EXPECT_EQ(window->GetToolMode(), 0);
        EXPECT_TRUE(PressedTools().empty());
        // A refused drag leaves both the count and the modified flag as they were.
        if (!row.start) {
            EXPECT_EQ(diagram->Count(false), before);
            EXPECT_FALSE(diagram->IsModified());
            continue;
        }
        ASSERT_EQ(diagram->Count(false), before + 1);
        auto* link = dynamic_cast<myLoLink*>(Last());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(TypeOf(link),
                  row.tool == umlSSWindow::ID_TOOL_TRANSITION ? ssTransition : ssNoteLink);
        // The link's ends must resolve to the expected elements, in drag order.
        EXPECT_EQ(link->GetStart()->GetLoDrawable(), row.start);
        EXPECT_EQ(link->GetEnd()->GetLoDrawable(), row.end);
        EXPECT_TRUE(diagram->IsModified());
        if (row.start == row.end) {
            // A loop needs at least three points, or it would collapse to a line inside its own
            // state.
            EXPECT_GE(link->GetCount(), 3) << "a loop bends out of its state";
        }
    }
}

TEST_F(umlSSWindowTest, AClickWithoutMovementKeepsTheLinkToolForTheDragToCome) {
    myDrawable* a = Diagram()->AddState(wxPoint(200, 60));
    ClickTool(umlSSWindow::ID_TOOL_TRANSITION);
    const int before = Diagram()->Count(false);
    // A press and release at one point draws nothing.
    Click(Centre(a).x, Centre(a).y);
    EXPECT_EQ(Diagram()->Count(false), before);
    // The transition tool stays armed and pressed, waiting for a real drag.
    EXPECT_EQ(window->GetToolMode(), ssTransition);
    EXPECT_EQ(PressedTools(), std::vector<int>{umlSSWindow::ID_TOOL_TRANSITION});
}

TEST_F(umlSSWindowTest, EachToolArmsItsOwnModeAloneAndASecondClickDisarmsIt) {
    // This loop expects the tool ids to run contiguously from start to rectangle.
    for (int id = umlSSWindow::ID_TOOL_START; id <= umlSSWindow::ID_TOOL_RECT; ++id) {
        SCOPED_TRACE(id);
        ClickTool(id);
        // The tools are numbered in the order of the element types.
        EXPECT_EQ(window->GetToolMode(), id - umlSSWindow::ID_TOOL_START + 1);
        EXPECT_EQ(PressedTools(), std::vector<int>{id});
    }
    // Pressing the armed tool again disarms it, leaving no mode and no pressed tool.
    ClickTool(umlSSWindow::ID_TOOL_RECT);
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());
}

// One element of every kind, apart; a transition and a note link between them.
class umlSSWindowElementsTest : public umlSSWindowTest {
public:
    void SetUp() override {
        umlSSWindowTest::SetUp();
        umlDiagState* diagram = Diagram();
        start = diagram->AddStart(wxPoint(40, 40));
        end = diagram->AddEnd(wxPoint(40, 300));
        state = diagram->AddState(wxPoint(220, 60));
        other = diagram->AddState(wxPoint(220, 300));
        note = diagram->AddNote(wxPoint(460, 60));
        text = diagram->AddText(wxPoint(400, 200));
        rect = diagram->AddRect(wxPoint(30, 380));
        transition = diagram->AddTransition(Centre(state), Centre(other));
        // The note link joins the note to `state`, so both link kinds exist.
        noteLink = diagram->AddNoteLink(Centre(note), Centre(state));
        // Fixture building counts as a change, so the flag is cleared for the tests.
        diagram->SetModified(false);
    }

    // Where a press takes each element: a box's middle, a line's first segment, a frame's
    // border.
    wxPoint At(myDrawable* element) {
        // A line is hit on its first segment, not at a box centre.
        if (element == transition || element == noteLink)
            return OnFirstSegment(element);
        // A rect is hit only on its border, so the press lands one pixel inside its top edge.
        if (element == rect)
            return wxPoint(Centre(rect).x, Bounds(rect).GetTop() + 1);
        return Centre(element);
    }

    myDrawable* start = nullptr;
    myDrawable* end = nullptr;
    umlSsState* state = nullptr;
    myDrawable* other = nullptr;
    umlSsNote* note = nullptr;
    umlSsText* text = nullptr;
    myDrawable* rect = nullptr;
    umlSsTransition* transition = nullptr;
    myDrawable* noteLink = nullptr;
};

TEST_F(umlSSWindowElementsTest, ThePopupOffersEditOnlyWhereAnEditorOpensAndCutCopyForBoxes) {
    const struct {
        const char* what;
        myDrawable* element;
        bool edit;
        bool cutCopy;
    } cases[] = {
        {"start", start, false, true}, {"end", end, false, true},
        {"state", state, true, true},  {"transition", transition, true, false},
        {"note", note, true, true},    {"note link", noteLink, false, false},
        {"text", text, true, true},    {"rectangle", rect, false, true},
    };
    wxMenu* menu = window->GetObjectMenu();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const wxPoint at = At(row.element);
        Click(at.x, at.y);
        ASSERT_EQ(window->selected, dynamic_cast<myLoBase*>(row.element));
        // The menu items are recomputed for the current selection before reading them.
        window->EnableObjectMenu();
        EXPECT_EQ(menu->IsEnabled(ID_EDIT_OBJECT), row.edit);
        EXPECT_EQ(menu->IsEnabled(wxID_CUT), row.cutCopy);
        EXPECT_EQ(menu->IsEnabled(wxID_COPY), row.cutCopy);
        // A right press on the selected element asks for this menu.
        const int menus = window->objectMenus;
        // The press is on the element already selected.
        RightClick(at.x, at.y);
        EXPECT_EQ(window->objectMenus, menus + 1);
        // A click on empty ground clears the selection for the next row.
        Click(600, 450);
    }
}

// A double click opens the element's editor; OK changes the element, which is sized anew.
TEST_F(umlSSWindowElementsTest, ADoubleClickOpensTheEditorOfItsElementOrNothing) {
    const auto expectTitle = [](const char* title, int answer) {
        // Each handler checks the dialog's title and closes it with the given answer.
        return [title, answer](wxDialog* dialog) {
            EXPECT_EQ(dialog->GetTitle(), title);
            return answer;
        };
    };
    const struct {
        const char* what;
        myDrawable* element;
        const char* title; // null: nothing opens
    } cases[] = {
        {"state", state, "State Definition"},
        {"transition", transition, "Transition Definition"},
        {"note", note, "Note"},
        {"start", start, nullptr},
        {"end", end, nullptr},
        {"note link", noteLink, nullptr},
        {"rectangle", rect, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Diagram()->SetModified(false);
        {
            // The script lives only for this block, so the next one starts fresh.
            ModalScript script;
            if (row.title)
                script.Then(expectTitle(row.title, wxID_CANCEL));
            DoubleClick(At(row.element));
        }
        // A press on a frame's border begins a resize, which counts as a change of its own.
        if (row.element != rect) {
            // Cancelling an editor leaves the document unchanged.
            EXPECT_FALSE(Diagram()->IsModified());
        }
        if (!row.title) {
            // Where no editor opens, `EditObject` also reports false.
            EXPECT_FALSE(window->EditObject(dynamic_cast<myLoBase*>(row.element)));
            continue;
        }
        {
            ModalScript script;
            script.Then(expectTitle(row.title, wxID_OK));
            DoubleClick(At(row.element));
        }
        // OK applies the dialog, which marks the document changed.
        EXPECT_TRUE(Diagram()->IsModified());
    }
}

TEST_F(umlSSWindowElementsTest, AStateEditedThroughItsDialogIsSizedToItsNewTexts) {
    const int width = Bounds(state).GetWidth();
    const int height = Bounds(state).GetHeight();
    ModalScript script;
    script.Then([](wxDialog* dialog) {
        auto* stateDlg = dynamic_cast<umlSsStateDlg*>(dialog);
        EXPECT_NE(stateDlg, nullptr);
        if (stateDlg) {
            // Filling the dialog's fields stands for typing; OK then applies them to the state.
            stateDlg->nameText->SetValue("Waiting for the second operator & more");
            stateDlg->text->SetValue("entry / a\ndo / b\nexit / c");
        }
        return wxID_OK;
    });
    DoubleClick(Centre(state));
    EXPECT_EQ(state->stateName, "Waiting for the second operator & more");
    // Longer texts make the state both wider and taller.
    EXPECT_GT(Bounds(state).GetWidth(), width);
    EXPECT_GT(Bounds(state).GetHeight(), height);
}

// A new standard font is measured in the font it is: every state grows to fit its texts in it.
TEST_F(umlSSWindowElementsTest, AStateIsSizedInTheNewFontOnceTheUserChoosesOne) {
    state->stateName = "Waiting for the operator";
    state->activities = "entry / a\ndo / b";
    // Sizes the state to its longer texts first, so the growth below comes from the font alone.
    state->RecalcSize();
    const wxRect before = Bounds(state);
    // The font prompt is replaced by a hook that picks 20-point text without asking.
    gPromptHooks.askFont = [](wxWindow*, const wxFont&, wxFont* chosen) {
        *chosen = wxFont(wxFontInfo(20).Family(wxFONTFAMILY_SWISS));
        return true;
    };
    Command(ID_STANDARD_FONT);
    // From the 10-point font the canvas set, the state must grow more than half again in each
    // direction.
    EXPECT_GT(Bounds(state).GetWidth(), before.GetWidth() * 3 / 2);
    EXPECT_GT(Bounds(state).GetHeight(), before.GetHeight() * 3 / 2);
    EXPECT_TRUE(Diagram()->IsModified());
}

TEST_F(umlSSWindowElementsTest, ATextIsEditedByThePromptOnlyInAWritableDiagram) {
    text->description = "before";
    const struct {
        const char* what;
        bool readOnly;
        const char* typed; // null: no prompt
        int answer;
        const char* after;
    } cases[] = {
        {"typed", false, "after \xC3\xA4 & co", wxID_OK, "after \xC3\xA4 & co"},
        {"emptied", false, "", wxID_OK, "after \xC3\xA4 & co"},
        {"cancelled", false, "other", wxID_CANCEL, "after \xC3\xA4 & co"},
        {"read-only", true, nullptr, 0, "after \xC3\xA4 & co"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Diagram()->SetReadOnly(row.readOnly);
        Diagram()->SetModified(false);
        ModalScript script;
        if (row.typed)
            script.Then([&row](wxDialog* dialog) {
                auto* prompt = dynamic_cast<wxTextEntryDialog*>(dialog);
                EXPECT_NE(prompt, nullptr);
                if (prompt)
                    prompt->SetValue(wxString::FromUTF8(row.typed));
                return row.answer;
            });
        DoubleClick(Centre(text));
        EXPECT_EQ(text->description, row.after);
        // Only a non-empty answer confirmed with OK changes the text and marks the document.
        EXPECT_EQ(Diagram()->IsModified(), row.typed && row.answer == wxID_OK && *row.typed);
        // A read-only diagram shows no prompt at all.
        EXPECT_EQ(script.Shown(), row.typed ? 1 : 0);
    }
    // Writable again, so later tests and teardown are not affected.
    Diagram()->SetReadOnly(false);
}

TEST_F(umlSSWindowElementsTest, InAReadOnlyDiagramTheDialogsOnlyShow) {
    Diagram()->SetReadOnly(true);
    for (myDrawable* element :
         {static_cast<myDrawable*>(state), static_cast<myDrawable*>(transition)}) {
        ModalScript script;
        script.Then([](wxDialog* dialog) {
            // The dialogs still open on a read-only diagram, but with OK disabled.
            EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
            return wxID_CANCEL;
        });
        DoubleClick(At(element));
    }
    // Neither dialog changed the read-only document.
    EXPECT_FALSE(Diagram()->IsModified());
    Diagram()->SetReadOnly(false);
}

} // namespace
