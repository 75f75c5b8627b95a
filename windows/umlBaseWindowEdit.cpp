// Edit commands, popup menus and the tool bar of the diagram windows.
#include <cerrno>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "framework/UmlDiagram.h"
#include "framework/myColor.h"
#include "framework/myLoBase.h"
#include "framework/myTextConv.h"
#include "resources/umlImages.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowHost.h"
#include "windows/umlWindowIds.h"

namespace {

// Does nothing when the menu is null or does not hold the item, so callers can pass either popup
// whether or not it was built with that command.
void EnableItem(wxMenu* menu, int id, bool enable) {
    if (menu && menu->FindItem(id))
        menu->Enable(id, enable);
}

// Whether the menu is the popup or one of its submenus: GTK reports a submenu item's command
// as coming from the submenu.
bool IsPartOf(const wxObject* source, const wxMenu* popup) {
    // Walks from the command's source up through the parent menus; a source that is not a menu
    // gives a null cast and so false.
    for (const wxMenu* menu = dynamic_cast<const wxMenu*>(source); menu; menu = menu->GetParent())
        if (menu == popup)
            return true;
    return false;
}

} // namespace

// Menus and tool bar ----------------------------------------------------------------------

void umlBaseWindow::BuildObjectMenu() {
    // ShowObjectMenu sets the Edit Object, Cut, Copy and Background states again each time before
    // it shows this popup.
    objectMenu = new wxMenu;
    objectMenu->Append(ID_EDIT_OBJECT, "Edit Object", "");
    objectMenu->AppendSeparator();
    objectMenu->Append(wxID_CUT, "Cut", "");
    objectMenu->Append(wxID_COPY, "Copy", "");
    objectMenu->Append(ID_COPY_TO_CLIPBOARD, "Copy to Clipboard", "");
    objectMenu->AppendSeparator();
    objectMenu->Append(wxID_CLEAR, "Delete", "");
    objectMenu->AppendSeparator();
    auto* colours = new wxMenu;
    colours->Append(ID_BACKGROUND_COLOUR, "Background", "");
    colours->Append(ID_FOREGROUND_COLOUR, "Foreground", "");
    objectMenu->Append(ID_ELEMENT_COLORS, "Colors", colours, "");
}

// The item that opens each submenu here shares ID_SUBMENU, except Export Diagram Image and Export
// Window Snapshot, whose own ids let ShowCanvasMenu disable a whole submenu at once.
void umlBaseWindow::BuildCanvasMenu() {
    canvasMenu = new wxMenu;
    auto* edit = new wxMenu;
    edit->Append(wxID_CUT, "Cut", "");
    edit->Append(wxID_COPY, "Copy", "");
    edit->Append(ID_COPY_TO_CLIPBOARD, "Copy to Clipboard", "");
    edit->Append(wxID_PASTE, "Paste", "");
    edit->AppendSeparator();
    edit->Append(wxID_CLEAR, "Delete", "");
    edit->AppendSeparator();
    edit->Append(wxID_SELECTALL, "Select All", "");
    edit->AppendSeparator();
    // A check item whose tick ShowCanvasMenu sets from the document each time, so its state never
    // has to be tracked between popups.
    edit->AppendCheckItem(ID_READONLY, "ReadOnly", "");
    edit->AppendSeparator();
    auto* sizes = new wxMenu;
    sizes->Append(ID_FIX_DEFAULT_ZOOM, "Fix Default Zoom / Recalc. Size", "");
    edit->Append(ID_SUBMENU, "Objects Size", sizes, "");
    canvasMenu->Append(ID_SUBMENU, "Edit", edit, "");

    auto* options = new wxMenu;
    options->Append(ID_STANDARD_FONT, "Standard Font", "");
    options->Append(ID_NOTES_FONT, "Notes Font", "");
    canvasMenu->Append(ID_SUBMENU, "Options", options, "");
    canvasMenu->AppendSeparator();

    auto* image = new wxMenu;
    image->Append(ID_EXPORT_JPEG, "jpeg", "");
    image->Append(ID_EXPORT_JPEG_ROTATED, "jpeg rotated", "");
    image->AppendSeparator();
    image->Append(ID_EXPORT_BMP, "bmp", "");
    image->Append(ID_EXPORT_BMP_ROTATED, "bmp rotated", "");
    canvasMenu->Append(ID_EXPORT_IMAGE, "Export Diagram Image", image, "");

    auto* snapshotMenu = new wxMenu;
    snapshotMenu->Append(ID_SNAPSHOT_JPEG, "jpeg", "");
    snapshotMenu->Append(ID_SNAPSHOT_JPEG_ROTATED, "jpeg rotated", "");
    snapshotMenu->AppendSeparator();
    snapshotMenu->Append(ID_SNAPSHOT_BMP, "bmp", "");
    snapshotMenu->Append(ID_SNAPSHOT_BMP_ROTATED, "bmp rotated", "");
    canvasMenu->Append(ID_EXPORT_SNAPSHOT, "Export Window Snapshot", snapshotMenu, "");
    canvasMenu->AppendSeparator();
    // The Esc in the label is only text; the Escape key reaches OnRefresh through OnKeyDown.
    canvasMenu->Append(ID_REFRESH, "Refresh    Esc", "");
}

