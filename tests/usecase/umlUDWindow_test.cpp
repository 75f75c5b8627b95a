// The use case window on a stand-in main frame: its palette driven through the tool bar and the
// mouse, the element popup's enabling, and which dialog or prompt edits which element.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "classdiagram/umlCdDrawTools.h"
#include "framework/myTextConv.h"
#include "support/modalScript.h"
#include "usecase/umlDiagUseCase.h"
#include "usecase/umlUDWindow.h"
#include "usecase/umlUdActorDlg.h"
#include "usecase/umlUdAnnotations.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"
#include "windows/umlWindowIds.h"
#include "windows/windowFixture.h"

namespace {

// Lifts the protected selected member of umlBaseWindow into public view so the popup tests can
// choose the selection directly, and inherits umlUDWindow's constructors so the fixture builds it
// as it would the real window.
class udWindowUnderTest : public umlUDWindow {
public:
    using umlBaseWindow::selected;
    using umlUDWindow::umlUDWindow;
};

// Midpoint of the element's bounds, with GetBounds filling left, right, top and bottom in that
// order; integer halves truncate, so left 80, right 121, top 80, bottom 140 give (100, 110).
wxPoint Centre(const myDrawable* element) {
    int left = 0, right = 0, top = 0, bottom = 0;
    element->GetBounds(&left, &right, &top, &bottom);
    return wxPoint((left + right) / 2, (top + bottom) / 2);
}

// Yields 0 for anything umlToUdObj does not turn into a use case object, so a comparison with a ud
// type code fails instead of dereferencing null.
int TypeOf(myDrawable* element) {
    const umlUdObj* object = umlToUdObj(element);
    return object ? object->type : 0;
}

// The ten palette ids in tool bar order, without the two separators the tool bar puts among them.
const int kPaletteIds[] = {ID_UD_TOOL_ACTOR,         ID_UD_TOOL_ACTOR_SYS,    ID_UD_TOOL_USE_CASE,
                           ID_UD_TOOL_USE_CASE_LINK, ID_UD_TOOL_USE_CASE_REL, ID_UD_TOOL_GEN,
                           ID_UD_TOOL_NOTE,          ID_UD_TOOL_NOTELINK,     ID_UD_TOOL_TEXT,
                           ID_UD_TOOL_RECT};

class umlUDWindowTest : public umlWindowFixture<udWindowUnderTest> {
protected:
    // The annotations of every kind draw with the class diagrams' pens, which the class-diagram
    // window, always made first by the main frame, has set up.
    void SetUp() override {
        umlWindowFixture::SetUp();
        umlCdSetFont(wxFont(wxFontInfo(10)));
        umlCdSetNoteFont(wxFont(wxFontInfo(8)));
        umlCdInitDrawTools();
        window->MakeCurrent();
    }
    void TearDown() override {
        umlWindowFixture::TearDown();
        // The reverse of SetUp: the window is torn down before the fonts it drew with are freed.
        umlCdFreeFonts();
    }

    // The cast is unchecked; the first test checks with dynamic_cast that the document really is a
    // umlDiagUseCase.
    umlDiagUseCase* Diagram() { return static_cast<umlDiagUseCase*>(window->GetDocument()); }

    // Walks the whole object list and keeps its final entry, null on an empty diagram; the tests
    // take it for the element just created, which holds only while new objects go to the end of
    // the list.
    myDrawable* Last() {
        myDrawable* last = nullptr;
        for (myDrawable* object : Diagram()->GetObjects())
            last = object;
        return last;
    }
    size_t Count() { return Diagram()->GetObjects().size(); }
};

TEST_F(umlUDWindowTest, IsTheUseCaseKindsWindowWithItsPaletteAfterTheBaseTools) {
    EXPECT_EQ(window->GetKindName(), "Use Case Diagram");
    EXPECT_EQ(window->GetFileExtension(), "kud");
    EXPECT_EQ(window->GetDiagramKind(), umlUseCaseDiagram);
    EXPECT_EQ(window->GetWindowIndex(), 4);
    EXPECT_NE(dynamic_cast<umlDiagUseCase*>(window->GetDocument()), nullptr);

    wxToolBar* tools = window->GetToolBar();
    const struct {
        int id; // 0: a separator
        const char* tip;
        const char* bitmap;
    } expected[] = {
        {0, "", ""},
        {ID_UD_TOOL_ACTOR, "actor", "actor"},
        {ID_UD_TOOL_ACTOR_SYS, "actor (box)", "actorSys"},
        {ID_UD_TOOL_USE_CASE, "use case", "usecase"},
        {ID_UD_TOOL_USE_CASE_LINK, "use case link", "uclink"},
        {ID_UD_TOOL_USE_CASE_REL, "use case relation", "ucrel"},
        {ID_UD_TOOL_GEN, "generalization", "gen"},
        {ID_UD_TOOL_NOTE, "note", "note"},
        {ID_UD_TOOL_NOTELINK, "notelink", "notel"},
        {0, "", ""},
        {ID_UD_TOOL_TEXT, "text", "text"},
        {ID_UD_TOOL_RECT, "rectangle", "rect"},
    };
    // The palette begins right after the zoom-default tool; GetToolPos gives wxNOT_FOUND (-1) when
    // that tool is missing, so first becomes 0 and the assertion below stops the test.
    const int first = tools->GetToolPos(ID_ZOOM_DEFAULT) + 1;
    ASSERT_GT(first, 0);
    // Exactly twelve positions follow, ten check tools and two separators, so nothing may trail
    // the palette.
    ASSERT_EQ(static_cast<int>(tools->GetToolsCount()), first + 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const wxToolBarToolBase* tool = tools->GetToolByPos(first + i);
        if (expected[i].id == 0) {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), expected[i].id);
        EXPECT_EQ(tool->GetKind(), wxITEM_CHECK);
        // The tools carry no label, only the tip checked next.
        EXPECT_TRUE(tool->GetLabel().empty());
        EXPECT_EQ(tool->GetShortHelp(), expected[i].tip);
        // Bitmaps are compared by size only, against the image of the same name in gImages.
        EXPECT_EQ(tool->GetNormalBitmap().GetSize(), gImages.Get(expected[i].bitmap).GetSize());
    }
}

