/*
 * Sets up the state diagram window. The constructor installs the drawing hooks, the file extension
 * and the palette. The tool handlers turn the current tool mode into calls on the umlDiagState
 * document. A box tool places its element at the press point, while a link tool joins the press
 * point to the release point. Editing dispatches on the element's type code to the dialogs made by
 * CreateDialogs.
 */
#include "state/umlSSWindow.h"

#include <iterator>

#include <wx/utils.h>

#include "dialogs/umlNoteDlg.h"
#include "framework/umlGlobals.h"
#include "state/umlDiagState.h"
#include "state/umlSsAnnotations.h"
#include "state/umlSsDrawTools.h"
#include "state/umlSsNodes.h"
#include "state/umlSsStateDlg.h"
#include "state/umlSsTransDlg.h"
#include "state/umlSsTransition.h"
#include "windows/umlWindowHost.h"

namespace {

// The palette in tool bar order; each tool's mode is the type code of the element it draws.
const umlPaletteTool kPalette[] = {
    {umlSSWindow::ID_TOOL_START, "start", "start", ssStart},
    {umlSSWindow::ID_TOOL_END, "end", "send", ssEnd},
    {umlSSWindow::ID_TOOL_STATE, "state", "state", ssState},
    {umlSSWindow::ID_TOOL_TRANSITION, "transition", "trans", ssTransition},
    {umlSSWindow::ID_TOOL_NOTE, "note", "note", ssNote},
    {umlSSWindow::ID_TOOL_NOTELINK, "notelink", "notel", ssNoteLink},
    {0, nullptr, nullptr, 0},
    {umlSSWindow::ID_TOOL_TEXT, "text", "text", ssText},
    {umlSSWindow::ID_TOOL_RECT, "rectangle", "rect", ssRect},
};

} // namespace

umlSSWindow::umlSSWindow(wxWindow* parent) : umlBaseWindow(parent) {
    kindName = "State Diagram";
    fileExtension = "kss";
    diagramKind = umlStateDiagram;
    initToolsHook = umlSsInitDrawTools;
    freeFontsHook = umlSsFreeFonts;
    resetDCHook = umlSsResetDC;
    standardFontHook = umlSsSetFont;
    notesFontHook = umlSsSetNoteFont;
    // The palette is copied from the table, so each tool's mode is the element's type code.
    palette.assign(std::begin(kPalette), std::end(kPalette));
}

UmlDiagram* umlSSWindow::NewDocument() {
    return new umlDiagState;
}

// Palette -----------------------------------------------------------------------------------

bool umlSSWindow::IsLinkTool() {
    // Link tools make nothing on the press; CreateNode returns false for them and CreateLink acts
    // on the release.
    return toolMode == ssTransition || toolMode == ssNoteLink;
}

bool umlSSWindow::CreateNode(myDrawable** created) {
    // The cast relies on the document being the umlDiagState that NewDocument makes.
    auto* diagram = static_cast<umlDiagState*>(document);
    switch (toolMode) {
    case ssStart:
        return SpendTool(diagram->AddStart(pressPoint), created);
    case ssEnd:
        return SpendTool(diagram->AddEnd(pressPoint), created);
    case ssState:
        return SpendTool(diagram->AddState(pressPoint), created);
    case ssNote:
        return SpendTool(diagram->AddNote(pressPoint), created);
    case ssText:
        return SpendTool(diagram->AddText(pressPoint), created);
    case ssRect:
        return SpendTool(diagram->AddRect(pressPoint), created);
    default:
        // No tool, or a link tool that stays pressed for the drag to come.
        *created = nullptr;
        return false;
    }
}

bool umlSSWindow::CreateLink(myDrawable** created) {
    auto* diagram = static_cast<umlDiagState*>(document);
    switch (toolMode) {
    case ssTransition:
        // AddTransition returns null for a pair that is not allowed; that null is passed on to
        // SpendTool.
        return SpendTool(diagram->AddTransition(pressPoint, releasePoint), created);
    case ssNoteLink:
        return SpendTool(diagram->AddNoteLink(pressPoint, releasePoint), created);
    default:
        *created = nullptr;
        return false;
    }
}

// Dialogs ----------------------------------------------------------------------------------

void umlSSWindow::CreateDialogs(bool resetSize) {
    // The busy cursor lasts while the three dialogs are built.
    wxBusyCursor busy;
    stateDlg = new umlSsStateDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    transDlg = new umlSsTransDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    noteDlg = new umlNoteDlg(umlHostFrame(), gResizeableDialogs, resetSize);
}

void umlSSWindow::DestroyDialogs() {
    // Each dialog remembers its size as it goes.
    delete stateDlg;
    delete transDlg;
    delete noteDlg;
    // Clearing the pointers makes EditObject return false afterwards instead of reaching a deleted
    // dialog.
    stateDlg = nullptr;
    transDlg = nullptr;
    noteDlg = nullptr;
}

bool umlSSWindow::EditObject(myLoBase* element) {
    umlSsObj* object = umlToSsObj(element);
    // Elements that are not state diagram elements cannot be edited here.
    if (!object)
        return false;
    switch (object->type) {
    case ssState:
        // Returns false if the dialogs have not been created.
        return stateDlg && stateDlg->Edit(dynamic_cast<umlSsState*>(element));
    case ssTransition:
        return transDlg && transDlg->Edit(dynamic_cast<umlSsTransition*>(element));
    case ssNote:
        return noteDlg && noteDlg->Edit(dynamic_cast<umlNote*>(element));
    case ssText:
        // Free text is edited through the base window's prompt rather than a dialog.
        return EditFreeText(element, dynamic_cast<umlText*>(element)->description);
    default:
        // Start and end points, note links and rectangles have nothing to edit.
        return false;
    }
}

bool umlSSWindow::HasEditor(myLoBase* element) {
    const umlSsObj* object = umlToSsObj(element);
    // Unlike EditObject, this also checks IsEditable, so it can answer false for an element that
    // EditObject would still open.
    if (!object || !object->IsEditable())
        return false;
    switch (object->type) {
    case ssState:
    case ssTransition:
    case ssNote:
    case ssText:
        return true;
    default:
        return false;
    }
}
