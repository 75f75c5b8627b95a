// The base window's documents, title, configuration and canvas event dispatch.
#include <wx/config.h>
#include <wx/msgdlg.h>

#include "support/modalScript.h"
#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

using umlBaseWindowDocTest = umlBaseWindowTest;

} // namespace

// Save As takes the name the prompt hook returns and adds .kcd only to a name without an extension
// of its own: shop becomes shop.kcd, while a.kcd.bak is kept as typed; the file is written and
// becomes the document's name.
TEST_F(umlBaseWindowDocTest, SaveAsAddsTheExtensionOnlyWhereItIsMissing) {
    TempDir dir;
    umlFileQuestion asked;
    wxString answer;
    gPromptHooks.askFile = [&](const umlFileQuestion& q) {
        asked = q;
        return answer;
    };
    window->GetDocument()->SetTitle("Shop");
    AddClass(100, 100);
    struct Row {
        std::string typed, saved;
    } rows[] = {{"shop", "shop.kcd"}, {"shop.kcd", "shop.kcd"}, {"a.kcd.bak", "a.kcd.bak"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        answer = wxString::FromUTF8(dir.File(row.typed));
        window->GetDocument()->SetModified(true);
        EXPECT_TRUE(window->SaveAs());
        EXPECT_EQ(window->GetDocument()->GetFileName(), dir.File(row.saved));
        EXPECT_FALSE(ReadBytes(dir.File(row.saved)).empty());
    }
    // asked holds the question of the last row, checked once for its text, extension, filter and
    // flags.
    EXPECT_EQ(asked.message, "Save Class Diagram");
    EXPECT_EQ(asked.extension, "kcd");
    EXPECT_EQ(asked.wildcard, "Class Diagram (*.kcd)|*.kcd");
    EXPECT_EQ(asked.flags, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);

    // An empty answer is a cancelled dialog: SaveAs fails and the document stays modified.
    answer.clear();
    window->GetDocument()->SetModified(true);
    EXPECT_FALSE(window->SaveAs());
    EXPECT_TRUE(window->GetDocument()->IsModified());
}

// A document without a file name goes through the file prompt on save, offering Untitled; the hook
// cancels, so the changes stay unsaved.
TEST_F(umlBaseWindowDocTest, SaveOfANewDocumentAsksForAName) {
    int asked = 0;
    wxString offered;
    gPromptHooks.askFile = [&](const umlFileQuestion& q) {
        ++asked;
        offered = q.defaultName;
        return wxString();
    };
    AddClass(100, 100);
    Command(wxID_SAVE);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offered, "Untitled");
    EXPECT_TRUE(window->GetDocument()->IsModified());
}

TEST_F(umlBaseWindowDocTest, TitleNamesTheKindTheDocumentAndTheProject) {
    const wxString name = wxTheApp->GetAppName();
    // The app name is set so the title is predictable and restored at the end, since it belongs to
    // the whole application.
    wxTheApp->SetAppName("Plotra");
    Command(wxID_NEW);
    EXPECT_EQ(host->GetTitle(), "Plotra - Class Diagram: Untitled");
    // With a project set, the title puts it between the application name and the kind.
    host->project = "Web";
    window->GetDocument()->SetTitle("Shop");
    EXPECT_EQ(window->BuildTitle(), "Plotra - Project: Web - Class Diagram: Shop");
    wxTheApp->SetAppName(name);
}

TEST_F(umlBaseWindowDocTest, CloseAsksBeforeLosingChanges) {
    AddClass(100, 100);
    UmlDiagram* before = window->GetDocument();
    host->ListDocument(before);
    const wxString title = host->GetTitle();
    wxString message;
    {
        ModalScript script;
        script.AnswerMessage(&message, wxID_CANCEL);
        // Cancel keeps the same document and the host removes nothing; No then discards it,
        // leaving the window a fresh empty document and the host nothing current.
        Command(wxID_CLOSE);
    }
    // The question ends with as many spaces as the window's title has characters.
    EXPECT_EQ(message, "Modifications pending. Save?" + wxString(' ', title.length()));
    EXPECT_EQ(window->GetDocument(), before);
    EXPECT_EQ(host->removeCalls, 0);

    {
        ModalScript script;
        script.Answer(wxID_NO);
        Command(wxID_CLOSE);
    }
    EXPECT_NE(window->GetDocument(), nullptr);
    EXPECT_EQ(window->GetDocument()->Count(false), 0);
    EXPECT_EQ(host->removeCalls, 1);
    EXPECT_EQ(host->current, nullptr);
}