void umlBaseWindow::BuildToolBar() {
    // Tool bitmaps are 20 x 20 and are looked up by picture name in gImages; the second text of
    // each tool is its tip.
    toolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTB_HORIZONTAL | wxNO_BORDER, "toolbar");
    toolBar->SetToolBitmapSize(wxSize(20, 20));
    toolBar->SetToolSeparation(10);
    // Adds a plain push tool; only the palette tools below are toggles.
    const auto tool = [this](int id, const char* tip, const char* picture) {
        toolBar->AddTool(id, "", gImages.Get(picture), wxNullBitmap, wxITEM_NORMAL, tip);
    };
    toolBar->AddSeparator();
    tool(wxID_SAVE, "save", "floppy");
    tool(wxID_OPEN, "open", "open");
    tool(wxID_NEW, "new", "new");
    toolBar->AddSeparator();
    tool(wxID_CUT, "cut", "cut");
    tool(wxID_COPY, "copy", "copy");
    tool(wxID_PASTE, "paste", "paste");
    tool(wxID_CLEAR, "delete", "delete");
    toolBar->AddSeparator();
    tool(ID_ZOOM_IN, "zoom in", "zoomin");
    tool(ID_ZOOM_OUT, "zoom out", "zoomout");
    tool(ID_ZOOM_DEFAULT, "zoom default", "zoomdef");
    // Without a palette the bar holds only the file, edit and zoom tools.
    if (palette.empty())
        return;
    toolBar->AddSeparator();
    // The table is the palette's one description: each of its tools is routed here too.
    for (const umlPaletteTool& entry : palette) {
        // An entry with id 0 marks a separator; ReleaseTool and ReleaseOtherTools skip it too.
        if (entry.id == 0) {
            toolBar->AddSeparator();
            continue;
        }
        // wxITEM_CHECK keeps a palette tool pressed after the click, which is how the chosen
        // drawing tool is shown.
        toolBar->AddTool(entry.id, "", gImages.Get(entry.bitmap), wxNullBitmap, wxITEM_CHECK,
                         entry.tip);
        Bind(wxEVT_MENU, &umlBaseWindow::OnPaletteTool, this, entry.id);
    }
}

// Mode 0 releases every palette tool; any other mode releases only the tools of that mode, so with
// mode 2 just the entries whose mode is 2 pop up. toolMode returns to 0 in both cases.
void umlBaseWindow::ReleaseTool(int mode) {
    for (const umlPaletteTool& entry : palette)
        if (entry.id != 0 && (mode == 0 || entry.mode == mode))
            toolBar->ToggleTool(entry.id, false);
    toolMode = 0;
}