TEST_F(umlUDWindowTest, AToolArmsItsElementAloneUntilItCreatesOneOrIsClickedAgain) {
    // Arming a second tool releases the first, so only the use case tool stays pressed.
    ClickTool(ID_UD_TOOL_ACTOR);
    ClickTool(ID_UD_TOOL_USE_CASE);
    EXPECT_EQ(window->GetToolMode(), udUseCase);
    EXPECT_EQ(PressedTools(), std::vector<int>{ID_UD_TOOL_USE_CASE});
    // Clicking the armed tool again disarms it, back to mode 0 with nothing pressed.
    ClickTool(ID_UD_TOOL_USE_CASE);
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());

    // The ids run in tool bar order, the modes are the type codes.
    ClickTool(ID_UD_TOOL_GEN);
    EXPECT_EQ(window->GetToolMode(), udGen);
    ClickTool(ID_UD_TOOL_ACTOR);
    EXPECT_EQ(window->GetToolMode(), udActor);
    EXPECT_EQ(PressedTools(), std::vector<int>{ID_UD_TOOL_ACTOR});
    // One click with a node tool places the element and drops the mode.
    Click(200, 150);
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());

    ClickTool(ID_UD_TOOL_RECT);
    // ResetMode disarms from outside without creating anything.
    window->ResetMode();
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());
}

TEST_F(umlUDWindowTest, EachNodeToolCreatesItsElementAtThePressAndIsReleased) {
    const struct {
        int tool;
        int type;
    } cases[] = {
        {ID_UD_TOOL_ACTOR, udActor},      {ID_UD_TOOL_ACTOR_SYS, udActorSys},
        {ID_UD_TOOL_USE_CASE, udUseCase}, {ID_UD_TOOL_NOTE, udNote},
        {ID_UD_TOOL_TEXT, udText},        {ID_UD_TOOL_RECT, udRect},
    };
    // Every node is placed at the same point; the new element's bounds must contain it, and the
    // tool must be released after each.
    const wxPoint at(150, 120);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Counted per case, as the elements pile up in one diagram.
        const size_t before = Count();
        ClickTool(c.tool);
        Click(at.x, at.y);
        ASSERT_EQ(Count(), before + 1);
        EXPECT_EQ(TypeOf(Last()), c.type);
        EXPECT_TRUE(Bounds(Last()).Contains(at));
        EXPECT_NE(Last()->GetView(), nullptr);
        EXPECT_EQ(window->GetToolMode(), 0);
        EXPECT_TRUE(PressedTools().empty());
    }
    // Checked once at the end: creating elements marks the document modified.
    EXPECT_TRUE(Diagram()->IsModified());
}

TEST_F(umlUDWindowTest, TheActorToolCentresTheFigureOnTheClick) {
    ClickTool(ID_UD_TOOL_ACTOR);
    Click(200, 150);
    auto* actor = dynamic_cast<umlUdActor*>(Last());
    ASSERT_NE(actor, nullptr);
    // A click at (200, 150) gives the top left (192, 124), 8 to the left and 26 up, so a centred
    // actor figure is 16 wide and 52 high.
    EXPECT_EQ(actor->GetTopLeft(), wxPoint(192, 124));
}

