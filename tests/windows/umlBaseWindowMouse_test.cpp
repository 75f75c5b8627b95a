// The mouse state machine of the base window, driven by the events its canvas receives.
#include <functional>
#include <string>
#include <vector>

#include "classdiagram/umlRect.h"
#include "classdiagram/umlRelations.h"
#include "windowFixture.h"

namespace {

// Two classes, a and b, joined by an association drawn from centre to centre. Clearing the
// modified flag leaves each scenario showing only its own changes.
class umlBaseWindowMouseTest : public umlBaseWindowTest {
public:
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        a = AddClass(100, 100);
        b = AddClass(300, 100);
        link = window->Diagram()->AddAss(Centre(a), Centre(b));
        ASSERT_NE(link, nullptr);
        window->GetDocument()->SetModified(false);
        boundsA = Bounds(a);
        boundsB = Bounds(b);
    }

    // Halves with integer division: a width of 81 puts the centre 40 pixels in.
    static wxPoint Centre(myDrawable* element) {
        const wxRect r = Bounds(element);
        return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Inside, away from the border and from the link.
    wxPoint Body(myDrawable* element) { return Centre(element) + wxPoint(0, 10); }
    void PressAt(const wxPoint& p, bool shift = false) { Press(p.x, p.y, shift); }
    void ClickAt(const wxPoint& p, bool shift = false) { Click(p.x, p.y, shift); }
    // Presses, drags halfway, drags the rest, then releases. Integer halving means a move by (30,
    // 140) passes through (15, 70).
    void Move(const wxPoint& from, const wxPoint& by) {
        PressAt(from);
        DragTo(from.x + by.x / 2, from.y + by.y / 2);
        DragTo(from.x + by.x, from.y + by.y);
        Release(from.x + by.x, from.y + by.y);
    }
    // Drags a rubber band from one corner to the other through their midpoint.
    void Band(const wxPoint& from, const wxPoint& to) {
        PressAt(from);
        DragTo((from.x + to.x) / 2, (from.y + to.y) / 2);
        DragTo(to.x, to.y);
        Release(to.x, to.y);
    }

    umlClass* a = nullptr;
    umlClass* b = nullptr;
    umlAss* link = nullptr;
    // Captured before any action, so moves are measured against the starting positions.
    wxRect boundsA, boundsB;
};

// One mouse scenario together with the state it must leave. `selected` is compared with the
// window's selected pointer, while aSelected and bSelected are each element's own flag.
struct Expectation {
    const char* name;
    std::function<void(umlBaseWindowMouseTest&)> act;
    bool aSelected, bSelected;
    // 'a', 'b' or 0 for none.
    char selected;
    bool multiple;
    // Expected offset of a's top-left corner from where it started.
    wxPoint aMovedBy;
    bool modified;
};

} // namespace