// Keeps at most one palette tool pressed: every tool but the clicked one is released, and toolMode
// is cleared for OnPaletteTool to set again.
void umlBaseWindow::ReleaseOtherTools(int id) {
    for (const umlPaletteTool& entry : palette)
        if (entry.id != 0 && entry.id != id)
            toolBar->ToggleTool(entry.id, false);
    toolMode = 0;
}

// Releases the tool of the current mode, so one press of a tool creates one element, then hands
// the element out through created, which must not be null; it returns whether an element was made.
bool umlBaseWindow::SpendTool(myDrawable* element, myDrawable** created) {
    ReleaseTool(toolMode);
    *created = element;
    return element != nullptr;
}

// toolMode takes the tool's mode only if the click left it pressed; clicking an already pressed
// tool releases it and leaves toolMode at 0.
void umlBaseWindow::OnPaletteTool(wxCommandEvent& event) {
    ReleaseOtherTools(event.GetId());
    for (const umlPaletteTool& entry : palette)
        if (entry.id == event.GetId() && toolBar->GetToolState(entry.id))
            toolMode = entry.mode;
}

// Only an element of link kind 0 can be cut or copied from the element menu.
bool umlBaseWindow::CanCutOrCopy(myLoBase* element) {
    return element->GetLinkKind() == 0;
}

// False by default; OnMouseDown asks it whether a press on an element of a multiple selection
// moves the whole group instead of resizing that element.
bool umlBaseWindow::MovesWithSelection(myLoBase*) {
    return false;
}

// Needs a selected element; ShowObjectMenu checks that before it calls.
void umlBaseWindow::EnableObjectMenu() {
    objectMenu->Enable(ID_EDIT_OBJECT, HasEditor(selected));
    const bool copyable = CanCutOrCopy(selected);
    objectMenu->Enable(wxID_CUT, copyable);
    objectMenu->Enable(wxID_COPY, copyable);
    objectMenu->Enable(ID_BACKGROUND_COLOUR, selected->HasBackgroundColour());
}

void umlBaseWindow::ShowObjectMenu(int x, int y) {
    if (!selected || !objectMenu)
        return;
    EnableObjectMenu();
    canvas->PopupMenu(objectMenu, x, y);
}

// Count(false) is taken as the element count of the whole diagram, while Count(true) elsewhere
// counts only the selected ones; both export submenus need at least one element.
void umlBaseWindow::ShowCanvasMenu(int x, int y) {
    if (!canvasMenu || !document)
        return;
    const bool any = document->Count(false) > 0;
    canvasMenu->Enable(ID_EXPORT_IMAGE, any);
    canvasMenu->Enable(ID_EXPORT_SNAPSHOT, any);
    // Read-only can be switched only while the document has no unsaved changes.
    canvasMenu->Enable(ID_READONLY, !document->IsModified());
    canvasMenu->Check(ID_READONLY, document->IsReadOnly());
    canvas->PopupMenu(canvasMenu, x, y);
}

// Enabled states --------------------------------------------------------------------------

void umlBaseWindow::UpdateSaveState() {
    // Save stays enabled without a document, and otherwise only while the document has unsaved
    // changes; the tool and the host frame's menu item are set alike.
    const bool enable = !document || document->IsModified();
    if (toolBar)
        toolBar->EnableTool(wxID_SAVE, enable);
    if (wxFrame* frame = umlHostFrame())
        if (wxMenuBar* bar = frame->GetMenuBar(); bar && bar->FindItem(wxID_SAVE))
            bar->Enable(wxID_SAVE, enable);
}

// any tells whether something is now selected; the Delete command always follows it.
void umlBaseWindow::UpdateSelectionState(bool any) {
    // A lone link leaves Cut and Copy as they were.
    const bool loneLink = any && !multipleSelection && (!selected || selected->GetLinkKind() != 0);
    if (!loneLink) {
        if (toolBar) {
            toolBar->EnableTool(wxID_CUT, any);
            toolBar->EnableTool(wxID_COPY, any);
        }
        EnableItem(canvasMenu, wxID_CUT, any);
        EnableItem(canvasMenu, wxID_COPY, any);
        EnableItem(canvasMenu, ID_COPY_TO_CLIPBOARD, any);
    }
    EnableItem(canvasMenu, wxID_CLEAR, any);
    if (toolBar)
        toolBar->EnableTool(wxID_CLEAR, any);
}

