#include "app/umlMainWindow.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/tipdlg.h>
#include <wx/toolbar.h>

#include "activity/umlADWindow.h"
#include "app/aboutDlg.h"
#include "app/myTipProvider.h"
#include "app/umlProject.h"
#include "app/umlSettingsFile.h"
#include "dialogs/umlCDWindow.h"
#include "framework/UmlDiagram.h"
#include "framework/umlGlobals.h"
#include "resources/umlImages.h"
#include "sequence/umlSDWindow.h"
#include "state/umlSSWindow.h"
#include "usecase/umlUDWindow.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"

umlMainWindow* gMainWindow = nullptr;

namespace {

using WindowFactory = umlBaseWindow* (*)(wxWindow* parent);

template <class Window> umlBaseWindow* MakeWindow(wxWindow* parent) {
    return new Window(parent);
}

// The window class of each kind, in kind order.
const WindowFactory kWindowFactories[5] = {MakeWindow<umlCDWindow>, MakeWindow<umlSDWindow>,
                                           MakeWindow<umlSSWindow>, MakeWindow<umlADWindow>,
                                           MakeWindow<umlUDWindow>};

// The category labels in the order the tree shows them, with their kinds.
const struct {
    const char* label;
    int kind;
} kCategories[] = {
    {"Use Case", umlUseCaseDiagram},  {"Class", umlClassDiagram},
    {"Sequence", umlSequenceDiagram}, {"State", umlStateDiagram},
    {"Activity", umlActivityDiagram},
};

int IndexOfKind(int type) {
    return type >= umlClassDiagram && type <= umlUseCaseDiagram ? type - 1 : -1;
}

} // namespace

wxBEGIN_EVENT_TABLE(umlMainWindow, wxFrame)
    EVT_CLOSE(umlMainWindow::OnCloseWindow)
    EVT_MENU(wxID_ABOUT, umlMainWindow::OnAbout)
    EVT_MENU(ID_MORE_PAGE_HORZ, umlMainWindow::ForwardToWindow)
    EVT_MENU(ID_MORE_PAGE_VERT, umlMainWindow::ForwardToWindow)
    EVT_MENU(ID_PAGE_NORMAL, umlMainWindow::ForwardToWindow)
    EVT_MENU(ID_REFRESH, umlMainWindow::ForwardToWindow)
    EVT_MENU(ID_NEW_CLASS_DIAGRAM, umlMainWindow::OnNewDiagram)
    EVT_MENU(ID_NEW_SEQUENCE_DIAGRAM, umlMainWindow::OnNewDiagram)
    EVT_MENU(ID_NEW_STATE_DIAGRAM, umlMainWindow::OnNewDiagram)
    EVT_MENU(ID_NEW_ACTIVITY_DIAGRAM, umlMainWindow::OnNewDiagram)
    EVT_MENU(ID_NEW_USE_CASE_DIAGRAM, umlMainWindow::OnNewDiagram)
    EVT_MENU(wxID_OPEN, umlMainWindow::OnOpen)
    EVT_MENU(wxID_CLOSE, umlMainWindow::ForwardToWindow)
    EVT_MENU(ID_CLOSE_ALL, umlMainWindow::OnCloseAll)
    EVT_MENU(ID_SAVE_ALL, umlMainWindow::OnSaveAll)
    EVT_MENU(wxID_EXIT, umlMainWindow::OnExit)
    EVT_MENU(wxID_PRINT, umlMainWindow::ForwardToWindow)
    EVT_MENU(ID_PRINT_BW, umlMainWindow::ForwardToWindow)
    EVT_MENU(wxID_SAVE, umlMainWindow::ForwardToWindow)
    EVT_MENU(wxID_SAVEAS, umlMainWindow::ForwardToWindow)
    EVT_MENU(ID_FIX_DEFAULT_WINDOW_SIZE, umlMainWindow::OnFixDefaultWindowSize)
    EVT_MENU(ID_USE_COLORS, umlMainWindow::OnUseColors)
    EVT_MENU(ID_RESIZEABLE_DIALOGS, umlMainWindow::OnResizeableDialogs)
    EVT_MENU(ID_RESTORE_DEFAULT_SIZE, umlMainWindow::OnRestoreDefaultSize)
    EVT_MENU(ID_SHOW_TIPS, umlMainWindow::OnShowTips)
    EVT_TREE_SEL_CHANGED(ID_TREE, umlMainWindow::OnTreeSelChanged)
    EVT_TREE_SEL_CHANGING(ID_TREE, umlMainWindow::OnTreeSelChanging)
    EVT_TREE_BEGIN_LABEL_EDIT(ID_TREE, umlMainWindow::OnTreeBeginLabelEdit)
    EVT_TREE_END_LABEL_EDIT(ID_TREE, umlMainWindow::OnTreeEndLabelEdit)
    EVT_MENU(ID_PROJECT_CREATE, umlMainWindow::OnProjectCreate)
    EVT_MENU(ID_PROJECT_OPEN, umlMainWindow::OnProjectOpen)
    EVT_MENU(ID_PROJECT_SAVE, umlMainWindow::OnProjectSave)
    EVT_MENU(ID_PROJECT_SAVE_AS, umlMainWindow::OnProjectSaveAs)
    EVT_MENU(ID_ADD_TO_PROJECT, umlMainWindow::OnAddToProject)
    EVT_MENU(ID_REMOVE_FROM_PROJECT, umlMainWindow::OnRemoveFromProject)
    EVT_MENU(ID_PROJECT_CLOSE, umlMainWindow::OnProjectClose)
    EVT_MENU_OPEN(umlMainWindow::OnMenuOpen)
