/*
 * Sets up the base window for activity diagrams and turns palette tools into diagram elements and
 * element edits into dialogs. The constructor fills in the kind name, the file extension, the five
 * drawing hooks and the palette. CreateNode and CreateLink look at the current toolMode and the
 * press and release points, call the matching add method on the diagram, and pass the new element
 * to SpendTool. CreateDialogs has to run before EditObject can open the action, transition, object
 * or note dialogs. After DestroyDialogs the pointers are null again, so those edits return false.
 */
#include "activity/umlADWindow.h"

#include <iterator>

#include <wx/utils.h>

#include "activity/umlAdActionDlg.h"
#include "activity/umlAdAnnotations.h"
#include "activity/umlAdDrawTools.h"
#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "activity/umlAdObjDlg.h"
#include "activity/umlAdTransDlg.h"
#include "activity/umlDiagActivity.h"
#include "dialogs/umlNoteDlg.h"
#include "framework/umlGlobals.h"
#include "windows/umlWindowHost.h"

namespace {

// The palette in tool bar order; each tool's mode is the type code of the element it draws.
const umlPaletteTool kPalette[] = {
    {umlADWindow::ID_TOOL_START, "start", "start", adStart},
    {umlADWindow::ID_TOOL_END, "end", "send", adEnd},
    {umlADWindow::ID_TOOL_ACTION, "action", "state", adAction},
    {umlADWindow::ID_TOOL_TRANSITION, "transition", "trans", adTransition},
    {umlADWindow::ID_TOOL_BRANCH, "branch", "branch", adBranch},
    {umlADWindow::ID_TOOL_FORKJOIN, "fork/join", "fork", adForkJoin},
    {umlADWindow::ID_TOOL_SWIMLANE, "swim lane", "swimlane", adSwimLane},
    {umlADWindow::ID_TOOL_OBJECT, "object", "obj", adObject},
    {umlADWindow::ID_TOOL_OBJLINK, "object link", "dep", adObjLink},
    {umlADWindow::ID_TOOL_NOTE, "note", "note", adNote},
    {umlADWindow::ID_TOOL_NOTELINK, "notelink", "notel", adNoteLink},
    {0, nullptr, nullptr, 0},
    {umlADWindow::ID_TOOL_TEXT, "text", "text", adText},
    {umlADWindow::ID_TOOL_RECT, "rectangle", "rect", adRect},
};

} // namespace

umlADWindow::umlADWindow(wxWindow* parent) : umlBaseWindow(parent) {
    kindName = "Activity Diagram";
    fileExtension = "kad";
    diagramKind = umlActivityDiagram;
    initToolsHook = umlAdInitDrawTools;
    freeFontsHook = umlAdFreeFonts;
    resetDCHook = umlAdResetDC;
    standardFontHook = umlAdSetFont;
    notesFontHook = umlAdSetNoteFont;
    // Copies all fourteen entries in order, including the one with id 0 and no names that sits
    // between the note link and text tools.
    palette.assign(std::begin(kPalette), std::end(kPalette));
}

UmlDiagram* umlADWindow::NewDocument() {
    // Every call allocates a new, separate activity diagram.
    return new umlDiagActivity;
}

// Palette -----------------------------------------------------------------------------------

bool umlADWindow::IsLinkTool() {
    // Only these three tools draw links. Every other mode goes to CreateNode, which returns false
    // for any mode it does not list.
    return toolMode == adTransition || toolMode == adObjLink || toolMode == adNoteLink;
}

bool umlADWindow::CreateNode(myDrawable** created) {
    // The cast relies on the document being the umlDiagActivity that NewDocument made.
    auto* diagram = static_cast<umlDiagActivity*>(document);
    switch (toolMode) {
    case adStart:
        // Each node is added at the press point; the result of SpendTool is what this method
        // returns.
        return SpendTool(diagram->AddStart(pressPoint), created);
    case adEnd:
        return SpendTool(diagram->AddEnd(pressPoint), created);
    case adAction:
        return SpendTool(diagram->AddAction(pressPoint), created);
    case adSwimLane:
        return SpendTool(diagram->AddSwimLane(pressPoint), created);
    case adForkJoin:
        return SpendTool(diagram->AddForkJoin(pressPoint), created);
    case adObject:
        return SpendTool(diagram->AddObject(pressPoint), created);
    case adNote:
        return SpendTool(diagram->AddNote(pressPoint), created);
    case adBranch:
        return SpendTool(diagram->AddBranch(pressPoint), created);
    case adText:
        return SpendTool(diagram->AddText(pressPoint), created);
    case adRect:
        return SpendTool(diagram->AddRect(pressPoint), created);
    default:
        *created = nullptr;
        return false;
    }
}