TEST_F(umlBaseWindowDocTest, NewListsAFreshDocumentAndDetachListsChangedOnes) {
    Command(wxID_NEW);
    EXPECT_EQ(host->current, window->GetDocument());
    AddClass(100, 100);
    // The listed, current document is the tree's: detaching keeps it.
    UmlDiagram* listed = window->GetDocument();
    // Detaching the listed, current document leaves the window without one and keeps it in the
    // host's list.
    window->DetachDocument();
    EXPECT_EQ(window->GetDocument(), nullptr);
    EXPECT_TRUE(host->listed.count(listed));
    window->AttachDocument(nullptr);
    // With the host's current entry cleared, detaching a changed document lists it with exactly
    // one more call.
    host->ListDocument(nullptr);
    AddClass(100, 100);
    const int calls = host->listCalls;
    UmlDiagram* changed = window->GetDocument();
    window->DetachDocument();
    EXPECT_EQ(host->listCalls, calls + 1);
    EXPECT_TRUE(host->listed.count(changed));
    window->AttachDocument(nullptr);
}

TEST_F(umlBaseWindowDocTest, OpenFileListsWhatLoadsAndKeepsTheEmptyDocumentOtherwise) {
    TempDir dir;
    AddClass(100, 100);
    window->GetDocument()->SetTitle("Shop");
    ASSERT_TRUE(window->GetDocument()->SaveAs(dir.File("shop.kcd").c_str()));
    // Detached and replaced so the window starts from an empty document and the host has listed
    // nothing.
    window->DetachDocument();
    window->AttachDocument(nullptr);

    // A file that does not exist lists nothing and keeps the empty document; the saved file loads,
    // becomes current and names the title.
    window->OpenFile(wxString::FromUTF8(dir.File("missing.kcd")));
    EXPECT_EQ(host->listCalls, 0);
    EXPECT_EQ(window->GetDocument()->Count(false), 0);

    window->OpenFile(wxString::FromUTF8(dir.File("shop.kcd")));
    EXPECT_EQ(host->current, window->GetDocument());
    EXPECT_EQ(window->GetDocument()->Count(false), 1);
    EXPECT_TRUE(host->GetTitle().EndsWith("Class Diagram: Shop"));
}

TEST_F(umlBaseWindowDocTest, ConfigurationIsWrittenOnlyAfterAChange) {
    EXPECT_EQ(window->standardFontFamily, 74);
    EXPECT_EQ(window->standardFontSize, 10);
    EXPECT_EQ(window->defaultZoomLevel, 0);
    wxConfigBase* store = config.Config();
    // Shutdown writes no entry while no setting changed, and destroys the dialogs once.
    window->Shutdown();
    EXPECT_FALSE(store->HasEntry("/Class Diagram/Font Size"));
    EXPECT_FALSE(store->HasEntry("/Class Diagram/Standard Zoom Factor"));
    EXPECT_EQ(window->dialogsDestroyed, 1);

    // The font hook answers as if the user chose 12 point Swiss; after that change the whole group
    // of seven entries is written, unchanged font size and zoom included.
    gPromptHooks.askFont = [](wxWindow*, const wxFont&, wxFont* chosen) {
        *chosen = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
        return true;
    };
    Command(ID_NOTES_FONT);
    window->Shutdown();
    // Entries are read relative to the group, and the path is reset to the root afterwards.
    store->SetPath("/Class Diagram");
    EXPECT_EQ(store->GetNumberOfEntries(), 7u);
    EXPECT_EQ(store->ReadLong("Font Notes Size", 0), 12);
    EXPECT_EQ(store->ReadLong("Font Size", 0), 10);
    EXPECT_EQ(store->ReadLong("Standard Zoom Factor", -1), 0);
    store->SetPath("/");
}

