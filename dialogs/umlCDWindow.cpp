/*
 * Specializes the base diagram window for class diagrams. The constructor sets the kind name, the
 * "kcd" extension, the drawing and font hooks, and the tool palette. The methods below create
 * elements from the active tool at the press point (and release point), open each element kind's
 * dialog, add documentation export and a Values menu to the canvas menu, and keep a
 * predefined-values file linked to the document. They share the document, which they cast to
 * umlDiagClass, along with the tool mode and the dialog pointers. CreateDialogs sets those
 * pointers and DestroyDialogs clears them; EditObject opens a dialog only between the two calls.
 */
#include "dialogs/umlCDWindow.h"

#include <cerrno>
#include <cstdio>
#include <sstream>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlObj.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRelations.h"
#include "classdiagram/umlText.h"
#include "classdiagram/umlValues.h"
#include "classdiagram/umlValuesFile.h"
#include "dialogs/umlAggDlg.h"
#include "dialogs/umlAssDlg.h"
#include "dialogs/umlClassDlg.h"
#include "dialogs/umlDepDlg.h"
#include "dialogs/umlGenDlg.h"
#include "dialogs/umlNoteDlg.h"
#include "dialogs/umlPackageDlg.h"
#include "dialogs/umlValuesDlg.h"
#include "framework/mySafeFile.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"
#include "resources/umlImages.h"
#include "windows/umlAskFileToWrite.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowHost.h"
#include "windows/umlWindowIds.h"

namespace {

// The palette in tool bar order; each tool's mode is the type code of the element it draws.
const umlPaletteTool kPalette[] = {
    {ID_TOOL_CLASS, "class", "class", cdClass},
    {ID_TOOL_GEN, "generalization", "gen", cdGen},
    {ID_TOOL_ASS, "association", "ass", cdAss},
    {ID_TOOL_AGG, "aggregation", "agg", cdAgg},
    {ID_TOOL_DEP, "dependency", "dep", cdDep},
    {ID_TOOL_NOTE, "note", "note", cdNote},
    {ID_TOOL_NOTELINK, "notelink", "notel", cdNoteLink},
    {ID_TOOL_PACKAGE, "package", "pack", cdPackage},
    {ID_TOOL_TEXT, "text", "text", cdText},
    {ID_TOOL_RECT, "rectangle", "rect", cdRect},
};

// Wildcards for wx file dialogs pair a description with a pattern, split by "|"; loading and
// saving use the same one.
const char* const kValuesWildcard = "Plotra values (*.kvl)|*.kvl";

// The path with ".kvl" added when it holds that nowhere.
wxString WithValuesExtension(const wxString& path) {
    // Contains looks anywhere in the path: "plan" becomes "plan.kvl", while "a.kvl.old" stays as
    // it is.
    return path.Contains(".kvl") ? path : path + ".kvl";
}

} // namespace

// All nine value-list entries share OnEditValues, which tells them apart by event id.
wxBEGIN_EVENT_TABLE(umlCDWindow, umlBaseWindow)
    EVT_MENU(ID_EXPORT_HTML, umlCDWindow::OnExportHtml)
    EVT_MENU(ID_LOAD_VALUES, umlCDWindow::OnLoadValues)
    EVT_MENU(ID_SAVE_VALUES, umlCDWindow::OnSaveValues)
    EVT_MENU(ID_RESET_VALUES, umlCDWindow::OnResetValues)
    EVT_MENU(ID_CLASS_STEREOTYPES, umlCDWindow::OnEditValues)
    EVT_MENU(ID_GEN_STEREOTYPES, umlCDWindow::OnEditValues)
    EVT_MENU(ID_ASS_STEREOTYPES, umlCDWindow::OnEditValues)
    EVT_MENU(ID_DEP_STEREOTYPES, umlCDWindow::OnEditValues)
    EVT_MENU(ID_CLASS_CONSTRAINTS, umlCDWindow::OnEditValues)
    EVT_MENU(ID_GEN_CONSTRAINTS, umlCDWindow::OnEditValues)
    EVT_MENU(ID_ASS_CONSTRAINTS, umlCDWindow::OnEditValues)
    EVT_MENU(ID_DEP_CONSTRAINTS, umlCDWindow::OnEditValues)
    EVT_MENU(ID_GENERIC_TYPES, umlCDWindow::OnEditValues)
wxEND_EVENT_TABLE()

umlCDWindow::umlCDWindow(wxWindow* parent) : umlBaseWindow(parent) {
    kindName = "Class Diagram";
    fileExtension = "kcd";
    diagramKind = umlClassDiagram;
    initToolsHook = umlCdInitDrawTools;
    freeFontsHook = umlCdFreeFonts;
    resetDCHook = umlCdResetDC;
    standardFontHook = umlCdSetFont;
    notesFontHook = umlCdSetNoteFont;
    // The palette is copied in kPalette's order, which is the tool bar order.
    palette.assign(std::begin(kPalette), std::end(kPalette));
}

