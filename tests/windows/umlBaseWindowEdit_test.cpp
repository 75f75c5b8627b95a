// Edit commands of the base window: their effects and when they are enabled.
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "classdiagram/umlRelations.h"
#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

// Every test starts from two classes joined by an association, with the document marked
// unmodified.
class umlBaseWindowEditTest : public umlBaseWindowTest {
protected:
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        a = AddClass(100, 100);
        b = AddClass(300, 100);
        // The link is attached to both classes' centres, so it runs through them.
        link = window->Diagram()->AddAss(Centre(a), Centre(b));
        // Adding elements marks the document modified; clearing the flag lets
        // SaveStateFollowsTheModifiedFlag expect Save to start disabled.
        window->GetDocument()->SetModified(false);
    }
    // Uses integer halves: for bounds at x 100 with width 81, the centre x is 140.
    static wxPoint Centre(myDrawable* element) {
        const wxRect r = Bounds(element);
        return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    void Select(myDrawable* element, bool shift = false) {
        // The link passes through both centres, so a node is clicked ten pixels lower, away from
        // the line, while a link is clicked at its centre.
        const wxPoint p = Centre(element) + wxPoint(0, element == link ? 0 : 10);
        Click(p.x, p.y, shift);
    }
    // The edit commands are the submenu at position 0 of the canvas popup.
    wxMenu* EditMenu() { return window->GetCanvasMenu()->FindItemByPosition(0)->GetSubMenu(); }
    bool PopupEnabled(int id) { return window->GetCanvasMenu()->IsEnabled(id); }
    // With no clipboard yet, the count is 0.
    int ClipboardCount() {
        return gClipboard ? static_cast<int>(gClipboard->GetClones().size()) : 0;
    }

    umlClass* a = nullptr;
    umlClass* b = nullptr;
    umlAss* link = nullptr;
};

} // namespace

// The rows run in order on one window, so each row's expectations depend on the state left by the
// rows before it. A link alone leaves Cut and Copy as they were, whereas Delete follows any
// selection.
TEST_F(umlBaseWindowEditTest, SelectionCommandsFollowTheSelection) {
    struct Row {
        const char* step;
        bool cutCopy, remove;
    } rows[] = {
        {"start", false, false},
        {"node", true, true},
        {"link alone keeps cut and copy as they were", true, true},
        {"empty canvas", false, false},
        {"link alone from nothing", false, true},
        {"select all", true, true},
    };
    for (const Row& row : rows) {
        const std::string step = row.step;
        SCOPED_TRACE(step);
        // Starts-with tests match both link rows; the start row performs no action.
        if (step == "node")
            Select(a);
        else if (step.rfind("link", 0) == 0)
            Select(link);
        else if (step == "empty canvas")
            Click(600, 400);
        else if (step == "select all")
            Command(wxID_SELECTALL);
        EXPECT_EQ(ToolEnabled(wxID_CUT), row.cutCopy);
        EXPECT_EQ(ToolEnabled(wxID_COPY), row.cutCopy);
        EXPECT_EQ(PopupEnabled(wxID_CUT), row.cutCopy);
        EXPECT_EQ(PopupEnabled(wxID_COPY), row.cutCopy);
        EXPECT_EQ(PopupEnabled(ID_COPY_TO_CLIPBOARD), row.cutCopy);
        EXPECT_EQ(ToolEnabled(wxID_CLEAR), row.remove);
        EXPECT_EQ(PopupEnabled(wxID_CLEAR), row.remove);
    }
}

TEST_F(umlBaseWindowEditTest, SelectAllOnAnEmptyDocumentEnablesNothing) {
    Command(wxID_NEW);
    Command(wxID_SELECTALL);
    EXPECT_FALSE(window->multipleSelection);
    EXPECT_FALSE(ToolEnabled(wxID_CUT));
    EXPECT_FALSE(ToolEnabled(wxID_CLEAR));
}

