// The sequence window under the mouse: objects move with their activation boxes, a box resizes
// only on its own, messages are drawn by a drag, and the palette tools make one element each.
#include <functional>
#include <string>
#include <vector>

#include "sdWindowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

class umlSDWindowMouseTest : public umlSDWindowTest {
public:
    // The selected elements of the fixture, by name, in a fixed order.
    std::string Selected() {
        std::string names;
        const std::pair<const char*, myDrawable*> elements[] = {
            {"a", a}, {"a1", a1},           {"b", b},      {"b1", b1},
            {"c", c}, {"message", message}, {"note", note}};
        for (const auto& [name, element] : elements)
            if (element->IsSelected())
                names += std::string(names.empty() ? "" : " ") + name;
        return names;
    }
    // Names the element the window's menu is for: "other" for an element outside this list, empty
    // when there is none.
    std::string Focus() {
        const std::pair<const char*, myLoBase*> elements[] = {
            {"a", a}, {"a1", a1}, {"c", c}, {"note", note}, {"message", message}};
        for (const auto& [name, element] : elements)
            if (window->selected == element)
                return name;
        return window->selected ? "other" : "";
    }
};

// One press-drag-release row: act performs the gestures, and the remaining fields are the state
// expected afterwards.
struct MouseRow {
    const char* name;
    std::function<void(umlSDWindowMouseTest&)> act;
    const char* selected;
    // The element the selection's menu is for.
    const char* focus;
    bool multiple;
    // Displacements of the top-left corners of a, a1 and c, measured with Bounds before and after
    // act.
    wxPoint aMovedBy, a1MovedBy, cMovedBy;
    // How much taller the box a1 became.
    int a1Grown;
    bool modified;
};

} // namespace