void umlBaseWindow::UpdatePasteState() {
    // Paste is enabled only while there is a document and it reports something to paste.
    const bool enable = document && document->CanPaste();
    EnableItem(canvasMenu, wxID_PASTE, enable);
    if (toolBar)
        toolBar->EnableTool(wxID_PASTE, enable);
}

// Document commands -----------------------------------------------------------------------

void umlBaseWindow::OnNew(wxCommandEvent&) {
    // The old document is detached before one is attached, and the host then lists whatever
    // document the window now holds.
    DetachDocument();
    AttachDocument(nullptr);
    if (gWindowHost)
        gWindowHost->ListDocument(document);
}

void umlBaseWindow::OnOpen(wxCommandEvent& event) {
    // A fresh command of the same type and id is posted to the host frame, so the frame's own Open
    // handling runs after this handler returns.
    wxFrame* frame = umlHostFrame();
    if (frame)
        wxPostEvent(frame, wxCommandEvent(event.GetEventType(), event.GetId()));
}

void umlBaseWindow::OnClose(wxCommandEvent&) {
    CloseDocument();
}

void umlBaseWindow::OnSave(wxCommandEvent&) {
    if (!document)
        return;
    // errno is read directly after the failed Save, before any other call can change it, and
    // SaveElsewhere gets it to tell the user why.
    if (document->Save())
        UpdateSaveState();
    else if (SaveElsewhere(errno) && gWindowHost)
        gWindowHost->ListDocument(document);
}

void umlBaseWindow::OnSaveAs(wxCommandEvent&) {
    if (document && SaveAs() && gWindowHost)
        gWindowHost->ListDocument(document);
}

// Selection commands ----------------------------------------------------------------------

bool umlBaseWindow::SelectionCanBeCopied() {
    // True as soon as one selected element can be copied; the document must be attached.
    for (myDrawable* element : document->GetObjects())
        if (element->IsSelected() && element->CanCopy())
            return true;
    return false;
}

void umlBaseWindow::OnCut(wxCommandEvent&) {
    // Cut runs only while the Cut tool is enabled, so the menus, shortcuts and tool bar all obey
    // the one state kept by UpdateSelectionState; without a tool bar nothing is cut.
    if (toolBar && toolBar->GetToolEnabled(wxID_CUT))
        CutSelection();
}

void umlBaseWindow::OnCopy(wxCommandEvent& event) {
    if (!toolBar || !toolBar->GetToolEnabled(wxID_COPY))
        return;
    // Both copy commands are gated by the Copy tool; the command id then chooses between the
    // picture on the clipboard and a copy of the elements.
    if (event.GetId() == ID_COPY_TO_CLIPBOARD)
        CopyImageToClipboard();
    else
        CopySelection();
}

void umlBaseWindow::OnPaste(wxCommandEvent& event) {
    // Set before the gate, from where the command came: a Paste from the canvas popup or its Edit
    // submenu lands at the right-click point, any other Paste at the document's default place.
    pasteAtClick = IsPartOf(event.GetEventObject(), canvasMenu);
    if (toolBar && toolBar->GetToolEnabled(wxID_PASTE))
        PasteClipboard();
}

void umlBaseWindow::OnDelete(wxCommandEvent&) {
    // Also the Delete key's command: it deletes only what the Delete tool would, never in a
    // read-only document or with nothing selected.
    if (toolBar && toolBar->GetToolEnabled(wxID_CLEAR))
        DeleteSelection();
}

