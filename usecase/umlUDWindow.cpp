/*
 * Connects the use case diagram kind to the shared diagram window. The constructor sets the kind's
 * name, file extension, drawing hooks and palette. The overrides turn the current tool mode into a
 * new node or link, and send an element to its editing dialog. Tool modes are the element type
 * codes, so CreateNode, CreateLink and IsLinkTool switch on the same udXxx values that EditObject
 * and HasEditor read from an element's type. CreateDialogs builds the five dialogs together and
 * DestroyDialogs deletes them together; EditObject checks each pointer, so an edit while they are
 * absent answers false.
 */
#include "usecase/umlUDWindow.h"

#include <wx/utils.h>

#include "dialogs/umlNoteDlg.h"
#include "framework/umlGlobals.h"
#include "usecase/umlDiagUseCase.h"
#include "usecase/umlUdActorDlg.h"
#include "usecase/umlUdAnnotations.h"
#include "usecase/umlUdDrawTools.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"
#include "usecase/umlUdUcLinkDlg.h"
#include "usecase/umlUdUcRelDlg.h"
#include "usecase/umlUdUseCaseDlg.h"
#include "windows/umlWindowHost.h"

namespace {

// The palette in tool bar order; each tool's mode is the type code of the element it draws.
const umlPaletteTool kPalette[] = {
    {ID_UD_TOOL_ACTOR, "actor", "actor", udActor},
    {ID_UD_TOOL_ACTOR_SYS, "actor (box)", "actorSys", udActorSys},
    {ID_UD_TOOL_USE_CASE, "use case", "usecase", udUseCase},
    {ID_UD_TOOL_USE_CASE_LINK, "use case link", "uclink", udUseCaseLink},
    {ID_UD_TOOL_USE_CASE_REL, "use case relation", "ucrel", udUseCaseRel},
    {ID_UD_TOOL_GEN, "generalization", "gen", udGen},
    {ID_UD_TOOL_NOTE, "note", "note", udNote},
    {ID_UD_TOOL_NOTELINK, "notelink", "notel", udNoteLink},
    {0, nullptr, nullptr, 0},
    {ID_UD_TOOL_TEXT, "text", "text", udText},
    {ID_UD_TOOL_RECT, "rectangle", "rect", udRect},
};

} // namespace

umlUDWindow::umlUDWindow(wxWindow* parent) : umlBaseWindow(parent) {
    kindName = "Use Case Diagram";
    fileExtension = "kud";
    diagramKind = umlUseCaseDiagram;
    // Every hook forwards to gUdStyle, so fonts and pens set through them stay apart from other
    // diagram kinds.
    initToolsHook = umlUdInitDrawTools;
    freeFontsHook = umlUdFreeFonts;
    resetDCHook = umlUdResetDC;
    standardFontHook = umlUdSetFont;
    notesFontHook = umlUdSetNoteFont;
    // Copies every entry of kPalette, in its order.
    palette.assign(std::begin(kPalette), std::end(kPalette));
}

// Every new or opened diagram in this window is a use case diagram, returned to the caller.
UmlDiagram* umlUDWindow::NewDocument() {
    return new umlDiagUseCase;
}

// Palette -----------------------------------------------------------------------------------

bool umlUDWindow::IsLinkTool() {
    // These four modes take both a press and a release point; CreateLink handles exactly them, and
    // CreateNode handles the other six.
    return toolMode == udGen || toolMode == udUseCaseLink || toolMode == udUseCaseRel ||
           toolMode == udNoteLink;
}

