/*
 * Checks the class-diagram window inside a test host frame: where the palette sits on the tool bar
 * and in what order, how a palette tool arms one drawing mode at a time, which object-menu
 * commands each kind of selected element enables, and the prompt that edits a text element. SetUp
 * builds the window, its controls and a document. TearDown closes the dialogs, detaches the
 * document and destroys the host, then processes pending events so the host's deferred destruction
 * finishes inside the test.
 */
#include <gtest/gtest.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRelations.h"
#include "classdiagram/umlText.h"
#include "dialogs/umlCDWindow.h"
#include "framework/myTextConv.h"
#include "resources/umlImages.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"
#include "windows/umlWindowIds.h"
#include "windows/windowTestSupport.h"

namespace {

// Exposes the protected selection so a test can select an element directly, and keeps the window's
// constructors.
class cdWindowUnderTest : public umlCDWindow {
public:
    using umlBaseWindow::selected;
    using umlCDWindow::umlCDWindow;
};

wxPoint Centre(const myDrawable* element) {
    // The centre of the bounding box with integer halves: left 100 and right 181 give x 140.
    int left = 0, right = 0, top = 0, bottom = 0;
    element->GetBounds(&left, &right, &top, &bottom);
    return wxPoint((left + right) / 2, (top + bottom) / 2);
}

class umlCDWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Images are loaded once for the process; a loaded floppy image marks that this already
        // happened.
        if (!gImages.Get("floppy").IsOk())
            umlLoadImages();
        host = new testHostFrame;
        window = new cdWindowUnderTest(host);
        window->CreateControls();
        window->AttachDocument(nullptr);
        tools = window->GetToolBar();
    }

    void TearDown() override {
        window->DestroyDialogs();
        UmlDiagram* document = window->GetDocument();
        window->DetachDocument();
        // A document the host does not hold as current is taken out of its listed set before the
        // host goes.
        if (document != host->current)
            host->listed.erase(document);
        host->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    umlDiagClass* Diagram() { return static_cast<umlDiagClass*>(window->GetDocument()); }

    // A click on a palette tool, as the tool bar reports it: the tool flips, then its command.
    void ClickTool(int id) {
        // The tool bar flips a check tool itself before sending the command, so the handler must
        // see the new state, as it would after a real click.
        tools->ToggleTool(id, !tools->GetToolState(id));
        wxCommandEvent event(wxEVT_TOOL, id);
        event.SetEventObject(tools);
        window->GetEventHandler()->ProcessEvent(event);
    }

    std::vector<int> PressedTools() const {
        std::vector<int> pressed;
        // Relies on the palette ids running without gaps from the class tool to the rectangle
        // tool.
        for (int id = ID_TOOL_CLASS; id <= ID_TOOL_RECT; ++id)
            if (tools->GetToolState(id))
                pressed.push_back(id);
        return pressed;
    }

    TempConfig config;
    testHostFrame* host = nullptr;
    cdWindowUnderTest* window = nullptr;
    wxToolBar* tools = nullptr;
};

TEST_F(umlCDWindowTest, ThePaletteFollowsTheBaseToolsInItsOwnOrderAsCheckTools) {
    // The base tools end with the three zoom tools; then a separator and the palette.
    const int first = tools->GetToolPos(ID_ZOOM_DEFAULT) + 1;
    ASSERT_GT(first, 0);
    ASSERT_TRUE(tools->GetToolByPos(first)->IsSeparator());
    const int expected[] = {ID_TOOL_CLASS, ID_TOOL_GEN,  ID_TOOL_ASS,      ID_TOOL_AGG,
                            ID_TOOL_DEP,   ID_TOOL_NOTE, ID_TOOL_NOTELINK, ID_TOOL_PACKAGE,
                            ID_TOOL_TEXT,  ID_TOOL_RECT};
    // Base tools, one separator and ten palette tools: the palette must end the tool bar.
    ASSERT_EQ(static_cast<int>(tools->GetToolsCount()), first + 1 + 10);
    for (int i = 0; i < 10; ++i) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(first + 1 + i);
        EXPECT_EQ(tool->GetId(), expected[i]) << "position " << i;
        EXPECT_EQ(tool->GetKind(), wxITEM_CHECK);
        EXPECT_TRUE(tool->GetLabel().empty());
        EXPECT_FALSE(tool->GetShortHelp().empty());
    }
}

