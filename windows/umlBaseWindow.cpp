/*
 * The behaviour every diagram kind shares. It attaches, opens, saves and closes the one document a
 * window shows, with the user's questions and error reports. It reads and writes per-kind font and
 * zoom settings. CreateControls builds the tool bar, scrolled panel, canvas, measuring context,
 * dialogs and accelerators. Several windows share the globals gCurrentDC, gZoomScale and
 * gDefaultZoomScale, so MakeCurrent and the focus handlers reinstall this window's values whenever
 * it becomes active. CreateControls must run before the canvas, the measuring context or the
 * dialogs exist.
 */
#include "windows/umlBaseWindow.h"

#include <cerrno>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listimpl.cpp>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "framework/UmlDiagram.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"
#include "windows/umlAskFileToWrite.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowHost.h"
#include "windows/umlWindowIds.h"

// This emits the list class's code, which is why wx/listimpl.cpp is included.
WX_DEFINE_LIST(umlBaseWindowList);

umlBaseWindowList gDiagramWindows;
// This stays null until the host sets it. Every use here checks it first.
umlWindowHost* gWindowHost = nullptr;

namespace {

// Far beyond any diagram's text; larger sizes come only from an edited configuration.
const int kMaxFontSize = 200;

// A font size from the configuration that a font can be made of.
int SaneFontSize(long size) {
    // For example, 0 or a negative size gives 10, 500 gives 200, and 12 stays 12.
    return size < 1 ? 10 : size > kMaxFontSize ? kMaxFontSize : static_cast<int>(size);
}

} // namespace

wxBEGIN_EVENT_TABLE(umlBaseWindow, wxWindow)
    EVT_SET_FOCUS(umlBaseWindow::OnSetFocus)
    EVT_ACTIVATE(umlBaseWindow::OnActivate)
    EVT_KILL_FOCUS(umlBaseWindow::OnKillFocus)
    EVT_SIZE(umlBaseWindow::OnSize)
    EVT_MENU(wxID_NEW, umlBaseWindow::OnNew)
    EVT_MENU(wxID_OPEN, umlBaseWindow::OnOpen)
    EVT_MENU(wxID_CLOSE, umlBaseWindow::OnClose)
    EVT_MENU(wxID_PRINT, umlBaseWindow::OnPrint)
    EVT_MENU(ID_PRINT_BW, umlBaseWindow::OnPrint)
    EVT_MENU(wxID_SAVE, umlBaseWindow::OnSave)
    EVT_MENU(wxID_SAVEAS, umlBaseWindow::OnSaveAs)
    EVT_MENU(wxID_CUT, umlBaseWindow::OnCut)
    EVT_MENU(wxID_COPY, umlBaseWindow::OnCopy)
    EVT_MENU(wxID_PASTE, umlBaseWindow::OnPaste)
    EVT_MENU(wxID_CLEAR, umlBaseWindow::OnDelete)
    EVT_MENU(wxID_SELECTALL, umlBaseWindow::OnSelectAll)
    EVT_MENU(ID_MORE_PAGE_HORZ, umlBaseWindow::OnMorePageHorz)
    EVT_MENU(ID_MORE_PAGE_VERT, umlBaseWindow::OnMorePageVert)
    EVT_MENU(ID_PAGE_NORMAL, umlBaseWindow::OnPageNormal)
    EVT_MENU(ID_REFRESH, umlBaseWindow::OnRefresh)
    EVT_MENU(ID_FIX_DEFAULT_ZOOM, umlBaseWindow::OnFixDefaultZoom)
    EVT_MENU(ID_STANDARD_FONT, umlBaseWindow::OnStandardFont)
    EVT_MENU(ID_NOTES_FONT, umlBaseWindow::OnNotesFont)
    EVT_MENU(ID_EXPORT_JPEG, umlBaseWindow::OnExportJpeg)
    EVT_MENU(ID_SNAPSHOT_JPEG, umlBaseWindow::OnSnapshotJpeg)
    EVT_MENU(ID_EXPORT_JPEG_ROTATED, umlBaseWindow::OnExportJpegRotated)
    EVT_MENU(ID_SNAPSHOT_JPEG_ROTATED, umlBaseWindow::OnSnapshotJpegRotated)
    EVT_MENU(ID_EXPORT_BMP, umlBaseWindow::OnExportBmp)
    EVT_MENU(ID_SNAPSHOT_BMP, umlBaseWindow::OnSnapshotBmp)
    EVT_MENU(ID_EXPORT_BMP_ROTATED, umlBaseWindow::OnExportBmpRotated)
    EVT_MENU(ID_SNAPSHOT_BMP_ROTATED, umlBaseWindow::OnSnapshotBmpRotated)
    EVT_MENU(ID_EDIT_OBJECT, umlBaseWindow::OnEditObject)
    EVT_MENU(ID_BACKGROUND_COLOUR, umlBaseWindow::OnBackgroundColour)
    EVT_MENU(ID_FOREGROUND_COLOUR, umlBaseWindow::OnForegroundColour)
    EVT_MENU(ID_ZOOM_IN, umlBaseWindow::OnZoomIn)
    EVT_MENU(ID_ZOOM_OUT, umlBaseWindow::OnZoomOut)
    EVT_MENU(ID_ZOOM_DEFAULT, umlBaseWindow::OnZoomDefault)
    EVT_MENU(ID_COPY_TO_CLIPBOARD, umlBaseWindow::OnCopy)
    EVT_MENU(ID_READONLY, umlBaseWindow::OnReadOnly)