TEST_F(umlBaseWindowEditTest, CopyPasteFromTheToolBarAndFromThePopup) {
    EXPECT_FALSE(ToolEnabled(wxID_PASTE));
    Select(a);
    Command(wxID_COPY);
    EXPECT_EQ(ClipboardCount(), 1);
    EXPECT_TRUE(ToolEnabled(wxID_PASTE));
    EXPECT_TRUE(PopupEnabled(wxID_PASTE));

    // From the tool bar (or Ctrl+V) the document places the copy.
    const int before = window->GetDocument()->Count(false);
    Command(wxID_PASTE);
    EXPECT_EQ(window->GetDocument()->Count(false), before + 1);
    myLoBase* pasted = window->selected;
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, a);
    // A paste from the tool bar puts the copy 10 pixels right and down from the source's top-left
    // corner.
    EXPECT_EQ(Bounds(pasted).GetTopLeft(), Bounds(a).GetTopLeft() + wxPoint(10, 10));
    EXPECT_TRUE(window->moving);
    EXPECT_TRUE(ToolEnabled(wxID_SAVE));

    // From the canvas popup, the copy goes to the right-click point, through the zoom.
    Select(a);
    Command(wxID_COPY);
    // After two zoom-outs the scale is 75%, so the right-click at 300, 240 maps to 300 / 0.75 =
    // 400 and 240 / 0.75 = 320 in the diagram.
    Command(ID_ZOOM_OUT);
    Command(ID_ZOOM_OUT);
    Mouse(wxEVT_RIGHT_DOWN, 300, 240);
    Command(wxID_PASTE, EditMenu());
    ASSERT_NE(window->selected, nullptr);
    EXPECT_EQ(Bounds(window->selected).GetTopLeft(), wxPoint(400, 320));
}

TEST_F(umlBaseWindowEditTest, CutAndCopyLeaveEverythingWhenNothingCanBeCopied) {
    Select(a);
    Command(wxID_COPY);
    ASSERT_EQ(ClipboardCount(), 1);
    // With only the link selected, Cut is enabled, but neither Cut nor Copy changes the document,
    // the clipboard's single clone or the modified flag.
    Select(link);
    ASSERT_TRUE(ToolEnabled(wxID_CUT));
    const int before = window->GetDocument()->Count(false);
    Command(wxID_CUT);
    Command(wxID_COPY);
    EXPECT_EQ(window->GetDocument()->Count(false), before);
    EXPECT_EQ(ClipboardCount(), 1);
    EXPECT_FALSE(window->GetDocument()->IsModified());
}

TEST_F(umlBaseWindowEditTest, CutDeleteAndThePasteStateAfterTheSourceIsGone) {
    Select(a);
    // Cutting a also removes its association, so only b remains.
    Command(wxID_CUT);
    EXPECT_EQ(window->GetDocument()->Count(false), 1) << "a went with its link";
    EXPECT_EQ(ClipboardCount(), 1);
    EXPECT_EQ(window->selected, nullptr);
    EXPECT_FALSE(ToolEnabled(wxID_CUT));
    EXPECT_TRUE(ToolEnabled(wxID_PASTE));
    // The document the clones came from goes; pasting stays possible in its successor.
    window->GetDocument()->SetModified(false);
    // After closing, the clipboard still holds its clone and Paste stays enabled for the next
    // document.
    Command(wxID_CLOSE);
    EXPECT_TRUE(ToolEnabled(wxID_PASTE));
    Command(wxID_PASTE);
    EXPECT_EQ(window->GetDocument()->Count(false), 1);

    Command(wxID_SELECTALL);
    Command(wxID_CLEAR);
    EXPECT_EQ(window->GetDocument()->Count(false), 0);
}