TEST_F(umlUDWindowTest, EachLinkToolJoinsWhatItMayAndIsReleasedEitherWay) {
    umlDiagUseCase* diagram = Diagram();
    // Actors in the left column, use cases in the middle one, the note on the right; the cases
    // below join them in allowed and refused pairs.
    myLoNode* actor = diagram->AddActor(wxPoint(80, 80));
    myLoNode* otherActor = diagram->AddActor(wxPoint(80, 300));
    myLoNode* useCase = diagram->AddUseCase(wxPoint(330, 80));
    myLoNode* otherUseCase = diagram->AddUseCase(wxPoint(330, 300));
    myLoNode* note = diagram->AddNote(wxPoint(560, 200));
    const struct {
        const char* what;
        int tool;
        myLoNode* from;
        myLoNode* to;
        int made; // the type of the link made, 0 for none
    } cases[] = {
        {"use case link", ID_UD_TOOL_USE_CASE_LINK, actor, useCase, udUseCaseLink},
        {"use case link between actors", ID_UD_TOOL_USE_CASE_LINK, actor, otherActor, 0},
        {"relation", ID_UD_TOOL_USE_CASE_REL, useCase, otherUseCase, udUseCaseRel},
        {"relation from an actor", ID_UD_TOOL_USE_CASE_REL, actor, useCase, 0},
        {"generalization", ID_UD_TOOL_GEN, otherActor, actor, udGen},
        {"generalization across kinds", ID_UD_TOOL_GEN, actor, useCase, 0},
        {"note link", ID_UD_TOOL_NOTELINK, note, otherUseCase, udNoteLink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = Count();
        ClickTool(c.tool);
        // The drag runs from centre to centre, and a made link must keep that direction, starting
        // at from and ending at to.
        Drag(Centre(c.from), Centre(c.to));
        // Released whether or not the ends suited the tool; a refused pair, such as a use case
        // link between two actors or a generalization from an actor to a use case, adds nothing.
        EXPECT_EQ(window->GetToolMode(), 0);
        EXPECT_TRUE(PressedTools().empty());
        if (!c.made) {
            EXPECT_EQ(Count(), before);
            continue;
        }
        ASSERT_EQ(Count(), before + 1);
        auto* link = dynamic_cast<myLoLink*>(Last());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(TypeOf(link), c.made);
        EXPECT_EQ(link->GetStart(), c.from);
        EXPECT_EQ(link->GetEnd(), c.to);
    }
}

TEST_F(umlUDWindowTest, AClickWithALinkToolLeavesItArmed) {
    myLoNode* actor = Diagram()->AddActor(wxPoint(80, 80));
    ClickTool(ID_UD_TOOL_USE_CASE_LINK);
    const size_t before = Count();
    // A press and release on one spot with a link tool makes no link and, unlike a node tool's
    // click, leaves the tool armed.
    Click(Centre(actor).x, Centre(actor).y);
    EXPECT_EQ(Count(), before);
    EXPECT_EQ(window->GetToolMode(), udUseCaseLink);
    EXPECT_EQ(PressedTools(), std::vector<int>{ID_UD_TOOL_USE_CASE_LINK});
}

// Every element of the diagram, with the title of the dialog that edits it (null for none),
// whether it can be edited at all (texts through the prompt) and whether the popup may cut or
// copy it.
struct ElementRow {
    const char* kind;
    // The pointer the diagram's Add call returned; the element lives in the diagram under test.
    myLoBase* element;
    const char* dialogTitle;
    bool edits;
    bool node;
};

std::vector<ElementRow> EveryElement(umlDiagUseCase& diagram) {
    myLoBase* actor = diagram.AddActor(wxPoint(80, 80));
    myLoBase* otherActor = diagram.AddActor(wxPoint(80, 300));
    myLoBase* useCase = diagram.AddUseCase(wxPoint(330, 80));
    myLoBase* otherUseCase = diagram.AddUseCase(wxPoint(330, 300));
    myLoBase* note = diagram.AddNote(wxPoint(560, 200));
    // Braced list items are evaluated in order, so the box, text, rectangle and the four links are
    // added after the five nodes above, and each link is drawn between centres of nodes already in
    // the diagram.
    return {
        {"actor", actor, "Actor", true, true},
        {"actor box", diagram.AddActorSys(wxPoint(80, 450)), "Actor", true, true},
        {"use case", useCase, "Use Case", true, true},
        {"note", note, "Note", true, true},
        {"text", diagram.AddText(wxPoint(400, 450)), nullptr, true, true},
        {"rectangle", diagram.AddRect(wxPoint(550, 400)), nullptr, false, true},
        {"use case link", diagram.AddUseCaseLink(Centre(actor), Centre(useCase)), "Use Case Link",
         true, false},
        {"relation", diagram.AddUseCaseRel(Centre(useCase), Centre(otherUseCase)),
         "Use Case Relation", true, false},
        {"generalization", diagram.AddGen(Centre(otherActor), Centre(actor)), nullptr, false,
         false},
        {"note link", diagram.AddNoteLink(Centre(note), Centre(otherUseCase)), nullptr, false,
         false},
    };
}

TEST_F(umlUDWindowTest, ThePopupOffersEditObjectOnlyWhereItEditsAndCutAndCopyOnlyForNodes) {
    wxMenu* menu = window->GetObjectMenu();
    for (const ElementRow& row : EveryElement(*Diagram())) {
        SCOPED_TRACE(row.kind);
        ASSERT_NE(row.element, nullptr);
        // The window's selection is set directly; EnableObjectMenu enables the popup entries for
        // whatever it points to.
        window->selected = row.element;
        window->EnableObjectMenu();
        EXPECT_EQ(menu->IsEnabled(ID_EDIT_OBJECT), row.edits);
        EXPECT_EQ(menu->IsEnabled(wxID_CUT), row.node);
        EXPECT_EQ(menu->IsEnabled(wxID_COPY), row.node);
    }
    // Cleared so the window does not end the test with an element selected.
    window->selected = nullptr;
}

TEST_F(umlUDWindowTest, EditObjectRunsTheElementsDialogAndNothingWhereThereIsNone) {
    for (const ElementRow& row : EveryElement(*Diagram())) {
        // Texts have their prompt (below).
        if (row.edits && !row.dialogTitle)
            continue;
        SCOPED_TRACE(row.kind);
        // Rows without a dialog get a script with no steps, and Shown must then stay 0.
        ModalScript script;
        if (row.dialogTitle)
            script.Then([&](wxDialog* dialog) {
                EXPECT_EQ(dialog->GetTitle(), row.dialogTitle);
                // The dialog's parent must be host, the fixture's main frame.
                EXPECT_EQ(dialog->GetParent(), host);
                return wxID_CANCEL;
            });
        // EditObject answers false in every row, because the dialog is cancelled or there is none.
        EXPECT_FALSE(window->EditObject(row.element));
        EXPECT_EQ(script.Shown(), row.dialogTitle ? 1 : 0);
    }
}

TEST_F(umlUDWindowTest, ADoubleClickedActorBoxRenamedInItsDialogGrowsToItsName) {
    umlUdActorSys* box = Diagram()->AddActorSys(wxPoint(150, 150));
    const int before = Bounds(box).GetWidth();
    ModalScript script;
    script.Then([](wxDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), "Actor");
        auto* actorDialog = dynamic_cast<umlUdActorDlg*>(dialog);
        EXPECT_NE(actorDialog, nullptr);
        if (actorDialog)
            actorDialog->nameText->SetValue("The central clearing bank");
        return wxID_OK;
    });
    DoubleClick(Centre(box));
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_EQ(box->name, "The central clearing bank");
    EXPECT_GT(Bounds(box).GetWidth(), before);
    EXPECT_TRUE(Diagram()->IsModified());
}

