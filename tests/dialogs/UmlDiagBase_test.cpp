/*
 * Tests how dialogs remember their size in the config as long keys "/Dialogs/<name>Width" and
 * "Height", using umlNoteDlg as the concrete dialog. A parameter table covers what size a dialog
 * opens at and what it writes when destroyed. Further tests cover UmlDiagBase's RestoreSize and
 * SaveSize, which of two dialogs wins when both are destroyed, placement beside the parent frame,
 * and the read-only check made through gWindowHost. Each test holds its own TempConfig.
 */
#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/frame.h>

#include "dialogTestSupport.h"
#include "dialogs/UmlDiagBase.h"
#include "dialogs/umlElementDlg.h"
#include "dialogs/umlNoteDlg.h"
#include "support/tempFiles.h"

namespace {

// ReadKey returns this when the key is absent, and the table uses it to mean "write no key".
constexpr long missing = -1;

struct SizeCase {
    const char* label;
    bool resizeable;
    bool resetSize;
    long storedWidth; // missing: no key
    long storedHeight;
    wxSize resizeTo; // wxDefaultSize: the user leaves the size alone
    wxSize opensAt;
    long savedWidth; // after destruction; 1 means the keys were left alone
    long savedHeight;
};

// After construction the keys that exist are overwritten with 1, so a dialog that writes
// nothing leaves 1 behind and a write shows as the real size.
const SizeCase sizeCases[] = {
    {"FirstStart", false, false, missing, missing, wxDefaultSize, {350, 200}, missing, missing},
    {"FixedRestores", false, false, 500, 300, wxDefaultSize, {500, 300}, 1, 1},
    {"FixedResizedWritesNothing", false, false, 500, 300, {420, 260}, {500, 300}, 1, 1},
    {"ResizeableUnchanged", true, false, 500, 300, wxDefaultSize, {500, 300}, 1, 1},
    {"ResizeableResized", true, false, 500, 300, {420, 260}, {500, 300}, 420, 260},
    {"ResizeableFirstStart", true, false, missing, missing, {500, 300}, {350, 200}, 500, 300},
    {"WidthOnly", true, false, 500, missing, wxDefaultSize, {350, 200}, 350, 200},
    {"ResetFixed", false, true, 500, 300, wxDefaultSize, {350, 200}, 350, 200},
    {"ResetResizeable", true, true, 500, 300, {400, 250}, {350, 200}, 400, 250},
    {"UnusableStoredSize", true, false, 0, 0, wxDefaultSize, {350, 200}, 350, 200},
};

// Gives gtest the case label to print for a failing parameter.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.label;
}

class UmlDiagBaseSize : public ::testing::TestWithParam<SizeCase> {
protected:
    TempConfig config;
};

// Read leaves value untouched when the key is absent, so an absent key reads as missing.
long ReadKey(const char* key) {
    long value = missing;
    wxConfigBase::Get()->Read(wxString("/Dialogs/") + key, &value);
    return value;
}

// A dialog saves its size only when it is resizeable or was asked to reset, and only a resizeable
// one gets wxRESIZE_BORDER. In WidthOnly, the width key is overwritten with 1 and the height key
// stays absent; the dialog opens at 350x200 and, although never resized, writes 350 and 200 on
// destruction.
TEST_P(UmlDiagBaseSize, RemembersTheSizeAsTheTableSays) {
    const SizeCase& c = GetParam();
    wxConfigBase* cfg = wxConfigBase::Get();
    if (c.storedWidth != missing)
        cfg->Write("/Dialogs/umlNoteDlgWidth", c.storedWidth);
    if (c.storedHeight != missing)
        cfg->Write("/Dialogs/umlNoteDlgHeight", c.storedHeight);

    auto* dialog = new umlNoteDlg(nullptr, c.resizeable, c.resetSize);
    EXPECT_EQ(dialog->GetSize(), c.opensAt);
    EXPECT_EQ(dialog->saveSize, c.resizeable || c.resetSize);
    EXPECT_EQ((dialog->GetWindowStyle() & wxRESIZE_BORDER) != 0, c.resizeable);
    if (c.storedWidth != missing)
        cfg->Write("/Dialogs/umlNoteDlgWidth", 1L);
    if (c.storedHeight != missing)
        cfg->Write("/Dialogs/umlNoteDlgHeight", 1L);
    if (c.resizeTo != wxDefaultSize)
        dialog->SetSize(c.resizeTo);
    delete dialog;

    EXPECT_EQ(ReadKey("umlNoteDlgWidth"), c.savedWidth);
    EXPECT_EQ(ReadKey("umlNoteDlgHeight"), c.savedHeight);
}

// Each instance is named after its label, for example Cases/ResizeableResized.
INSTANTIATE_TEST_SUITE_P(Cases, UmlDiagBaseSize, ::testing::ValuesIn(sizeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A fresh config holds nothing to restore. SaveSize(0, 0) matches the size that was read, so no
// key appears. Once 640x480 is saved, a second object restores it, and the config is left with
// "/Dialogs" as its current path.
TEST(UmlDiagBase, ReadsAndWritesLongKeysUnderTheDialogsGroup) {
    TempConfig config;
    UmlDiagBase base("umlTestDlg");
    EXPECT_FALSE(base.RestoreSize());
    base.SaveSize(0, 0); // the size it read: nothing to write
    EXPECT_FALSE(wxConfigBase::Get()->Exists("/Dialogs/umlTestDlgWidth"));
    base.SaveSize(640, 480);
    UmlDiagBase again("umlTestDlg");
    ASSERT_TRUE(again.RestoreSize());
    EXPECT_EQ(again.width, 640);
    EXPECT_EQ(again.height, 480);
    EXPECT_EQ(wxConfigBase::Get()->GetPath(), "/Dialogs");
}

// Both dialogs save their size on destruction, so the later deletion overwrites the first one's
// 400x220.
TEST(UmlDiagBase, LastOfSeveralNoteDialogsDestroyedPrevails) {
    TempConfig config;
    auto* first = new umlNoteDlg(nullptr, true, false);
    auto* second = new umlNoteDlg(nullptr, true, false);
    first->SetSize(400, 220);
    second->SetSize(450, 260);
    delete first;
    delete second;
    EXPECT_EQ(ReadKey("umlNoteDlgWidth"), 450);
    EXPECT_EQ(ReadKey("umlNoteDlgHeight"), 260);
}

// The frame sits at (100, 80). Wherever the dialog was moved, placing it puts it at (130, 110), 30
// pixels right of and below the frame's position.
TEST(umlPlaceDialog, OpensBesideTheParentWhereverItWasMoved) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(100, 80), wxSize(600, 400));
    {
        TempConfig config;
        umlNoteDlg dialog(frame, false, false);
        dialog.Move(400, 300);
        umlPlaceDialog(&dialog);
        EXPECT_EQ(dialog.GetPosition(), wxPoint(130, 110));
    }
    frame->Destroy();
}

// The check answers true only while a host exists, shows a document and that document is
// read-only. Destroying the host sets gWindowHost back to null.
TEST(umlCurrentDocumentIsReadOnly, LocksOnlyAShownReadOnlyDocument) {
    EXPECT_FALSE(umlCurrentDocumentIsReadOnly()); // no main frame
    {
        FakeWindowHost source;
        EXPECT_FALSE(umlCurrentDocumentIsReadOnly());
        source.SetReadOnly(true);
        EXPECT_TRUE(umlCurrentDocumentIsReadOnly());
        source.shown = false;
        EXPECT_FALSE(umlCurrentDocumentIsReadOnly());
    }
    EXPECT_EQ(gWindowHost, nullptr);
}

} // namespace
