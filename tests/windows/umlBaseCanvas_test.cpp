// The canvas's keys: it keeps those it scrolls and refreshes with and passes every other one on,
// so that the frame's menus and their shortcuts work while it has the focus.
#include "windowFixture.h"

namespace {

class umlBaseCanvasTest : public umlBaseWindowTest {};

} // namespace

TEST_F(umlBaseCanvasTest, KeysItDoesNotUseArePassedOn) {
    const struct {
        const char* name;
        wxEventType type;
        int code;
        bool control;
        bool used;
    } rows[] = {
        {"Esc", wxEVT_KEY_DOWN, WXK_ESCAPE, false, true},
        {"Down", wxEVT_KEY_DOWN, WXK_DOWN, false, true},
        {"Page Up", wxEVT_KEY_DOWN, WXK_PAGEUP, false, true},
        {"Page Down", wxEVT_KEY_DOWN, WXK_PAGEDOWN, false, true},
        {"F10 down", wxEVT_KEY_DOWN, WXK_F10, false, false},
        {"Ctrl+S down", wxEVT_KEY_DOWN, 'S', true, false},
        {"Delete down", wxEVT_KEY_DOWN, WXK_DELETE, false, false},
        {"F10", wxEVT_CHAR, WXK_F10, false, false},
        {"Ctrl+S", wxEVT_CHAR, 'S' - 'A' + 1, true, false},
        {"a", wxEVT_CHAR, 'a', false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        wxKeyEvent event(row.type);
        event.m_keyCode = row.code;
        event.SetControlDown(row.control);
        event.SetEventObject(canvas);
        // Processed means kept: a skipped event goes on to the toolkit's shortcuts.
        EXPECT_EQ(canvas->GetEventHandler()->ProcessEvent(event), row.used);
    }
}