wxEND_EVENT_TABLE()

umlMainWindow::umlMainWindow()
    : wxFrame(nullptr, wxID_ANY, wxTheApp->GetAppName(), wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE, "frame"),
      treeImages(16, 16, true, 1) {
    gMainWindow = this;
    gWindowHost = this;
    SetIcon(gImages.GetIcon());
    ReadConfig();
    new myTipProvider(size_t(currentTip));
    BuildMenuBar();
    BuildStatusBar();
    splitter = new wxSplitterWindow(this, ID_SPLITTER, wxDefaultPosition, wxDefaultSize,
                                    wxSP_3DSASH | wxSP_LIVE_UPDATE, "splitter");
    BuildTree();

    umlBaseWindow* classWindow = kWindowFactories[0](splitter);
    windows[0] = classWindow;
    classWindow->CreateControls();
    classWindow->AttachDocument(nullptr);
    classWindow->Show();
    splitter->SetMinimumPaneSize(100);
    splitter->SplitVertically(tree, classWindow, 150);
    currentWindow = classWindow;

    tree->Expand(rootItem);
    tree->Unselect();
    if (!sizeStored)
        defaultWidth = FirstStartWidth();
    SetSize(wxSize(defaultWidth, defaultHeight));

    if (wxTheApp->argc == 2) {
        // Once the frame shows: a file that cannot be opened is told about over the frame.
        CallAfter(&umlMainWindow::OpenCommandLineFile);
    } else {
        wxCommandEvent newDocument(wxEVT_MENU, wxID_NEW);
        classWindow->GetEventHandler()->AddPendingEvent(newDocument);
    }
}

umlMainWindow::~umlMainWindow() {
    // Closing saved the settings already; a frame deleted without being closed saves them here.
    SaveSettings();
    // The document shown belongs to its window while it is not listed; the windows leave their
    // documents alone from here on, so it goes here.
    UmlDiagram* shown = currentWindow ? currentWindow->GetDocument() : nullptr;
    if (shown && !IsListed(shown))
        delete shown;
    DeleteAllDocuments();
    if (gWindowHost == this)
        gWindowHost = nullptr;
    // Nothing more is asked of the tips or the project once the frame goes; the project is not
    // saved.
    delete gTipProvider;
    gTipProvider = nullptr;
    delete project;
}

