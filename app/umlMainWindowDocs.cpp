// The main frame's document tree, the switching between documents and windows, and the
// commands that concern more than the shown document.
#include <cerrno>

#include <wx/splitter.h>

#include "app/umlFileKind.h"
#include "app/umlMainWindow.h"
#include "framework/UmlDiagram.h"
#include "framework/myTextConv.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlPrompt.h"
#include "windows/umlTellNotOpened.h"

namespace {

// All five diagram kinds; project files are not offered.
const char* const kOpenWildcard =
    "Plotra files|*.kcd;*.ksd;*.kss;*.kad;*.kud|Use Case Diagrams (*.kud)|*.kud|Class Diagrams "
    "(*.kcd)|*.kcd|Sequence Diagrams (*.ksd)|*.ksd|State Diagrams (*.kss)|*.kss|Activity "
    "Diagrams (*.kad)|*.kad";

} // namespace

// A kind from umlClassDiagram to umlUseCaseDiagram takes the slot one below its value in
// categoryItems. Any other value gives an invalid id, such as the zero that umlKindOfPath gives a
// path of no diagram kind.
wxTreeItemId umlMainWindow::GetCategoryItem(int type) const {
    return type >= umlClassDiagram && type <= umlUseCaseDiagram ? categoryItems[type - 1]
                                                                : wxTreeItemId();
}

UmlDiagram* umlMainWindow::DocumentOf(const wxTreeItemId& item) const {
    if (!item.IsOk())
        return nullptr;
    // Only ListDocument attaches data here, and always a myItemData, so the cast holds for
    // document items. An item without data answers null.
    auto* data = static_cast<myItemData*>(tree->GetItemData(item));
    return data ? data->document : nullptr;
}

UmlDiagram* umlMainWindow::GetCurrentDocument() {
    return DocumentOf(currentItem);
}

// Categories are visited in array order and each one's children in tree order. Items without a
// document are skipped, so visit only ever sees a non-null document.
template <class Visit> bool umlMainWindow::ForEachListedItem(Visit visit) {
    for (const wxTreeItemId& category : categoryItems) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(category, cookie); item.IsOk();
             item = tree->GetNextChild(category, cookie))
            if (UmlDiagram* document = DocumentOf(item))
                if (!visit(item, document))
                    return false;
    }
    return true;
}

// visit answers false at the first match, which stops the walk and makes ForEachListedItem false.
// A null document never matches, because listed documents are never null.
bool umlMainWindow::IsListed(const UmlDiagram* document) {
    return !ForEachListedItem(
        [document](const wxTreeItemId&, UmlDiagram* listed) { return listed != document; });
}

void umlMainWindow::ListDocument(UmlDiagram* document) {
    // A null document clears the selection and the current item but removes no item.
    if (!document) {
        currentItem = wxTreeItemId();
        tree->Unselect();
        return;
    }
    if (DocumentOf(currentItem) == document) {
        tree->SetItemText(currentItem, myToGui(document->GetTitle()));
    } else {
        // currentItem is set before SelectItem, so a selection event raised by that call sees its
        // own item and returns. The item's data points at the document without owning it.
        currentItem =
            tree->AppendItem(GetCategoryItem(document->GetDiagramType()),
                             myToGui(document->GetTitle()), 2, 3, new myItemData(document));
        tree->SelectItem(currentItem);
        tree->EnsureVisible(currentItem);
    }
    // Only the member images are set here, since a new item already starts with the plain ones (2
    // and 3).
    if (IsProjectMember(document))
        MarkProjectMember(true);
}

void umlMainWindow::MarkProjectMember(bool member) {
    if (!currentItem.IsOk())
        return;
    // Images 5 and 6 mark a member and 2 and 3 a plain document, for the normal and the selected
    // state.
    tree->SetItemImage(currentItem, member ? 5 : 2, wxTreeItemIcon_Normal);
    tree->SetItemImage(currentItem, member ? 6 : 3, wxTreeItemIcon_Selected);
}

void umlMainWindow::RemoveCurrentItem() {
    if (!currentItem.IsOk())
        return;
    // The category is the item's parent: the document may be gone already (Close deletes it
    // before its item).
    const wxTreeItemId category = tree->GetItemParent(currentItem);
    tree->Unselect();
    // Deleting the item frees its myItemData but never the document, which this method does not
    // delete.
    tree->Delete(currentItem);
    currentItem = wxTreeItemId();
    if (!tree->ItemHasChildren(category))
        tree->Collapse(category);
}