UmlDiagram* umlCDWindow::NewDocument() {
    return new umlDiagClass;
}

// Palette -----------------------------------------------------------------------------------

bool umlCDWindow::IsLinkTool() {
    // These are exactly the five kinds CreateLink can make; each other palette tool is one that
    // CreateNode handles.
    return toolMode == cdGen || toolMode == cdDep || toolMode == cdAss || toolMode == cdAgg ||
           toolMode == cdNoteLink;
}

// Each node kind is added at pressPoint and the result is handed to SpendTool, whose answer is
// returned. Any other mode, such as a link tool, sets *created to null and returns false.
bool umlCDWindow::CreateNode(myDrawable** created) {
    // The cast relies on the document being the umlDiagClass that NewDocument makes.
    auto* diagram = static_cast<umlDiagClass*>(document);
    switch (toolMode) {
    case cdClass:
        return SpendTool(diagram->AddClass(pressPoint), created);
    case cdNote:
        return SpendTool(diagram->AddNote(pressPoint), created);
    case cdText:
        return SpendTool(diagram->AddText(pressPoint), created);
    case cdPackage:
        return SpendTool(diagram->AddPackage(pressPoint), created);
    case cdRect:
        return SpendTool(diagram->AddRect(pressPoint), created);
    default:
        *created = nullptr;
        return false;
    }
}

bool umlCDWindow::CreateLink(myDrawable** created) {
    auto* diagram = static_cast<umlDiagClass*>(document);
    switch (toolMode) {
    case cdGen:
        // Links run from the press point to the release point.
        return SpendTool(diagram->AddGen(pressPoint, releasePoint), created);
    case cdDep:
        return SpendTool(diagram->AddDep(pressPoint, releasePoint), created);
    case cdAss:
        return SpendTool(diagram->AddAss(pressPoint, releasePoint), created);
    case cdAgg:
        return SpendTool(diagram->AddAgg(pressPoint, releasePoint), created);
    case cdNoteLink:
        return SpendTool(diagram->AddNoteLink(pressPoint, releasePoint), created);
    default:
        *created = nullptr;
        return false;
    }
}

// Dialogs ----------------------------------------------------------------------------------

void umlCDWindow::CreateDialogs(bool resetSize) {
    // The busy cursor lasts until this method returns.
    wxBusyCursor busy;
    // The element dialogs are made here, in this order, each with the main frame as parent,
    // resizeable = gResizeableDialogs and the given resetSize: class, generalization,
    // association, aggregation, dependency, note, package.
    classDlg = new umlClassDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    genDlg = new umlGenDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    assDlg = new umlAssDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    aggDlg = new umlAggDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    depDlg = new umlDepDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    noteDlg = new umlNoteDlg(umlHostFrame(), gResizeableDialogs, resetSize);
    packageDlg = new umlPackageDlg(umlHostFrame(), gResizeableDialogs, resetSize);
}

void umlCDWindow::DestroyDialogs() {
    // The element dialogs are deleted here (each remembers its size), in the order class,
    // generalization, association, aggregation, dependency, note, package.
    delete classDlg;
    delete genDlg;
    delete assDlg;
    delete aggDlg;
    delete depDlg;
    delete noteDlg;
    delete packageDlg;
    // Nulling the pointers makes EditObject return false instead of reaching a deleted dialog.
    classDlg = nullptr;
    genDlg = nullptr;
    assDlg = nullptr;
    aggDlg = nullptr;
    depDlg = nullptr;
    noteDlg = nullptr;
    packageDlg = nullptr;
}

bool umlCDWindow::EditObject(myLoBase* element) {
    // A null result ends the edit with false.
    umlObj* object = umlToCdObj(element);
    if (!object)
        return false;
    // Each element kind's dialog runs at its case; it answers whether the user changed the
    // element (OK).
    switch (object->type) {
    case cdClass:
        // Each case also returns false when its dialog does not exist, such as before
        // CreateDialogs or after DestroyDialogs.
        return classDlg && classDlg->Edit(static_cast<umlClass*>(object));
    case cdGen:
        return genDlg && genDlg->Edit(static_cast<umlGen*>(object));
    case cdDep:
        return depDlg && depDlg->Edit(static_cast<umlDep*>(object));
    case cdAss:
        return assDlg && assDlg->Edit(static_cast<umlAss*>(object));
    case cdAgg:
        return aggDlg && aggDlg->Edit(static_cast<umlAgg*>(object));
    case cdNote:
        return noteDlg && noteDlg->Edit(static_cast<umlNote*>(object));
    case cdText:
        // Free text has no dialog of its own; its description is edited through EditFreeText.
        return EditFreeText(element, static_cast<umlText*>(object)->description);
    case cdPackage:
        return packageDlg && packageDlg->Edit(static_cast<umlPackage*>(object));
    default:
        // Note links and rectangles have nothing to edit.
        return false;
    }
}