void umlMainWindow::BuildMenuBar() {
    menuBar = new wxMenuBar;

    auto* newMenu = new wxMenu;
    newMenu->Append(ID_NEW_USE_CASE_DIAGRAM, "Use Case Diagram");
    newMenu->Append(ID_NEW_CLASS_DIAGRAM, "Class Diagram");
    newMenu->Append(ID_NEW_SEQUENCE_DIAGRAM, "Sequence Diagram");
    newMenu->Append(ID_NEW_STATE_DIAGRAM, "State Diagram");
    newMenu->Append(ID_NEW_ACTIVITY_DIAGRAM, "Activity Diagram");
    auto* fileMenu = new wxMenu;
    fileMenu->Append(wxID_NEW, "New...", newMenu);
    fileMenu->Append(wxID_OPEN, "Open...");
    fileMenu->Append(wxID_CLOSE, "Close");
    fileMenu->Append(ID_CLOSE_ALL, "Close All");
    fileMenu->Append(wxID_SAVE, "Save");
    fileMenu->Append(wxID_SAVEAS, "Save as...");
    fileMenu->Append(ID_SAVE_ALL, "Save All");
    fileMenu->AppendSeparator();
    fileMenu->Append(wxID_PRINT, "Print");
    fileMenu->Append(ID_PRINT_BW, "Print b/w");
    fileMenu->AppendSeparator();
    fileMenu->Append(wxID_EXIT, "Exit");
    menuBar->Append(fileMenu, "File");
    menuBar->Enable(ID_PRINT_BW, gUseColors);

    auto* projectMenu = new wxMenu;
    projectMenu->Append(ID_PROJECT_CREATE, "Create");
    projectMenu->Append(ID_PROJECT_OPEN, "Open...");
    projectMenu->Append(ID_PROJECT_SAVE, "Save");
    projectMenu->Append(ID_PROJECT_SAVE_AS, "Save as...");
    projectMenu->Append(ID_PROJECT_CLOSE, "Close");
    projectMenu->AppendSeparator();
    projectMenu->Append(ID_ADD_TO_PROJECT, "Add to Project");
    projectMenu->Append(ID_REMOVE_FROM_PROJECT, "Remove from Project");
    menuBar->Append(projectMenu, "Project");

    auto* pageMenu = new wxMenu;
    pageMenu->Append(ID_MORE_PAGE_HORZ, "More Page Horz");
    pageMenu->Append(ID_MORE_PAGE_VERT, "More Page Vert");
    pageMenu->Append(ID_PAGE_NORMAL, "Normal");
    auto* viewMenu = new wxMenu;
    viewMenu->Append(ID_PAGE_VIEW, "Page View", pageMenu);
    viewMenu->AppendSeparator();
    viewMenu->Append(ID_REFRESH, "Refresh    Esc");
    menuBar->Append(viewMenu, "View");

    auto* windowMenu = new wxMenu;
    windowMenu->Append(ID_FIX_DEFAULT_WINDOW_SIZE, "Fix Default Window Size");
    auto* colorsMenu = new wxMenu;
    colorsMenu->AppendCheckItem(ID_USE_COLORS, "Use Colors");
    auto* dialogsMenu = new wxMenu;
    dialogsMenu->AppendCheckItem(ID_RESIZEABLE_DIALOGS, "Resizeable Dialogs");
    dialogsMenu->Append(ID_RESTORE_DEFAULT_SIZE, "Restore Default Size");
    auto* optionsMenu = new wxMenu;
    optionsMenu->Append(ID_WINDOW_MENU, "Window", windowMenu);
    optionsMenu->Append(ID_COLORS_MENU, "Colors", colorsMenu);
    optionsMenu->Append(ID_DIALOGS_MENU, "Dialogs", dialogsMenu);
    menuBar->Append(optionsMenu, "Options");
    menuBar->Check(ID_USE_COLORS, gUseColors);
    menuBar->Check(ID_RESIZEABLE_DIALOGS, gResizeableDialogs);

    auto* helpMenu = new wxMenu;
    helpMenu->Append(wxID_ABOUT, "About");
    helpMenu->Append(ID_SHOW_TIPS, "Show Tips");
    menuBar->Append(helpMenu, "Help");

    SetMenuBar(menuBar);
    for (int id : {int(wxID_SAVE), int(ID_PROJECT_SAVE), int(ID_PROJECT_SAVE_AS),
                   int(ID_ADD_TO_PROJECT), int(ID_REMOVE_FROM_PROJECT)})
        menuBar->Enable(id, false);
}

