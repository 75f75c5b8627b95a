#ifndef UMLMAINWINDOW_H
#define UMLMAINWINDOW_H

#include <string>

#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "framework/mySafeFile.h"
#include "windows/umlWindowHost.h"
#include "windows/umlWindowIds.h"

class UmlDiagram;
class umlBaseWindow;
class umlProject;
class wxSplitterWindow;

// The frame's own command and window ids; the ids it shares with the diagram windows are theirs.
enum {
    ID_TREE = 6000,
    ID_SPLITTER = 6001,
    ID_CLOSE_ALL = 6002,
    ID_SAVE_ALL = 6003,
    ID_NEW_CLASS_DIAGRAM = 6004,
    ID_NEW_SEQUENCE_DIAGRAM = 6005,
    ID_NEW_STATE_DIAGRAM = 6006,
    ID_NEW_ACTIVITY_DIAGRAM = 6007,
    ID_NEW_USE_CASE_DIAGRAM = 6008,
    ID_COLORS_MENU = 6014,
    ID_USE_COLORS = 6015,
    ID_WINDOW_MENU = 6016,
    ID_FIX_DEFAULT_WINDOW_SIZE = 6017,
    ID_DIALOGS_MENU = 6018,
    ID_RESIZEABLE_DIALOGS = 6019,
    ID_RESTORE_DEFAULT_SIZE = 6020,
    ID_SHOW_TIPS = 6021,
    ID_PAGE_VIEW = 6022,
    ID_PROJECT_CREATE = 6028,
    ID_PROJECT_OPEN = 6029,
    ID_PROJECT_SAVE = 6030,
    ID_PROJECT_SAVE_AS = 6031,
    ID_ADD_TO_PROJECT = 6032,
    ID_REMOVE_FROM_PROJECT = 6033,
    ID_PROJECT_CLOSE = 6034,
};

// The data of a document's tree item: the listed document, which it does not own.
class myItemData : public wxTreeItemData {
public:
    explicit myItemData(UmlDiagram* listed) : document(listed) {}
    UmlDiagram* document;
};

// The program's one top-level window: menus, status bar, and a splitter with the document tree
// on the left and the current diagram window on the right. It owns the diagram windows, the
// tree and every document listed in the tree.
class umlMainWindow : public wxFrame, public umlWindowHost {
public:
    umlMainWindow();
    ~umlMainWindow() override;

    wxFrame* GetHostFrame() override { return this; }

    // The tree and the documents in it.
    wxTreeItemId GetCategoryItem(int type) const;
    umlBaseWindow* GetWindow(int type);
    void ListDocument(UmlDiagram* document) override;
    void MarkProjectMember(bool member);
    void RemoveCurrentItem() override;
    // The document of the tree's current item, for the windows and for the element dialogs.
    UmlDiagram* GetCurrentDocument() override;
    void DeleteAllDocuments();

    // Opens a diagram file into the window of its kind (or a project file), or shows the
    // document where the file is open already; the user is told when it cannot be opened.
    void OpenFile(const std::string& path);
    // Asks about every modified listed document, then the project; false when cancelled.
    bool AskSaveAll();

    // The open project's title, empty without a project.
    std::string GetProjectName() override;
    // Asks to save a modified project; true without one.
    bool AskSaveProject();
    // Opens a project file and each of its diagrams; an unreadable file leaves no project. The
    // user is told once about the project file or its diagrams that could not be opened.
    void OpenProject(const std::string& path);
    bool SaveProjectAs();
    umlProject* GetProject() const { return project; }

    void ReadConfig();
    // Writes the frame's settings into the configuration; SaveSettings saves them.
    void WriteConfig();