// Popup menus ------------------------------------------------------------------------------

void umlCDWindow::BuildCanvasMenu() {
    // The base menu comes first; the separators and the Documentation and Values submenus are
    // appended after it.
    umlBaseWindow::BuildCanvasMenu();
    auto* stereotypes = new wxMenu;
    stereotypes->Append(ID_CLASS_STEREOTYPES, "Class");
    stereotypes->Append(ID_GEN_STEREOTYPES, "Generalization");
    stereotypes->Append(ID_ASS_STEREOTYPES, "Association");
    stereotypes->Append(ID_DEP_STEREOTYPES, "Dependency");
    auto* constraints = new wxMenu;
    constraints->Append(ID_CLASS_CONSTRAINTS, "Class");
    constraints->Append(ID_GEN_CONSTRAINTS, "Generalization");
    constraints->Append(ID_ASS_CONSTRAINTS, "Association");
    constraints->Append(ID_DEP_CONSTRAINTS, "Dependency");
    auto* values = new wxMenu;
    values->Append(ID_LOAD_VALUES, "Load...");
    values->Append(ID_SAVE_VALUES, "Save as...");
    values->Append(ID_RESET_VALUES, "Reset");
    values->AppendSeparator();
    // Appending a submenu passes it to the parent menu, which deletes it, so no pointer to it is
    // kept.
    values->Append(ID_STEREOTYPES_MENU, "Stereotypes", stereotypes);
    values->Append(ID_CONSTRAINTS_MENU, "Constraints", constraints);
    values->Append(ID_GENERIC_TYPES, "Generic Types");
    auto* documentation = new wxMenu;
    documentation->Append(ID_EXPORT_HTML, "html");
    canvasMenu->AppendSeparator();
    canvasMenu->Append(ID_EXPORT_DOCUMENTATION, "Export Documentation", documentation);
    canvasMenu->AppendSeparator();
    canvasMenu->Append(ID_SUBMENU, "Values", values);
}

void umlCDWindow::ShowCanvasMenu(int x, int y) {
    // This is refreshed on every showing: export is offered only with a document whose
    // Count(false) is above zero.
    canvasMenu->Enable(ID_EXPORT_DOCUMENTATION, document && document->Count(false) > 0);
    umlBaseWindow::ShowCanvasMenu(x, y);
}

bool umlCDWindow::HasEditor(myLoBase* element) {
    // Note links and rectangles have nothing to edit.
    const umlObj* object = umlToCdObj(element);
    // Any other editable kind counts, including free text, which EditObject hands to EditFreeText.
    return object && object->IsEditable() && object->type != cdNoteLink && object->type != cdRect;
}

// Documentation -----------------------------------------------------------------------------

void umlCDWindow::OnExportHtml(wxCommandEvent&) {
    // Nothing happens without a document or when CheckPictureSize answers false.
    if (!document || !CheckPictureSize())
        return;
    // The question asks for an .htm file named after ExportName, and overwriting an existing file
    // asks first.
    umlFileQuestion question;
    question.message = "Export Documentation";
    question.defaultName = ExportName();
    question.extension = "htm";
    question.wildcard = "HTML document (*.htm)|*.htm";
    question.flags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const wxString page = umlAskFileToWrite(question);
    // An empty answer stops the export before anything is rendered.
    if (page.empty())
        return;
    // What cannot be written is reported, and its old file stays whole; without its picture the
    // page is not written. The busy cursor ends before any message.
    wxString failed;
    // error keeps the errno of whichever save failed, for the message.
    int error = 0;
    {
        wxBusyCursor busy;
        const wxImage picture = RenderImage();
        // The picture keeps the page's whole name: shop.htm gets shop.htm.jpg beside it.
        const wxString picturePath = page.Contains(".jpg") ? page : page + ".jpg";
        if (!SavePicture(picture, picturePath, true)) {
            // errno is read straight after the failing call, before any other call can change it.
            error = errno;
            failed = picturePath;
        } else {
            std::ostringstream html;
            // The page names the picture by file name only, so it finds the picture beside it, in
            // the same folder.
            static_cast<umlDiagClass*>(document)->ExportHtml(
                html, myFromGui(wxFileName(picturePath).GetFullName()), picture.GetWidth(),
                picture.GetHeight());
            const std::string text = html.str();
            // mySaveFileSafely runs the lambda with the open file, and the lambda reports success
            // only when fwrite wrote every byte of the page.
            if (!mySaveFileSafely(std::string(page.fn_str()), [&text](FILE* out) {
                    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
                })) {
                error = errno;
                failed = page;
            }
        }
    }
    if (!failed.empty())
        umlTellNotSaved(failed, error, this);
}