void umlBaseWindow::OnSelectAll(wxCommandEvent&) {
    if (!document)
        return;
    // Even one selected element is then treated as a multiple selection, so Delete and Cut take
    // their whole-selection paths.
    RefreshDrawn([this] { document->SelectAll(true, true); });
    if (document->Count(true) > 0) {
        multipleSelection = true;
        UpdateSelectionState(true);
    }
}

void umlBaseWindow::CutSelection() {
    // Cutting what cannot be copied would delete it and empty the clipboard for nothing.
    if (!document || !SelectionCanBeCopied())
        return;
    // A single element is erased from the canvas before it leaves the document; a multiple
    // selection is repainted as a whole after the cut.
    if (selected && !multipleSelection) {
        myLoBase* element = selected;
        RefreshDrawn([element] { element->Erase(); });
    }
    const int count = document->Cut();
    if (multipleSelection)
        RefreshCanvas();
    AfterSelectionGone();
    // Paste becomes possible only when something was actually cut.
    if (count > 0)
        UpdatePasteState();
    UpdateSaveState();
}

void umlBaseWindow::CopySelection() {
    if (!document || !SelectionCanBeCopied())
        return;
    if (document->Copy() > 0)
        UpdatePasteState();
}

void umlBaseWindow::PasteClipboard() {
    if (!document)
        return;
    myDrawable* single = nullptr;
    int count = 0;
    if (pasteAtClick) {
        // rightClickPoint is kept in canvas coordinates and is turned into diagram coordinates
        // only now, so scrolling between click and paste is accounted for.
        int x = rightClickPoint.x, y = rightClickPoint.y;
        DeviceToLogical(&x, &y);
        const wxPoint at(x, y);
        count = document->Paste(&single, &at);
        // The flag is used once; the next paste from elsewhere falls back to the default place.
        pasteAtClick = false;
    } else {
        count = document->Paste(&single, nullptr);
    }
    // Set before the count check, so when nothing was pasted the selection is whatever the
    // document handed back.
    selected = dynamic_cast<myLoBase*>(single);
    if (count == 0)
        return;
    RefreshCanvas();
    // The pasted elements are left in the moving state with a first step pending, as after a press
    // on them.
    moving = true;
    firstMoveStep = true;
    multipleSelection = count > 1;
    UpdateSelectionState(true);
    UpdatePasteState();
    UpdateSaveState();
}

void umlBaseWindow::DeleteSelection() {
    if (!document)
        return;
    // A single element is erased and removed through its drawable; a multiple selection is deleted
    // by the document and the canvas repainted. With neither, only the state reset below runs.
    if (!multipleSelection) {
        if (selected) {
            myLoBase* element = selected;
            RefreshDrawn([element] { element->Erase(); });
            document->Remove(element->GetLoDrawable());
        }
    } else {
        document->DeleteSelected();
        RefreshCanvas();
    }
    AfterSelectionGone();
    UpdateSaveState();
}

void umlBaseWindow::AfterSelectionGone() {
    // The state is cleared before UpdateSelectionState reads it, and ShowHidden brings back what a
    // move or resize had hidden.
    selected = nullptr;
    moving = false;
    firstMoveStep = false;
    multipleSelection = false;
    ShowHidden();
    UpdateSelectionState(false);
}

void umlBaseWindow::OnReadOnly(wxCommandEvent&) {
    if (!document)
        return;
    // Switching read-only drops every selection and repaints the canvas once, so no element is
    // left selected in a document that can no longer be edited.
    document->SetReadOnly(!document->IsReadOnly());
    document->SelectAll(false, false);
    selected = nullptr;
    multipleSelection = false;
    UpdateSelectionState(false);
    RefreshCanvas();
    UpdateStatusBar();
}

// Element commands ------------------------------------------------------------------------