    umlBaseWindow* GetCurrentWindow() const { return currentWindow; }
    wxTreeCtrl* GetTree() const { return tree; }
    wxTreeItemId GetCurrentItem() const { return currentItem; }
    wxSplitterWindow* GetSplitter() const { return splitter; }
    wxSize GetDefaultSize() const { return wxSize(defaultWidth, defaultHeight); }
    bool AreTipsOn() const { return tipsOn; }
    long GetCurrentTip() const { return currentTip; }

private:
    void BuildMenuBar();
    void BuildStatusBar();
    void BuildTree();
    void OpenCommandLineFile();
    // Opens a diagram file as OpenFile does, but leaves the telling to the caller: the reason
    // it could not be opened, or none.
    myReadFailure OpenDiagram(const std::string& path);
    // Shows the listed document of that file, however the path is spelled; false when none is.
    bool ShowOpenDocument(const std::string& path);
    // Why a diagram file could not be opened, in plain words.
    wxString WhyNotOpened(const std::string& path, const myReadFailure& failure);
    // Saves the project under its own name, or asks for one: when its file cannot be written,
    // the user is told which file and why first.
    bool SaveProject();
    // Writes every setting (the frame's, the windows' and their dialogs' sizes) and saves the
    // settings file, once, when the frame closes; a failure is told on the frame.
    void SaveSettings();
    // Puts another diagram window into the right pane, with a fresh document, when it is not
    // the current one already.
    void SwitchToWindow(umlBaseWindow* window);
    // Asks about every modified document and the project, then closes every document; false
    // when the user cancelled.
    bool AskAndCloseAll();
    // Gives the current window a fresh document and deletes every other: the listed ones and
    // the one the window showed.
    void CloseAllDocuments();
    // Whether the document has an item in the tree.
    bool IsListed(const UmlDiagram* document);
    // The document of an item, null for the root, a category or an invalid item.
    UmlDiagram* DocumentOf(const wxTreeItemId& item) const;
    // Visits every listed document, kind by kind, in tree order, until visit answers false;
    // false when it did.
    template <class Visit> bool ForEachListedItem(Visit visit);

    void ForwardToWindow(wxCommandEvent& event);
    void OnNewDiagram(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnCloseAll(wxCommandEvent& event);
    void OnSaveAll(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnShowTips(wxCommandEvent& event);
    void OnFixDefaultWindowSize(wxCommandEvent& event);
    void OnUseColors(wxCommandEvent& event);
    void OnResizeableDialogs(wxCommandEvent& event);
    void OnRestoreDefaultSize(wxCommandEvent& event);
    void OnTreeSelChanged(wxTreeEvent& event);
    void OnTreeSelChanging(wxTreeEvent& event);
    void OnTreeBeginLabelEdit(wxTreeEvent& event);
    void OnTreeEndLabelEdit(wxTreeEvent& event);
    void OnProjectCreate(wxCommandEvent& event);
    void OnProjectOpen(wxCommandEvent& event);
    void OnProjectSave(wxCommandEvent& event);
    void OnProjectSaveAs(wxCommandEvent& event);
    void OnProjectClose(wxCommandEvent& event);
    void OnAddToProject(wxCommandEvent& event);
    void OnRemoveFromProject(wxCommandEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    // Adds the shown document to the project or removes it.
    void ChangeMembership(bool member);
    bool IsProjectMember(const UmlDiagram* document) const;

    // The width a first start opens with: the default, or more where the tool bar needs it.
    int FirstStartWidth();

    int defaultWidth = 550;
    int defaultHeight = 450;
    // Whether the configuration held a window size.
    bool sizeStored = false;
    bool closing = false;
    bool settingsSaved = false;
    wxSplitterWindow* splitter = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxImageList treeImages;
    // By kind: class (made with the frame), sequence, state, activity, use case (each made on
    // first use).
    umlBaseWindow* windows[5] = {};
    umlBaseWindow* currentWindow = nullptr;
    wxTreeItemId rootItem;
    wxTreeItemId categoryItems[5]; // by kind: class, sequence, state, activity, use case
    wxTreeItemId currentItem;
    wxStatusBar* statusBar = nullptr;
    wxMenuBar* menuBar = nullptr;
    bool tipsOn = true;
    long currentTip = 0;
    umlProject* project = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The main frame, set as soon as it exists and never cleared.
extern umlMainWindow* gMainWindow;

#endif
