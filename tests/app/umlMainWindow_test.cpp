/*
 * Drives the diagram editor's main frame through GoogleTest: each test builds the frame from a
 * chosen command line, sends it menu, tree, close and mouse events, and checks the tree, title,
 * menus, documents, files and stored settings that result. The fixture replaces the prompt hooks
 * so file questions are answered from a queue, while ModalScript answers modal dialogs in the
 * order they come up, so a test queues its answers before the command that asks. Start sets argv,
 * builds the frame and drains pending events; Stop deletes it, which writes the configuration into
 * the TempConfig store. Derived fixtures add bad files, save questions and projects on top of the
 * same helpers.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>
#include <wx/tipdlg.h>
#include <wx/toolbar.h>

#include "activity/umlADWindow.h"
#include "activity/umlDiagActivity.h"
#include "app/myTipProvider.h"
#include "app/umlMainWindow.h"
#include "app/umlProject.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlNote.h"
#include "dialogs/umlCDWindow.h"
#include "dialogs/umlClassDlg.h"
#include "dialogs/umlNoteDlg.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"
#include "resources/umlImages.h"
#include "support/badFiles.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlPrompt.h"

namespace {

// A class diagram file with one class and a note, titled as given.
std::string WriteClassDiagram(const TempDir& dir, const std::string& name,
                              const std::string& title) {
    // Loads the shared shop test data, which holds one class and one note, so every copy written
    // here has the same two objects and differs only by its title.
    umlDiagClass diagram;
    // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
    // value; a failure is recorded and the path is still returned.
    EXPECT_TRUE(diagram.Load(TestData("app/shop.kcd").c_str()));
    diagram.SetTitle(title);
    // A name such as "read-only file/shop.kcd" needs its folder to exist before the save, which
    // the failed-save test creates first.
    const std::string path = dir.File(name);
    EXPECT_TRUE(diagram.SaveAs(path.c_str()));
    return path;
}

// Fixture shared by every test here: it owns a temporary settings store and folder, the frame
// under test and the queues through which file questions are recorded and answered.
class umlMainWindowTest : public ::testing::Test {
protected:
    // Images are loaded once for the whole suite, before any frame is built; the start-up test
    // compares the frame's icon with the one gImages gives.
    static void SetUpTestSuite() { umlLoadImages(); }

    void SetUp() override {
        // The app name must match the one later tests pass to wxFileConfig, so they read the same
        // settings the frame wrote.
        wxTheApp->SetAppName("Plotra");
        // These globals outlive a test, so each test starts with colours on and fixed-size
        // dialogs, the same defaults a first exit writes.
        gUseColors = true;
        gResizeableDialogs = false;
        // Fresh hooks drop any handler a previous test installed, such as a font answer or a
        // recording askFile.
        gPromptHooks = umlPromptHooks();
        // File questions are recorded in questions and answered first in, first out from answers;
        // running out of answers fails the test and returns an empty string, which the frame
        // treats as a cancelled question.
        gPromptHooks.askFile = [this](const umlFileQuestion& question) {
            questions.push_back(question);
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected file question " << question.message;
                return wxString();
            }
            const wxString answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
        // No arguments by default, so a test that never passes arguments does not inherit a path
        // from an earlier one.
        SetArguments({});
    }

    void TearDown() override {
        // For a test that already stopped, or let the library destroy the frame, frame is null and
        // the delete in Stop does nothing.
        Stop();
        gPromptHooks = umlPromptHooks();
        SetArguments({});
    }

    // Builds argc and argv with the program name first: args {"x.kcd"} become argc 2 and argv
    // {program name, "x.kcd"}.
    static void SetArguments(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"plotra"};
        all.insert(all.end(), args.begin(), args.end());
        // argv points into the strings held by all, so Init is called while all is still alive in
        // this scope.
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        wxTheApp->argc = int(argv.size());
        wxTheApp->argv.Init(wxTheApp->argc, argv.data());
    }

    // The frame reads argv while it is built; Drain then runs what it queued, such as the New that
    // lists a fresh class diagram when no file is given.
    umlMainWindow* Start(const std::vector<std::string>& args = {}) {
        SetArguments(args);
        frame = new umlMainWindow;
        Drain();
        return frame;
    }

    // Ends the frame as the library's clean-up does: its destructor writes the configuration.
    void Stop() {
        delete frame;
        frame = nullptr;
        // Lets any event queued while the frame was destroyed run before the next step.
        Drain();
    }

    // Handlers may queue further events while they run, so the queue is processed five times
    // rather than once.
    static void Drain() {
        for (int i = 0; i < 5; ++i)
            wxTheApp->ProcessPendingEvents();
    }

    // Sends a menu command the way the menu bar does, through the frame's own handler, so the
    // frame's routing to the shown window is exercised; pending events are drained afterwards.
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->GetEventHandler()->ProcessEvent(event);
        Drain();
    }

    // The document of the window in the right pane; after a Close it is an unlisted one even
    // though no tree item is current.
    UmlDiagram* Shown() const { return frame->GetCurrentWindow()->GetDocument(); }

    // The labels of the documents listed under a category, in tree order.
    std::vector<std::string> Listed(int kind) const {
        std::vector<std::string> labels;
        wxTreeCtrl* tree = frame->GetTree();
        wxTreeItemIdValue cookie;
        const wxTreeItemId category = frame->GetCategoryItem(kind);
        for (wxTreeItemId item = tree->GetFirstChild(category, cookie); item.IsOk();
             item = tree->GetNextChild(category, cookie))
            labels.push_back(tree->GetItemText(item).utf8_string());
        return labels;
    }

    // Returns the child at index under the kind's category, or an invalid item when index is at or
    // past the number of children, as the loop stops once an item is not OK.
    wxTreeItemId ListedItem(int kind, size_t index) const {
        wxTreeCtrl* tree = frame->GetTree();
        wxTreeItemIdValue cookie;
        const wxTreeItemId category = frame->GetCategoryItem(kind);
        wxTreeItemId item = tree->GetFirstChild(category, cookie);
        for (size_t i = 0; i < index && item.IsOk(); ++i)
            item = tree->GetNextChild(category, cookie);
        return item;
    }

    // The tree item's data carries the document; missing item data gives nullptr.
    UmlDiagram* ListedDocument(int kind, size_t index) const {
        auto* data =
            static_cast<myItemData*>(frame->GetTree()->GetItemData(ListedItem(kind, index)));
        return data ? data->document : nullptr;
    }

    // Frame titles read as the app name, then "Project: name - " when a project is open, then
    // "Kind Diagram: title".
    std::string Title() const { return frame->GetTitle().utf8_string(); }

    // Records in events, in the order they come, each file question ("asked" and its message),
    // answered with answer, and the next messages ("told" and the text), answered with OK.
    void RecordAskedAndTold(ModalScript& script, int messages, const wxString& answer) {
        // Cleared so each call records only its own sequence of questions and messages.
        events.clear();
        // Replaces the fixture's askFile hook: questions and answers are bypassed, and every file
        // question gets the same answer instead of failing when none is queued.
        gPromptHooks.askFile = [this, answer](const umlFileQuestion& question) {
            events.push_back("asked " + question.message.utf8_string());
            return answer;
        };
        // One handler per expected message; each returns OK so the frame carries on, and a dialog
        // that is not a message box is recorded as "told ?".
        for (int i = 0; i < messages; ++i)
            script.Then([this](wxDialog* dialog) {
                auto* box = dynamic_cast<wxMessageDialog*>(dialog);
                events.push_back("told " + (box ? box->GetMessage().utf8_string() : "?"));
                return wxID_OK;
            });
    }

    // Temporary settings store the frame reads at start and writes when it goes; config.Path() is
    // its file.
    TempConfig config;
    // Temporary folder for every diagram, project and export file the tests write.
    TempDir dir;
    // Null whenever no frame exists, which makes a repeated Stop do nothing.
    umlMainWindow* frame = nullptr;
    // Every file question asked through the fixture's hook, in the order asked.
    std::vector<umlFileQuestion> questions;
    // Answers still to give, taken from the front.
    std::vector<wxString> answers;
    // Filled only by RecordAskedAndTold.
    std::vector<std::string> events;
};

// Start-up ---------------------------------------------------------------------------------

TEST_F(umlMainWindowTest, StartsWithTheTreeMenusStatusBarAndANewClassDiagram) {
    // No arguments: the frame queues a New, which the drain inside Start runs.
    Start();
    wxTreeCtrl* tree = frame->GetTree();
    const wxTreeItemId root = tree->GetRootItem();
    EXPECT_EQ(tree->GetItemText(root), "Diagrams");
    EXPECT_TRUE(tree->IsBold(root));
    // The root's image index 4 and the categories' 0 are pinned here, so a change to the image
    // list shows up.
    EXPECT_EQ(tree->GetItemImage(root), 4);
    EXPECT_TRUE(tree->IsExpanded(root));
    std::vector<std::string> categories;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk();
         item = tree->GetNextChild(root, cookie)) {
        categories.push_back(tree->GetItemText(item).utf8_string());
        EXPECT_TRUE(tree->IsBold(item));
        EXPECT_EQ(tree->GetItemImage(item), 0);
    }
    // Categories come in this fixed order under the root.
    EXPECT_EQ(categories,
              (std::vector<std::string>{"Use Case", "Class", "Sequence", "State", "Activity"}));
    EXPECT_EQ(tree->GetItemText(frame->GetCategoryItem(umlClassDiagram)), "Class");
    EXPECT_EQ(tree->GetItemText(frame->GetCategoryItem(umlUseCaseDiagram)), "Use Case");
    // A kind number past the five categories gives an invalid item.
    EXPECT_FALSE(frame->GetCategoryItem(6).IsOk());

    // The queued New lists one fresh class diagram and shows it.
    EXPECT_EQ(Listed(umlClassDiagram), std::vector<std::string>{"Untitled"});
    // The current document and item agree with what is shown and what the tree selects.
    EXPECT_EQ(frame->GetCurrentDocument(), Shown());
    EXPECT_EQ(tree->GetSelection(), frame->GetCurrentItem());
    EXPECT_EQ(Title(), "Plotra - Class Diagram: Untitled");
    // A first start opens 450 high and at least 550 wide, wide enough for the whole tool bar of
    // every kind, the widest palette (activity) included.
    EXPECT_EQ(frame->GetSize().y, 450);
    EXPECT_GE(frame->GetSize().x, 550);
    const wxToolBar* toolBar = frame->GetCurrentWindow()->GetToolBar();
    // The shown tool bar is at least as wide as it asks to be, so no tool is cut off.
    EXPECT_GE(toolBar->GetSize().x, toolBar->GetBestSize().x);
    // For each kind, the right pane's room is the client width less the sash position; with a
    // client width of 550 and the 150 sash that is 400, which must exceed the kind's tool bar
    // width.
    for (int type = umlClassDiagram; type <= umlUseCaseDiagram; ++type) {
        const int room = frame->GetClientSize().x - frame->GetSplitter()->GetSashPosition();
        EXPECT_GT(room, frame->GetWindow(type)->GetToolBar()->GetBestSize().x) << "kind " << type;
    }

    // Tree on the left, the shown diagram window on the right.
    wxSplitterWindow* splitter = frame->GetSplitter();
    EXPECT_EQ(splitter->GetWindow1(), tree);
    EXPECT_EQ(splitter->GetWindow2(), frame->GetCurrentWindow());
    EXPECT_EQ(splitter->GetSashPosition(), 150);
    // Three status fields; field 0 carries the zoom, as the menu test checks.
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 3);
    EXPECT_EQ(frame->GetIcon().GetWidth(), gImages.GetIcon().GetWidth());
}

TEST_F(umlMainWindowTest, BuildsTheMenusWithTheirTextsKindsAndStates) {
    Start();
    // One row per menu item: its label without mnemonic, whether it opens a submenu, whether it is
    // a check item and whether it starts enabled.
    struct Row {
        int id;
        const char* text;
        bool submenu;
        bool check;
        bool enabled;
    };
    // Save starts disabled as the new diagram is unmodified; the Project items that need a project
    // start disabled, while Close starts enabled and is only updated when the menu opens, as the
    // project tests show.
    const Row rows[] = {
        {wxID_NEW, "New...", true, false, true},
        {ID_NEW_USE_CASE_DIAGRAM, "Use Case Diagram", false, false, true},
        {ID_NEW_CLASS_DIAGRAM, "Class Diagram", false, false, true},
        {ID_NEW_SEQUENCE_DIAGRAM, "Sequence Diagram", false, false, true},
        {ID_NEW_STATE_DIAGRAM, "State Diagram", false, false, true},
        {ID_NEW_ACTIVITY_DIAGRAM, "Activity Diagram", false, false, true},
        {wxID_OPEN, "Open...", false, false, true},
        {wxID_CLOSE, "Close", false, false, true},
        {ID_CLOSE_ALL, "Close All", false, false, true},
        {wxID_SAVE, "Save", false, false, false},
        {wxID_SAVEAS, "Save as...", false, false, true},
        {ID_SAVE_ALL, "Save All", false, false, true},
        {wxID_PRINT, "Print", false, false, true},
        {ID_PRINT_BW, "Print b/w", false, false, true},
        {wxID_EXIT, "Exit", false, false, true},
        {ID_PROJECT_CREATE, "Create", false, false, true},
        {ID_PROJECT_OPEN, "Open...", false, false, true},
        {ID_PROJECT_SAVE, "Save", false, false, false},
        {ID_PROJECT_SAVE_AS, "Save as...", false, false, false},
        {ID_PROJECT_CLOSE, "Close", false, false, true},
        {ID_ADD_TO_PROJECT, "Add to Project", false, false, false},
        {ID_REMOVE_FROM_PROJECT, "Remove from Project", false, false, false},
        {ID_PAGE_VIEW, "Page View", true, false, true},
        {ID_MORE_PAGE_HORZ, "More Page Horz", false, false, true},
        {ID_MORE_PAGE_VERT, "More Page Vert", false, false, true},
        {ID_PAGE_NORMAL, "Normal", false, false, true},
        {ID_REFRESH, "Refresh    Esc", false, false, true},
        {ID_WINDOW_MENU, "Window", true, false, true},
        {ID_FIX_DEFAULT_WINDOW_SIZE, "Fix Default Window Size", false, false, true},
        {ID_COLORS_MENU, "Colors", true, false, true},
        {ID_USE_COLORS, "Use Colors", false, true, true},
        {ID_DIALOGS_MENU, "Dialogs", true, false, true},
        {ID_RESIZEABLE_DIALOGS, "Resizeable Dialogs", false, true, true},
        {ID_RESTORE_DEFAULT_SIZE, "Restore Default Size", false, false, true},
        {wxID_ABOUT, "About", false, false, true},
        {ID_SHOW_TIPS, "Show Tips", false, false, true},
    };
    wxMenuBar* bar = frame->GetMenuBar();
    // ASSERT, as the loop below indexes five titles.
    ASSERT_EQ(bar->GetMenuCount(), 5u);
    const char* const titles[] = {"File", "Project", "View", "Options", "Help"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(bar->GetMenuLabelText(i), titles[i]);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // FindItem searches submenus too, so the ids inside New..., Window, Colors and Dialogs are
        // found.
        wxMenuItem* item = bar->FindItem(row.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabelText(), row.text);
        EXPECT_EQ(item->IsSubMenu(), row.submenu);
        EXPECT_EQ(item->IsCheckable(), row.check);
        EXPECT_EQ(item->IsEnabled(), row.enabled);
        // No item has an accelerator: the Esc after Refresh is part of the label, set off by
        // spaces rather than a tab.
        EXPECT_EQ(item->GetAccel(), nullptr);
    }
    // The check marks follow the globals SetUp set: colours on, resizeable dialogs off.
    EXPECT_TRUE(bar->IsChecked(ID_USE_COLORS));
    EXPECT_FALSE(bar->IsChecked(ID_RESIZEABLE_DIALOGS));

    // Going through the menus leaves the zoom in the status bar.
    const wxString zoom = frame->GetStatusBar()->GetStatusText(0);
    // A menu highlight would by default put the item's help text in the status bar; the frame must
    // keep field 0 as it was.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, wxID_OPEN);
    frame->GetEventHandler()->ProcessEvent(highlight);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), zoom);
}

TEST_F(umlMainWindowTest, OpensTheOneCommandLineFileInsteadOfANewDiagram) {
    const std::string path = WriteClassDiagram(dir, "shop.kcd", "Shop");
    Start({path});
    // The file replaces the queued new diagram: Shop alone is listed, with no Untitled.
    EXPECT_EQ(Listed(umlClassDiagram), std::vector<std::string>{"Shop"});
    EXPECT_EQ(Shown()->GetFileName(), path);
    // Two objects, the class and the note every WriteClassDiagram copy holds.
    EXPECT_EQ(Shown()->Count(false), 2);
    EXPECT_EQ(Title(), "Plotra - Class Diagram: Shop");
}

TEST_F(umlMainWindowTest, OpensAUseCaseDiagramInItsOwnWindow) {
    // The use case test data is copied byte for byte into the temporary folder under a new name.
    const std::string path = dir.Write("web.kud", ReadBytes(TestData("usecase/shop.kud")));
    Start({path});
    // The window is chosen by the file's kind, here the use case window rather than the class one.
    EXPECT_EQ(frame->GetCurrentWindow()->GetKindName(), "Use Case Diagram");
    EXPECT_EQ(Listed(umlUseCaseDiagram).size(), 1u);
    EXPECT_EQ(Shown()->GetFileName(), path);
    EXPECT_EQ(Shown()->Count(false), 3);

    // A New of the same kind keeps that window kind and shows an empty document.
    Command(ID_NEW_USE_CASE_DIAGRAM);
    EXPECT_EQ(frame->GetCurrentWindow()->GetKindName(), "Use Case Diagram");
    EXPECT_EQ(Shown()->Count(false), 0);
    EXPECT_EQ(Title(), "Plotra - Use Case Diagram: Untitled");
}

TEST_F(umlMainWindowTest, OpensAndMakesActivityDiagramsInTheActivityWindow) {
    const std::string path = TestData("activity/order.kad");
    Start({path});
    // The casts check the concrete window and document types, not just the kind name.
    EXPECT_NE(dynamic_cast<umlADWindow*>(frame->GetCurrentWindow()), nullptr);
    EXPECT_NE(dynamic_cast<umlDiagActivity*>(Shown()), nullptr);
    EXPECT_EQ(Shown()->GetFileName(), path);
    EXPECT_EQ(Listed(umlActivityDiagram), std::vector<std::string>{"Order handling"});
    EXPECT_EQ(Title(), "Plotra - Activity Diagram: Order handling");

    UmlDiagram* opened = Shown();
    Command(ID_NEW_ACTIVITY_DIAGRAM);
    EXPECT_NE(Shown(), opened);
    EXPECT_NE(dynamic_cast<umlDiagActivity*>(Shown()), nullptr);
    EXPECT_EQ(Shown()->Count(false), 0);
    // The opened diagram stays listed ahead of the new one.
    EXPECT_EQ(Listed(umlActivityDiagram), (std::vector<std::string>{"Order handling", "Untitled"}));
}

TEST_F(umlMainWindowTest, MakesARelativeCommandLinePathAbsolute) {
    WriteClassDiagram(dir, "shop.kcd", "Shop");
    const wxString before = wxGetCwd();
    // The working directory is switched so the bare name "shop.kcd" resolves inside the temporary
    // folder.
    ASSERT_TRUE(wxSetWorkingDirectory(wxString::FromUTF8(dir.Path())));
    Start({"shop.kcd"});
    // Restored right after Start, as the frame resolves the argument while it is built, so later
    // tests keep the old directory.
    wxSetWorkingDirectory(before);
    // The stored name is absolute even though the argument was relative.
    EXPECT_EQ(Shown()->GetFileName(), dir.File("shop.kcd"));
}

TEST_F(umlMainWindowTest, IgnoresShortOrSeveralArgumentsAndTellsAboutAFileOfNoKind) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> listed; // under Class, after start
        std::string told;                // the message, if any
    };
    const std::string path = WriteClassDiagram(dir, "shop.kcd", "Shop");
    const std::string notes = dir.Write("notes.txt", "Title: notes");
    // Three cases: the four-character "a.kc" is passed over with no message and nothing listed;
    // notes.txt is opened, refused with a message and nothing listed; two arguments open nothing
    // and the usual New lists an Untitled diagram.
    const Case cases[] = {
        {{"a.kc"}, {}, ""}, // four characters: nothing at all
        {{notes}, {}, notes + " could not be opened:\nIt is not a diagram file."},
        {{path, path}, {"Untitled"}, ""}, // two arguments: a new diagram
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        wxString message;
        ModalScript script;
        // A message answer is queued only where one is expected; otherwise message stays empty and
        // matches the empty told.
        if (!c.told.empty())
            script.AnswerMessage(&message, wxID_OK);
        Start(c.args);
        EXPECT_EQ(message.utf8_string(), c.told);
        EXPECT_EQ(Listed(umlClassDiagram), c.listed);
        // In every case the shown document has no file behind it.
        EXPECT_EQ(Shown()->GetFileName(), "");
        // Stopped inside the loop so each case starts a new frame from its own arguments.
        Stop();
    }
}

// Files that do not open ------------------------------------------------------------------

// What the user is told about each of the bad files, after "<path> could not be opened:".
const std::map<std::string, std::string> kWhyNotOpened = {
    {"named pipe", "It is a named pipe, not a file."},
    {"folder", "It is a folder, not a file."},
    {"device", "It is a device, not a file."},
    {"unreadable", "It cannot be read: Too many levels of symbolic links."},
    {"missing", "It cannot be read: No such file or directory."},
    {"empty", "It is empty."},
    {"binary", "It is not a class diagram file."},
    {"random bytes", "It is not a class diagram file."},
    {"text", "It is not a class diagram file."},
    {"XML of another program", "It is not a class diagram file."},
    {"damaged XML", "It is damaged: its contents are broken or cut short."},
    {"another kind", "It holds a diagram of another kind, not a class diagram."},
};

// Each bad file, however it is opened, is refused without blocking and with a message that
// names it and says why; nothing of it is shown, and a Save asks for a name instead of
// replacing it.
class umlMainWindowBadFileTest : public umlMainWindowTest {
protected:
    // MakeBadFiles fills dir with the bad files, each with the kcd extension, given the other-kind
    // test file.
    void SetUp() override {
        umlMainWindowTest::SetUp();
        files = MakeBadFiles(dir, "kcd", TestData("classdiagram/other-kind.kcd"));
        // Sizes must match so every bad file has a message; at() in Told would throw for a name
        // missing from kWhyNotOpened.
        ASSERT_EQ(files.size(), kWhyNotOpened.size());
    }

    // Builds the full expected text, e.g. "<path> could not be opened:\nIt is empty." for the
    // empty file.
    static std::string Told(const BadFile& bad) {
        return bad.path + " could not be opened:\n" + kWhyNotOpened.at(bad.name);
    }

    // The shown document is a new one, and a Save of it, once changed, asks for a name and
    // leaves the file alone.
    void ExpectNothingOfItShown(const BadFile& bad) {
        EXPECT_EQ(Shown()->GetFileName(), "");
        EXPECT_EQ(Shown()->GetTitle(), "Untitled");
        EXPECT_EQ(Shown()->Count(false), 0);
        EXPECT_EQ(Title(), "Plotra - Class Diagram: Untitled");
        // A named pipe is not read: opening a FIFO for reading blocks until a writer appears, so
        // its contents are not compared.
        const bool readable = bad.fileType != S_IFIFO;
        const std::string before = readable ? ReadBytes(bad.path) : "";
        // Marking the document modified makes Save act; being untitled, it asks for a name instead
        // of writing to the bad file's path.
        Shown()->SetModified(true);
        questions.clear();
        // An empty answer cancels the name question, so nothing is written anywhere.
        answers = {wxString()};
        Command(wxID_SAVE);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].message, "Save Class Diagram");
        EXPECT_EQ(questions[0].defaultName, "Untitled");
        if (readable) {
            EXPECT_EQ(ReadBytes(bad.path), before);
        }
        // Cleared so the next loop round, or the test's Stop, finds no pending change.
        Shown()->SetModified(false);
    }

    std::vector<BadFile> files;
};

TEST_F(umlMainWindowBadFileTest, FromTheCommandLine) {
    for (const BadFile& bad : files) {
        SCOPED_TRACE(bad.name);
        wxString message;
        ModalScript script;
        script.AnswerMessage(&message, wxID_OK);
        // The bad file is the only argument, so no New is queued and the shown document stays
        // unlisted.
        Start({bad.path});
        EXPECT_EQ(message.utf8_string(), Told(bad));
        EXPECT_TRUE(Listed(umlClassDiagram).empty());
        ExpectNothingOfItShown(bad);
        Stop();
    }
}

TEST_F(umlMainWindowBadFileTest, ThroughFileOpen) {
    // Shop is opened and marked modified to show that a failed open leaves the other documents as
    // they were.
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    UmlDiagram* shop = Shown();
    shop->SetModified(true);
    for (const BadFile& bad : files) {
        SCOPED_TRACE(bad.name);
        wxString message;
        ModalScript script;
        script.AnswerMessage(&message, wxID_OK);
        answers = {myToGui(bad.path)};
        Command(wxID_OPEN);
        EXPECT_EQ(message.utf8_string(), Told(bad));
        // The other documents stay as they were.
        EXPECT_EQ(Listed(umlClassDiagram), std::vector<std::string>{"Shop"});
        EXPECT_EQ(ListedDocument(umlClassDiagram, 0), shop);
        EXPECT_TRUE(shop->IsModified());
        EXPECT_EQ(shop->Count(false), 2);
        ExpectNothingOfItShown(bad);
    }
}

TEST_F(umlMainWindowBadFileTest, AsProjectMembersInOneMessage) {
    // The first member is relative and the others absolute; shop.kcd is expected to resolve
    // against the project's folder, which is dir.
    std::string members = "<diagram>shop.kcd</diagram>";
    for (const BadFile& bad : files)
        members += "<diagram>" + bad.path + "</diagram>";
    const std::string shop = WriteClassDiagram(dir, "shop.kcd", "Shop");
    const std::string project = dir.Write("p.kpj", "<project><title>P</title><diagrams>" + members +
                                                       "</diagrams></project>");
    wxString message;
    ModalScript script;
    script.AnswerMessage(&message, wxID_OK);
    // Twelve bad members plus shop.kcd, yet one message is shown for all of them.
    Start({project});
    EXPECT_EQ(script.Shown(), 1);
    // Only the first ten failures are spelled out, each as a blank line, the path and the reason;
    // with twelve bad files the text ends "and 2 more.".
    std::string told = "These diagrams of the project P could not be opened:";
    for (std::size_t i = 0; i < files.size() && i < 10; ++i)
        told += "\n\n" + files[i].path + "\n" + kWhyNotOpened.at(files[i].name);
    told += "\n\nand " + std::to_string(files.size() - 10) + " more.";
    EXPECT_EQ(message.utf8_string(), told);
    // Shop opens as the one member that works, and the project is still opened under its title.
    EXPECT_EQ(Listed(umlClassDiagram), std::vector<std::string>{"Shop"});
    EXPECT_EQ(ListedDocument(umlClassDiagram, 0)->GetFileName(), shop);
    EXPECT_EQ(frame->GetProjectName(), "P");
}

// Configuration and options ----------------------------------------------------------------

TEST_F(umlMainWindowTest, ReadsTheGeneralSettingsAtStartAndWritesThemAtExit) {
    // The settings go into the temporary store under /General before the frame reads them at
    // start.
    wxConfigBase* store = config.Config();
    store->SetPath("/General");
    store->Write("Default Width", 700);
    store->Write("Default Height", 500);
    store->Write("Use Colors", false);
    store->Write("Resizeable Dialogs", true);
    store->Write("Show Tips", false);
    store->Write("Current Tip", 7L);
    Start();
    EXPECT_EQ(frame->GetSize(), wxSize(700, 500));
    EXPECT_FALSE(gUseColors);
    EXPECT_TRUE(gResizeableDialogs);
    EXPECT_FALSE(frame->AreTipsOn());
    EXPECT_EQ(frame->GetCurrentTip(), 7);
    // The stored tip reaches both the frame and the shared tip provider.
    EXPECT_EQ(gTipProvider->GetCurrentTip(), 7u);
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_FALSE(bar->IsChecked(ID_USE_COLORS));
    // Print b/w follows Use Colors: disabled while colours are off, enabled once they are turned
    // on below.
    EXPECT_FALSE(bar->IsEnabled(ID_PRINT_BW));
    EXPECT_TRUE(bar->IsChecked(ID_RESIZEABLE_DIALOGS));

    // The user turns colours on and fixes a new size; both reach the store at exit.
    bar->Check(ID_USE_COLORS, true);
    Command(ID_USE_COLORS);
    EXPECT_TRUE(gUseColors);
    EXPECT_TRUE(bar->IsEnabled(ID_PRINT_BW));
    // 640×480 is fixed as the default; the later 800×600 is not, so the store must hold 640 and
    // 480 although the frame is larger when it goes.
    frame->SetSize(wxSize(640, 480));
    Command(ID_FIX_DEFAULT_WINDOW_SIZE);
    frame->SetSize(wxSize(800, 600));
    Stop();

    // A separate wxFileConfig reads back the file the frame wrote when Stop deleted it.
    wxFileConfig written("Plotra", "", wxString::FromUTF8(config.Path()), "",
                         wxCONFIG_USE_LOCAL_FILE);
    written.SetPath("/General");
    EXPECT_EQ(written.ReadLong("Default Width", 0), 640);
    EXPECT_EQ(written.ReadLong("Default Height", 0), 480);
    EXPECT_TRUE(written.ReadBool("Use Colors", false));
    EXPECT_TRUE(written.ReadBool("Resizeable Dialogs", false));
    // Show Tips and Current Tip are written back as they were read, since nothing changed them.
    EXPECT_FALSE(written.ReadBool("Show Tips", true));
    EXPECT_EQ(written.ReadLong("Current Tip", -1), 7);
}

TEST_F(umlMainWindowTest, WritesEveryGeneralKeyWithItsDefaultOnAFirstExit) {
    Start();
    // Taken before Stop, as the first-start width depends on the tool bars and is only known to be
    // at least 550.
    const int width = frame->GetSize().x;
    Stop();
    wxFileConfig written("Plotra", "", wxString::FromUTF8(config.Path()), "",
                         wxCONFIG_USE_LOCAL_FILE);
    written.SetPath("/General");
    // Six keys: Default Width, Default Height, Use Colors, Resizeable Dialogs, Show Tips and
    // Current Tip.
    EXPECT_EQ(written.GetNumberOfEntries(), 6u);
    EXPECT_EQ(written.ReadLong("Default Width", 0), width);
    EXPECT_GE(width, 550);
    EXPECT_EQ(written.ReadLong("Default Height", 0), 450);
    EXPECT_TRUE(written.ReadBool("Use Colors", false));
    EXPECT_FALSE(written.ReadBool("Resizeable Dialogs", true));
    EXPECT_TRUE(written.ReadBool("Show Tips", false));
    EXPECT_EQ(written.ReadLong("Current Tip", -1), 0);
}

TEST_F(umlMainWindowTest, ExitSavesEverySettingOnceBeforeTheFrameGoes) {
    config.Config()->Write("/General/Resizeable Dialogs", true);
    Start();
    // The font question is answered with a 12-point swiss font without showing a dialog.
    gPromptHooks.askFont = [](wxWindow*, const wxFont&, wxFont* chosen) {
        *chosen = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
        return true;
    };
    // The Notes Font command is sent to the shown window's handler, not the frame's; its choice is
    // stored under /Class Diagram.
    wxCommandEvent notesFont(wxEVT_MENU, ID_NOTES_FONT);
    frame->GetCurrentWindow()->GetEventHandler()->ProcessEvent(notesFont);
    Command(wxID_EXIT);

    // On the disk while the frame is still there: its settings, the window's and the sizes the
    // dialogs remember.
    const std::string saved = ReadBytes(config.Path());
    wxFileConfig written("Plotra", "", wxString::FromUTF8(config.Path()), "",
                         wxCONFIG_USE_LOCAL_FILE);
    written.SetPath("/General");
    EXPECT_EQ(written.GetNumberOfEntries(), 6u);
    // A key starting with / is read from the root, whatever SetPath chose.
    EXPECT_EQ(written.ReadLong("/Class Diagram/Font Notes Size", 0), 12);
    EXPECT_GT(written.ReadLong("/Dialogs/umlClassDlgWidth", 0), 0);
    Stop();
    // Equal bytes after the destructor show that the exit's write is the last change to the file.
    EXPECT_EQ(ReadBytes(config.Path()), saved) << "saved again after the exit";
}

TEST_F(umlMainWindowTest, SettingsThatCannotBeSavedAreToldOnceOnTheFrameWhicheverWayItCloses) {
    // The settings file is a folder: no save can replace it.
    ASSERT_EQ(mkdir(config.Path().c_str(), 0755), 0);
    const std::string expected = "The settings could not be saved to " + config.Path() + ":\n" +
                                 wxSysErrorMsgStr(EISDIR).utf8_string();
    // Both ways of closing run against the same unwritable path, each with its own frame.
    for (bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "File > Exit" : "closing the window");
        // Shown, as a message box takes only a shown window for its parent.
        Start()->Show();
        ModalScript script;
        wxString message;
        // The one expected dialog must have the frame as its parent; its text is kept and OK
        // returned.
        script.Then([&](wxDialog* dialog) {
            EXPECT_EQ(dialog->GetParent(), frame);
            if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
                message = box->GetMessage();
            return wxID_OK;
        });
        if (byMenu) {
            Command(wxID_EXIT);
        } else {
            // A close event sent directly, as for closing the window, without going through File >
            // Exit.
            wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
            close.SetEventObject(frame);
            frame->GetEventHandler()->ProcessEvent(close);
        }
        // Exactly one message for the failed save.
        EXPECT_EQ(script.Shown(), 1);
        EXPECT_EQ(message.utf8_string(), expected);

        // Nothing more is told when the frame goes: deleted by the library's clean-up after File
        // > Exit, when idle after a close.
        if (byMenu) {
            Stop();
        } else {
            // After a close the frame is destroyed when idle; ProcessIdle runs that, and frame is
            // nulled so TearDown does not delete it again.
            ASSERT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
            wxTheApp->ProcessIdle();
            frame = nullptr;
        }
        // Still one: the frame's going tells nothing more.
        EXPECT_EQ(script.Shown(), 1);
    }
    // The parent folder holds the settings path, itself a folder; HasFiles counts files only, so
    // it is false unless a save left a file there.
    const wxDir folder(wxPathOnly(wxString::FromUTF8(config.Path())));
    EXPECT_FALSE(folder.HasFiles()) << "temporary files left beside the settings";
}

TEST_F(umlMainWindowTest, TakesAStoredTipOutsideTheTableAsTheFirst) {
    // 21 is one past tip 20, which the tip dialog test shows as the last; -1 lies below the table
    // and 1000 far past it. Each falls back to tip 0.
    for (long stored : {21L, -1L, 1000L}) {
        SCOPED_TRACE(stored);
        config.Config()->Write("/General/Current Tip", stored);
        Start();
        EXPECT_EQ(frame->GetCurrentTip(), 0);
        EXPECT_EQ(gTipProvider->GetCurrentTip(), 0u);
        // Stop writes the settings, but the next round overwrites Current Tip before it starts.
        Stop();
    }
}

TEST_F(umlMainWindowTest, ResizeableDialogsTogglesTheFlagAndRestoreDefaultSizeKeepsIt) {
    Start();
    wxMenuBar* bar = frame->GetMenuBar();
    // The mark is set before each command, as in the colours test, since the handler reads it.
    bar->Check(ID_RESIZEABLE_DIALOGS, true);
    Command(ID_RESIZEABLE_DIALOGS);
    EXPECT_TRUE(gResizeableDialogs);
    // Restore Default Size leaves the resizeable flag as it was.
    Command(ID_RESTORE_DEFAULT_SIZE);
    EXPECT_TRUE(gResizeableDialogs);
    bar->Check(ID_RESIZEABLE_DIALOGS, false);
    Command(ID_RESIZEABLE_DIALOGS);
    EXPECT_FALSE(gResizeableDialogs);
}

// Tip of the day ---------------------------------------------------------------------------

TEST_F(umlMainWindowTest, TheTipDialogStartsAtTheStoredTipAndStoresTheNextOne) {
    // 20 is stored as the tip to show first.
    config.Config()->Write("/General/Current Tip", 20L);
    Start();
    ModalScript script;
    wxString shownTip;
    // The scripted handler reads the tip from the dialog's text control and closes the dialog.
    script.Then([&](wxDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), "Tip of the Day");
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                shownTip = text->GetValue();
        return wxID_CLOSE;
    });
    Command(ID_SHOW_TIPS);
    // After tip 20 the next stored tip is 0: the index wraps to the start of the table.
    EXPECT_EQ(shownTip, wxString::FromUTF8(gTips[20]));
    EXPECT_EQ(frame->GetCurrentTip(), 0);
    // Closing without touching the check box keeps tips on.
    EXPECT_TRUE(frame->AreTipsOn());
}

TEST_F(umlMainWindowTest, ClearingTheTipCheckBoxTurnsTipsOffForTheNextStart) {
    Start();
    ModalScript script;
    // Clearing the dialog's check box before closing is how tips are turned off for later starts.
    script.Then([](wxDialog* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* box = dynamic_cast<wxCheckBox*>(child))
                box->SetValue(false);
        return wxID_CLOSE;
    });
    Command(ID_SHOW_TIPS);
    EXPECT_FALSE(frame->AreTipsOn());
    // Tip 0 was shown from the default index, so 1 is stored as the next.
    EXPECT_EQ(frame->GetCurrentTip(), 1);
    Stop();
    wxFileConfig written("Plotra", "", wxString::FromUTF8(config.Path()), "",
                         wxCONFIG_USE_LOCAL_FILE);
    // Both values reach the store when the frame goes.
    EXPECT_FALSE(written.ReadBool("/General/Show Tips", true));
    EXPECT_EQ(written.ReadLong("/General/Current Tip", -1), 1);
}

// The tree ---------------------------------------------------------------------------------

TEST_F(umlMainWindowTest, SwitchesBetweenListedClassDiagramsKeepingTheirState) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    UmlDiagram* shop = Shown();
    Command(ID_NEW_CLASS_DIAGRAM);
    ASSERT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"Shop", "Untitled"}));
    UmlDiagram* fresh = Shown();
    EXPECT_NE(fresh, shop);
    // Only the fresh document is modified, to check that switching keeps each document's own flag.
    fresh->SetModified(true);

    wxTreeCtrl* tree = frame->GetTree();
    // Selecting a listed item shows its document and updates the current document and the frame
    // title.
    tree->SelectItem(ListedItem(umlClassDiagram, 0));
    EXPECT_EQ(Shown(), shop);
    EXPECT_EQ(frame->GetCurrentDocument(), shop);
    EXPECT_EQ(Title(), "Plotra - Class Diagram: Shop");
    EXPECT_TRUE(fresh->IsModified());
    EXPECT_FALSE(shop->IsModified());

    // The root and the categories cannot be chosen.
    tree->SelectItem(tree->GetRootItem());
    tree->SelectItem(frame->GetCategoryItem(umlClassDiagram));
    // The root and category selections are turned back: the selection returns to Shop's item and
    // Shop stays shown.
    EXPECT_EQ(Shown(), shop);
    EXPECT_EQ(tree->GetSelection(), ListedItem(umlClassDiagram, 0));

    tree->SelectItem(ListedItem(umlClassDiagram, 1));
    EXPECT_EQ(Shown(), fresh);
    EXPECT_TRUE(fresh->IsModified());
    // Each document keeps its own objects: the fresh one none, Shop its two.
    EXPECT_EQ(Shown()->Count(false), 0);
    tree->SelectItem(ListedItem(umlClassDiagram, 0));
    EXPECT_EQ(Shown()->Count(false), 2);
}

TEST_F(umlMainWindowTest, ListsAModifiedUnlistedDocumentWhenItIsDetached) {
    // With the four-character argument nothing is opened and the shown diagram is unlisted.
    Start({"a.kc"}); // nothing opened, nothing listed
    UmlDiagram* unlisted = Shown();
    unlisted->SetModified(true);
    // The New detaches the modified unlisted diagram, which is listed first, ahead of the new one,
    // so its changes stay reachable.
    Command(ID_NEW_CLASS_DIAGRAM);
    EXPECT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"Untitled", "Untitled"}));
    EXPECT_EQ(ListedDocument(umlClassDiagram, 0), unlisted);
}

TEST_F(umlMainWindowTest, RenamesADocumentByEditingItsLabel) {
    Start();
    // After the start's New and this one, two Untitled diagrams are listed and the second is
    // shown.
    Command(ID_NEW_CLASS_DIAGRAM);
    UmlDiagram* shown = Shown();
    UmlDiagram* other = ListedDocument(umlClassDiagram, 0);
    wxTreeCtrl* tree = frame->GetTree();
    // Sends the end-of-edit event the tree raises and returns whether the edit was allowed, that
    // is, whether the tree keeps the new label.
    auto endEdit = [&](const wxTreeItemId& item, const wxString& label, bool cancelled) {
        wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, tree, item);
        event.SetLabel(label);
        event.SetEditCanceled(cancelled);
        tree->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    };

    // An empty label and a cancelled edit are both allowed, yet neither changes the title nor
    // marks the document modified.
    EXPECT_TRUE(endEdit(frame->GetCurrentItem(), "", false));
    EXPECT_TRUE(endEdit(frame->GetCurrentItem(), "Orders", true));
    EXPECT_EQ(shown->GetTitle(), "Untitled");
    EXPECT_FALSE(shown->IsModified());

    // A real rename sets the title, marks the document modified so Save is enabled, and updates
    // the frame title.
    EXPECT_TRUE(endEdit(frame->GetCurrentItem(), "Orders", false));
    EXPECT_EQ(shown->GetTitle(), "Orders");
    EXPECT_TRUE(shown->IsModified());
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(wxID_SAVE));
    EXPECT_EQ(Title(), "Plotra - Class Diagram: Orders");

    // A document that is not shown takes the title; the frame keeps the shown one's.
    EXPECT_TRUE(endEdit(ListedItem(umlClassDiagram, 0), "Stock", false));
    EXPECT_EQ(other->GetTitle(), "Stock");
    EXPECT_TRUE(other->IsModified());
    EXPECT_EQ(Title(), "Plotra - Class Diagram: Orders");

    // Categories keep their names and touch no document.
    EXPECT_FALSE(endEdit(frame->GetCategoryItem(umlClassDiagram), "Klasse", false));
}

// Document commands ------------------------------------------------------------------------

TEST_F(umlMainWindowTest, OpenLoadsTheChosenFileAndKeepsTheModifiedOne) {
    const std::string path = WriteClassDiagram(dir, "shop.kcd", "Shop");
    Start();
    // The modified new diagram must stay listed rather than be replaced by the opened file.
    Shown()->SetModified(true);
    answers = {wxString::FromUTF8(path)};
    Command(wxID_OPEN);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, "Open Diagram");
    // Plain wxFD_OPEN, with no other style flags.
    EXPECT_EQ(questions[0].flags, wxFD_OPEN);
    // The filter starts with one entry covering every diagram extension, then one entry per kind,
    // and must not end with a bare separator.
    EXPECT_TRUE(questions[0].wildcard.StartsWith(
        "Plotra files|*.kcd;*.ksd;*.kss;*.kad;*.kud|Use Case Diagrams (*.kud)|*.kud|"));
    EXPECT_FALSE(questions[0].wildcard.EndsWith("|"));
    // The opened file is listed after the existing Untitled and shown.
    EXPECT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"Untitled", "Shop"}));
    EXPECT_EQ(Shown()->GetFileName(), path);
    EXPECT_EQ(frame->GetCurrentDocument(), Shown());

    // Cancelled: nothing changes.
    answers = {wxString()};
    Command(wxID_OPEN);
    EXPECT_EQ(Shown()->GetFileName(), path);
}

// One file is one document: opening it again, however its path is spelled, shows the open one
// with its changes, where a second document would have overwritten them when saved.
TEST_F(umlMainWindowTest, OpeningAFileThatIsOpenShowsItsDocument) {
    const std::string path = WriteClassDiagram(dir, "shop.kcd", "Shop");
    // sub exists so that sub/../shop.kcd names the same file, and link.kcd is a symbolic link to
    // it.
    ASSERT_EQ(mkdir(dir.File("sub").c_str(), 0700), 0);
    ASSERT_EQ(symlink(path.c_str(), dir.File("link.kcd").c_str()), 0);
    Start({path});
    UmlDiagram* shop = Shown();
    shop->SetTitle("Edited");
    shop->SetModified(true);
    // A second, unmodified diagram lets each round switch away from Shop first.
    Command(ID_NEW_CLASS_DIAGRAM);
    // No dialog answers are queued: reopening must ask nothing.
    ModalScript noQuestion;
    for (const std::string& spelling : {path, dir.File("sub/../shop.kcd"), dir.File("link.kcd")}) {
        SCOPED_TRACE(spelling);
        // Untitled is selected before each open, so a shown Shop proves the open switched to the
        // existing document.
        frame->GetTree()->SelectItem(ListedItem(umlClassDiagram, 1));
        ASSERT_NE(Shown(), shop);
        answers = {myToGui(spelling)};
        Command(wxID_OPEN);
        EXPECT_EQ(Shown(), shop);
        EXPECT_EQ(frame->GetCurrentItem(), ListedItem(umlClassDiagram, 0));
        EXPECT_TRUE(shop->IsModified());
        // Shop's unsaved title is kept; the file's title "Shop" was not reloaded.
        EXPECT_EQ(Title(), "Plotra - Class Diagram: Edited");
    }
    // Still two listed: no spelling added a document.
    EXPECT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"Edited", "Untitled"}));
}

// A save that fails under the document's own name says which file and why before it asks for
// another name; the document stays modified and keeps its name, and the file stays as it was.
TEST_F(umlMainWindowTest, AFailedSaveSaysWhyBeforeItAsksForAName) {
    // Each row spoils the saved file in its own way and names the errno the message must report.
    struct Row {
        const char* name;
        void (*spoil)(const std::string& path);
        int error;
    } rows[] = {
        {"read-only file", [](const std::string& path) { chmod(path.c_str(), 0444); }, EACCES},
        {"folder in its place",
         [](const std::string& path) {
             // The file is replaced by a folder of the same name, so writing it fails with EISDIR.
             unlink(path.c_str());
             mkdir(path.c_str(), 0700);
         },
         EISDIR},
        {"folder gone",
         [](const std::string& path) {
             // The file and then its now-empty folder are removed, so the path's folder is gone:
             // ENOENT.
             unlink(path.c_str());
             rmdir(path.substr(0, path.rfind('/')).c_str());
         },
         ENOENT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has its own folder, named after the row, so the last row's rmdir removes only
        // its own.
        const std::string folder = dir.File(row.name);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        const std::string path =
            WriteClassDiagram(dir, std::string(row.name) + "/shop.kcd", "Shop");
        Start({path});
        Shown()->SetModified(true);
        row.spoil(path);
        // Read after spoiling, so before is whatever the spoiled path gives; the save must not
        // change it.
        const std::string before = ReadBytes(path);

        // The name chosen is the same file: Save As says why it cannot either.
        ModalScript script;
        // Two messages are expected, and the name question is answered with the same path, which
        // fails the same way.
        RecordAskedAndTold(script, 2, myToGui(path));
        Command(wxID_SAVE);
        const std::string told =
            "told " + path + " could not be saved:\n" + wxSysErrorMsgStr(row.error).utf8_string();
        // Order: why the save failed, then the name question, then the same failure for the name
        // given.
        EXPECT_EQ(events, (std::vector<std::string>{told, "asked Save Class Diagram", told}));
        EXPECT_TRUE(Shown()->IsModified());
        // The document keeps its file name and stays modified, as nothing was written.
        EXPECT_EQ(Shown()->GetFileName(), path);
        EXPECT_EQ(ReadBytes(path), before);
        Stop();
    }
}

TEST_F(umlMainWindowTest, ForwardsTheDocumentCommandsToTheShownWindow) {
    const std::string path = WriteClassDiagram(dir, "shop.kcd", "Shop");
    Start({path});
    Shown()->SetTitle("Renamed");
    Shown()->SetModified(true);
    // Save on the frame reaches the shown window, which writes the new title into the file.
    Command(wxID_SAVE);
    EXPECT_FALSE(Shown()->IsModified());
    EXPECT_NE(ReadBytes(path).find("Renamed"), std::string::npos);

    // Close, through the frame, runs the window's close: a fresh unlisted diagram remains.
    Command(wxID_CLOSE);
    EXPECT_TRUE(Listed(umlClassDiagram).empty());
    EXPECT_FALSE(frame->GetCurrentItem().IsOk());
    EXPECT_EQ(Shown()->GetFileName(), "");
    // The Class category is collapsed once it is empty.
    EXPECT_FALSE(frame->GetTree()->IsExpanded(frame->GetCategoryItem(umlClassDiagram)));
}

TEST_F(umlMainWindowTest, SaveAllWritesEachListedDocumentAndStopsAtACancelledSaveAs) {
    const std::string first = WriteClassDiagram(dir, "first.kcd", "First");
    const std::string third = WriteClassDiagram(dir, "third.kcd", "Third");
    Start({first});
    // After the New and the Open below, the list is First, Untitled, Third, with Third shown.
    Command(ID_NEW_CLASS_DIAGRAM);
    UmlDiagram* second = Shown();
    second->SetModified(true);
    answers = {wxString::FromUTF8(third)};
    Command(wxID_OPEN);
    ASSERT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"First", "Untitled", "Third"}));
    // All three are marked modified.
    for (size_t i = 0; i < 3; ++i)
        ListedDocument(umlClassDiagram, i)->SetModified(true);

    // One empty answer: the name question for the untitled document is cancelled.
    answers = {wxString()};
    // Save All goes in tree order: First is written to its file, Untitled asks and is cancelled,
    // and the run stops there, so Third stays modified though it has a file.
    Command(ID_SAVE_ALL);
    EXPECT_FALSE(ListedDocument(umlClassDiagram, 0)->IsModified());
    EXPECT_TRUE(ListedDocument(umlClassDiagram, 1)->IsModified());
    EXPECT_TRUE(ListedDocument(umlClassDiagram, 2)->IsModified());
    // Untitled is shown, having been brought forward for its question.
    EXPECT_EQ(Shown(), second);
    // questions[0] is the Open question for third.kcd; questions[1] is the cancelled Save As.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].message, "Save Class Diagram");

    // Answered without an extension: the file becomes second.kcd.
    answers = {wxString::FromUTF8(dir.File("second"))};
    Command(ID_SAVE_ALL);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(ListedDocument(umlClassDiagram, i)->IsModified()) << i;
    EXPECT_EQ(second->GetFileName(), dir.File("second.kcd"));
}

TEST_F(umlMainWindowTest, CloseAllAsksThenLeavesAFreshUnlistedDiagram) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    Command(ID_NEW_CLASS_DIAGRAM);
    ModalScript script;
    // One No is queued; Shop is unmodified, so the only question is for the modified Untitled.
    script.Answer(wxID_NO); // only the modified one is asked about
    Shown()->SetModified(true);
    Command(ID_CLOSE_ALL);
    EXPECT_EQ(script.Shown(), 1);
    // Every category, Class through Use Case, is empty afterwards.
    for (int kind = umlClassDiagram; kind <= umlUseCaseDiagram; ++kind)
        EXPECT_TRUE(Listed(kind).empty());
    EXPECT_FALSE(frame->GetCurrentItem().IsOk());
    // A fresh unlisted, unmodified diagram takes the pane.
    EXPECT_FALSE(Shown()->IsModified());
    EXPECT_EQ(Shown()->GetTitle(), "Untitled");
}

// Save questions ---------------------------------------------------------------------------

struct Question {
    // Filled by Answer for each save question, in the order asked.
    std::string message;
    std::string shown; // title of the document shown when it was asked
};

// Adds a three-document start and a scripted answerer that records each question and the document
// shown with it.
class umlMainWindowQuestionsTest : public umlMainWindowTest {
protected:
    // Three listed class diagrams, all modified, the first two with files.
    void StartWithThree() {
        // A is opened from the command line, B through File > Open, and the third is a New.
        Start({WriteClassDiagram(dir, "a.kcd", "A")});
        answers = {wxString::FromUTF8(WriteClassDiagram(dir, "b.kcd", "B"))};
        Command(wxID_OPEN);
        Command(ID_NEW_CLASS_DIAGRAM);
        ASSERT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"A", "B", "Untitled"}));
        for (size_t i = 0; i < 3; ++i)
            ListedDocument(umlClassDiagram, i)->SetModified(true);
    }

    // Answers the save questions in turn, recording each and the document shown meanwhile.
    void Answer(ModalScript& script, std::initializer_list<int> ids) {
        // Each id answers one question in turn; a dialog that is not a message box, or no shown
        // document, is recorded as "?".
        for (int id : ids)
            script.Then([this, id](wxDialog* dialog) {
                auto* box = dynamic_cast<wxMessageDialog*>(dialog);
                asked.push_back({box ? box->GetMessage().utf8_string() : "?",
                                 Shown() ? Shown()->GetTitle() : "?"});
                return id;
            });
    }

    std::vector<Question> asked;
};

TEST_F(umlMainWindowQuestionsTest, ExitAsksInTreeOrderAndCancelKeepsTheProgramRunning) {
    StartWithThree();
    ModalScript script;
    // Yes for A, Cancel for B: the third is never reached.
    Answer(script, {wxID_YES, wxID_CANCEL});
    Command(wxID_EXIT);
    ASSERT_EQ(asked.size(), 2u);
    // rfind at position 0 checks that the message starts with the text, whatever follows.
    EXPECT_EQ(asked[0].message.rfind("Modifications pending. Save?", 0), 0u) << asked[0].message;
    // Each document is shown while it is asked about, in tree order.
    EXPECT_EQ(asked[0].shown, "A");
    EXPECT_EQ(asked[1].shown, "B");
    // A was saved by the Yes; B and the third stay modified after the Cancel.
    EXPECT_FALSE(ListedDocument(umlClassDiagram, 0)->IsModified());
    EXPECT_TRUE(ListedDocument(umlClassDiagram, 1)->IsModified());
    EXPECT_TRUE(ListedDocument(umlClassDiagram, 2)->IsModified());
    // B remains shown where the exit stopped.
    EXPECT_EQ(Shown(), ListedDocument(umlClassDiagram, 1));

    // The closing flag stays clear: a close event asks again.
    ModalScript again;
    Answer(again, {wxID_CANCEL});
    // A vetoable close asks again from the start; the Cancel vetoes it and the frame is not
    // scheduled for destruction.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
    close.SetEventObject(frame);
    close.SetCanVeto(true);
    frame->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(close.GetVeto());
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(umlMainWindowQuestionsTest, ExitAnsweredForEveryDocumentClosesWithoutAskingAgain) {
    StartWithThree();
    ModalScript script;
    // No keeps A modified, Yes saves B to its file, and Yes on the untitled one asks for a name.
    Answer(script, {wxID_NO, wxID_YES, wxID_YES});
    answers = {wxString::FromUTF8(dir.File("c"))}; // Save As for the untitled one
    Command(wxID_EXIT);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].shown, "Untitled");
    EXPECT_TRUE(ListedDocument(umlClassDiagram, 0)->IsModified());
    EXPECT_FALSE(ListedDocument(umlClassDiagram, 1)->IsModified());
    // The name "c" gains the .kcd extension, and the file holds the diagram.
    EXPECT_NE(ReadBytes(dir.File("c.kcd")).find("<diagram>"), std::string::npos);

    // This close asks nothing, though A is still modified: the exit's answers stand, and no answer
    // is queued for it.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
    close.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    // Runs the destruction the close scheduled.
    wxTheApp->ProcessIdle();
    frame = nullptr; // destroyed by the library
}

TEST_F(umlMainWindowQuestionsTest, ACloseThatCannotBeVetoedAndIsCancelledKeepsTheFrame) {
    StartWithThree();
    ModalScript script;
    // One Cancel is queued, for the first question.
    Answer(script, {wxID_CANCEL});
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
    close.SetEventObject(frame);
    // A close that cannot be vetoed still asks; the Cancel stops after one question and keeps the
    // frame rather than destroying it.
    close.SetCanVeto(false);
    frame->GetEventHandler()->ProcessEvent(close);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(umlMainWindowQuestionsTest, NoQuestionWithoutAModifiedDocument) {
    Start();
    // No answers are queued and none are needed: the only document is the unmodified new one.
    ModalScript script;
    EXPECT_TRUE(frame->AskSaveAll());
    EXPECT_EQ(script.Shown(), 0);
}

// Element dialogs -------------------------------------------------------------------------

// A double click where the press was, as the toolkit sends it to the canvas.
void DoubleClick(umlBaseWindow* window, const wxPoint& at) {
    // Mouse events go to the canvas's own handler, where the window's click handling sits.
    wxWindow* canvas = window->GetCanvas();
    // The left button is flagged down on the press and the double click, up on the release.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK}) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetLeftDown(type != wxEVT_LEFT_UP);
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
}

TEST_F(umlMainWindowTest, DoubleClickEditsAClassOrANoteInItsDialog) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    umlBaseWindow* window = frame->GetCurrentWindow();
    ModalScript script;
    // First dialog: the class dialog for Order, parented to the frame; its name is changed to
    // Store.
    script.Then([&](wxDialog* shown) {
        auto* dialog = dynamic_cast<umlClassDlg*>(shown);
        EXPECT_NE(dialog, nullptr);
        // A dialog of another type is cancelled, so the test goes on without touching it.
        if (!dialog)
            return wxID_CANCEL;
        EXPECT_EQ(dialog->GetParent(), frame);
        EXPECT_EQ(dialog->classNameText->GetValue(), "Order");
        dialog->classNameText->SetValue("Store");
        return wxID_OK;
    });
    // Second dialog: the note dialog; its text becomes two lines.
    script.Then([&](wxDialog* shown) {
        auto* dialog = dynamic_cast<umlNoteDlg*>(shown);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return wxID_CANCEL;
        EXPECT_EQ(dialog->text->GetValue(), "Orders are kept a year.");
        dialog->text->SetValue("Kept\ntwo years.");
        return wxID_OK;
    });
    // The first point lies on the class and the second on the note, as laid out in the shop test
    // data.
    DoubleClick(window, wxPoint(160, 115));
    DoubleClick(window, wxPoint(360, 85));
    EXPECT_TRUE(Shown()->IsModified());
    std::vector<std::string> texts;
    // Classes and notes are collected in object order; exactly those two objects are expected.
    for (myDrawable* object : Shown()->GetObjects()) {
        if (auto* c = dynamic_cast<umlClass*>(object))
            texts.push_back(c->name);
        if (auto* note = dynamic_cast<umlNote*>(object))
            texts.push_back(note->description);
    }
    EXPECT_EQ(texts, std::vector<std::string>({"Store", "Kept\ntwo years."}));
}

} // namespace

namespace {

// Projects ---------------------------------------------------------------------------------

class umlMainWindowProjectTest : public umlMainWindowTest {
protected:
    // Answers the project name question.
    static void Name(ModalScript& script, const char* name) {
        // The project name comes from a text entry dialog; its value is set and OK returned, or OK
        // alone if the dialog is of another type.
        script.Then([name](wxDialog* dialog) {
            auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
            EXPECT_NE(entry, nullptr);
            if (entry)
                entry->SetValue(name);
            return wxID_OK;
        });
    }

    // The states the Project menu shows when it opens.
    std::vector<bool> ProjectMenuStates() {
        wxMenuBar* bar = frame->GetMenuBar();
        // Menu 1 is Project, in the bar's order File, Project, View, Options, Help; the open event
        // makes the frame update these items.
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, bar->GetMenu(1));
        frame->GetEventHandler()->ProcessEvent(open);
        std::vector<bool> states;
        // Flags in order: Save, Save as, Close, Add to Project, Remove from Project.
        for (int id : {ID_PROJECT_SAVE, ID_PROJECT_SAVE_AS, ID_PROJECT_CLOSE, ID_ADD_TO_PROJECT,
                       ID_REMOVE_FROM_PROJECT})
            states.push_back(bar->IsEnabled(id));
        return states;
    }

    int ItemImage(const wxTreeItemId& item, wxTreeItemIcon which) {
        return frame->GetTree()->GetItemImage(item, which);
    }
};

TEST_F(umlMainWindowProjectTest, CreatesAProjectAddsTheShownDiagramAndSavesIt) {
    const std::string shop = WriteClassDiagram(dir, "shop.kcd", "Shop");
    Start({shop});
    // With no project the menu-open update disables all five, Close included, though it was built
    // enabled.
    EXPECT_EQ(ProjectMenuStates(), (std::vector<bool>{false, false, false, false, false}));
    {
        // Scoped so this script covers only the create and its name question.
        ModalScript script;
        Name(script, "Web");
        Command(ID_PROJECT_CREATE);
    }
    ASSERT_NE(frame->GetProject(), nullptr);
    EXPECT_EQ(frame->GetProjectName(), "Web");
    // A new empty project: Save stays off until it changes, Save as, Close and Add are on, Remove
    // off as Shop is not yet a member.
    EXPECT_EQ(ProjectMenuStates(), (std::vector<bool>{false, true, true, true, false}));

    Command(ID_ADD_TO_PROJECT);
    // The frame title now leads with the project.
    EXPECT_EQ(Title(), "Plotra - Project: Web - Class Diagram: Shop");
    // The member's item takes image 5, and 6 when selected.
    EXPECT_EQ(ItemImage(frame->GetCurrentItem(), wxTreeItemIcon_Normal), 5);
    EXPECT_EQ(ItemImage(frame->GetCurrentItem(), wxTreeItemIcon_Selected), 6);
    // Adding marks the project modified, so Save comes on; Add goes off and Remove on for the
    // member shown.
    EXPECT_EQ(ProjectMenuStates(), (std::vector<bool>{true, true, true, false, true}));

    // Answered without an extension: the project is written as web.kpj.
    answers = {wxString::FromUTF8(dir.File("web"))};
    Command(ID_PROJECT_SAVE);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, "Save Web");
    EXPECT_EQ(questions[0].defaultName, "Web");
    // The filter is built from the project title.
    EXPECT_EQ(questions[0].wildcard, "Web (*.kpj)|*.kpj");
    // The member is stored relative to the project's folder.
    EXPECT_NE(ReadBytes(dir.File("web.kpj")).find("<diagram>shop.kcd</diagram>"),
              std::string::npos);
    EXPECT_FALSE(frame->GetProject()->IsModified());

    // Removing the shown member puts image 2 back and modifies the project again.
    Command(ID_REMOVE_FROM_PROJECT);
    EXPECT_EQ(ItemImage(frame->GetCurrentItem(), wxTreeItemIcon_Normal), 2);
    EXPECT_TRUE(frame->GetProject()->IsModified());
}

TEST_F(umlMainWindowProjectTest, OpensAProjectWithItsDiagramsMarkedAsMembers) {
    const std::string a = WriteClassDiagram(dir, "a.kcd", "A");
    const std::string b = WriteClassDiagram(dir, "b.kcd", "B");
    // The third member, c.txt, is never written, and only A and B are listed.
    const std::string path =
        dir.Write("p.kpj", "<project><title>P</title><diagrams><diagram>a.kcd</diagram>"
                           "<diagram>b.kcd</diagram><diagram>c.txt</diagram></diagrams>"
                           "</project>");
    Start({path});
    EXPECT_EQ(frame->GetProjectName(), "P");
    EXPECT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"A", "B"}));
    // The shown document is the last member opened, B.
    EXPECT_EQ(Shown()->GetFileName(), b);
    EXPECT_EQ(Title(), "Plotra - Project: P - Class Diagram: B");
    // Both members carry image 5.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(ItemImage(ListedItem(umlClassDiagram, i), wxTreeItemIcon_Normal), 5);

    // Project > Close asks nothing here, closes every diagram and forgets the project.
    Command(ID_PROJECT_CLOSE);
    EXPECT_EQ(frame->GetProject(), nullptr);
    EXPECT_TRUE(Listed(umlClassDiagram).empty());
    EXPECT_EQ(Title(), "Plotra - Class Diagram: Untitled");
}

// The project the README pictures opens whole: one diagram of every kind, each with its elements,
// and no message about any of them.
TEST_F(umlMainWindowProjectTest, TheExampleProjectOpensADiagramOfEveryKind) {
    // No answers queued: the whole project must open without a dialog.
    ModalScript noDialog;
    Start({TestData("../../docs/shop.kpj")});
    EXPECT_EQ(frame->GetProjectName(), "Shop");
    const std::pair<int, const char*> listed[] = {{umlClassDiagram, "Shop"},
                                                  {umlUseCaseDiagram, "Shop"},
                                                  {umlSequenceDiagram, "Order"},
                                                  {umlStateDiagram, "Order"},
                                                  {umlActivityDiagram, "Order handling"}};
    // Each kind lists exactly one diagram holding at least five objects, so no member was loaded
    // empty.
    for (const auto& [kind, title] : listed) {
        EXPECT_EQ(Listed(kind), std::vector<std::string>{title}) << "kind " << kind;
        UmlDiagram* document = ListedDocument(kind, 0);
        ASSERT_NE(document, nullptr) << "kind " << kind;
        EXPECT_GE(document->GetObjects().size(), 5u) << "kind " << kind;
    }
}

TEST_F(umlMainWindowProjectTest, AsksAboutAModifiedProjectAfterTheDocuments) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    {
        ModalScript script;
        Name(script, "Web");
        Command(ID_PROJECT_CREATE);
    }
    // Adding Shop modifies only the project; Shop itself stays unmodified, so the project's
    // question is the only one.
    Command(ID_ADD_TO_PROJECT);
    ModalScript script;
    std::string message, caption;
    script.Then([&](wxDialog* dialog) {
        // The title is taken first in case the dialog is not a message box.
        message = dialog->GetTitle().utf8_string();
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            message = box->GetMessage().utf8_string();
            caption = box->GetTitle().utf8_string();
        }
        return wxID_CANCEL;
    });
    // The Cancel makes AskSaveAll return false.
    EXPECT_FALSE(frame->AskSaveAll());
    // The message ends with three spaces and is compared exactly.
    EXPECT_EQ(message, "Project has been modified. Save?   ");
    EXPECT_EQ(caption, "Web");
}

TEST_F(umlMainWindowProjectTest, OpenCancelledLeavesTheDocumentsClosedAndTheProjectOpen) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    {
        ModalScript script;
        Name(script, "Web");
        Command(ID_PROJECT_CREATE);
    }
    // An empty answer cancels the project file question.
    answers = {wxString()};
    Command(ID_PROJECT_OPEN);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, "Open Project");
    EXPECT_EQ(questions[0].wildcard, "Plotra projects|*.kpj");
    // The documents are closed before the question, so cancelling leaves none listed while Web
    // stays the project.
    EXPECT_TRUE(Listed(umlClassDiagram).empty());
    EXPECT_EQ(frame->GetProjectName(), "Web");

    // A damaged project file leaves no project, and the user learns why.
    const std::string bad = dir.Write("bad.kpj", "<project>");
    // The file holds only an opening tag, cut short.
    answers = {wxString::FromUTF8(bad)};
    wxString message;
    ModalScript script;
    script.AnswerMessage(&message, wxID_OK);
    Command(ID_PROJECT_OPEN);
    // The damaged file leaves no project: Web is gone as well.
    EXPECT_EQ(frame->GetProject(), nullptr);
    EXPECT_EQ(message.utf8_string(),
              bad + " could not be opened:\nIt is damaged: its contents are broken or cut short.");
}

// Opened as a file, a project joins the open documents: only a modified project it replaces is
// asked about, and no listed document is closed, modified or not.
TEST_F(umlMainWindowProjectTest, OpeningAProjectThroughFileOpenKeepsTheDocumentsOpen) {
    WriteClassDiagram(dir, "a.kcd", "A");
    const std::string other = dir.Write(
        "p.kpj",
        "<project><title>P</title><diagrams><diagram>a.kcd</diagram></diagrams></project>");
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    {
        ModalScript script;
        Name(script, "Web");
        Command(ID_PROJECT_CREATE);
    }
    Command(ID_ADD_TO_PROJECT);
    // Shop is made modified to show that a modified document is neither asked about nor closed by
    // the project open.
    Shown()->SetModified(true);
    // The first round cancels the project question and Web stays; the second answers No, so Web is
    // dropped unsaved and P opens, adding A.
    for (int answer : {wxCANCEL, wxNO}) {
        wxString message;
        ModalScript script;
        // The loop value picks which id the message box returns.
        script.AnswerMessage(&message, answer == wxCANCEL ? wxID_CANCEL : wxID_NO);
        answers = {wxString::FromUTF8(other)};
        Command(wxID_OPEN);
        EXPECT_EQ(script.Shown(), 1);
        EXPECT_TRUE(message.StartsWith("Project has been modified. Save?")) << message;
        EXPECT_EQ(frame->GetProjectName(), answer == wxCANCEL ? "Web" : "P");
        // Shop keeps the first place in the list in both rounds.
        EXPECT_EQ(Listed(umlClassDiagram).front(), "Shop");
    }
    EXPECT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"Shop", "A"}));
    EXPECT_TRUE(ListedDocument(umlClassDiagram, 0)->IsModified());
    // A, the member opened last, is shown.
    EXPECT_EQ(Shown()->GetFileName(), dir.File("a.kcd"));

    // An unmodified project is replaced without a question, the documents again staying open.
    WriteClassDiagram(dir, "c.kcd", "C");
    const std::string third = dir.Write(
        "q.kpj",
        "<project><title>Q</title><diagrams><diagram>c.kcd</diagram></diagrams></project>");
    ModalScript none;
    // Called directly with the path, so no file question comes up.
    frame->OpenFile(third);
    EXPECT_EQ(none.Shown(), 0);
    EXPECT_EQ(frame->GetProjectName(), "Q");
    // A, from the replaced project P, stays open beside the new member C.
    EXPECT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"Shop", "A", "C"}));
}

// Member paths are the file system's bytes: members in a folder whose name is not UTF-8 open.
TEST_F(umlMainWindowProjectTest, OpensMembersWhoseFolderAndNamesAreNotUtf8) {
    // The folder and member names carry bytes that are not valid UTF-8, and the project lists the
    // member names as raw bytes.
    const std::string folder = dir.File("Pl\xE4ne");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string a = WriteClassDiagram(dir, "Pl\xE4ne/\x83.kcd", "A");
    const std::string b = WriteClassDiagram(dir, "Pl\xE4ne/b\xE9.kcd", "B");
    const std::string path =
        dir.Write("Pl\xE4ne/p.kpj", "<project><title>P</title><diagrams><diagram>\x83.kcd</diagram>"
                                    "<diagram>b\xE9.kcd</diagram></diagrams></project>");
    // Started without arguments, so the usual Untitled is listed first.
    Start();
    frame->OpenFile(path);
    EXPECT_EQ(Listed(umlClassDiagram), (std::vector<std::string>{"Untitled", "A", "B"}));
    // File names compare as bytes with the paths written.
    EXPECT_EQ(ListedDocument(umlClassDiagram, 1)->GetFileName(), a);
    EXPECT_EQ(ListedDocument(umlClassDiagram, 2)->GetFileName(), b);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_EQ(ItemImage(ListedItem(umlClassDiagram, i), wxTreeItemIcon_Normal), 5);
}

// Open already and listed twice, however spelled, a file is one document, now a member: an edit
// saved is the file's, and nothing is left to ask about.
TEST_F(umlMainWindowProjectTest, AProjectListingAnOpenFileTwiceKeepsItOneDocument) {
    const std::string a = WriteClassDiagram(dir, "a.kcd", "A");
    ASSERT_EQ(mkdir(dir.File("sub").c_str(), 0700), 0);
    // a.kcd is listed twice, once relative and once absolute through sub/.., both naming the open
    // file.
    const std::string path =
        dir.Write("p.kpj", "<project><title>P</title><diagrams><diagram>a.kcd</diagram><diagram>" +
                               dir.File("sub/../a.kcd") + "</diagram></diagrams></project>");
    // No answers are queued: neither the open nor the save may ask anything.
    ModalScript noQuestion;
    Start({a});
    frame->OpenFile(path);
    EXPECT_EQ(Listed(umlClassDiagram), std::vector<std::string>{"A"});
    // The one listed item is now a member, image 5.
    EXPECT_EQ(ItemImage(ListedItem(umlClassDiagram, 0), wxTreeItemIcon_Normal), 5);
    Shown()->SetTitle("Edited");
    Shown()->SetModified(true);
    // Save All writes the edit to a.kcd itself.
    Command(ID_SAVE_ALL);
    EXPECT_NE(ReadBytes(a).find("<title>Edited</title>"), std::string::npos);
    // Nothing is left modified, the project included, so AskSaveAll asks nothing and returns true.
    EXPECT_TRUE(frame->AskSaveAll());
}

// A project file that cannot be written is told about before another name is asked for.
TEST_F(umlMainWindowProjectTest, AFailedProjectSaveSaysWhyBeforeItAsksForAName) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    {
        ModalScript script;
        Name(script, "Web");
        Command(ID_PROJECT_CREATE);
    }
    Command(ID_ADD_TO_PROJECT);
    answers = {wxString::FromUTF8(dir.File("web"))};
    Command(ID_PROJECT_SAVE);
    const std::string saved = dir.File("web.kpj");
    // Made read-only after its first save, so the next save fails with EACCES.
    ASSERT_EQ(chmod(saved.c_str(), 0444), 0);
    const std::string before = ReadBytes(saved);

    // Removing the member modifies the project so Save has something to write.
    Command(ID_REMOVE_FROM_PROJECT);
    ModalScript script;
    // One message expected; the name question is answered empty, which cancels it.
    RecordAskedAndTold(script, 1, wxString());
    Command(ID_PROJECT_SAVE);
    // Told first, then asked, with nothing more after the cancel.
    EXPECT_EQ(events, (std::vector<std::string>{"told " + saved + " could not be saved:\n" +
                                                    wxSysErrorMsgStr(EACCES).utf8_string(),
                                                "asked Save Web"}));
    EXPECT_TRUE(frame->GetProject()->IsModified());
    // The project stays modified and its file unchanged.
    EXPECT_EQ(ReadBytes(saved), before);
}

TEST_F(umlMainWindowProjectTest, AFailedProjectSaveAsSaysWhyAndKeepsTheOldFile) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    {
        ModalScript script;
        Name(script, "A|B (*.kcd)");
        Command(ID_PROJECT_CREATE);
    }
    Command(ID_ADD_TO_PROJECT);
    // The | in the title becomes /, giving "A/B (*.kcd) (*.kpj)|*.kpj", a single filter.
    answers = {wxString::FromUTF8(dir.File("web"))};
    Command(ID_PROJECT_SAVE);
    ASSERT_EQ(questions.size(), 1u);
    // The title cannot add a filter of its own.
    EXPECT_EQ(questions[0].wildcard, "A/B (*.kcd) (*.kpj)|*.kpj");
    const std::string saved = dir.File("web.kpj");
    ASSERT_EQ(frame->GetProject()->GetFileName(), saved);

    Command(ID_REMOVE_FROM_PROJECT);
    // The folder named missing does not exist, so Save As fails with ENOENT.
    answers = {wxString::FromUTF8(dir.File("missing/other.kpj"))};
    wxString message;
    {
        ModalScript script;
        script.AnswerMessage(&message, wxID_OK);
        Command(ID_PROJECT_SAVE_AS);
    }
    // The message names the new file and gives the system's reason.
    EXPECT_NE(message.Find("other.kpj could not be saved"), wxNOT_FOUND) << message;
    EXPECT_NE(message.Find(wxSysErrorMsgStr(ENOENT)), wxNOT_FOUND) << message;
    // The project keeps its old file name and stays modified; web.kpj still holds the member,
    // removed only after it was written.
    EXPECT_EQ(frame->GetProject()->GetFileName(), saved);
    EXPECT_TRUE(frame->GetProject()->IsModified());
    EXPECT_NE(ReadBytes(saved).find("<diagram>shop.kcd</diagram>"), std::string::npos);
}

} // namespace

namespace {

TEST_F(umlMainWindowTest, ExportsDocumentationAsAPageWithItsPictureNamedAfterThePage) {
    const std::string path = WriteClassDiagram(dir, "shop.kcd", "Shop");
    Start({path});
    // The answer lacks the extension: the page gets ".htm", the picture the page's whole name.
    answers = {myToGui(dir.File("shop"))};
    // The export command goes to the shown window's handler; pending events are then drained as
    // Command does.
    wxCommandEvent event(wxEVT_MENU, ID_EXPORT_HTML);
    frame->GetCurrentWindow()->GetEventHandler()->ProcessEvent(event);
    Drain();

    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, "Export Documentation");
    // The default name is the diagram's file path without its extension.
    EXPECT_EQ(questions[0].defaultName, myToGui(dir.File("shop")));
    const std::string page = ReadBytes(dir.File("shop.htm"));
    // The page refers to the picture by its bare name, shop.htm.jpg, so both files sit side by
    // side.
    EXPECT_NE(page.find("src=\"shop.htm.jpg\""), std::string::npos);
    EXPECT_NE(page.find("Order"), std::string::npos);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(myToGui(dir.File("shop.htm.jpg")), wxBITMAP_TYPE_JPEG));
    // The page's width attribute matches the width of the JPEG written.
    EXPECT_NE(page.find("width=\"" + std::to_string(picture.GetWidth()) + "\""), std::string::npos);
    EXPECT_GT(picture.GetWidth(), 20);
    // Exporting leaves the document unmodified.
    EXPECT_FALSE(Shown()->IsModified());
}

TEST_F(umlMainWindowTest, DocumentationThatCannotBeWrittenSaysWhichFileAndWhy) {
    Start({WriteClassDiagram(dir, "shop.kcd", "Shop")});
    // The picture's folder is missing: nothing is written. A folder named like the page: the
    // picture is written, the page is not.
    ASSERT_TRUE(wxMkdir(myToGui(dir.File("page.htm"))));
    struct Row {
        // answer is the name given; failed is the file the message must name.
        std::string answer, failed;
    } rows[] = {{dir.File("missing/shop.htm"), dir.File("missing/shop.htm.jpg")},
                {dir.File("page.htm"), dir.File("page.htm")}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        answers = {myToGui(row.answer)};
        wxString message;
        ModalScript script;
        script.AnswerMessage(&message, wxID_OK);
        wxCommandEvent event(wxEVT_MENU, ID_EXPORT_HTML);
        frame->GetCurrentWindow()->GetEventHandler()->ProcessEvent(event);
        Drain();
        // Each failure names the file that could not be written.
        EXPECT_TRUE(message.StartsWith(myToGui(row.failed) + " could not be saved:")) << message;
    }
    // No page in the missing folder; the picture for page.htm exists although the page failed, so
    // the picture is written before the page.
    EXPECT_FALSE(wxFileExists(myToGui(dir.File("missing/shop.htm"))));
    EXPECT_TRUE(wxFileExists(myToGui(dir.File("page.htm.jpg"))));
}

} // namespace