// Each document is deleted while its item still exists, because DocumentOf reads it from the
// item's data; DeleteChildren then frees that data. currentItem is left untouched, so callers
// clear it first, as CloseAllDocuments does through ListDocument(nullptr).
void umlMainWindow::DeleteAllDocuments() {
    for (const wxTreeItemId& category : categoryItems) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(category, cookie); item.IsOk();
             item = tree->GetNextChild(category, cookie))
            delete DocumentOf(item);
        tree->Collapse(category);
        tree->DeleteChildren(category);
    }
}

void umlMainWindow::SwitchToWindow(umlBaseWindow* window) {
    // A current window is required. The old window drops its document before it leaves the
    // splitter, and the new one gets a fresh document rather than a listed one.
    if (window == currentWindow)
        return;
    currentWindow->Hide();
    currentWindow->DetachDocument();
    splitter->ReplaceWindow(currentWindow, window);
    currentWindow = window;
    window->AttachDocument(nullptr);
    window->Show();
}

void umlMainWindow::OnTreeSelChanging(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    // Once a window exists, selecting the root or a category is vetoed. The current item and an
    // invalid item always pass, so a deselection is never blocked.
    if (currentWindow && item.IsOk() && item != currentItem && !DocumentOf(item))
        event.Veto();
}

void umlMainWindow::OnTreeSelChanged(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (!currentWindow || !item.IsOk() || item == currentItem)
        return;
    UmlDiagram* document = DocumentOf(item);
    // A root or category that got selected anyway gives the selection back to the current item.
    if (!document) {
        if (currentItem.IsOk())
            tree->SelectItem(currentItem);
        return;
    }
    umlBaseWindow* target = GetWindow(document->GetDiagramType());
    // The document leaves the old window before it joins its own, which may be the same window.
    // The panes are swapped only when the kind differs.
    currentWindow->DetachDocument();
    target->AttachDocument(document);
    if (target != currentWindow) {
        currentWindow->Hide();
        splitter->ReplaceWindow(currentWindow, target);
        currentWindow = target;
        target->Show();
    }
    // currentItem is updated before the repeated SelectItem, so the event that call may raise
    // returns at once.
    currentItem = item;
    tree->SelectItem(item);
}

void umlMainWindow::OnTreeBeginLabelEdit(wxTreeEvent&) {}

void umlMainWindow::OnTreeEndLabelEdit(wxTreeEvent& event) {
    UmlDiagram* document = DocumentOf(event.GetItem());
    if (!document) {
        // The root and the categories keep their names.
        event.Veto();
        return;
    }
    // A cancelled edit or an empty name keeps the old title.
    if (event.IsEditCancelled() || event.GetLabel().empty())
        return;
    document->SetTitle(myFromGui(event.GetLabel()));
    document->SetModified(true);
    // Only the window that shows the document has a save state and a title to bring up to
    // date; a hidden window holds no document.
    umlBaseWindow* window = GetWindow(document->GetDiagramType());
    if (window && window->GetDocument() == document) {
        window->UpdateSaveState();
        SetTitle(myToGui(window->BuildTitle()));
    }
}

void umlMainWindow::OnNewDiagram(wxCommandEvent& event) {
    // The new-diagram ids follow ID_SAVE_ALL, so the difference is the kind: ID_NEW_CLASS_DIAGRAM
    // gives 6004 - 6003 = 1, and ID_NEW_USE_CASE_DIAGRAM gives 6008 - 6003 = 5.
    umlBaseWindow* window = GetWindow(event.GetId() - ID_SAVE_ALL);
    if (!window)
        return;
    SwitchToWindow(window);
    tree->Unselect();
    // The window gets a copy of the command with the id wxID_NEW. It is queued, so the window
    // makes its new document after this handler returns.
    wxCommandEvent newDocument(event);
    newDocument.SetId(wxID_NEW);
    newDocument.SetEventObject(currentWindow);
    currentWindow->GetEventHandler()->AddPendingEvent(newDocument);
}

void umlMainWindow::OnOpen(wxCommandEvent&) {
    umlFileQuestion question;
    question.message = "Open Diagram";
    question.wildcard = kOpenWildcard;
    question.flags = wxFD_OPEN;
    const wxString path = umlAskFile(question);
    // An answer of four characters or fewer, an empty one among them, opens nothing.
    if (path.length() <= 4)
        return;
    // The shown document leaves the window and the tree selection is cleared before the file
    // opens.
    currentWindow->DetachDocument();
    currentWindow->AttachDocument(nullptr);
    ListDocument(nullptr);
    OpenFile(std::string(path.fn_str()));
}