TEST_F(umlBaseWindowMouseTest, PressDragReleaseSequences) {
    // A zero offset, for scenarios in which a does not move.
    const wxPoint nowhere(0, 0);
    const std::vector<Expectation> rows = {
        {"click on a body selects it, changes nothing", [](auto& t) { t.ClickAt(t.Body(t.a)); },
         true, false, 'a', false, nowhere, false},
        {"click on empty canvas deselects",
         [](auto& t) {
             t.ClickAt(t.Body(t.a));
             // (600, 400) is past both classes and the link.
             t.Click(600, 400);
         },
         false, false, 0, false, nowhere, false},
        {"drag moves the element and modifies",
         [](auto& t) { t.Move(t.Body(t.a), wxPoint(30, 140)); }, true, false, 'a', false,
         wxPoint(30, 140), true},
        {"a drag back to the press point keeps the element and counts as a change",
         [](auto& t) {
             const wxPoint p = t.Body(t.a);
             t.PressAt(p);
             t.DragTo(p.x + 40, p.y + 40);
             // Ends the drag back at the press point. The position is unchanged, yet the document
             // still counts as modified.
             t.DragTo(p.x, p.y);
             t.Release(p.x, p.y);
         },
         true, false, 'a', false, nowhere, true},
        {"shift-click adds a second element",
         [](auto& t) {
             t.ClickAt(t.Body(t.a));
             t.ClickAt(t.Body(t.b), true);
         },
         true, true, 'a', true, nowhere, false},
        {"shift-click on a selected one leaves the other as the selection",
         [](auto& t) {
             t.ClickAt(t.Body(t.a));
             t.ClickAt(t.Body(t.b), true);
             // Shift-clicking a, which is already selected, deselects it. That leaves b alone, so
             // the multiple-selection flag is off again.
             t.ClickAt(t.Body(t.a), true);
         },
         false, true, 'b', false, nowhere, false},
        {"a press on a selected one of several drags all of them",
         [](auto& t) {
             t.ClickAt(t.Body(t.a));
             t.ClickAt(t.Body(t.b), true);
             // Dragging b also moves a, which is why a's offset is expected to be (0, 150). The
             // selected pointer stays on a, the first one clicked.
             t.Move(t.Body(t.b), wxPoint(0, 150));
         },
         true, true, 'a', true, wxPoint(0, 150), true},
        {"a band around one element selects it alone",
         [](auto& t) {
             t.Band(t.boundsA.GetTopLeft() - wxPoint(10, 10),
                    t.boundsA.GetBottomRight() + wxPoint(10, 10));
         },
         true, false, 'a', false, nowhere, false},
        {"a band around both selects several",
         [](auto& t) {
             // A band from a's top-left to b's bottom-right covers both. It sets the multiple flag
             // but leaves no single selected pointer.
             t.Band(t.boundsA.GetTopLeft() - wxPoint(10, 10),
                    t.boundsB.GetBottomRight() + wxPoint(10, 10));
         },
         true, true, 0, true, nowhere, false},
        {"a band around nothing selects nothing",
         [](auto& t) { t.Band(wxPoint(450, 300), wxPoint(600, 400)); }, false, false, 0, false,
         nowhere, false},
        {"nothing happens on a read-only document",
         [](auto& t) {
             t.window->GetDocument()->SetReadOnly(true);
             // On a read-only document, not even the press selects a.
             t.Move(t.Body(t.a), wxPoint(30, 140));
         },
         false, false, 0, false, nowhere, false},
    };
    for (const Expectation& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a freshly built window. The first pass discards the state from the
        // fixture's own SetUp.
        TearDown();
        SetUp();
        row.act(*this);
        EXPECT_EQ(a->IsSelected(), row.aSelected);
        EXPECT_EQ(b->IsSelected(), row.bSelected);
        myLoBase* expected = row.selected == 'a' ? a : row.selected == 'b' ? b : nullptr;
        EXPECT_EQ(window->selected, expected);
        EXPECT_EQ(window->multipleSelection, row.multiple);
        EXPECT_EQ(Bounds(a).GetTopLeft(), boundsA.GetTopLeft() + row.aMovedBy);
        EXPECT_EQ(window->GetDocument()->IsModified(), row.modified);
        // Once the button is up, no drag mode may remain active.
        EXPECT_FALSE(window->moving);
        EXPECT_FALSE(window->rubberBand);
        EXPECT_FALSE(window->linkDrawing);
        // Nothing is left erased once the mouse is up.
        wxBitmap picture(700, 450, 24);
        {
            wxMemoryDC dc(picture);
            window->PaintCanvas(dc, wxRegion(0, 0, 700, 450));
        }
        const wxImage image = picture.ConvertToImage();
        const wxRect now = Bounds(a);
        const int x = now.x, y = now.y + now.height / 2;
        // A sum below 600 fails only for white or near-white pixels, so both a black edge and a
        // red selected edge pass.
        EXPECT_LT(image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y), 600)
            << "a's left edge is drawn";
    }
}

TEST_F(umlBaseWindowMouseTest, HandlePressResizes) {
    umlRect* frame = window->Diagram()->AddRect(wxPoint(100, 250));
    window->GetDocument()->SetModified(false);
    const wxRect before = Bounds(frame);
    // Pressing on the bottom-right corner hits the resize handle rather than starting a move.
    const wxPoint corner = before.GetBottomRight();
    PressAt(corner);
    EXPECT_TRUE(window->resizeHit);
    DragTo(corner.x + 20, corner.y + 10);
    DragTo(corner.x + 40, corner.y + 30);
    Release(corner.x + 40, corner.y + 30);
    EXPECT_FALSE(window->resizeHit);
    // Resizing from the corner keeps the top-left fixed and moves only the bottom-right, by the
    // drag offset (40, 30).
    EXPECT_EQ(Bounds(frame).GetTopLeft(), before.GetTopLeft());
    EXPECT_EQ(Bounds(frame).GetBottomRight(), corner + wxPoint(40, 30));
    EXPECT_TRUE(window->GetDocument()->IsModified());
}