void umlMainWindow::BuildStatusBar() {
    statusBar = CreateStatusBar(3, wxST_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");
    const int widths[] = {0, 120, -1};
    statusBar->SetStatusWidths(3, widths);
    statusBar->SetStatusText("", 0);
    // wx gives menu items with stock ids help texts of their own, which the frame would show
    // over the zoom in the first field; the program's menus have no help to show.
    SetStatusBarPane(-1);
}

void umlMainWindow::BuildTree() {
    tree = new wxTreeCtrl(splitter, ID_TREE, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_EDIT_LABELS, wxDefaultValidator, "treeCtrl");
    for (const char* name : {"folder1", "folder3", "file1", "file2", "directry", "file3", "file4"})
        treeImages.Add(gImages.Get(name));
    tree->SetImageList(&treeImages);
    rootItem = tree->AddRoot("Diagrams", 4);
    tree->SetItemBold(rootItem);
    for (const auto& category : kCategories) {
        const wxTreeItemId item = tree->AppendItem(rootItem, category.label, 0);
        tree->SetItemBold(item);
        categoryItems[IndexOfKind(category.kind)] = item;
    }
}

int umlMainWindow::FirstStartWidth() {
    // GTK draws tool buttons wider than the traditional default width allows for: until the user
    // fixes a size of their own, the window opens wide enough for the widest kind's tool bar,
    // palette included, as far as the screen allows. The kinds' windows are made now for that
    // rather than on first use; they would be made the same way then.
    int needed = defaultWidth;
    for (int type = 1; type <= 5; ++type) {
        umlBaseWindow* window = GetWindow(type);
        const wxToolBar* toolBar = window->GetToolBar();
        if (!toolBar)
            continue;
        // The borders around the diagram window and its tool bar, as far as they are laid out.
        const int borders = std::clamp(window->GetSize().x - toolBar->GetSize().x, 8, 40);
        needed = std::max(needed, splitter->GetSashPosition() + splitter->GetSashSize() + borders +
                                      toolBar->GetBestSize().x + GetSize().x - GetClientSize().x);
    }
    const int screen = wxDisplay(this).GetClientArea().GetWidth();
    return std::max(defaultWidth, std::min(needed, screen));
}

void umlMainWindow::OpenCommandLineFile() {
    const wxString argument = wxTheApp->argv[1];
    if (argument.length() <= 4)
        return;
    // A path relative to the folder the program was started in stays valid whatever the
    // program does with its working folder later.
    wxFileName name(argument);
    name.MakeAbsolute();
    // What start-up queued after the file (the tip of the day) waits until a message about it
    // is answered, rather than opening over it.
    wxTheApp->SuspendProcessingOfPendingEvents();
    OpenFile(std::string(name.GetFullPath().fn_str()));
    wxTheApp->ResumeProcessingOfPendingEvents();
}

umlBaseWindow* umlMainWindow::GetWindow(int type) {
    const int index = type - 1;
    if (index < 0 || index >= 5)
        return nullptr;
    if (!windows[index]) {
        windows[index] = kWindowFactories[index](splitter);
        windows[index]->CreateControls();
        windows[index]->Hide();
    }
    return windows[index];
}

void umlMainWindow::ReadConfig() {
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath("/General");
    sizeStored = config->Read("Default Width", &defaultWidth);
    config->Read("Default Height", &defaultHeight);
    config->Read("Use Colors", &gUseColors);
    config->Read("Resizeable Dialogs", &gResizeableDialogs);
    config->Read("Show Tips", &tipsOn);
    config->Read("Current Tip", &currentTip);
    // A hand-edited index outside the table starts at the first tip.
    if (currentTip < 0 || currentTip >= 21)
        currentTip = 0;
}

void umlMainWindow::WriteConfig() {
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath("/General");
    config->Write("Default Width", defaultWidth);
    config->Write("Default Height", defaultHeight);
    config->Write("Use Colors", gUseColors);
    config->Write("Resizeable Dialogs", gResizeableDialogs);
    config->Write("Show Tips", tipsOn);
    config->Write("Current Tip", currentTip);
}

void umlMainWindow::SaveSettings() {
    if (settingsSaved)
        return;
    settingsSaved = true;
    WriteConfig();
    // The windows write theirs, and their dialogs their sizes as they go; then the file is
    // saved once, while the frame is there to say that it could not be.
    for (umlBaseWindow* window : windows)
        if (window)
            window->Shutdown();
    umlSaveSettings(this);
}

void umlMainWindow::OnFixDefaultWindowSize(wxCommandEvent&) {
    const wxSize size = GetSize();
    defaultWidth = size.x;
    defaultHeight = size.y;
}

void umlMainWindow::OnUseColors(wxCommandEvent&) {
    gUseColors = !gUseColors;
    menuBar->Enable(ID_PRINT_BW, gUseColors);
    if (currentWindow)
        currentWindow->GetCanvas()->Refresh(true);
}

void umlMainWindow::OnResizeableDialogs(wxCommandEvent&) {
    gResizeableDialogs = !gResizeableDialogs;
    for (umlBaseWindow* window : windows)
        if (window)
            window->RecreateDialogs();
    if (currentWindow)
        currentWindow->SetFocus();
}

void umlMainWindow::OnRestoreDefaultSize(wxCommandEvent&) {
    for (umlBaseWindow* window : windows)
        if (window)
            window->ResetDialogs();
    if (currentWindow)
        currentWindow->SetFocus();
}

void umlMainWindow::OnShowTips(wxCommandEvent&) {
    tipsOn = wxShowTip(this, gTipProvider, tipsOn);
    currentTip = long(gTipProvider->GetCurrentTip());
}

void umlMainWindow::OnAbout(wxCommandEvent&) {
    umlShowAbout(this);
}

void umlMainWindow::OnExit(wxCommandEvent&) {
    currentWindow->ListIfModified();
    if (!AskSaveAll())
        return;
    closing = true;
    SaveSettings();
    wxTheApp->ExitMainLoop();
}

void umlMainWindow::OnCloseWindow(wxCloseEvent& event) {
    if (!closing) {
        currentWindow->ListIfModified();
        if (!AskSaveAll()) {
            if (event.CanVeto())
                event.Veto();
            return;
        }
    }
    SaveSettings();
    Destroy();
}

void umlMainWindow::ForwardToWindow(wxCommandEvent& event) {
    // A command a window did not handle comes back up to the frame; sending it down again
    // would go round for ever.
    for (umlBaseWindow* window : windows)
        if (window && event.GetEventObject() == window)
            return;
    if (!currentWindow)
        return;
    wxCommandEvent copy(event);
    copy.SetEventObject(currentWindow);
    currentWindow->GetEventHandler()->AddPendingEvent(copy);
}