// A drag on the box's border grows a1 by 30 in two steps of 15; with A selected, the same border
// press moves A instead, and a box is never resized.
TEST_F(umlSDWindowMouseTest, PressDragReleaseSequences) {
    const wxPoint none(0, 0);
    const std::vector<MouseRow> rows = {
        {"an object with boxes is pressed with its boxes and moves sideways with them",
         [](auto& t) { t.Drag(t.Centre(t.a), t.Centre(t.a) + wxPoint(40, 30)); }, "a a1", "a", true,
         wxPoint(40, 0), wxPoint(40, 0), none, 0, true},
        {"an object without boxes moves alone, also downwards",
         [](auto& t) { t.Drag(t.Centre(t.c), t.Centre(t.c) + wxPoint(-30, 40)); }, "c", "c", false,
         none, none, wxPoint(-30, 40), 0, true},
        {"a box's border resizes the box while its object is not selected",
         [](auto& t) {
             const wxPoint border = t.BoxBottomBorder(t.a1);
             t.PressAt(border);
             EXPECT_TRUE(t.window->resizeHit);
             t.DragTo(border.x, border.y + 15);
             t.DragTo(border.x, border.y + 30);
             t.Release(border.x, border.y + 30);
         },
         "", "a1", false, none, none, none, 30, true},
        {"with its object selected the same press moves the object and its boxes",
         [](auto& t) {
             t.ClickAt(t.Centre(t.a));
             const wxPoint border = t.BoxBottomBorder(t.a1);
             t.PressAt(border);
             EXPECT_FALSE(t.window->resizeHit);
             t.DragTo(border.x + 20, border.y);
             t.DragTo(border.x + 40, border.y);
             t.Release(border.x + 40, border.y);
         },
         "a a1", "a1", true, wxPoint(40, 0), wxPoint(40, 0), none, 0, true},
        {"a box's body moves the box alone, along its lifeline",
         [](auto& t) {
             t.Diagram()->forceTimeSync = false;
             t.Drag(t.BoxBody(t.a1), t.BoxBody(t.a1) + wxPoint(30, 20));
         },
         "a1", "a1", false, none, wxPoint(0, 20), none, 0, true},
        {"under time synchronisation its message holds it",
         [](auto& t) { t.Drag(t.BoxBody(t.a1), t.BoxBody(t.a1) + wxPoint(30, 20)); }, "a1", "a1",
         false, none, none, none, 0, true},
        {"shift on the one selected element leaves the other one as the selection",
         [](auto& t) {
             t.ClickAt(t.Centre(t.note));
             t.ClickAt(t.Centre(t.c), true);
             EXPECT_TRUE(t.window->multipleSelection);
             t.ClickAt(t.Centre(t.note), true);
         },
         "c", "c", false, none, none, none, 0, false},
        {"a click, read-only on and off, then a drag on empty canvas only draws a band",
         [](auto& t) {
             t.ClickAt(t.Centre(t.c));
             t.Command(ID_READONLY);
             t.Command(ID_READONLY);
             t.Drag(wxPoint(500, 380), wxPoint(560, 420));
         },
         "", "", false, none, none, none, 0, false},
        {"the same after a click on an object with boxes",
         [](auto& t) {
             t.ClickAt(t.Centre(t.a));
             t.Command(ID_READONLY);
             t.Command(ID_READONLY);
             t.Drag(wxPoint(500, 380), wxPoint(560, 420));
         },
         "", "", false, none, none, none, 0, false},
        {"a read-only diagram ignores the left button",
         [](auto& t) {
             t.Diagram()->SetReadOnly(true);
             t.Drag(t.Centre(t.a), t.Centre(t.a) + wxPoint(40, 30));
             t.Drag(t.BoxBottomBorder(t.a1), t.BoxBottomBorder(t.a1) + wxPoint(0, 30));
         },
         "", "", false, none, none, none, 0, false},
    };
    for (const MouseRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh window and diagram; the framework's own TearDown after the body
        // releases the last row's state.
        TearDown();
        SetUp();
        // Bounds are taken before act, so rows compare displacements, not absolute positions.
        const wxRect a0 = Bounds(a), a10 = Bounds(a1), c0 = Bounds(c);
        row.act(*this);
        EXPECT_EQ(Selected(), row.selected);
        EXPECT_EQ(Focus(), row.focus);
        EXPECT_EQ(window->multipleSelection, row.multiple);
        EXPECT_EQ(Bounds(a).GetTopLeft() - a0.GetTopLeft(), row.aMovedBy);
        EXPECT_EQ(Bounds(a1).GetTopLeft() - a10.GetTopLeft(), row.a1MovedBy);
        EXPECT_EQ(Bounds(c).GetTopLeft() - c0.GetTopLeft(), row.cMovedBy);
        EXPECT_EQ(Bounds(a1).height - a10.height, row.a1Grown);
        EXPECT_EQ(Diagram()->IsModified(), row.modified);
        // After each release no gesture state may remain: no move, resize, rubber band or link
        // drawing still running.
        EXPECT_FALSE(window->moving);
        EXPECT_FALSE(window->resizeHit);
        EXPECT_FALSE(window->rubberBand);
        EXPECT_FALSE(window->linkDrawing);
        // Boxes stay on their lifelines.
        EXPECT_EQ(Centre(a1).x, Centre(a).x);
    }
}