// Documents and their values ---------------------------------------------------------------

void umlCDWindow::AttachDocument(UmlDiagram* attached) {
    umlBaseWindow::AttachDocument(attached);
    auto* diagram = static_cast<umlDiagClass*>(document);
    // Loads only when the diagram names a values file other than gValuesFileName; an empty name is
    // skipped.
    if (!diagram->valuesFileName.empty() && diagram->valuesFileName != gValuesFileName)
        LoadDiagramValues();
}

myReadFailure umlCDWindow::OpenFile(const wxString& path) {
    const myReadFailure failure = umlBaseWindow::OpenFile(path);
    // Unlike the check in AttachDocument, this loads whenever the opened diagram names any values
    // file, even gValuesFileName.
    if (!failure.Failed() && !static_cast<umlDiagClass*>(document)->valuesFileName.empty())
        LoadDiagramValues();
    return failure;
}

void umlCDWindow::LoadDiagramValues() {
    auto* diagram = static_cast<umlDiagClass*>(document);
    // When loading fails, the diagram forgets the name, so later AttachDocument calls do not try
    // it again.
    if (!umlLoadValuesFile(diagram->valuesFileName.c_str()))
        diagram->valuesFileName.clear();
}

void umlCDWindow::OnLoadValues(wxCommandEvent&) {
    umlFileQuestion question;
    question.message = "Load Predefined Values";
    question.extension = "kvl";
    question.wildcard = kValuesWildcard;
    question.flags = wxFD_OPEN;
    // An empty answer leaves the values and the diagram unchanged.
    const wxString answer = umlAskFile(question);
    if (answer.empty())
        return;
    // Only a loaded path gets ".kvl" added by WithValuesExtension; SaveValuesAs uses its answer as
    // given.
    const std::string path(WithValuesExtension(answer).fn_str());
    umlLoadValuesFile(path.c_str());
    auto* diagram = static_cast<umlDiagClass*>(document);
    // The diagram records the path and is marked modified, and UpdateSaveState refreshes the save
    // state.
    diagram->valuesFileName = path;
    diagram->SetModified(true);
    UpdateSaveState();
}

void umlCDWindow::OnSaveValues(wxCommandEvent&) {
    SaveValuesAs();
}

void umlCDWindow::SaveValuesAs() {
    umlFileQuestion question;
    question.message = "Save Predefined Values";
    question.extension = "kvl";
    question.wildcard = kValuesWildcard;
    question.flags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const wxString answer = umlAskFileToWrite(question);
    if (answer.empty())
        return;
    const std::string path(answer.fn_str());
    auto* diagram = static_cast<umlDiagClass*>(document);
    // A failed save leaves the diagram with no values file name; either way the diagram is marked
    // modified.
    diagram->valuesFileName = umlSaveValuesFileAs(path.c_str()) ? path : std::string();
    diagram->SetModified(true);
    UpdateSaveState();
}

void umlCDWindow::OnResetValues(wxCommandEvent&) {
    // Kinds 1 to 9, which are all the kinds the Values menu edits, go back to their defaults.
    // Afterwards neither gValuesFileName nor the diagram names a values file.
    for (int kind : {2, 1, 8, 7, 6, 5, 4, 3, 9})
        umlGetValues(kind)->SetDefaults();
    gValuesFileName.clear();
    static_cast<umlDiagClass*>(document)->valuesFileName.clear();
}

void umlCDWindow::OnEditValues(wxCommandEvent& event) {
    // Each menu id maps to a value-kind number; OnResetValues resets the same numbers.
    static const struct {
        int id;
        int kind;
    } lists[] = {{ID_CLASS_STEREOTYPES, 2}, {ID_GEN_STEREOTYPES, 8},   {ID_ASS_STEREOTYPES, 4},
                 {ID_DEP_STEREOTYPES, 6},   {ID_CLASS_CONSTRAINTS, 1}, {ID_GEN_CONSTRAINTS, 7},
                 {ID_ASS_CONSTRAINTS, 3},   {ID_DEP_CONSTRAINTS, 5},   {ID_GENERIC_TYPES, 9}};
    for (const auto& list : lists)
        if (list.id == event.GetId())
            umlShowValuesDlg(umlHostFrame(), list.kind, false);
    // This runs after any matching dialog: changed values are saved with umlSaveValuesFile, and
    // when that fails SaveValuesAs asks for a name.
    if (gValuesModified && !umlSaveValuesFile())
        SaveValuesAs();
}