bool umlBaseWindow::EditFreeText(myLoBase* element, std::string& text) {
    if (!document || document->IsReadOnly())
        return false;
    // The dialog opens with the current text; the last argument centres it.
    const wxString answer = wxGetTextFromUser("Insert Text", wxTheApp->GetAppName(), myToGui(text),
                                              umlHostFrame(), wxDefaultCoord, wxDefaultCoord, true);
    // An empty answer, which a cancel also gives, leaves the text unchanged, so the text can never
    // be set empty here.
    if (answer.empty())
        return false;
    // The element is erased while it still has its old text, so the area it covered is cleared
    // before the text and size change.
    RefreshDrawn([element] { element->Erase(); });
    text = myFromGui(answer);
    return true;
}

void umlBaseWindow::OnEditObject(wxCommandEvent&) {
    if (!document || !selected)
        return;
    myLoBase* element = selected;
    // The element is erased before the editor may change its size, and drawn again afterwards
    // whether or not the edit was accepted.
    RefreshDrawn([element] { element->Erase(); });
    if (EditObject(element)) {
        RefreshDrawn([element] { element->RecalcSize(); });
        UpdateScrollArea(false);
        document->SetModified(true);
        UpdateSaveState();
    }
    RefreshDrawn([element] { element->Draw(); });
    // Brings this window back to the front once the editor's dialog has closed.
    Raise();
}

void umlBaseWindow::ChangeColour(bool background) {
    if (!document || !selected)
        return;
    myDrawable* element = selected->GetLoDrawable();
    myColor* colour = background ? element->GetBackgroundColour() : element->GetForegroundColour();
    // The current colour seeds the dialog; each component is masked into 0 to 255, so a stored 300
    // would show as 44.
    const int rgb[3] = {colour->r, colour->g, colour->b};
    wxFrame* frame = umlHostFrame();
    wxColour chosen;
    // A cancelled dialog leaves the colour and the modified state untouched.
    if (!umlAskColour(frame, wxColour(rgb[0] & 0xFF, rgb[1] & 0xFF, rgb[2] & 0xFF), "", &chosen))
        return;
    const myColor picked(chosen.Red(), chosen.Green(), chosen.Blue());
    if (background)
        element->SetBackgroundColour(picked);
    else
        element->SetForegroundColour(picked);
    RefreshDrawn([element] { element->Draw(); });
    document->SetModified(true);
    UpdateSaveState();
}

void umlBaseWindow::OnBackgroundColour(wxCommandEvent&) {
    ChangeColour(true);
}

void umlBaseWindow::OnForegroundColour(wxCommandEvent&) {
    ChangeColour(false);
}

void umlBaseWindow::ChangeFont(bool notes) {
    // The references pick either the notes or the standard settings, so one path updates whichever
    // was asked for.
    int& family = notes ? notesFontFamily : standardFontFamily;
    wxString& face = notes ? notesFontFace : standardFontFace;
    int& size = notes ? notesFontSize : standardFontSize;
    wxFont chosen;
    if (!umlAskFont(this, MakeFont(size, family, face), &chosen))
        return;
    // Only the family, the face and the size count; style, weight and underline are dropped.
    family = chosen.GetFamily();
    face = chosen.GetFaceName();
    // A font without a positive point size keeps the previous size.
    if (chosen.GetPointSize() > 0)
        size = chosen.GetPointSize();
    const wxFont font = MakeFont(size, family, face);
    // A hook for this kind of font gets the new font when one is set; with none, nothing more is
    // done for it.
    if (void (*hook)(const wxFont&) = notes ? notesFontHook : standardFontHook)
        hook(font);
    // The elements measure their texts in the font of the drawing context: it takes the new one
    // before they are sized again.
    UseClientDC();
    if (resetDCHook)
        resetDCHook();
    // Sizes are recalculated only when there are elements; settingsChanged is set in any case.
    if (document && document->Count(false) > 0) {
        document->RecalcSizes();
        UpdateScrollArea(true);
        UpdateSaveState();
    }
    settingsChanged = true;
}

void umlBaseWindow::OnStandardFont(wxCommandEvent&) {
    ChangeFont(false);
}

void umlBaseWindow::OnNotesFont(wxCommandEvent&) {
    ChangeFont(true);
}