wxEND_EVENT_TABLE()

umlBaseWindow::umlBaseWindow(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxRAISED_BORDER, "panel") {
    gDiagramWindows.Append(this);
    if (wxStatusBar* bar = StatusBar()) {
        // Negative widths are proportions, so the third field gets five parts of the bar and each
        // of the first two gets one. On a 700-pixel bar that is 100, 100 and 500.
        const int widths[] = {-1, -1, -5};
        bar->SetFieldsCount(3, widths);
    }
}

umlBaseWindow::~umlBaseWindow() {
    gDiagramWindows.DeleteObject(this);
    // wxTheApp is checked because windows may still be destroyed while the application object
    // itself is going away.
    if (gDiagramWindows.IsEmpty() && wxTheApp)
        wxTheApp->ExitMainLoop();
    delete canvasMenu;
    delete objectMenu;
    // The global context must not keep pointing at the memory context deleted next.
    if (gCurrentDC == clientDC)
        gCurrentDC = nullptr;
    delete clientDC;
}

wxStatusBar* umlBaseWindow::StatusBar() const {
    wxFrame* frame = umlHostFrame();
    return frame ? frame->GetStatusBar() : nullptr;
}

wxMenuBar* umlBaseWindow::MenuBar() const {
    wxFrame* frame = umlHostFrame();
    return frame ? frame->GetMenuBar() : nullptr;
}

// Documents -------------------------------------------------------------------------------

void umlBaseWindow::AttachDocument(UmlDiagram* d) {
    // A null document is replaced by a new, empty one of the kind. Per-element paint records of
    // any earlier document are dropped.
    document = d ? d : NewDocument();
    drawnBoxes.clear();
    hidden.clear();
    MakeCurrent();
    document->CreateViews();
    if (wxFrame* frame = umlHostFrame())
        frame->SetTitle(myToGui(BuildTitle()));
    UpdateStatusBar();
    ResetMode();
    UpdateScrollArea(true);
    UpdateSaveState();
    UpdateSelectionState(false);
    UpdatePasteState();
}

void umlBaseWindow::DetachDocument() {
    if (!document)
        return;
    ListIfModified();
    document->DeleteViews();
    // The document is not deleted when the host names it as its current document.
    if (!gWindowHost || gWindowHost->GetCurrentDocument() != document)
        delete document;
    document = nullptr;
    selected = nullptr;
    drawnBoxes.clear();
    hidden.clear();
}

myReadFailure umlBaseWindow::OpenFile(const wxString& path) {
    // A load can report true and still record a failure, so both results are checked.
    const bool loaded = document->Load(path.fn_str());
    const myReadFailure failure = document->GetLoadFailure();
    if (!loaded || failure.Failed()) {
        // Nothing of the file is shown, under no name: a Save must not replace it.
        DetachDocument();
        // The result is a new, unnamed, empty document.
        AttachDocument(nullptr);
        return failure;
    }
    document->CreateViews();
    if (gWindowHost)
        gWindowHost->ListDocument(document);
    if (wxFrame* frame = umlHostFrame())
        frame->SetTitle(myToGui(BuildTitle()));
    UpdateScrollArea(true);
    return failure;
}

bool umlBaseWindow::SaveElsewhere(int error) {
    // A document never saved has no name to tell about: it is simply asked for.
    if (!document->GetFileName().empty())
        umlTellNotSaved(myToGui(document->GetFileName()), error, this);
    return SaveAs();
}

bool umlBaseWindow::SaveAs() {
    // The name offered is the file name, or the title for a document that was never saved.
    const std::string& name =
        document->GetFileName().empty() ? document->GetTitle() : document->GetFileName();
    const wxString extension = myToGui(fileExtension);
    umlFileQuestion question;
    question.message = "Save " + myToGui(kindName);
    question.defaultName = myToGui(name);
    question.extension = extension;
    question.wildcard = umlFilterFor(myToGui(kindName), extension);
    question.flags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    // The overwrite question concerns the final name, with the extension added.
    const wxString path = umlAskFileToWrite(question);
    if (path.empty())
        return false;
    const bool saved = document->SaveAs(path.fn_str());
    if (saved) {
        UpdateSaveState();
        return true;
    }
    // The document keeps its old name and stays modified; the user learns why.
    umlTellNotSaved(path, errno, this);
    return false;
}

