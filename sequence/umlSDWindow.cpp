#include "sequence/umlSDWindow.h"

#include <iterator>

#include <wx/menu.h>
#include <wx/utils.h>

#include "dialogs/umlNoteDlg.h"
#include "framework/umlGlobals.h"
#include "sequence/umlDiagSequence.h"
#include "sequence/umlSdActDlg.h"
#include "sequence/umlSdAnnotations.h"
#include "sequence/umlSdDrawTools.h"
#include "sequence/umlSdMessage.h"
#include "sequence/umlSdMsgDlg.h"
#include "sequence/umlSdObjDlg.h"
#include "sequence/umlSdObject.h"
#include "windows/umlWindowHost.h"

namespace {

// The palette in tool bar order; each tool's mode is the type code of the element it draws.
// Activation boxes have no tool: messages make them.
const umlPaletteTool kPalette[] = {
    {ID_TOOL_SD_OBJECT, "object", "obj", sdObject},
    {ID_TOOL_SD_MESSAGE, "message", "mess", sdMessage},
    {ID_TOOL_SD_NOTE, "note", "note", sdNote},
    {0, nullptr, nullptr, 0},
    {ID_TOOL_SD_TEXT, "text", "text", sdText},
};

} // namespace

wxBEGIN_EVENT_TABLE(umlSDWindow, umlBaseWindow)
    EVT_MENU(ID_FORCE_TIME_SYNC, umlSDWindow::OnForceTimeSync)
wxEND_EVENT_TABLE()

umlSDWindow::umlSDWindow(wxWindow* parent) : umlBaseWindow(parent) {
    kindName = "Sequence Diagram";
    fileExtension = "ksd";
    diagramKind = umlSequenceDiagram;
    initToolsHook = umlSdInitDrawTools;
    freeFontsHook = umlSdFreeFonts;
    resetDCHook = umlSdResetDC;
    standardFontHook = umlSdSetFont;
    notesFontHook = umlSdSetNoteFont;
    palette.assign(std::begin(kPalette), std::end(kPalette));
}

UmlDiagram* umlSDWindow::NewDocument() {
    // A new diagram keeps its messages horizontal.
    return new umlDiagSequence;
}

umlDiagSequence* umlSDWindow::Diagram() const {
    return static_cast<umlDiagSequence*>(document);
}

// Palette -----------------------------------------------------------------------------------

bool umlSDWindow::IsLinkTool() {
    return toolMode == sdMessage;
}

bool umlSDWindow::CreateNode(myDrawable** created) {
    switch (toolMode) {
    case sdObject:
        return SpendTool(Diagram()->AddObject(pressPoint), created);
    case sdNote:
        return SpendTool(Diagram()->AddNote(pressPoint), created);
    case sdText:
        return SpendTool(Diagram()->AddText(pressPoint), created);
    default:
        *created = nullptr;
        return false;
    }
}

bool umlSDWindow::CreateLink(myDrawable** created) {
    *created = nullptr;
    if (toolMode != sdMessage)
        return false;
    // The tool is spent on every drag, whether the drag made a message or not.
    ReleaseTool(sdMessage);
    *created = Diagram()->AddMessage(pressPoint, releasePoint);
    // A refused drag may have made and taken back a box: the document says it changed.
    UpdateSaveState();
    return *created != nullptr;
}

bool umlSDWindow::MovesWithSelection(myLoBase* element) {
    const umlSdObj* object = umlToSdObj(element);
    return object && (object->type == sdObject || object->type == sdActBox);
}

// Dialogs ----------------------------------------------------------------------------------

void umlSDWindow::CreateDialogs(bool resetSize) {
    wxBusyCursor busy;
    noteDlg = new umlNoteDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    msgDlg = new umlSdMsgDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    objDlg = new umlSdObjDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    actDlg = new umlSdActDlg(umlHostFrame(), gResizeableDialogs, resetSize);
}

void umlSDWindow::DestroyDialogs() {
    // Each dialog remembers its size as it goes.
    delete noteDlg;
    delete msgDlg;
    delete objDlg;
    delete actDlg;
    noteDlg = nullptr;
    msgDlg = nullptr;
    objDlg = nullptr;
    actDlg = nullptr;
}

bool umlSDWindow::EditObject(myLoBase* element) {
    umlSdObj* object = umlToSdObj(element);
    if (!object)
        return false;
    switch (object->type) {
    case sdObject:
        return objDlg && objDlg->Edit(static_cast<umlSdObject*>(object));
    case sdActBox:
        return actDlg && actDlg->Edit(static_cast<umlSdActBox*>(object));
    case sdMessage:
        return msgDlg && msgDlg->Edit(static_cast<umlSdMessage*>(object));
    case sdNote:
        return noteDlg && noteDlg->Edit(static_cast<umlSdNote*>(object));
    case sdText:
        return EditFreeText(element, static_cast<umlSdText*>(object)->description);
    default:
        return false;
    }
}

bool umlSDWindow::HasEditor(myLoBase* element) {
    // Every sequence element has its dialog or, for a text, the text prompt.
    const umlSdObj* object = umlToSdObj(element);
    return object && object->IsEditable() && object->type >= sdObject && object->type <= sdText;
}

// Time synchronisation ---------------------------------------------------------------------

void umlSDWindow::BuildCanvasMenu() {
    umlBaseWindow::BuildCanvasMenu();
    canvasMenu->AppendSeparator();
    canvasMenu->AppendCheckItem(ID_FORCE_TIME_SYNC, "Force Time Syncronization");
}

void umlSDWindow::ShowCanvasMenu(int x, int y) {
    if (document) {
        // The check shows the flag of the diagram in the window, whichever was attached last; a
        // read-only diagram shows it and keeps it.
        canvasMenu->Check(ID_FORCE_TIME_SYNC, Diagram()->forceTimeSync);
        canvasMenu->Enable(ID_FORCE_TIME_SYNC, !document->IsReadOnly());
    }
    umlBaseWindow::ShowCanvasMenu(x, y);
}

void umlSDWindow::OnForceTimeSync(wxCommandEvent&) {
    if (!document || document->IsReadOnly())
        return;
    Diagram()->forceTimeSync = !Diagram()->forceTimeSync;
    canvasMenu->Check(ID_FORCE_TIME_SYNC, Diagram()->forceTimeSync);
    document->SetModified(true);
    UpdateSaveState();
}
