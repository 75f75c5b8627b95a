// The base window under the real pointer and keyboard: a drag on screen, the popups as the user
// meets them, and the clipboard picture.
#include <cstdlib>
#include <utility>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "classdiagram/umlRect.h"
#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

class umlBaseWindowDisplayTest : public umlBaseWindowTest {
public:
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        host->Raise();
        a = AddClass(150, 120);
        window->GetDocument()->SetModified(false);
        window->UpdateScrollArea(true);
        Settle();
        // What the pointer did reaches the canvas through the X server, later than the call
        // that did it returns: each step waits until the canvas has had it.
        canvas->Bind(wxEVT_MOTION, &umlBaseWindowDisplayTest::Seen, this);
        canvas->Bind(wxEVT_LEFT_DOWN, &umlBaseWindowDisplayTest::Seen, this);
        canvas->Bind(wxEVT_LEFT_UP, &umlBaseWindowDisplayTest::Seen, this);
    }
    wxPoint OnScreen(const wxPoint& p) { return canvas->ClientToScreen(p); }
    static wxPoint Centre(myDrawable* element) {
        const wxRect r = Bounds(element);
        return wxPoint(r.x + r.width / 2, r.y + r.height / 2 + 10);
    }

    // Lets the toolkit work until the canvas has handled a mouse event of the type at the point
    // (in the canvas's coordinates); false when it never came.
    bool Reached(wxEventType type, const wxPoint& at) {
        for (int i = 0; i < 1000; ++i) {
            for (const auto& [seenType, seenAt] : seen)
                if (seenType == type && seenAt == at)
                    return true;
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        return false;
    }

    umlClass* a = nullptr;

private:
    void Seen(wxMouseEvent& event) {
        seen.emplace_back(event.GetEventType(), event.GetPosition());
        event.Skip();
    }

    std::vector<std::pair<wxEventType, wxPoint>> seen;
};

} // namespace

TEST_F(umlBaseWindowDisplayTest, DraggingWithThePointerMovesTheElement) {
    wxUIActionSimulator input;
    const wxPoint from = Centre(a);
    const wxRect before = Bounds(a);
    input.MouseMove(OnScreen(from));
    ASSERT_TRUE(Reached(wxEVT_MOTION, from)) << "the pointer never came over the canvas";
    input.MouseDown();
    ASSERT_TRUE(Reached(wxEVT_LEFT_DOWN, from));
    for (int step = 1; step <= 5; ++step) {
        const wxPoint to = from + wxPoint(step * 20, step * 10);
        input.MouseMove(OnScreen(to));
        ASSERT_TRUE(Reached(wxEVT_MOTION, to)) << "step " << step;
        // A look at the drag feedback on screen, when asked for.
        if (const char* shot = std::getenv("PLOTRA_SHOT"); shot && step == 3) {
            Settle();
            wxExecute(wxString("import -window root ") + shot, wxEXEC_SYNC);
        }
    }
    input.MouseUp();
    ASSERT_TRUE(Reached(wxEVT_LEFT_UP, from + wxPoint(100, 50)));
    EXPECT_EQ(Bounds(a).GetTopLeft(), before.GetTopLeft() + wxPoint(100, 50));
    EXPECT_TRUE(window->GetDocument()->IsModified());
    EXPECT_TRUE(a->IsSelected());
}

TEST_F(umlBaseWindowDisplayTest, PopupsShowTheStatesOfTheirItems) {
    window->realPopups = true;
    // A frame has no background colour of its own: "Background" is off over it.
    umlRect* frame = window->Diagram()->AddRect(wxPoint(300, 250));
    const wxPoint corner = Bounds(frame).GetBottomRight();
    Click(corner.x, corner.y);
    ASSERT_EQ(window->selected, frame);
    CloseNextPopupWithEscape();
    Mouse(wxEVT_RIGHT_DOWN, corner.x, corner.y);
    EXPECT_FALSE(window->GetObjectMenu()->IsEnabled(ID_BACKGROUND_COLOUR));

    Click(Centre(a).x, Centre(a).y);
    CloseNextPopupWithEscape();
    Mouse(wxEVT_RIGHT_DOWN, Centre(a).x, Centre(a).y);
    EXPECT_TRUE(window->GetObjectMenu()->IsEnabled(ID_BACKGROUND_COLOUR));

    // The canvas popup: exports need elements, ReadOnly needs the changes saved.
    wxMenu* popup = window->GetCanvasMenu();
    CloseNextPopupWithEscape();
    Mouse(wxEVT_RIGHT_DOWN, 600, 400);
    EXPECT_TRUE(popup->IsEnabled(ID_EXPORT_IMAGE));
    EXPECT_FALSE(popup->IsEnabled(ID_READONLY)) << "the frame was added";
    window->GetDocument()->SetModified(false);
    window->GetDocument()->SetReadOnly(true);
    CloseNextPopupWithEscape();
    Mouse(wxEVT_RIGHT_DOWN, 600, 400);
    EXPECT_TRUE(popup->IsEnabled(ID_READONLY));
    EXPECT_TRUE(popup->IsChecked(ID_READONLY));

    Command(wxID_NEW);
    CloseNextPopupWithEscape();
    Mouse(wxEVT_RIGHT_DOWN, 600, 400);
    EXPECT_FALSE(popup->IsEnabled(ID_EXPORT_IMAGE));
    EXPECT_FALSE(popup->IsEnabled(ID_EXPORT_SNAPSHOT));
}

TEST_F(umlBaseWindowDisplayTest, CopyToClipboardPutsThePictureOfTheSelection) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    // Nothing selected: nothing copied.
    Command(ID_COPY_TO_CLIPBOARD);
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_FALSE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxTheClipboard->Close();

    Click(Centre(a).x, Centre(a).y);
    Command(ID_COPY_TO_CLIPBOARD);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject data;
    const bool got = wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    ASSERT_TRUE(got);
    // The element with a margin of one line height on either side.
    const int extra = data.GetBitmap().GetWidth() - Bounds(a).width;
    EXPECT_GT(extra, 10);
    EXPECT_EQ(extra % 2, 0);
}