TEST_F(umlBaseWindowMouseTest, LinkToolDrawsALinkBetweenTwoElements) {
    const int before = window->GetDocument()->Count(false);
    window->tool = cdTestWindow::associationTool;
    PressAt(Body(a));
    EXPECT_TRUE(window->linkDrawing);
    // The intermediate drag point lies outside b. Only the release point decides the link's
    // target.
    DragTo(Body(b).x - 50, Body(b).y);
    Release(Body(b).x, Body(b).y);
    EXPECT_FALSE(window->linkDrawing);
    EXPECT_EQ(window->GetDocument()->Count(false), before + 1);
    EXPECT_TRUE(window->GetDocument()->IsModified());
    EXPECT_TRUE(ToolEnabled(wxID_SAVE));

    // Released where it was pressed: no link.
    window->GetDocument()->SetModified(false);
    window->tool = cdTestWindow::associationTool;
    PressAt(Body(a));
    // Releasing where the link was started creates nothing and leaves the document unmodified.
    Release(Body(a).x, Body(a).y);
    EXPECT_FALSE(window->linkDrawing);
    EXPECT_EQ(window->GetDocument()->Count(false), before + 1);
    EXPECT_FALSE(window->GetDocument()->IsModified());
}

TEST_F(umlBaseWindowMouseTest, NodeToolCreatesAtThePressAndStaysIdle) {
    const int before = window->GetDocument()->Count(false);
    window->tool = cdTestWindow::classTool;
    // With a node tool, one press and release creates a class that contains the press point.
    Press(500, 300);
    Release(500, 300);
    EXPECT_EQ(window->GetDocument()->Count(false), before + 1);
    EXPECT_TRUE(Bounds(window->Diagram()->ObjectAt(wxPoint(500, 300))).Contains(500, 300));
    EXPECT_FALSE(window->moving);
    EXPECT_TRUE(ToolEnabled(wxID_SAVE));
}

TEST_F(umlBaseWindowMouseTest, RightClickOpensTheMenuOfWhatIsUnderIt) {
    // Nothing selected: even over an element the canvas menu opens.
    RightClick(Body(a).x, Body(a).y);
    // canvasMenuAt and objectMenuAt record where each menu opened. (-1, -1) means that menu never
    // opened.
    EXPECT_EQ(window->canvasMenuAt, Body(a));
    EXPECT_EQ(window->objectMenuAt, wxPoint(-1, -1));
    ClickAt(Body(a));
    // Once a is selected, a right-click over it opens the object menu instead.
    RightClick(Body(a).x, Body(a).y);
    EXPECT_EQ(window->objectMenuAt, Body(a));
    // Read-only documents still have their menus.
    window->GetDocument()->SetReadOnly(true);
    RightClick(600, 400);
    EXPECT_EQ(window->canvasMenuAt, wxPoint(600, 400));
}

TEST_F(umlBaseWindowMouseTest, DoubleClickEditsOnlyWhereThePressWas) {
    // Lets the edit dialog accept, so a double click on a records the edit and modifies the
    // document.
    window->editAnswer = true;
    const wxPoint p = Body(a);
    Press(p.x, p.y);
    Release(p.x, p.y);
    Mouse(wxEVT_LEFT_DCLICK, p.x, p.y);
    EXPECT_EQ(window->edited, a);
    EXPECT_TRUE(window->GetDocument()->IsModified());

    window->edited = nullptr;
    // A double click 5 pixels away from the preceding press edits nothing.
    Mouse(wxEVT_LEFT_DCLICK, p.x + 5, p.y);
    EXPECT_EQ(window->edited, nullptr);
    // Middle and right double clicks cause nothing.
    Mouse(wxEVT_MIDDLE_DCLICK, p.x, p.y);
    Mouse(wxEVT_RIGHT_DCLICK, p.x, p.y);
    EXPECT_EQ(window->edited, nullptr);
    EXPECT_EQ(window->objectMenuAt, wxPoint(-1, -1));
}

TEST_F(umlBaseWindowMouseTest, DragPastTheCanvasStopsAtItsEdge) {
    const wxPoint p = Body(a);
    PressAt(p);
    DragTo(-500, -500);
    Release(-500, -500);
    // The drag is clamped so that the pressed point ends at the canvas origin. If p were (140,
    // 150) and a's top-left were (100, 100), a would end at (-40, -50).
    EXPECT_EQ(Bounds(a).GetTopLeft(), boundsA.GetTopLeft() - p);
}