void umlMainWindow::OpenFile(const std::string& path) {
    if (umlIsProjectPath(path)) {
        // Opened as a file, a project joins the listed documents, which stay open; only the
        // project it replaces could be lost, so that one alone is asked about.
        if (AskSaveProject())
            OpenProject(path);
        return;
    }
    const myReadFailure failure = OpenDiagram(path);
    // A file that is open already counts as success, so only real failures are told, with the path
    // and the reason in words.
    if (failure.Failed())
        umlTellNotOpened({myToGui(path), WhyNotOpened(path, failure)}, this);
}

myReadFailure umlMainWindow::OpenDiagram(const std::string& path) {
    // A path of no diagram kind finds no window and is reported as not a document.
    umlBaseWindow* window = GetWindow(umlKindOfPath(path));
    if (!window)
        return {myReadFailure::notDocument};
    // Two documents of one file would overwrite each other's changes when saved.
    if (ShowOpenDocument(path))
        return {};
    SwitchToWindow(window);
    // The window reads the file itself. The path is converted with the file-name conversion, not
    // the GUI one.
    return currentWindow->OpenFile(wxString(path.c_str(), *wxConvFileName));
}

bool umlMainWindow::ShowOpenDocument(const std::string& path) {
    wxTreeItemId open;
    UmlDiagram* shown = nullptr;
    // mySameFile matches the file however its path is spelled. The walk stops at the first match.
    ForEachListedItem([&](const wxTreeItemId& item, UmlDiagram* document) {
        if (!mySameFile(document->GetFileName(), path))
            return true;
        open = item;
        shown = document;
        return false;
    });
    if (!shown)
        return false;
    // Where selecting raises the selection event, the handler moves the document into its window
    // and makes the item current, so ListDocument below only retitles and marks it.
    tree->SelectItem(open);
    tree->EnsureVisible(open);
    // A project opened meanwhile may count it among its members.
    ListDocument(shown);
    return true;
}

wxString umlMainWindow::WhyNotOpened(const std::string& path, const myReadFailure& failure) {
    const umlBaseWindow* window = GetWindow(umlKindOfPath(path));
    // The window's kind name, in lower case, names what failed to open; without a window the word
    // is "diagram".
    return umlWhyNotOpened(failure, window ? myToGui(window->GetKindName()).Lower() : "diagram");
}

void umlMainWindow::OnCloseAll(wxCommandEvent&) {
    AskAndCloseAll();
}

bool umlMainWindow::AskAndCloseAll() {
    // The shown document is offered for listing first, because AskSaveAll asks only about listed
    // documents.
    currentWindow->ListIfModified();
    if (!AskSaveAll())
        return false;
    CloseAllDocuments();
    return true;
}

void umlMainWindow::CloseAllDocuments() {
    // Whether the shown document is listed must be read before AttachDocument(nullptr) replaces
    // it. A listed document is deleted with the tree's documents and an unlisted one separately,
    // so none is deleted twice.
    UmlDiagram* shown = currentWindow->GetDocument();
    const bool shownListed = IsListed(shown);
    currentWindow->AttachDocument(nullptr);
    ListDocument(nullptr);
    DeleteAllDocuments();
    if (!shownListed)
        delete shown;
}

void umlMainWindow::OnSaveAll(wxCommandEvent&) {
    currentWindow->ListIfModified();
    ForEachListedItem([this](const wxTreeItemId& item, UmlDiagram* document) {
        if (document->Save())
            return true;
        // errno is taken at once, before SelectItem can run handlers that change it. Selecting the
        // item brings its document into the current window, which offers another file; a false
        // answer stops the remaining saves.
        const int error = errno;
        tree->SelectItem(item);
        return currentWindow->SaveElsewhere(error);
    });
}

bool umlMainWindow::AskSaveAll() {
    const bool asked = ForEachListedItem([this](const wxTreeItemId& item, UmlDiagram* document) {
        if (!document->IsModified())
            return true;
        // Each modified document is selected so that the current window shows it while asking. A
        // cancel ends the walk, and the project is asked about only when every document passed.
        tree->SelectItem(item);
        return currentWindow->AskSave();
    });
    return asked && AskSaveProject();
}