TEST_F(umlCDWindowTest, AToolArmsItsModeAloneAndIsReleasedByASecondClickOrAReset) {
    ClickTool(ID_TOOL_CLASS);
    EXPECT_EQ(window->GetToolMode(), cdClass);
    EXPECT_EQ(PressedTools(), std::vector<int>{ID_TOOL_CLASS});

    ClickTool(ID_TOOL_AGG);
    EXPECT_EQ(window->GetToolMode(), cdAgg);
    EXPECT_EQ(PressedTools(), std::vector<int>{ID_TOOL_AGG});

    // A second click on the armed tool releases it and sets the mode back to 0.
    ClickTool(ID_TOOL_AGG);
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());

    ClickTool(ID_TOOL_TEXT);
    window->ResetMode();
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());
}

TEST_F(umlCDWindowTest, EditObjectIsOfferedOnlyWhereItEditsAndCutAndCopyOnlyForNodes) {
    umlDiagClass* diagram = Diagram();
    myLoBase* classA = diagram->AddClass(wxPoint(100, 100));
    const wxPoint a = Centre(classA);
    const wxPoint b = Centre(diagram->AddClass(wxPoint(400, 100)));
    myLoBase* noteBox = diagram->AddNote(wxPoint(100, 400));
    const wxPoint note = Centre(noteBox);
    // Rectangles and note links have no editor, and only nodes, not relationship lines, can be cut
    // or copied.
    const struct {
        const char* kind;
        myLoBase* element;
        bool editable;
        bool node;
    } cases[] = {
        {"class", classA, true, true},
        {"note", noteBox, true, true},
        {"text", diagram->AddText(wxPoint(700, 100)), true, true},
        {"package", diagram->AddPackage(wxPoint(700, 400)), true, true},
        {"rectangle", diagram->AddRect(wxPoint(400, 600)), false, true},
        {"generalization", diagram->AddGen(a, b), true, false},
        {"association", diagram->AddAss(a, b), true, false},
        {"aggregation", diagram->AddAgg(a, b), true, false},
        {"dependency", diagram->AddDep(a, b), true, false},
        {"note link", diagram->AddNoteLink(note, a), false, false},
    };
    wxMenu* menu = window->GetObjectMenu();
    for (const auto& row : cases) {
        ASSERT_NE(row.element, nullptr) << row.kind;
        window->selected = row.element;
        window->EnableObjectMenu();
        EXPECT_EQ(menu->IsEnabled(ID_EDIT_OBJECT), row.editable) << row.kind;
        EXPECT_EQ(menu->IsEnabled(wxID_CUT), row.node) << row.kind;
        EXPECT_EQ(menu->IsEnabled(wxID_COPY), row.node) << row.kind;
    }
    window->selected = nullptr;
}

TEST_F(umlCDWindowTest, TheTextPromptReplacesATextOnlyWithAnAnswerInAWritableDocument) {
    // Builds a step that checks the prompt opens on the text's current description, types the
    // answer and presses the given button.
    const auto answering = [](const char* typed, int id) {
        return [typed, id](wxDialog* dialog) {
            auto* prompt = dynamic_cast<wxTextEntryDialog*>(dialog);
            EXPECT_NE(prompt, nullptr);
            if (prompt) {
                EXPECT_EQ(prompt->GetValue(), "before");
                prompt->SetValue(wxString::FromUTF8(typed));
            }
            return id;
        };
    };
    const struct {
        const char* what;
        bool readOnly;
        const char* typed;
        int id;
        bool changed;
        const char* after;
    } cases[] = {
        {"typed and OK", false, "after \xC3\xA4", wxID_OK, true, "after \xC3\xA4"},
        {"emptied and OK", false, "", wxID_OK, false, "before"},
        {"typed and Cancel", false, "after", wxID_CANCEL, false, "before"},
        {"read-only", true, nullptr, 0, false, "before"},
    };
    for (const auto& row : cases) {
        // Each row adds a new text, so an earlier row's edit cannot leak into the next.
        umlText* text = Diagram()->AddText(wxPoint(200, 200));
        text->description = "before";
        Diagram()->SetReadOnly(row.readOnly);
        ModalScript script;
        // A read-only row scripts no answer, since no prompt may appear; the count of shown
        // dialogs must then be 0.
        if (row.typed)
            script.Then(answering(row.typed, row.id));
        EXPECT_EQ(window->EditObject(text), row.changed) << row.what;
        EXPECT_EQ(text->description, row.after) << row.what;
        EXPECT_EQ(script.Shown(), row.typed ? 1 : 0) << row.what;
    }
    Diagram()->SetReadOnly(false);
}

} // namespace