bool umlUDWindow::CreateNode(myDrawable** created) {
    // The cast relies on document having come from NewDocument.
    auto* diagram = static_cast<umlDiagUseCase*>(document);
    switch (toolMode) {
    case udActor:
        // A node needs only the press point; whatever SpendTool answers is returned.
        return SpendTool(diagram->AddActor(pressPoint), created);
    case udActorSys:
        return SpendTool(diagram->AddActorSys(pressPoint), created);
    case udUseCase:
        return SpendTool(diagram->AddUseCase(pressPoint), created);
    case udNote:
        return SpendTool(diagram->AddNote(pressPoint), created);
    case udText:
        return SpendTool(diagram->AddText(pressPoint), created);
    case udRect:
        return SpendTool(diagram->AddRect(pressPoint), created);
    // Link modes and unknown modes create nothing: created is cleared and false returned.
    default:
        *created = nullptr;
        return false;
    }
}

bool umlUDWindow::CreateLink(myDrawable** created) {
    auto* diagram = static_cast<umlDiagUseCase*>(document);
    switch (toolMode) {
    case udUseCaseLink:
        // A link is given both the press and the release point.
        return SpendTool(diagram->AddUseCaseLink(pressPoint, releasePoint), created);
    case udUseCaseRel:
        return SpendTool(diagram->AddUseCaseRel(pressPoint, releasePoint), created);
    case udGen:
        return SpendTool(diagram->AddGen(pressPoint, releasePoint), created);
    case udNoteLink:
        return SpendTool(diagram->AddNoteLink(pressPoint, releasePoint), created);
    // Node modes and unknown modes create nothing here.
    default:
        *created = nullptr;
        return false;
    }
}

// Dialogs ----------------------------------------------------------------------------------

void umlUDWindow::CreateDialogs(bool resetSize) {
    // The busy cursor lasts until the function returns, so it covers all five constructions.
    wxBusyCursor busy;
    // Each dialog gets the host frame as its parent, the global resizeable setting and the same
    // resetSize.
    actorDlg = new umlUdActorDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    useCaseDlg = new umlUdUseCaseDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    relDlg = new umlUdUcRelDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    linkDlg = new umlUdUcLinkDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    noteDlg = new umlNoteDlg(umlHostFrame(), gResizeableDialogs, resetSize);
}

void umlUDWindow::DestroyDialogs() {
    // Each dialog remembers its size as it goes.
    delete noteDlg;
    delete actorDlg;
    delete useCaseDlg;
    delete relDlg;
    delete linkDlg;
    // Nulling the pointers makes EditObject answer false instead of reaching deleted dialogs, and
    // lets CreateDialogs run again.
    noteDlg = nullptr;
    actorDlg = nullptr;
    useCaseDlg = nullptr;
    relDlg = nullptr;
    linkDlg = nullptr;
}

bool umlUDWindow::EditObject(myLoBase* element) {
    // Null and elements of other diagram kinds give no use case object and are not edited.
    umlUdObj* object = umlToUdObj(element);
    if (!object)
        return false;
    // The dialog answers whether the user changed the element (OK).
    switch (object->type) {
    case udActor:
    case udActorSys:
        // umlUdActorSys derives from umlUdActor, so the cast holds for both types.
        return actorDlg && actorDlg->Edit(static_cast<umlUdActor*>(object));
    case udUseCase:
        return useCaseDlg && useCaseDlg->Edit(static_cast<umlUdUseCase*>(object));
    case udUseCaseLink:
        return linkDlg && linkDlg->Edit(static_cast<umlUdUseCaseLink*>(object));
    case udUseCaseRel:
        return relDlg && relDlg->Edit(static_cast<umlUdUseCaseRel*>(object));
    case udNote:
        return noteDlg && noteDlg->Edit(static_cast<umlUdNote*>(object));
    case udText:
        // Free text is edited through the base window, directly on the text's description.
        return EditFreeText(element, static_cast<umlUdText*>(object)->description);
    default:
        // Generalizations, note links and rectangles have nothing to edit.
        return false;
    }
}

bool umlUDWindow::HasEditor(myLoBase* element) {
    const umlUdObj* object = umlToUdObj(element);
    // Mirrors EditObject: the three types without a dialog are excluded, and IsEditable can rule
    // out any other.
    return object && object->IsEditable() && object->type != udGen && object->type != udNoteLink &&
           object->type != udRect;
}