TEST_F(umlBaseWindowDocTest, ConfigurationIsReadAndBounded) {
    wxConfigBase* store = config.Config();
    store->Write("/Class Diagram/Font Size", 14);
    // A negative zoom factor is out of range and read as level 0, leaving the scale at 1.
    store->Write("/Class Diagram/Standard Zoom Factor", -6);
    store->Write("/Class Diagram/Font Notes Type", "Serif");
    auto* other = new cdTestWindow(host);
    // A second window made against the same store reads it when its controls are created.
    other->CreateControls();
    EXPECT_EQ(other->standardFontSize, 14);
    EXPECT_EQ(other->defaultZoomLevel, 0);
    EXPECT_EQ(other->GetZoomLevel(), 0);
    EXPECT_DOUBLE_EQ(gZoomScale, 1.0);
    other->Destroy();
    // Makes the fixture's window current again once the other one is gone.
    window->MakeCurrent();
}

TEST_F(umlBaseWindowDocTest, CanvasHandsEachMouseEventToOneOperation) {
    AddClass(100, 100);
    // Right press: the menu; the right release and a middle press do nothing.
    Mouse(wxEVT_RIGHT_DOWN, 50, 60);
    // Each mouse event type goes to one handler: the right press records where the canvas menu
    // opens, and the middle press leaves the press point at (0, 0).
    EXPECT_EQ(window->canvasMenuAt, wxPoint(50, 60));
    Mouse(wxEVT_MIDDLE_DOWN, 10, 10);
    EXPECT_EQ(window->pressPoint, wxPoint(0, 0));
    // Left press and motion with the left button held.
    Mouse(wxEVT_LEFT_DOWN, 400, 300);
    // A left press on empty canvas starts a rubber band.
    EXPECT_EQ(window->pressPoint, wxPoint(400, 300));
    EXPECT_TRUE(window->rubberBand);
    Mouse(wxEVT_MOTION, 420, 330, false, true);
    EXPECT_EQ(window->lastPoint, wxPoint(420, 330));
    // Motion without a button is no drag.
    Mouse(wxEVT_MOTION, 450, 350);
    // An unchanged lastPoint shows the buttonless motion was not taken as a drag; the release then
    // ends the band.
    EXPECT_EQ(window->lastPoint, wxPoint(420, 330));
    Mouse(wxEVT_LEFT_UP, 420, 330);
    EXPECT_FALSE(window->rubberBand);
}

TEST_F(umlBaseWindowDocTest, AFailedSaveAsSaysWhyAndKeepsTheOldName) {
    TempDir dir;
    // A first save names the document old.kcd, so the failed one below has a name to keep.
    const std::string old = dir.File("old.kcd");
    gPromptHooks.askFile = [&](const umlFileQuestion&) { return wxString::FromUTF8(old); };
    AddClass(100, 100);
    ASSERT_TRUE(window->SaveAs());
    // A folder that does not exist cannot take the file.
    gPromptHooks.askFile = [&](const umlFileQuestion&) {
        return wxString::FromUTF8(dir.File("missing/new.kcd"));
    };
    AddClass(300, 100);
    wxString message;
    {
        ModalScript script;
        script.AnswerMessage(&message, wxID_OK);
        // Saving into a missing folder fails with a message naming the file and the system's text
        // for ENOENT; the name stays old.kcd and the second class keeps the document modified.
        EXPECT_FALSE(window->SaveAs());
    }
    EXPECT_NE(message.Find("new.kcd could not be saved"), wxNOT_FOUND);
    ASSERT_FALSE(wxSysErrorMsgStr(ENOENT).empty());
    EXPECT_NE(message.Find(wxSysErrorMsgStr(ENOENT)), wxNOT_FOUND);
    EXPECT_EQ(window->GetDocument()->GetFileName(), old);
    EXPECT_TRUE(window->GetDocument()->IsModified());
}
