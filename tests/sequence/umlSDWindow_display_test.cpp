// The sequence window's canvas popup as the user meets it: its time synchronisation item shows
// the flag of the diagram in the window.
#include <wx/menu.h>

#include "sdWindowFixture.h"

namespace {

class umlSDWindowDisplayTest : public umlSDWindowTest {
public:
    void SetUp() override {
        umlSDWindowTest::SetUp();
        // The pointer and the keys work in the bottom right corner, away from other tests' windows.
        const wxSize screen = wxGetDisplaySize();
        host->Move(screen.x - host->GetSize().x, screen.y - host->GetSize().y);
        host->Raise();
        window->realPopups = true;
        Settle();
    }

    // Opens and closes the canvas popup over empty canvas.
    wxMenu* CanvasMenu() {
        CloseNextPopupWithEscape();
        Mouse(wxEVT_RIGHT_DOWN, 600, 420);
        return window->GetCanvasMenu();
    }
};

} // namespace

TEST_F(umlSDWindowDisplayTest, TheCanvasMenuChecksTheTimeSynchronisationOfTheDiagramShown) {
    wxMenuItem* item = window->GetCanvasMenu()->FindItem(ID_FORCE_TIME_SYNC);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), "Force Time Syncronization");
    EXPECT_TRUE(item->IsCheckable());

    EXPECT_TRUE(CanvasMenu()->IsChecked(ID_FORCE_TIME_SYNC)) << "a new diagram";
    EXPECT_TRUE(window->GetCanvasMenu()->IsEnabled(ID_FORCE_TIME_SYNC));

    // A file without the flag, loaded into the window.
    window->OpenFile(PLOTRA_TEST_DATA "/sequence/diagram.ksd");
    ASSERT_FALSE(Diagram()->forceTimeSync);
    EXPECT_FALSE(CanvasMenu()->IsChecked(ID_FORCE_TIME_SYNC));

    Command(ID_FORCE_TIME_SYNC);
    EXPECT_TRUE(CanvasMenu()->IsChecked(ID_FORCE_TIME_SYNC));

    // A read-only diagram shows its flag and keeps it.
    Diagram()->SetModified(false);
    Diagram()->SetReadOnly(true);
    wxMenu* menu = CanvasMenu();
    EXPECT_TRUE(menu->IsChecked(ID_FORCE_TIME_SYNC));
    EXPECT_FALSE(menu->IsEnabled(ID_FORCE_TIME_SYNC));
}
