/*
 * Tests the About box by handing a ModalScript step the dialog that umlShowAbout is about to show;
 * CheckAboutBox inspects that dialog and returns wxID_OK to close it. The checks cover the title,
 * position, size, icon, the child controls found by type, and whether the labels, text and OK
 * button fit in order inside the client area. Labels are checked by index, so they rely on the
 * order of the dialog's children. One test opens the box over a frame and the other opens it with
 * no parent.
 */
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/aboutDlg.h"
#include "resources/umlImages.h"
#include "support/modalScript.h"

namespace {

// Only direct children are searched, kept in GetChildren order, and dynamic_cast drops every child
// of another type.
template <typename Control> std::vector<Control*> ChildrenOf(wxWindow* window) {
    std::vector<Control*> found;
    for (wxWindow* child : window->GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
    return found;
}

// Checks the About box as it is about to be shown, then closes it with OK.
int CheckAboutBox(wxDialog* dialog, const wxPoint& position) {
    EXPECT_NE(dynamic_cast<aboutDlg*>(dialog), nullptr);
    EXPECT_EQ(dialog->GetTitle(), "About");
    EXPECT_EQ(dialog->GetPosition(), position);
    EXPECT_EQ(dialog->GetSize(), wxSize(360, 260));
    EXPECT_TRUE(dialog->GetIcon().IsOk());

    const std::vector<wxStaticText*> labels = ChildrenOf<wxStaticText>(dialog);
    const std::vector<wxTextCtrl*> texts = ChildrenOf<wxTextCtrl>(dialog);
    const std::vector<wxStaticBitmap*> pictures = ChildrenOf<wxStaticBitmap>(dialog);
    // The counts are checked before any indexing below; wxID_OK is still returned so the dialog
    // closes and the test can finish.
    if (labels.size() != 4 || texts.size() != 1 || pictures.size() != 1) {
        ADD_FAILURE() << "controls: " << labels.size() << " labels, " << texts.size() << " texts, "
                      << pictures.size() << " pictures";
        return wxID_OK;
    }
    EXPECT_EQ(labels[0]->GetLabel(), "Plotra");
    EXPECT_EQ(labels[0]->GetFont().GetPointSize(), 11);
    EXPECT_EQ(labels[0]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(labels[1]->GetLabel(), "Version 3.2");
    EXPECT_FALSE(labels[2]->GetLabel().empty());
    EXPECT_TRUE(labels[3]->GetLabel().StartsWith("The GUI has been realized with:\nwxWidgets"))
        << labels[3]->GetLabel();
    // Only the sizes are compared, not the pixels, so any picture of the icon's size passes.
    EXPECT_EQ(pictures[0]->GetBitmap().GetSize(), gImages.GetIcon().GetSize());

    wxTextCtrl* text = texts[0];
    EXPECT_TRUE(text->IsMultiLine());
    EXPECT_FALSE(text->IsEditable());
    EXPECT_TRUE(text->GetValue().Contains("WARRANTY")) << text->GetValue();

    auto* ok = dynamic_cast<wxButton*>(dialog->GetDefaultItem());
    EXPECT_NE(ok, nullptr);
    if (ok) {
        EXPECT_EQ(ok->GetId(), wxID_OK);
        EXPECT_EQ(ok->GetLabel(), "OK");
    }

    // Everything fits: the labels above the text, the text and the button inside the dialog.
    const wxRect client(dialog->GetClientSize());
    // Each label's bottom may touch the text's top but must not go below it.
    for (wxStaticText* label : labels)
        EXPECT_LE(label->GetRect().GetBottom(), text->GetRect().GetTop()) << label->GetLabel();
    EXPECT_GT(text->GetSize().GetHeight(), 40);
    if (ok) {
        EXPECT_LT(text->GetRect().GetBottom(), ok->GetRect().GetTop());
        EXPECT_TRUE(client.Contains(ok->GetRect())) << ok->GetRect().GetBottom();
    }
    return wxID_OK;
}

class AboutBox : public ::testing::Test {
protected:
    // The images are loaded once for the whole suite, because the picture check compares against
    // gImages.
    static void SetUpTestSuite() { umlLoadImages(); }
};

TEST_F(AboutBox, OpensBesideItsParentAndCloses) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Plotra", wxPoint(100, 80), wxSize(500, 400));
    wxDialog* shown = nullptr;
    {
        ModalScript script;
        script.Then([&shown](wxDialog* dialog) {
            shown = dialog;
            // The expected point is 50 pixels right and down from the frame's (100, 80).
            return CheckAboutBox(dialog, wxPoint(150, 130));
        });
        umlShowAbout(frame);
    }
    ASSERT_NE(shown, nullptr);
    // shown is only compared here and never dereferenced, since the dialog is already waiting for
    // destruction.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(shown));
    frame->Destroy();
}

TEST_F(AboutBox, WithoutAParentOpensInTheMiddleOfTheScreen) {
    const wxRect screen = wxDisplay(0u).GetClientArea();
    // For a 1920x1080 client area at (0, 0), this gives (780, 410), which centres the 360x260 box.
    const wxPoint middle(screen.x + (screen.width - 360) / 2, screen.y + (screen.height - 260) / 2);
    ModalScript script;
    script.Then([&middle](wxDialog* dialog) { return CheckAboutBox(dialog, middle); });
    umlShowAbout(nullptr);
}

} // namespace
