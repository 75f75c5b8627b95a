// The main frame's project commands: a project groups diagram files that open and close together.
#include <cerrno>
#include <vector>

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "app/umlMainWindow.h"
#include "app/umlProject.h"
#include "framework/UmlDiagram.h"
#include "framework/myTextConv.h"
#include "windows/umlAskFileToWrite.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlPrompt.h"
#include "windows/umlTellNotOpened.h"

std::string umlMainWindow::GetProjectName() {
    return project ? project->GetTitle() : std::string();
}

// A document is a member when its file name equals one of the project's paths byte for byte.
bool umlMainWindow::IsProjectMember(const UmlDiagram* document) const {
    return project && project->Contains(document);
}

void umlMainWindow::OnProjectCreate(wxCommandEvent&) {
    if (!AskSaveProject())
        return;
    const wxString name = wxGetTextFromUser("Enter Project Name", "Plotra", "", this,
                                            wxDefaultCoord, wxDefaultCoord, true);
    // An empty name, which a cancelled prompt also gives, keeps the old project.
    if (name.empty())
        return;
    // The old project was saved or declined already. The open documents stay, none joins the new
    // project, and the new project has no file name until it is saved.
    delete project;
    project = new umlProject(myFromGui(name));
}

void umlMainWindow::OnProjectOpen(wxCommandEvent&) {
    // Unlike opening a project as a file, this first asks about and closes every document, and
    // stops if the user cancels.
    if (!AskAndCloseAll())
        return;
    umlFileQuestion question;
    question.message = "Open Project";
    question.defaultDir = "Plotra";
    question.wildcard = "Plotra projects|*.kpj";
    question.flags = wxFD_OPEN;
    const wxString path = umlAskFile(question);
    if (path.length() <= 4)
        return;
    OpenProject(std::string(path.fn_str()));
}

void umlMainWindow::OpenProject(const std::string& path) {
    delete project;
    project = new umlProject;
    const bool loaded = project->Load(path.c_str());
    // Load can succeed with a failure recorded. XML without a project element reads as an empty
    // project with no file name and the notDocument reason; the user is told, yet that project
    // stays open.
    if (project->GetLoadFailure().Failed())
        umlTellNotOpened({myToGui(path), umlWhyNotOpened(project->GetLoadFailure(), "project")},
                         this);
    if (!loaded) {
        // A failed load leaves no project at all rather than an empty one.
        delete project;
        project = nullptr;
        return;
    }
    const std::list<std::string> members = project->GetDiagrams();
    std::vector<umlNotOpened> failed;
    for (const std::string& member : members) {
        // Each member opens into a cleared window with nothing selected, as OnOpen does.
        currentWindow->DetachDocument();
        currentWindow->AttachDocument(nullptr);
        ListDocument(nullptr);
        const myReadFailure failure = OpenDiagram(member);
        if (failure.Failed())
            failed.push_back({myToGui(member), WhyNotOpened(member, failure)});
    }
    // Failures are gathered and told once, after every member was tried.
    if (!failed.empty())
        umlTellNotOpened("These diagrams of the project " + myToGui(project->GetTitle()) +
                             " could not be opened:",
                         failed, this);
}

void umlMainWindow::OnProjectSave(wxCommandEvent&) {
    if (project)
        SaveProject();
}

bool umlMainWindow::SaveProject() {
    // Save answers true without writing when nothing changed, and false when there is no file name
    // yet.
    if (project->Save())
        return true;
    // A project never saved has no file to tell about: a name is simply asked for.
    if (!project->GetFileName().empty())
        umlTellNotSaved(myToGui(project->GetFileName()), errno, this);
    return SaveProjectAs();
}

void umlMainWindow::OnProjectSaveAs(wxCommandEvent&) {
    if (project)
        SaveProjectAs();
}

bool umlMainWindow::SaveProjectAs() {
    const wxString title = myToGui(project->GetTitle());
    umlFileQuestion question;
    question.message = "Save " + title;
    // The suggested name is the project's file name, or its title when it has none.
    question.defaultName =
        myToGui(project->GetFileName().empty() ? project->GetTitle() : project->GetFileName());
    question.extension = "kpj";
    question.wildcard = umlFilterFor(title, "kpj");
    question.flags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const wxString path = umlAskFileToWrite(question);
    if (path.empty())
        return false;
    // On failure, SaveAs restores the old file name and modified state and leaves the write's
    // errno for the message.
    if (project->SaveAs(path.fn_str()))
        return true;
    umlTellNotSaved(path, errno, this);
    return false;
}

bool umlMainWindow::AskSaveProject() {
    if (!project || !project->IsModified())
        return true;
    const wxString title = myToGui(project->GetTitle());
    const int answer =
        wxMessageBox("Project has been modified. Save?" + wxString(' ', title.length()), title,
                     wxYES_NO | wxCANCEL | wxICON_QUESTION);
    if (answer == wxCANCEL)
        return false;
    // No goes on without saving. Yes goes on only when the save succeeds, and that includes a Save
    // As the user may cancel.
    return answer == wxNO || SaveProject();
}

void umlMainWindow::OnProjectClose(wxCommandEvent&) {
    if (!AskAndCloseAll())
        return;
    delete project;
    project = nullptr;
    // The frame title is rebuilt once the project is gone.
    SetTitle(myToGui(currentWindow->BuildTitle()));
}

void umlMainWindow::ChangeMembership(bool member) {
    // The shown document is the one changed, whether listed or not. Add ignores a document without
    // a file name or one that is already a member, while Remove marks the project modified even
    // when the file was not a member.
    UmlDiagram* document = currentWindow->GetDocument();
    if (!project || !document)
        return;
    if (member)
        project->Add(document);
    else
        project->Remove(document);
    SetTitle(myToGui(currentWindow->BuildTitle()));
    // Only the shown document's own item takes the images; an unlisted document has none.
    if (GetCurrentDocument() == document)
        MarkProjectMember(member);
}

void umlMainWindow::OnAddToProject(wxCommandEvent&) {
    ChangeMembership(true);
}

void umlMainWindow::OnRemoveFromProject(wxCommandEvent&) {
    ChangeMembership(false);
}

void umlMainWindow::OnMenuOpen(wxMenuEvent& event) {
    // Skip lets the default handling of the event go on.
    event.Skip();
    for (int id : {int(ID_PROJECT_SAVE), int(ID_PROJECT_SAVE_AS), int(ID_PROJECT_CLOSE)})
        menuBar->Enable(id, project != nullptr);
    if (!project) {
        menuBar->Enable(ID_ADD_TO_PROJECT, false);
        menuBar->Enable(ID_REMOVE_FROM_PROJECT, false);
        return;
    }
    // Save, enabled above for any project, is narrowed to a modified one.
    menuBar->Enable(ID_PROJECT_SAVE, project->IsModified());
    UmlDiagram* document = currentWindow ? currentWindow->GetDocument() : nullptr;
    // A document without a file cannot be a member: neither command applies to it.
    const bool named = document && !document->GetFileName().empty();
    const bool member = named && project->Contains(document);
    menuBar->Enable(ID_ADD_TO_PROJECT, named && !member);
    menuBar->Enable(ID_REMOVE_FROM_PROJECT, member);
}