// A node tool makes one element at the click. A message drag makes the message plus one new box
// per empty lifeline it touches (3 for two lifelines, 2 for a self message), and any use spends
// the tool except a plain click with the message tool.
TEST_F(umlSDWindowMouseTest, PaletteToolsMakeOneElementEachAndAreSpentByIt) {
    const struct {
        const char* what;
        int tool;
        wxPoint press, release;
        bool timeSync;
        // The type made, 0 for none; how many elements the document gains.
        int made;
        int added;
        bool toolStays;
    } rows[] = {
        {"object at the click",
         ID_TOOL_SD_OBJECT,
         {300, 250},
         {300, 250},
         true,
         sdObject,
         1,
         false},
        {"note at the click", ID_TOOL_SD_NOTE, {300, 250}, {300, 250}, true, sdNote, 1, false},
        {"text at the click", ID_TOOL_SD_TEXT, {300, 250}, {300, 250}, true, sdText, 1, false},
        {"message with two new boxes, between lifelines",
         ID_TOOL_SD_MESSAGE,
         {600, 200},
         {400, 240},
         true,
         sdMessage,
         3,
         false},
        {"the same drag without time synchronisation",
         ID_TOOL_SD_MESSAGE,
         {600, 200},
         {400, 240},
         false,
         sdMessage,
         3,
         false},
        {"a self message on one lifeline",
         ID_TOOL_SD_MESSAGE,
         {600, 200},
         {610, 200},
         true,
         sdMessage,
         2,
         false},
        {"no message from an object's head",
         ID_TOOL_SD_MESSAGE,
         {600, 55},
         {400, 240},
         true,
         0,
         0,
         false},
        {"no message into empty canvas",
         ID_TOOL_SD_MESSAGE,
         {600, 200},
         {680, 200},
         true,
         0,
         0,
         false},
        {"a click with the message tool keeps it",
         ID_TOOL_SD_MESSAGE,
         {600, 200},
         {600, 200},
         true,
         0,
         0,
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        Diagram()->forceTimeSync = row.timeSync;
        // Counting before the tool is used lets each row state only the number of elements gained.
        const int before = Diagram()->Count(false);
        ClickTool(row.tool);
        Drag(row.press, row.release);
        EXPECT_EQ(Diagram()->Count(false), before + row.added);
        // A spent tool is released both in the palette and in the window's tool mode.
        EXPECT_EQ(PressedTools().empty(), !row.toolStays);
        EXPECT_EQ(window->GetToolMode() != 0, row.toolStays);
        // Save follows the document, which a refused drag may leave modified too.
        EXPECT_EQ(ToolEnabled(wxID_SAVE), Diagram()->IsModified());
        if (row.made) {
            EXPECT_TRUE(Diagram()->IsModified());
        }
        myDrawable* last = Last();
        // With nothing made, the fixture's note is still the last element, so nothing was
        // appended.
        if (row.made == 0) {
            EXPECT_EQ(last, note);
            continue;
        }
        ASSERT_NE(umlToSdObj(last), nullptr);
        EXPECT_EQ(umlToSdObj(last)->type, row.made);
        if (row.made != sdMessage) {
            // A node tool places its element so that it covers the clicked point.
            EXPECT_TRUE(Bounds(last).Contains(row.press));
            continue;
        }
        auto* made = static_cast<umlSdMessage*>(last);
        // The last point is the end, whether the message has two points or, as a self message,
        // four.
        const wxPoint start = *made->GetPoint(0), end = *made->GetPoint(made->GetCount() - 1);
        // The press at x 600 lies on C's lifeline and the release at x 400 on B's, so the message
        // runs from C to B.
        EXPECT_EQ(made->GetFromObject(), c);
        if (made->IsSelfMessage())
            continue;
        EXPECT_EQ(made->GetToObject(), b);
        // Under time synchronisation a message is horizontal whatever the drag's slant.
        const int rise = row.timeSync ? 0 : row.release.y - row.press.y;
        EXPECT_EQ(end.y - start.y, rise);
    }
}

TEST_F(umlSDWindowMouseTest, TheNodeToolsReleaseEachOtherAndAClickReleasesItself) {
    // Pressing a second node tool releases the first, and pressing a tool that is already pressed
    // releases it and clears the tool mode.
    ClickTool(ID_TOOL_SD_OBJECT);
    ClickTool(ID_TOOL_SD_NOTE);
    EXPECT_EQ(PressedTools(), std::vector<int>{ID_TOOL_SD_NOTE});
    EXPECT_EQ(window->GetToolMode(), sdNote);
    ClickTool(ID_TOOL_SD_NOTE);
    EXPECT_TRUE(PressedTools().empty());
    EXPECT_EQ(window->GetToolMode(), 0);

    // A second click after the object tool made its object only selects.
    ClickTool(ID_TOOL_SD_OBJECT);
    // The first click spends the object tool on a new object, so the second click, inside that
    // object, only selects it.
    Click(300, 250);
    const int count = Diagram()->Count(false);
    Click(300, 260);
    EXPECT_EQ(Diagram()->Count(false), count);
    EXPECT_EQ(window->selected, Last());
}