TEST_F(umlUDWindowTest, ADoubleClickedTextIsReplacedOnlyByAnAnswerInAWritableDocument) {
    umlUdText* text = Diagram()->AddText(wxPoint(100, 100));
    const wxPoint at = Centre(text);
    const int before = Bounds(text).GetWidth();
    // Cleared after AddText, so the checks below see only what the prompt changes.
    Diagram()->SetModified(false);
    // Builds one script step: the prompt must be a wxTextEntryDialog pre-filled with the current
    // text "Text"; typed is put in, and the prompt closes with id.
    const auto answer = [](const char* typed, int id) {
        return [typed, id](wxDialog* dialog) {
            auto* prompt = dynamic_cast<wxTextEntryDialog*>(dialog);
            EXPECT_NE(prompt, nullptr);
            if (prompt) {
                EXPECT_EQ(prompt->GetValue(), "Text");
                prompt->SetValue(wxString::FromUTF8(typed));
            }
            return id;
        };
    };

    Diagram()->SetReadOnly(true);
    {
        // No steps: in a read-only document the double click is expected to show no prompt.
        ModalScript script;
        DoubleClick(at);
    }
    Diagram()->SetReadOnly(false);
    {
        ModalScript script;
        // An empty answer, even with OK, keeps the old text and leaves the document unmodified.
        script.Then(answer("", wxID_OK));
        DoubleClick(at);
    }
    EXPECT_EQ(text->description, "Text");
    EXPECT_FALSE(Diagram()->IsModified());
    {
        ModalScript script;
        script.Then(answer("A much longer text \xc3\xa4 & more", wxID_OK));
        DoubleClick(at);
    }
    // A longer answer replaces the text, widens the element and marks the document modified.
    EXPECT_EQ(text->description, "A much longer text \xc3\xa4 & more");
    EXPECT_GT(Bounds(text).GetWidth(), before);
    EXPECT_TRUE(Diagram()->IsModified());
}

} // namespace
