// The canvas's keys from the real keyboard: with the focus on the canvas the frame's menu opens
// on F10 and menu shortcuts work, while the keys the canvas scrolls with stay with it; Delete
// deletes the selection where the Delete tool would.
#include <map>

#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include "windowFixture.h"

namespace {

const int kForwardId = wxID_HIGHEST + 1;

class umlBaseCanvasDisplayTest : public umlBaseWindowTest {
public:
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        const wxSize screen = wxGetDisplaySize();
        host->Move(screen.x - host->GetSize().x, screen.y - host->GetSize().y);
        // A shortcut on a key of the canvas's own, to see that the canvas keeps it.
        wxMenuBar* bar = host->GetMenuBar();
        bar->SetLabel(wxID_SAVE, "Save\tCtrl+S");
        bar->GetMenu(0)->Append(kForwardId, "Forward\tPgDn");
        host->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { ++commands[event.GetId()]; });
        host->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent&) { ++menusOpened; });
        AddClass(100, 3000);
        window->UpdateScrollArea(true);
        host->Raise();
        Settle();
        // The keyboard goes where the pointer is; a click on empty canvas gives it the focus.
        wxUIActionSimulator input;
        input.MouseMove(canvas->ClientToScreen(wxPoint(400, 100)));
        Settle();
        input.MouseClick();
        Settle();
        canvas->SetFocus();
        Settle();
    }

    std::map<int, int> commands;
    int menusOpened = 0;
};

} // namespace

TEST_F(umlBaseCanvasDisplayTest, MenusAndTheirShortcutsWorkWhileTheCanvasHasTheFocus) {
    // Save is offered only for a changed document.
    window->GetDocument()->SetModified(true);
    window->UpdateSaveState();
    wxUIActionSimulator input;
    input.Char('s', wxMOD_CONTROL);
    Settle();
    EXPECT_EQ(commands[wxID_SAVE], 1) << "Ctrl+S reached the menu";

    input.Char(WXK_F10);
    Settle();
    EXPECT_GE(menusOpened, 1) << "F10 opened the menu";
    input.Char(WXK_ESCAPE);
    Settle();
    input.Char(WXK_ESCAPE);
    Settle();

    canvas->SetFocus();
    Settle();
    input.Char(WXK_PAGEDOWN);
    Settle();
    EXPECT_EQ(commands[kForwardId], 0) << "the canvas keeps Page Down";
    EXPECT_EQ(window->GetPanel()->GetViewStart().y, 5);
}

TEST_F(umlBaseCanvasDisplayTest, DeleteKeyDeletesTheSelectionOnlyWhereTheToolWould) {
    umlClass* element = AddClass(400, 300);
    const wxPoint inside = element->GetTopLeft() + wxPoint(10, 10); // at 100%, on the canvas
    wxUIActionSimulator input;
    struct Row {
        const char* name;
        bool readOnly;
        bool select;
        size_t left; // elements after Delete
    };
    const Row rows[] = {
        {"nothing selected", false, false, 2},
        {"read-only", true, true, 2},
        {"selected", false, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->GetDocument()->SetReadOnly(row.readOnly);
        Click(10, 10);
        if (row.select)
            Click(inside.x, inside.y);
        canvas->SetFocus();
        Settle();
        input.Char(WXK_DELETE);
        Settle();
        EXPECT_EQ(window->GetDocument()->GetObjects().size(), row.left);
    }
}
