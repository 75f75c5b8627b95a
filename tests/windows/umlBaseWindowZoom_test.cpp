// Zoom steps, the status bar, page view, scrolling and the size of the scroll area.
#include <algorithm>

#include <wx/statusbr.h>

#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

// Helpers that place classes so their edges land at chosen diagram coordinates and read back the
// panel's scroll state, so each test can check the canvas size right after a change.
class umlBaseWindowZoomTest : public umlBaseWindowTest {
protected:
    wxString StatusText(int field) { return host->GetStatusBar()->GetStatusText(field); }
    // A class whose right edge is at right and bottom edge at bottom.
    void AddClassReaching(int right, int bottom) {
        umlClass* c = AddClass(100, 100);
        const wxRect r = Bounds(c);
        // Moves by the gap between the wanted edges and the current ones, so the bounds end
        // exactly there whatever size the class got; e.g. right 480 with bounds ending at 260
        // moves it by 220.
        c->MoveBy(right - r.GetRight(), bottom - r.GetBottom());
        // Recomputes the canvas size at once, so the checks that follow see a canvas sized for the
        // new class.
        window->UpdateScrollArea(false);
    }
    wxSize PanelClient() { return window->GetPanel()->GetClientSize(); }
    // Counts of 10 pixel scroll units in each direction; 0 means the panel does not scroll that
    // way.
    int UnitsX() { return window->GetPanel()->GetScrollLines(wxHORIZONTAL); }
    int UnitsY() { return window->GetPanel()->GetScrollLines(wxVERTICAL); }
    // Whether the canvas is as high as the zoomed diagram with its margin, or as the view shows
    // scrolled to its end where that is further (up to the panel's height, which bounds the
    // client area).
    ::testing::AssertionResult HoldsDiagramAndView(int diagramHeight) {
        wxScrolledWindow* panel = window->GetPanel();
        const wxPoint start = panel->GetViewStart();
        // 1 << 20 units is far beyond any canvas the window allows (capped near 32000 pixels), so
        // the panel stops at its last position.
        panel->Scroll(start.x, 1 << 20);
        // The view start is in units of 10 pixels, so the lowest pixel shown is start * 10 plus
        // the client height; e.g. start 40 with a 300 high client gives 700.
        const int viewEnd = panel->GetViewStart().y * 10 + PanelClient().y;
        // Puts the view back so the helper leaves the scroll position as the test had it.
        panel->Scroll(start);
        const int height = canvas->GetSize().y;
        // The frame around the client area: the canvas may pass the view's end by up to this much,
        // since it is sized from the panel rather than from its client.
        const int border = panel->GetSize().y - PanelClient().y;
        if (height >= std::max(diagramHeight, viewEnd) &&
            height <= std::max(diagramHeight, viewEnd + border))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "canvas " << height << " high, diagram "
                                             << diagramHeight << ", view down to " << viewEnd;
    }
};

} // namespace

TEST_F(umlBaseWindowZoomTest, ZoomStepsScaleAndStatus) {
    // The rows fit a scale of 6 / (6 + level), shown as a percentage with its fraction dropped:
    // level 1 is 6/7, about 85.7, shown as 85%; level 12 is 6/18, shown as 33%.
    struct Row {
        int level;
        double scale;
        const char* status;
    } rows[] = {{0, 1.0, "Zoom 100%"},    {1, 6.0 / 7, "Zoom 85%"}, {2, 0.75, "Zoom 75%"},
                {3, 2.0 / 3, "Zoom 66%"}, {6, 0.5, "Zoom 50%"},     {12, 1.0 / 3, "Zoom 33%"}};
    EXPECT_EQ(StatusText(0), "Zoom 100%");
    EXPECT_EQ(host->GetStatusBar()->GetFieldsCount(), 3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        // The levels only grow down the rows, so zooming out until each is reached walks the steps
        // in order and never has to zoom in.
        while (window->GetZoomLevel() < row.level)
            Command(ID_ZOOM_OUT);
        EXPECT_DOUBLE_EQ(gZoomScale, row.scale);
        EXPECT_EQ(StatusText(0), row.status);
    }
    Command(ID_ZOOM_DEFAULT);
    EXPECT_EQ(window->GetZoomLevel(), 0);
    // Zoom in at full size changes nothing, not even the status.
    host->GetStatusBar()->SetStatusText("untouched", 0);
    Command(ID_ZOOM_IN);
    EXPECT_EQ(window->GetZoomLevel(), 0);
    EXPECT_EQ(StatusText(0), "untouched");
}