TEST_F(umlBaseWindowEditTest, ShiftDeselectingLeavesDeleteOnWhatIsStillSelected) {
    Select(a);
    // A shift-click toggles selection, so a is deselected again and only b is left selected.
    // Delete then removes b and the link, leaving a in place.
    Select(b, true);
    Select(a, true);
    ASSERT_EQ(window->selected, b);
    Command(wxID_CLEAR);
    EXPECT_EQ(window->GetDocument()->Count(false), 1);
    EXPECT_EQ(window->Diagram()->ObjectAt(Centre(a)), a);
}

TEST_F(umlBaseWindowEditTest, ReadOnlyClearsTheSelectionAndShowsInTheStatusBar) {
    Select(a);
    Command(ID_READONLY);
    EXPECT_TRUE(window->GetDocument()->IsReadOnly());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(window->selected, nullptr);
    EXPECT_FALSE(ToolEnabled(wxID_CLEAR));
    // Status bar field 1 shows the read-only state and is emptied when the state is switched back
    // off.
    EXPECT_EQ(host->GetStatusBar()->GetStatusText(1), "Read Only");
    Command(ID_READONLY);
    EXPECT_EQ(host->GetStatusBar()->GetStatusText(1), "");
}

TEST_F(umlBaseWindowEditTest, SaveStateFollowsTheModifiedFlag) {
    EXPECT_FALSE(ToolEnabled(wxID_SAVE));
    EXPECT_FALSE(host->GetMenuBar()->IsEnabled(wxID_SAVE));
    Select(a);
    Command(wxID_CLEAR);
    EXPECT_TRUE(ToolEnabled(wxID_SAVE));
    EXPECT_TRUE(host->GetMenuBar()->IsEnabled(wxID_SAVE));
}

TEST_F(umlBaseWindowEditTest, ColoursComeFromTheColourChooser) {
    wxColour offered;
    // The hook records the colour offered and answers 10, 20, 30. The offered colour must be the
    // element's current background.
    gPromptHooks.askColour = [&](wxWindow*, const wxColour& initial, const wxString&,
                                 wxColour* chosen) {
        offered = initial;
        *chosen = wxColour(10, 20, 30);
        return true;
    };
    const myColor was = *a->GetBackgroundColour();
    Select(a);
    Command(ID_BACKGROUND_COLOUR);
    EXPECT_EQ(offered, wxColour(was.r, was.g, was.b));
    EXPECT_EQ(*a->GetBackgroundColour(), myColor(10, 20, 30));
    EXPECT_TRUE(window->GetDocument()->IsModified());

    window->GetDocument()->SetModified(false);
    // A chooser that returns false leaves the foreground colour black and the document unmodified.
    gPromptHooks.askColour = [](wxWindow*, const wxColour&, const wxString&, wxColour*) {
        return false;
    };
    Command(ID_FOREGROUND_COLOUR);
    EXPECT_EQ(*a->GetForegroundColour(), myColor(0, 0, 0));
    EXPECT_FALSE(window->GetDocument()->IsModified());
}

TEST_F(umlBaseWindowEditTest, FontsKeepFamilyFaceAndSizeOnly) {
    // The chooser returns a bold italic 14 point font. Only the size and family reach gCdFont, so
    // the weight and style stay normal, and class a grows no narrower.
    gPromptHooks.askFont = [](wxWindow*, const wxFont&, wxFont* chosen) {
        *chosen = wxFont(wxFontInfo(14).Family(wxFONTFAMILY_ROMAN).Bold().Italic());
        return true;
    };
    const int widthBefore = Bounds(a).width;
    Command(ID_STANDARD_FONT);
    EXPECT_EQ(window->standardFontSize, 14);
    EXPECT_TRUE(window->settingsChanged);
    EXPECT_TRUE(window->GetDocument()->IsModified());
    EXPECT_FALSE(gCdFont->GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_EQ(gCdFont->GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(gCdFont->GetPointSize(), 14);
    EXPECT_GE(Bounds(a).width, widthBefore);
}