void umlBaseWindow::CloseDocument() {
    if (!AskSave())
        return;
    // The document is deleted directly instead of through DetachDocument, so it is neither listed
    // nor left to the host. AttachDocument then installs a new, empty one.
    delete document;
    document = nullptr;
    selected = nullptr;
    AttachDocument(nullptr);
    if (gWindowHost) {
        gWindowHost->RemoveCurrentItem();
        gWindowHost->ListDocument(nullptr);
    }
    if (wxFrame* frame = umlHostFrame())
        frame->SetTitle(myToGui(BuildTitle()));
    ResetMode();
    UpdateScrollArea(true);
    UpdateSaveState();
    UpdateSelectionState(false);
}

std::string umlBaseWindow::BuildTitle() {
    // For example, with application name A, project P, kind K and document title T, the result is
    // "A - Project: P - K: T". Without a project, the result is "A - K: T".
    std::string title = wxTheApp ? myFromGui(wxTheApp->GetAppName()) : "Plotra";
    const std::string project = gWindowHost ? gWindowHost->GetProjectName() : "";
    if (!project.empty())
        title += " - Project: " + project;
    title += " - " + kindName + ": ";
    if (document)
        title += document->GetTitle();
    return title;
}

void umlBaseWindow::ListIfModified() {
    if (document && document->IsModified() && gWindowHost)
        gWindowHost->ListDocument(document);
}

bool umlBaseWindow::AskSave() {
    if (!document || !document->IsModified())
        return true;
    wxFrame* frame = umlHostFrame();
    const wxString title = frame ? frame->GetTitle() : wxString();
    const int answer = wxMessageBox("Modifications pending. Save?" + wxString(' ', title.length()),
                                    title, wxYES_NO | wxCANCEL | wxICON_QUESTION, nullptr);
    if (answer == wxCANCEL)
        return false;
    // When the save under the document's own name fails, SaveElsewhere reports why and asks for
    // another name. The result is false only if that also fails or is cancelled.
    if (answer == wxYES)
        return document->Save() || SaveElsewhere(errno);
    // No leaves the document unsaved and lets the caller go on.
    return true;
}

// The new dialogs keep their stored sizes; ResetDialogs below rebuilds them at their default
// sizes.
void umlBaseWindow::RecreateDialogs() {
    DestroyDialogs();
    CreateDialogs(false);
}

void umlBaseWindow::ResetDialogs() {
    DestroyDialogs();
    CreateDialogs(true);
}

void umlBaseWindow::Shutdown() {
    DestroyDialogs();
    WriteConfig();
}

// Configuration ---------------------------------------------------------------------------

void umlBaseWindow::ReadConfig() {
    // Each setting changes only when its key exists. Missing keys keep the member defaults.
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return;
    // Full key paths: moving into a group that is missing would create it.
    const wxString group = "/" + myToGui(kindName) + "/";
    long value = 0;
    // The family is not range-checked here; MakeFont turns an unknown family into the default one.
    if (config->Read(group + "Font Family", &value))
        standardFontFamily = static_cast<int>(value);
    config->Read(group + "Font Type", &standardFontFace);
    if (config->Read(group + "Font Size", &value))
        standardFontSize = SaneFontSize(value);
    // Only shrinking steps exist; a level below 0 would divide by zero at -6.
    if (config->Read(group + "Standard Zoom Factor", &value))
        defaultZoomLevel = value < 0 ? 0 : value > 1000 ? 1000 : static_cast<int>(value);
    if (config->Read(group + "Font Notes Family", &value))
        notesFontFamily = static_cast<int>(value);
    config->Read(group + "Font Notes Type", &notesFontFace);
    if (config->Read(group + "Font Notes Size", &value))
        notesFontSize = SaneFontSize(value);
}

void umlBaseWindow::WriteConfig() {
    if (!settingsChanged)
        return;
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return;
    // The path goes back to the root afterwards, so later relative reads and writes do not land in
    // this kind's group.
    config->SetPath("/" + myToGui(kindName));
    config->Write("Font Family", standardFontFamily);
    config->Write("Font Type", standardFontFace);
    config->Write("Font Size", standardFontSize);
    config->Write("Standard Zoom Factor", defaultZoomLevel);
    config->Write("Font Notes Family", notesFontFamily);
    config->Write("Font Notes Type", notesFontFace);
    config->Write("Font Notes Size", notesFontSize);
    config->SetPath("/");
    settingsChanged = false;
}