// Setting zoomLevel directly skips the command, so only the conversion is checked: canvas points
// are divided by the scale and the fraction dropped, e.g. at level 3 (2/3) x 5 gives 7.5, kept as
// 7, and at level 1 (6/7) 1 gives 1.17, kept as 1.
TEST_F(umlBaseWindowZoomTest, CanvasPointsBecomeDiagramPoints) {
    struct Row {
        int level;
        wxPoint canvas, diagram;
    } rows[] = {{0, {30, 45}, {30, 45}},
                {2, {30, 45}, {40, 60}},
                {1, {1, 1}, {1, 1}},
                {6, {7, 9}, {14, 18}},
                {3, {5, 0}, {7, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        window->zoomLevel = row.level;
        int x = row.canvas.x, y = row.canvas.y;
        window->DeviceToLogical(&x, &y);
        EXPECT_EQ(wxPoint(x, y), row.diagram);
    }
}

TEST_F(umlBaseWindowZoomTest, ScrollAreaFollowsTheDiagramAndThePageFactors) {
    const wxSize client = PanelClient();
    ASSERT_GT(client.x, 300);
    // Fits: the canvas is as large as the panel and nothing scrolls.
    AddClassReaching(client.x - 100, client.y - 100);
    EXPECT_EQ(canvas->GetSize(), window->GetPanel()->GetSize());
    EXPECT_EQ(UnitsX(), 0);
    EXPECT_EQ(UnitsY(), 0);

    // Past the client area the canvas is the diagram's extent plus a 20 pixel margin, in units of
    // 10: right 80 beyond a 400 wide client gives a 500 wide canvas and 50 units.
    const int right = client.x + 80, bottom = client.y + 30;
    AddClassReaching(right, bottom);
    EXPECT_EQ(canvas->GetSize().x, right + 20);
    EXPECT_TRUE(HoldsDiagramAndView(bottom + 20));
    EXPECT_EQ(UnitsX(), (right + 20) / 10);
    EXPECT_EQ(UnitsY(), (bottom + 20) / 10);

    // Each horizontal page step adds 0.2 of the extent before the margin, so two steps give right
    // * 1.4 + 20; one vertical step gives bottom * 1.2 + 20, and ID_PAGE_NORMAL resets both.
    Command(ID_MORE_PAGE_HORZ);
    Command(ID_MORE_PAGE_HORZ);
    EXPECT_EQ(canvas->GetSize().x, static_cast<int>(right * 1.4) + 20);
    Command(ID_MORE_PAGE_VERT);
    EXPECT_TRUE(HoldsDiagramAndView(static_cast<int>(bottom * 1.2) + 20));
    Command(ID_PAGE_NORMAL);
    EXPECT_EQ(canvas->GetSize().x, right + 20);
    EXPECT_TRUE(HoldsDiagramAndView(bottom + 20));

    // Zoomed out to half, it fits again and the view returns to the start.
    Key(WXK_PAGEDOWN);
    // The view was scrolled down first, so the check on the view start shows that six steps, to
    // scale 0.5, bring it back to the top once nothing scrolls.
    for (int i = 0; i < 6; ++i)
        Command(ID_ZOOM_OUT);
    EXPECT_EQ(UnitsX(), 0);
    EXPECT_EQ(window->GetPanel()->GetViewStart(), wxPoint(0, 0));
}

TEST_F(umlBaseWindowZoomTest, HugeDiagramsGetACappedCanvas) {
    // However far the diagram reaches, the canvas stays at or below 32000 pixels each way.
    AddClassReaching(5000000, 4000000);
    EXPECT_LE(canvas->GetSize().x, 32000);
    EXPECT_LE(canvas->GetSize().y, 32000);
}

TEST_F(umlBaseWindowZoomTest, KeysAndWheelScroll) {
    AddClassReaching(3000, 3000);
    const auto start = [this] { return window->GetPanel()->GetViewStart(); };
    struct Row {
        int key;
        wxPoint expected;
    } rows[] = {{WXK_UP, {0, 0}},     {WXK_PAGEDOWN, {0, 5}}, {WXK_DOWN, {0, 6}},
                {WXK_RIGHT, {1, 6}},  {WXK_LEFT, {0, 6}},     {WXK_LEFT, {0, 6}},
                {WXK_PAGEUP, {0, 1}}, {WXK_PAGEUP, {0, 0}}};
    // Arrow keys move by one unit and page keys by five, stopping at 0: UP at the start and the
    // second LEFT change nothing, and PAGEUP from 6 lands on 1.
    for (const Row& row : rows) {
        Key(row.key);
        EXPECT_EQ(start(), row.expected) << row.key;
    }
    // Each downward wheel event moves five units whatever its size, -1 and -480 alike, so three
    // events take the view from 0 to 15; a rotation of 1 moves back five.
    for (int rotation : {-1, -120, -480}) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = rotation;
        canvas->GetEventHandler()->ProcessEvent(wheel);
    }
    EXPECT_EQ(start(), wxPoint(0, 15));
    wxMouseEvent up(wxEVT_MOUSEWHEEL);
    up.m_wheelRotation = 1;
    canvas->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(start(), wxPoint(0, 10));
}

TEST_F(umlBaseWindowZoomTest, EscapeRefreshesEverything) {
    AddClass(100, 100);
    // Escape asks for a full repaint; the next paint of any area, even a single pixel, clears the
    // flag.
    Key(WXK_ESCAPE);
    EXPECT_TRUE(window->fullRepaint);
    wxBitmap picture(200, 200, 24);
    wxMemoryDC dc(picture);
    window->PaintCanvas(dc, wxRegion(0, 0, 1, 1));
    EXPECT_FALSE(window->fullRepaint);
}

TEST_F(umlBaseWindowZoomTest, FixDefaultZoomKeepsTheLevelForTheDefaultTool) {
    // On an empty diagram fixing the default zoom records nothing.
    Command(ID_FIX_DEFAULT_ZOOM);
    EXPECT_FALSE(window->settingsChanged) << "an empty diagram changes nothing";
    AddClass(100, 100);
    window->GetDocument()->SetModified(false);
    Command(ID_ZOOM_OUT);
    Command(ID_ZOOM_OUT);
    // At level 2 the fix marks the settings and the document changed and keeps scale 0.75 as the
    // default, to which ID_ZOOM_DEFAULT then returns from level 1.
    Command(ID_FIX_DEFAULT_ZOOM);
    EXPECT_TRUE(window->settingsChanged);
    EXPECT_TRUE(window->GetDocument()->IsModified());
    EXPECT_DOUBLE_EQ(gDefaultZoomScale, 0.75);
    Command(ID_ZOOM_IN);
    Command(ID_ZOOM_DEFAULT);
    EXPECT_EQ(window->GetZoomLevel(), 2);
}
