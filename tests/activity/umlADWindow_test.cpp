// The activity window on a stand-in main frame: its palette, what each tool draws where the
// mouse says, which element opens which dialog, and the element popup's enabling.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "activity/umlADWindow.h"
#include "activity/umlAdAnnotations.h"
#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "activity/umlDiagActivity.h"
#include "classdiagram/cdCanvas.h"
#include "support/documentText.h"
#include "support/modalScript.h"
#include "windows/umlWindowIds.h"
#include "windows/windowFixture.h"

namespace {

// Makes the base window's selection visible to the tests, so they can check which element a click
// picked.
class adWindowUnderTest : public umlADWindow {
public:
    using umlADWindow::umlADWindow;
    using umlBaseWindow::selected;
};

using W = umlADWindow;

// The tools in tool bar order with their tips, pictures and the element type each arms.
const struct {
    int id;
    const char* tip;
    const char* bitmap;
    // The element type code the window's tool mode must hold once this tool is clicked.
    int mode;
} kTools[] = {
    {W::ID_TOOL_START, "start", "start", adStart},
    {W::ID_TOOL_END, "end", "send", adEnd},
    {W::ID_TOOL_ACTION, "action", "state", adAction},
    {W::ID_TOOL_TRANSITION, "transition", "trans", adTransition},
    {W::ID_TOOL_BRANCH, "branch", "branch", adBranch},
    {W::ID_TOOL_FORKJOIN, "fork/join", "fork", adForkJoin},
    {W::ID_TOOL_SWIMLANE, "swim lane", "swimlane", adSwimLane},
    {W::ID_TOOL_OBJECT, "object", "obj", adObject},
    {W::ID_TOOL_OBJLINK, "object link", "dep", adObjLink},
    {W::ID_TOOL_NOTE, "note", "note", adNote},
    {W::ID_TOOL_NOTELINK, "notelink", "notel", adNoteLink},
    {W::ID_TOOL_TEXT, "text", "text", adText},
    {W::ID_TOOL_RECT, "rectangle", "rect", adRect},
};

// Compares two pictures pixel by pixel through their RGB data. Alpha is kept apart from that data
// in wxImage, so it takes no part in the comparison.
bool SamePicture(const wxBitmap& a, const wxBitmap& b) {
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    return x.GetSize() == y.GetSize() &&
           std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

// Each test gets a fresh activity window from the fixture, plus that window's tool bar.
class umlADWindowTest : public umlWindowFixture<adWindowUnderTest> {
public:
    void SetUp() override {
        umlWindowFixture::SetUp();
        tools = window->GetToolBar();
    }

    // Null when the window's document is not an activity diagram; the first test asserts that it
    // is not null.
    umlDiagActivity* Diagram() { return dynamic_cast<umlDiagActivity*>(window->GetDocument()); }

    // The elements of a type, in list order.
    std::vector<myDrawable*> OfType(int type) {
        std::vector<myDrawable*> found;
        // Walks the diagram's whole list and skips anything that is not an activity element.
        for (myDrawable* element : Diagram()->GetObjects())
            if (umlAdObj* object = umlToAdObj(element); object && object->type == type)
                found.push_back(element);
        return found;
    }

    // Notes, texts and frames of every kind draw with the class diagrams' pens, which the
    // program's class-diagram window (always made first) sets up.
    CdCanvas classStyle;
    // Set in SetUp, after the base fixture has built the window.
    wxToolBar* tools = nullptr;
};

// Checks the window's fixed identity values. It also checks that NewDocument makes a separate
// activity diagram, which the caller deletes.
TEST_F(umlADWindowTest, IsTheActivityKindWithAnEmptyActivityDiagram) {
    EXPECT_EQ(window->GetKindName(), "Activity Diagram");
    EXPECT_EQ(window->GetFileExtension(), "kad");
    EXPECT_EQ(window->GetDiagramKind(), 4);
    EXPECT_EQ(window->GetWindowIndex(), 3);
    ASSERT_NE(Diagram(), nullptr);
    EXPECT_EQ(Diagram()->Count(false), 0);
    UmlDiagram* fresh = window->NewDocument();
    EXPECT_NE(dynamic_cast<umlDiagActivity*>(fresh), nullptr);
    EXPECT_NE(fresh, window->GetDocument());
    delete fresh;
}

// After the zoom-default tool, the bar must hold a separator and then 14 entries: the 13 tools of
// kTools plus one separator before the text tool.
TEST_F(umlADWindowTest, ThePaletteFollowsTheBaseToolsWithTextAndRectangleSetApart) {
    const int first = tools->GetToolPos(ID_ZOOM_DEFAULT) + 1;
    ASSERT_GT(first, 0);
    ASSERT_TRUE(tools->GetToolByPos(first)->IsSeparator());
    // Example: if the separator sits at position 10, the tools fill positions 11 to 24, so the bar
    // holds 10 + 1 + 14 = 25 entries.
    ASSERT_EQ(static_cast<int>(tools->GetToolsCount()), first + 1 + 14);
    int pos = first + 1;
    for (const auto& tool : kTools) {
        SCOPED_TRACE(tool.tip);
        // The extra separator just before the text tool sets text and rectangle apart, so pos
        // skips one extra slot there.
        if (tool.id == W::ID_TOOL_TEXT) {
            EXPECT_TRUE(tools->GetToolByPos(pos++)->IsSeparator());
        }
        const wxToolBarToolBase* made = tools->GetToolByPos(pos++);
        ASSERT_FALSE(made->IsSeparator());
        EXPECT_EQ(made->GetId(), tool.id);
        EXPECT_EQ(made->GetKind(), wxITEM_CHECK);
        // Tools show only a picture and a tip, with no label.
        EXPECT_TRUE(made->GetLabel().empty());
        EXPECT_EQ(made->GetShortHelp(), tool.tip);
        EXPECT_TRUE(SamePicture(made->GetNormalBitmap(), gImages.Get(tool.bitmap)));
    }
}

// Tools are exclusive: arming one releases the other, clicking the armed one again brings the mode
// back to 0, and ResetMode clears whichever tool is armed.
TEST_F(umlADWindowTest, AToolArmsItsModeAloneAndASecondClickReleasesIt) {
    ClickTool(W::ID_TOOL_ACTION);
    EXPECT_EQ(window->GetToolMode(), adAction);
    ClickTool(W::ID_TOOL_BRANCH);
    EXPECT_EQ(window->GetToolMode(), adBranch);
    EXPECT_EQ(PressedTools(), std::vector<int>{W::ID_TOOL_BRANCH});
    ClickTool(W::ID_TOOL_BRANCH);
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());

    // Each click must release the tool armed by the previous row, so exactly one tool stays
    // pressed after each click.
    for (const auto& tool : kTools) {
        ClickTool(tool.id);
        EXPECT_EQ(window->GetToolMode(), tool.mode) << tool.tip;
        EXPECT_EQ(PressedTools(), std::vector<int>{tool.id}) << tool.tip;
    }
    window->ResetMode();
    EXPECT_EQ(window->GetToolMode(), 0);
    EXPECT_TRUE(PressedTools().empty());
}

// Every node and annotation tool makes exactly one element at the click, and the window then drops
// back to no tool.
TEST_F(umlADWindowTest, EachNodeToolPlacesItsElementAtThePressAndIsReleased) {
    const struct {
        int id;
        int type;
        wxPoint at;
    } rows[] = {
        {W::ID_TOOL_START, adStart, {60, 40}},         {W::ID_TOOL_END, adEnd, {60, 120}},
        {W::ID_TOOL_ACTION, adAction, {200, 40}},      {W::ID_TOOL_BRANCH, adBranch, {200, 120}},
        {W::ID_TOOL_FORKJOIN, adForkJoin, {200, 200}}, {W::ID_TOOL_SWIMLANE, adSwimLane, {600, 60}},
        {W::ID_TOOL_OBJECT, adObject, {340, 40}},      {W::ID_TOOL_NOTE, adNote, {340, 140}},
        {W::ID_TOOL_TEXT, adText, {340, 240}},         {W::ID_TOOL_RECT, adRect, {60, 260}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(umlAdTypeToTag(row.type));
        ClickTool(row.id);
        Click(row.at.x, row.at.y);
        const std::vector<myDrawable*> made = OfType(row.type);
        // Each row places a different type, so exactly one element of that type may exist; a
        // second would mean the tool fired twice.
        ASSERT_EQ(made.size(), 1u);
        // Placed at the press (sized afterwards); a lane is a line through it.
        EXPECT_TRUE(Bounds(made[0]).Contains(row.at));
        EXPECT_EQ(window->GetToolMode(), 0);
        EXPECT_TRUE(PressedTools().empty());
    }
    // Ten rows made ten elements, so nothing else was created along the way.
    EXPECT_EQ(Diagram()->Count(false), 10);
    // Without a tool a press makes nothing.
    Click(500, 300);
    EXPECT_EQ(Diagram()->Count(false), 10);
}

// Link tools need a press on one element and a release on another. A link that is refused still
// releases the tool.
TEST_F(umlADWindowTest, EachLinkToolJoinsWhatTheDragJoinsAndIsReleasedEvenWhenRefused) {
    umlDiagActivity* d = Diagram();
    // The elements are added straight to the diagram and addressed by their centres, so each drag
    // starts and ends inside them.
    const wxPoint first = Centre(d->AddAction(wxPoint(100, 60)));
    const wxPoint second = Centre(d->AddAction(wxPoint(100, 220)));
    const wxPoint object = Centre(d->AddObject(wxPoint(320, 60)));
    const wxPoint note = Centre(d->AddNote(wxPoint(320, 220)));
    const wxPoint start = Centre(d->AddStart(wxPoint(500, 60)));
    const wxPoint end = Centre(d->AddEnd(wxPoint(500, 220)));
    const struct {
        const char* what;
        int id;
        int type;
        wxPoint from, to;
        bool made;
    } rows[] = {
        {"transition between actions", W::ID_TOOL_TRANSITION, adTransition, first, second, true},
        {"transition from start to end", W::ID_TOOL_TRANSITION, adTransition, start, end, false},
        {"object link", W::ID_TOOL_OBJLINK, adObjLink, first, object, true},
        {"note link", W::ID_TOOL_NOTELINK, adNoteLink, note, second, true},
        {"note link onto nothing", W::ID_TOOL_NOTELINK, adNoteLink, note, {440, 330}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Counted again for each row, because the table makes two transitions and two note links.
        const size_t before = OfType(row.type).size();
        ClickTool(row.id);
        Drag(row.from, row.to);
        const std::vector<myDrawable*> links = OfType(row.type);
        // Example: the start-to-end row begins with the one transition made by the row before it,
        // and it must still have one, since that link is refused.
        ASSERT_EQ(links.size(), before + (row.made ? 1 : 0));
        if (row.made) {
            auto* link = dynamic_cast<myLoLink*>(links.back());
            ASSERT_NE(link, nullptr);
            // The link's ends must be the very elements under the press and the release, not just
            // any two elements.
            EXPECT_TRUE(link->GetStart()->Contains(row.from));
            EXPECT_TRUE(link->GetEnd()->Contains(row.to));
        }
        EXPECT_EQ(window->GetToolMode(), 0);
        EXPECT_TRUE(PressedTools().empty());
    }
}

// A plain click with a link tool is no drag, so it makes no link and the tool stays armed.
TEST_F(umlADWindowTest, AClickWithALinkToolKeepsTheToolArmed) {
    const wxPoint action = Centre(Diagram()->AddAction(wxPoint(100, 60)));
    ClickTool(W::ID_TOOL_TRANSITION);
    Click(action.x, action.y);
    EXPECT_EQ(window->GetToolMode(), adTransition);
    EXPECT_EQ(PressedTools(), std::vector<int>{W::ID_TOOL_TRANSITION});
    EXPECT_TRUE(OfType(adTransition).empty());
}

// Every element kind, for the tests of editing and of the popup.
struct Placed {
    const char* kind;
    myLoBase* element;
    // A point that hits it.
    wxPoint at;
};

// The middle of a link's first segment.
wxPoint Middle(myLoLink* link) {
    // The midpoint of the first two path points lies on the link's first segment, even if the path
    // bends later on.
    const myPoint* a = link->GetPoint(0);
    const myPoint* b = link->GetPoint(1);
    return wxPoint((a->x + b->x) / 2, (a->y + b->y) / 2);
}

// Places one element of each of the 13 kinds, apart from one another. It returns each with a point
// that hits it, in the order the popup and dialog tests list them.
std::vector<Placed> PlaceEveryKind(umlDiagActivity& d) {
    auto* action = d.AddAction(wxPoint(80, 60));
    auto* action2 = d.AddAction(wxPoint(80, 300));
    auto* object = d.AddObject(wxPoint(260, 60));
    auto* note = d.AddNote(wxPoint(260, 300));
    // Each link is added after both of its ends exist and joins them at their centres.
    auto* transition = d.AddTransition(Centre(action), Centre(action2));
    auto* objLink = d.AddObjLink(Centre(action), Centre(object));
    auto* noteLink = d.AddNoteLink(Centre(note), Centre(action2));
    auto* text = d.AddText(wxPoint(260, 180));
    auto* rect = d.AddRect(wxPoint(460, 330));
    int left, right, top, bottom;
    // The rectangle's hit point is on its left edge, halfway down, so its bounds are read here.
    rect->GetBounds(&left, &right, &top, &bottom);
    auto* start = d.AddStart(wxPoint(460, 40));
    auto* end = d.AddEnd(wxPoint(460, 110));
    auto* branch = d.AddBranch(wxPoint(460, 180));
    auto* forkJoin = d.AddForkJoin(wxPoint(460, 240));
    // A lane is a line through where it was placed, so its hit point lies lower on the same x of
    // 620.
    auto* lane = d.AddSwimLane(wxPoint(620, 40));
    return {
        {"action", action, Centre(action)},
        {"transition", transition, Middle(transition)},
        {"object", object, Centre(object)},
        {"object link", objLink, Middle(objLink)},
        {"note", note, Centre(note)},
        {"note link", noteLink, Middle(noteLink)},
        {"text", text, Centre(text)},
        {"rectangle", rect, wxPoint(left, (top + bottom) / 2)},
        {"swim lane", lane, wxPoint(620, 200)},
        {"start", start, Centre(start)},
        {"end", end, Centre(end)},
        {"branch", branch, Centre(branch)},
        {"fork/join", forkJoin, Centre(forkJoin)},
    };
}

// For each kind in turn, the test selects the element by a click, enables the popup, and compares
// Edit, Cut and Copy with the table.
TEST_F(umlADWindowTest, ThePopupOffersEditOnlyWhereItEditsAndCutAndCopyForNodesButBranches) {
    const struct {
        const char* kind;
        bool edit;
        bool cutCopy;
    } expected[] = {
        {"action", true, true},        {"transition", true, false}, {"object", true, true},
        {"object link", false, false}, {"note", true, true},        {"note link", false, false},
        {"text", true, true},          {"rectangle", false, true},  {"swim lane", false, true},
        {"start", false, true},        {"end", false, true},        {"branch", false, false},
        {"fork/join", false, true},
    };
    const std::vector<Placed> placed = PlaceEveryKind(*Diagram());
    // The table must list the kinds in PlaceEveryKind's order; the STREQ check below compares each
    // pair.
    ASSERT_EQ(placed.size(), std::size(expected));
    wxMenu* menu = window->GetObjectMenu();
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(placed[i].kind);
        ASSERT_STREQ(placed[i].kind, expected[i].kind);
        ASSERT_NE(placed[i].element, nullptr);
        // Selected by a click, as the user selects before the right click.
        Click(placed[i].at.x, placed[i].at.y);
        // Makes sure the click picked this element and not one that overlaps it, so the menu state
        // belongs to this element.
        ASSERT_EQ(window->selected, placed[i].element);
        // The menu is enabled from the current selection, so this call must come after the click.
        window->EnableObjectMenu();
        EXPECT_EQ(menu->IsEnabled(ID_EDIT_OBJECT), expected[i].edit);
        EXPECT_EQ(menu->IsEnabled(wxID_CUT), expected[i].cutCopy);
        EXPECT_EQ(menu->IsEnabled(wxID_COPY), expected[i].cutCopy);
    }
}

// Only action, transition, object, note and text open anything. The other kinds show nothing on a
// double click and leave the diagram unmodified.
TEST_F(umlADWindowTest, ADoubleClickOpensTheElementsDialogOrNothingAndOkMarksItEdited) {
    const std::vector<Placed> placed = PlaceEveryKind(*Diagram());
    // The dialog each kind opens, by its title; none for the others.
    const struct {
        const char* kind;
        const char* title;
    } dialogs[] = {{"action", "Action Definition"},
                   {"transition", "Transition Definition"},
                   {"object", "Object Definition"},
                   {"note", "Note"},
                   {"text", nullptr}};
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.kind);
        const char* title = nullptr;
        bool edits = false;
        // A kind missing from the table keeps a null title and false edits, so no dialog is
        // scripted and none may show.
        for (const auto& row : dialogs)
            if (std::string(row.kind) == p.kind) {
                title = row.title;
                edits = true;
            }
        // Cleared before each kind, so IsModified reflects this one double click alone.
        Diagram()->SetModified(false);
        ModalScript script;
        if (edits)
            script.Then([&](wxDialog* shown) {
                // A text has no title row of its own: it edits through a text entry prompt instead
                // of a titled dialog.
                if (title) {
                    EXPECT_EQ(shown->GetTitle(), title);
                    // Titled dialogs must be parented to the fixture's host frame.
                    EXPECT_EQ(shown->GetParent(), host);
                } else {
                    EXPECT_NE(dynamic_cast<wxTextEntryDialog*>(shown), nullptr);
                    // A non-empty answer, so the prompt counts as an edit.
                    static_cast<wxTextEntryDialog*>(shown)->SetValue("typed");
                }
                return wxID_OK;
            });
        DoubleClick(p.at);
        // Exactly one dialog for each kind that edits, and none otherwise.
        EXPECT_EQ(script.Shown(), edits ? 1 : 0);
        EXPECT_EQ(Diagram()->IsModified(), edits);
    }
}