wxFont umlBaseWindow::MakeFont(int size, int family, const wxString& face) {
    // GTK names some families it cannot classify; those are made as the default family.
    const auto kind = static_cast<wxFontFamily>(family);
    // For example, a family value past wxFONTFAMILY_MAX, as an edited configuration could hold, is
    // made as wxFONTFAMILY_DEFAULT.
    const bool known = kind >= wxFONTFAMILY_DEFAULT && kind < wxFONTFAMILY_MAX;
    return wxFont(size, known ? kind : wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_NORMAL, false, face);
}

// Controls and drawing context ------------------------------------------------------------

void umlBaseWindow::CreateControls() {
    // The settings are read first, because the fonts and the zoom level below come from them. The
    // menus and tool bar are built before ResetMode, which releases palette tools.
    ReadConfig();
    BuildObjectMenu();
    BuildCanvasMenu();
    BuildToolBar();
    // A tool bar shows tools added to it only after Realize.
    if (toolBar)
        toolBar->Realize();
    ResetMode();

    panel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER, "panel");
    panel->SetBackgroundColour(*wxWHITE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The tool bar sits above the scrolled panel, with a two-pixel gap, and the panel takes all
    // the remaining height.
    if (toolBar)
        sizer->Add(toolBar, 0, wxEXPAND);
    sizer->AddSpacer(2);
    sizer->Add(panel, 1, wxEXPAND);
    SetSizer(sizer);

    canvas = new umlBaseCanvas(this, panel);

    // Views measure text and draw outside a paint pass on this context; it shows nothing.
    wxBitmap nowhere(16, 16, 24);
    clientDC = new wxMemoryDC(nowhere);
    gCurrentDC = clientDC;

    const wxFont standard = MakeFont(standardFontSize, standardFontFamily, standardFontFace);
    const wxFont notes = MakeFont(notesFontSize, notesFontFamily, notesFontFace);
    // The hooks are the kind's own and stay null when the kind sets none.
    if (standardFontHook)
        standardFontHook(standard);
    if (notesFontHook)
        notesFontHook(notes);
    if (initToolsHook)
        initToolsHook();

    UpdateSelectionState(false);
    UpdatePasteState();

    zoomLevel = defaultZoomLevel;
    ApplyZoom();
    // The scale of the configured zoom level is recorded both globally and per window, so
    // MakeCurrent can restore this window's default when another window changed it.
    gDefaultZoomScale = gZoomScale;
    defaultZoomScale = gZoomScale;
    UpdateStatusBar();

    wxConfigBase::Get();
    // false keeps the dialogs' stored sizes.
    CreateDialogs(false);
    UpdateSaveState();

    // The Delete key deletes the selection as the Delete tool does; the canvas has no use of its
    // own for it.
    wxAcceleratorEntry keys[4];
    keys[0].Set(wxACCEL_CTRL, 'C', wxID_COPY);
    keys[1].Set(wxACCEL_CTRL, 'X', wxID_CUT);
    keys[2].Set(wxACCEL_CTRL, 'V', wxID_PASTE);
    keys[3].Set(wxACCEL_NORMAL, WXK_DELETE, wxID_CLEAR);
    // The table binds Ctrl+C, Ctrl+X, Ctrl+V and Delete to the same menu ids that the Edit
    // commands handle.
    SetAcceleratorTable(wxAcceleratorTable(4, keys));
    Layout();
}

void umlBaseWindow::UseClientDC() {
    // clientDC is null until CreateControls has run; the global context is then left as it was.
    if (clientDC)
        gCurrentDC = clientDC;
}

void umlBaseWindow::MakeCurrent() {
    // The zoom and the context are global and shared by all windows, so each switch to this window
    // must reinstall them.
    ApplyZoom();
    gDefaultZoomScale = defaultZoomScale;
    UseClientDC();
}

void umlBaseWindow::OnSetFocus(wxFocusEvent& event) {
    // The window's context is reinstalled when the window takes the focus. Skip lets the default
    // focus handling go on as well.
    UseClientDC();
    event.Skip();
}

void umlBaseWindow::OnActivate(wxActivateEvent& event) {
    // Deactivation changes nothing; the next window to be activated installs its own context.
    if (event.GetActive())
        UseClientDC();
    event.Skip();
}

void umlBaseWindow::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
}

void umlBaseWindow::OnSize(wxSizeEvent& event) {
    Layout();
    // The canvas is null before CreateControls, since size events can arrive earlier. false
    // recomputes the scroll area without forcing a repaint.
    if (canvas)
        UpdateScrollArea(false);
    event.Skip();
}