bool umlADWindow::CreateLink(myDrawable** created) {
    auto* diagram = static_cast<umlDiagActivity*>(document);
    switch (toolMode) {
    case adTransition:
        // Links run from the press point to the release point, in the direction they were dragged.
        return SpendTool(diagram->AddTransition(pressPoint, releasePoint), created);
    case adObjLink:
        return SpendTool(diagram->AddObjLink(pressPoint, releasePoint), created);
    case adNoteLink:
        return SpendTool(diagram->AddNoteLink(pressPoint, releasePoint), created);
    default:
        *created = nullptr;
        return false;
    }
}

// Dialogs ----------------------------------------------------------------------------------

void umlADWindow::CreateDialogs(bool resetSize) {
    // Shows the busy cursor while the four dialogs are built; the cursor comes back when this
    // object goes out of scope.
    wxBusyCursor busy;
    // Every dialog is parented to the host frame and gets the shared resizeable setting and this
    // resetSize flag.
    actionDlg = new umlAdActionDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    transDlg = new umlAdTransDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    objDlg = new umlAdObjDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    noteDlg = new umlNoteDlg(umlHostFrame(), gResizeableDialogs, resetSize);
}

void umlADWindow::DestroyDialogs() {
    // Each dialog remembers its size as it goes.
    delete actionDlg;
    delete transDlg;
    delete objDlg;
    delete noteDlg;
    // Clearing the pointers makes the null checks in EditObject return false, so an edit cannot
    // reach a deleted dialog.
    actionDlg = nullptr;
    transDlg = nullptr;
    objDlg = nullptr;
    noteDlg = nullptr;
}

bool umlADWindow::EditObject(myLoBase* element) {
    // A null result means the element is not an activity element, and then nothing is edited.
    const umlAdObj* object = umlToAdObj(element);
    if (!object)
        return false;
    switch (object->type) {
    case adAction:
        // Returns false when the dialogs have not been created; otherwise returns whatever the
        // dialog's Edit returns.
        return actionDlg && actionDlg->Edit(static_cast<umlAdAction*>(element));
    case adTransition:
        return transDlg && transDlg->Edit(static_cast<umlAdTransition*>(element));
    case adObject:
        return objDlg && objDlg->Edit(static_cast<umlAdObject*>(element));
    case adNote:
        return noteDlg && noteDlg->Edit(static_cast<umlAdNote*>(element));
    case adText:
        // A free text is edited through the base window's text editor, acting directly on its
        // description.
        return EditFreeText(element, static_cast<umlAdText*>(element)->description);
    default:
        // Start and end points, swim lanes, fork/join bars, branches, object links, note links
        // and rectangles have nothing to edit.
        return false;
    }
}

bool umlADWindow::HasEditor(myLoBase* element) {
    const umlAdObj* object = umlToAdObj(element);
    // An element whose IsEditable returns false has no editor, whatever its type. Otherwise only
    // the five types listed below have one.
    if (!object || !object->IsEditable())
        return false;
    switch (object->type) {
    case adAction:
    case adTransition:
    case adObject:
    case adNote:
    case adText:
        return true;
    default:
        return false;
    }
}

bool umlADWindow::CanCutOrCopy(myLoBase* element) {
    const umlAdObj* object = umlToAdObj(element);
    // Adds one rule to the base window's check: branches can never be cut or copied. Non-activity
    // elements, for which object is null, get the base result unchanged.
    return umlBaseWindow::CanCutOrCopy(element) && !(object && object->type == adBranch);
}