// Checks three things: an accepted edit refits the element, an empty answer to the text prompt
// keeps the old text, and a read-only diagram shows no prompt.
TEST_F(umlADWindowTest, EditingResizesTheElementAndATextKeepsItsTextUnlessAnswered) {
    umlAdAction* action = Diagram()->AddAction(wxPoint(120, 80));
    const wxRect before = Bounds(action);
    {
        ModalScript script;
        script.Then([](wxDialog* shown) {
            // The action dialog's text field is looked up by its window name; if it is missing,
            // the expectation fails and the value is not set.
            auto* text = dynamic_cast<wxTextCtrl*>(shown->FindWindow("text"));
            EXPECT_NE(text, nullptr);
            if (text)
                text->SetValue("first\nsecond\nthird\nfourth");
            return wxID_OK;
        });
        DoubleClick(Centre(action));
    }
    EXPECT_EQ(action->activities, "first\nsecond\nthird\nfourth");
    // Four activity lines must make the refitted box taller than it was before the edit.
    EXPECT_GT(Bounds(action).height, before.height);

    umlAdText* text = Diagram()->AddText(wxPoint(300, 200));
    text->description = "kept";
    {
        ModalScript script;
        script.Then([](wxDialog* shown) {
            // An empty answer, which must leave the old description in place.
            static_cast<wxTextEntryDialog*>(shown)->SetValue("");
            return wxID_OK;
        });
        DoubleClick(Centre(text));
    }
    EXPECT_EQ(text->description, "kept");

    // In a read-only document a text has no prompt at all.
    Diagram()->SetReadOnly(true);
    {
        ModalScript script;
        // No step is scripted, so any dialog shown would be counted, and none may be.
        DoubleClick(Centre(text));
        EXPECT_EQ(script.Shown(), 0);
    }
    EXPECT_EQ(text->description, "kept");
    Diagram()->SetReadOnly(false);
}

} // namespace
