#ifndef UMLBASEWINDOW_H
#define UMLBASEWINDOW_H

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/list.h>
#include <wx/window.h>

#include "framework/mySafeFile.h"

class UmlDiagram;
class myDrawable;
class myLoBase;
class umlBaseCanvas;
class umlBaseWindowPrintout;
class wxDC;
class wxFont;
class wxMemoryDC;
class wxMenu;
class wxMenuBar;
class wxScrolledWindow;
class wxStatusBar;
class wxToolBar;

// One entry of a kind's palette, in tool-bar order: a check tool that arms the creation of an
// element of type `mode` (the kind's type code). An entry with id 0 is a separator.
struct umlPaletteTool {
    int id;
    const char* tip;
    const char* bitmap;
    int mode;
};

// The abstract diagram window. The main frame owns one per diagram kind and shows one at a time;
// each shows at most one document of its kind. Everything that differs between the kinds goes
// through the virtual operations; the kinds implement the pure ones and extend a few others.
class umlBaseWindow : public wxWindow {
public:
    // Needs gWindowHost: the window writes into the main frame's status bar and menu bar.
    explicit umlBaseWindow(wxWindow* parent);
    // Destroying the last diagram window ends the main loop.
    ~umlBaseWindow() override;

    // Documents.
    virtual void AttachDocument(UmlDiagram* document);
    virtual void DetachDocument();
    // Loads the file into the shown document and lists it. When it does not give the file's
    // document, the window shows a new, empty one instead and the reason is returned: the
    // caller tells the user.
    virtual myReadFailure OpenFile(const wxString& path);
    virtual void CreateControls();
    // Destroys the dialogs, which write their sizes, and writes the window's settings; the main
    // frame saves them to the file.
    virtual void Shutdown();
    virtual bool SaveAs();
    // After a save under the document's own name failed for the reason error (an errno value):
    // tells the user which file and why, then asks for another name.
    bool SaveElsewhere(int error);
    virtual void CloseDocument();

    // What each kind supplies.
    virtual bool CreateLink(myDrawable** created) = 0;
    virtual bool CreateNode(myDrawable** created) = 0;
    virtual bool IsLinkTool() = 0;
    virtual void CreateDialogs(bool resetSize) = 0;
    virtual void DestroyDialogs() = 0;
    virtual bool EditObject(myLoBase* element) = 0;
    virtual UmlDiagram* NewDocument() = 0;
    // Whether EditObject does something for the element: "Edit Object" is offered only then.
    virtual bool HasEditor(myLoBase* element) = 0;
    // Whether the element popup may cut or copy the element: nodes only, links go with them.
    virtual bool CanCutOrCopy(myLoBase* element);
    // Whether a press on the element, while it is selected together with others, moves them all
    // (also from its resize border) and makes it the element its menu is for. By default a press
    // on a resize border resizes that element alone, and a multi-selection keeps its element.
    virtual bool MovesWithSelection(myLoBase* element);

    // The base tools, then the kind's palette after a separator.
    virtual void BuildToolBar();
    virtual void ReadConfig();
    virtual void WriteConfig();
    virtual void BuildObjectMenu();
    virtual void BuildCanvasMenu();
    virtual void UpdateStatusBar();
    // Forgets the selection and the mouse operation under way and releases the palette tool.
    virtual void ResetMode();
    // Pops up the element menu for the selected element, enabled by EnableObjectMenu.
    virtual void ShowObjectMenu(int x, int y);
    // Enables "Edit Object", Cut and Copy by the kind's rules and "Background" by the selected
    // element's.
    void EnableObjectMenu();
    virtual void ShowCanvasMenu(int x, int y);
    virtual void UpdateScrollArea(bool refresh);

    // Canvas events, forwarded by the canvas; x and y are canvas coordinates, button 1 left,
    // 2 middle, 3 right.
    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnMouseDown(int x, int y, int button, bool shift);
    virtual void OnMouseDClick(int x, int y, bool shift);
    virtual void OnMouseUp(int x, int y, int button);
    virtual void OnMouseDrag(int x, int y, int button, bool shift);
    virtual void OnChar(wxKeyEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnMouseEnter(wxMouseEvent& event);
    virtual void OnMouseLeave(wxMouseEvent& event);
    virtual void OnMouseWheel(wxMouseEvent& event);

    // The paint pass onto any drawing context: the canvas's update region of it, or all of it
    // after a Refresh command.
    void PaintCanvas(wxDC& dc, const wxRegion& update);

    // Printing: the one page.
    virtual bool PrintPage(int page);
    virtual void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo);

    // Pictures: the diagram (the selection when anything is selected) with a small margin, and
    // the visible drawing area. The diagram's picture is empty (not OK) when it would be too
    // large; CheckPictureSize says so to the user and is asked first by every command.
    bool CheckPictureSize();
    wxBitmap RenderDiagram();
    wxBitmap RenderSnapshot();
    // The picture a file is written from, drawn straight into the image's memory: the diagram's
    // or, with the snapshot flag, the visible area's, turned with the rotated flag.
    wxImage RenderImage();

    // The main frame's title for this window's document.
    std::string BuildTitle();

    UmlDiagram* GetDocument() const { return document; }
    // A modified document always gets a tree item, so that it can be saved later.
    void ListIfModified();
    // "Modifications pending. Save?" for a modified document; false when the user cancelled or
    // the save failed.
    bool AskSave();
    void RecreateDialogs();
    void ResetDialogs();

    // The enabled states of Save, of the selection commands and of Paste.
    void UpdateSaveState();
    void UpdateSelectionState(bool any);
    void UpdatePasteState();

    // This window's zoom and drawing context become the ones every view uses.
    void MakeCurrent();
    void UseClientDC();
    void ApplyZoom();
    // A canvas point in diagram coordinates, in place.
    void DeviceToLogical(int* x, int* y);
    // Scrolls the panel by whole scroll units, never before its start.
    void ScrollByUnits(int dx, int dy);

    // Pops up the palette tool of that mode, or every tool with 0; no tool is armed afterwards.
    void ReleaseTool(int mode);
    // Pops up every palette tool but the one with that id; no tool is armed afterwards.
    void ReleaseOtherTools(int id);
    // The armed tool's element type; 0 when none is.
    int GetToolMode() const { return toolMode; }

    // The frame numbers its windows by their kind: class 0, sequence 1, state 2, activity 3,
    // use case 4.
    int GetWindowIndex() const { return diagramKind - 1; }
    const std::string& GetKindName() const { return kindName; }
    const std::string& GetFileExtension() const { return fileExtension; }
    int GetDiagramKind() const { return diagramKind; }
    umlBaseCanvas* GetCanvas() const { return canvas; }
    wxScrolledWindow* GetPanel() const { return panel; }
    wxToolBar* GetToolBar() const { return toolBar; }
    wxMenu* GetObjectMenu() const { return objectMenu; }
    wxMenu* GetCanvasMenu() const { return canvasMenu; }
    int GetZoomLevel() const { return zoomLevel; }

protected:
    // Command handlers.
    void OnSetFocus(wxFocusEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnMorePageHorz(wxCommandEvent& event);
    void OnMorePageVert(wxCommandEvent& event);
    void OnPageNormal(wxCommandEvent& event);
    void OnRefresh(wxCommandEvent& event);
    void OnFixDefaultZoom(wxCommandEvent& event);
    void OnStandardFont(wxCommandEvent& event);
    void OnNotesFont(wxCommandEvent& event);
    void OnExportJpeg(wxCommandEvent& event);
    void OnSnapshotJpeg(wxCommandEvent& event);
    void OnExportJpegRotated(wxCommandEvent& event);
    void OnSnapshotJpegRotated(wxCommandEvent& event);
    void OnExportBmp(wxCommandEvent& event);
    void OnSnapshotBmp(wxCommandEvent& event);
    void OnExportBmpRotated(wxCommandEvent& event);
    void OnSnapshotBmpRotated(wxCommandEvent& event);
    void OnEditObject(wxCommandEvent& event);
    void OnBackgroundColour(wxCommandEvent& event);
    void OnForegroundColour(wxCommandEvent& event);
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnZoomDefault(wxCommandEvent& event);
    void OnReadOnly(wxCommandEvent& event);
    // A palette tool was clicked: it alone stays pressed and arms its mode; a second click
    // releases it. Each kind's event table routes its palette ids here.
    void OnPaletteTool(wxCommandEvent& event);

    void CutSelection();
    void CopySelection();
    void PasteClipboard();
    void DeleteSelection();
    // The selection was deleted or cut: nothing is selected and no move is armed.
    void AfterSelectionGone();
    bool SelectionCanBeCopied();
    void ChangeColour(bool background);
    void ChangeFont(bool notes);

    // Where the diagram's picture lies: its size (unbounded) and the drawing origin.
    struct PictureLayout {
        double width = 1, height = 1;
        wxPoint origin;
        bool onlySelected = false;
    };
    PictureLayout LayOutDiagramPicture() const;
    // The layout of the diagram's picture, or of the visible drawing area's; false when there is
    // no picture, or the diagram's would be too large.
    bool LayOutPicture(bool ofView, PictureLayout* layout) const;
    // The document drawn for export onto a DC that holds a white picture of the layout's size.
    void DrawPicture(wxDC& dc, const PictureLayout& layout);
    wxBitmap RenderPicture(const PictureLayout& layout);
    void CopyImageToClipboard();
    // The name an export offers: the document's file name without its extension, empty for a
    // document never saved.
    wxString ExportName() const;
    // Asks for a file and saves the picture the snapshot and rotated flags choose.
    void ExportPicture(bool jpeg);
    // Encodes the picture and writes it through a temporary file; false when either fails, and
    // an old file of that name stays whole.
    static bool SavePicture(const wxImage& image, const wxString& path, bool jpeg);
    void ExportFlagged(bool jpeg, bool isSnapshot, bool isRotated);

    // The end of every CreateNode and CreateLink that had a tool armed: the tool is spent on the
    // attempt, whatever came of it, and the element made (or null) is handed over. True when
    // one was made.
    bool SpendTool(myDrawable* element, myDrawable** created);

    // The "Insert Text" prompt for a free text: in a writable document, a non-empty answer
    // erases the element, replaces the text and returns true. Cancel or an empty answer changes
    // nothing, so a text is never emptied.
    bool EditFreeText(myLoBase* element, std::string& text);

    // A font of the window's settings: normal style and weight, not underlined.
    static wxFont MakeFont(int size, int family, const wxString& face);

    // The kind's palette, set by the kind's constructor, and the tool armed from it.
    std::vector<umlPaletteTool> palette;
    int toolMode = 0;

    // The drawing hooks of the kind's views, set by the kind's constructor.
    void (*initToolsHook)() = nullptr;
    void (*freeFontsHook)() = nullptr;
    void (*resetDCHook)() = nullptr;
    void (*standardFontHook)(const wxFont&) = nullptr;
    void (*notesFontHook)(const wxFont&) = nullptr;

    bool resizeHit = false;
    UmlDiagram* document = nullptr;
    umlBaseCanvas* canvas = nullptr;
    wxScrolledWindow* panel = nullptr;
    wxToolBar* toolBar = nullptr;
    // The drawing context views use outside a paint pass: it measures text at the window's zoom
    // and draws nowhere.
    wxMemoryDC* clientDC = nullptr;
    wxMenu* objectMenu = nullptr;
    wxMenu* canvasMenu = nullptr;
    int standardFontFamily = 74;
    wxString standardFontFace;
    int standardFontSize = 10;
    int notesFontFamily = 74;
    wxString notesFontFace;
    int notesFontSize = 10;
    myLoBase* selected = nullptr;
    bool fullRepaint = false;
    wxPoint pressPoint;
    wxPoint lastPoint;
    wxPoint releasePoint;
    bool pasteAtClick = false;
    wxPoint rightClickPoint;
    bool linkDrawing = false;
    bool moving = false;
    bool firstMoveStep = false;
    bool multipleSelection = false;
    bool shiftDown = false;
    bool rubberBand = false;
    int zoomLevel = 0;
    int defaultZoomLevel = 0;
    double defaultZoomScale = 1.0;
    double pageFactorX = 1.0;
    double pageFactorY = 1.0;
    std::string kindName;
    std::string fileExtension;
    int diagramKind = 0;
    bool snapshot = false;
    bool rotated = false;
    bool settingsChanged = false;
    umlBaseWindowPrintout* printout = nullptr;
    bool blackAndWhite = false;

    // Screen upkeep. Outside a paint pass the views draw on the measuring context; the window
    // repaints what such drawing covered, and the paint pass draws the elements, then the
    // transient shapes (outlines of what is being moved or resized, the band, the rubber line)
    // inverted on top.
    void RefreshDrawn(const std::function<void()>& drawing);
    void RefreshLogical(const wxRect& area);
    // A thin line, as a chain of small areas rather than its whole bounding box.
    void RefreshSegment(const wxPoint& a, const wxPoint& b);
    void RefreshBand(const wxPoint& corner, const wxPoint& size);
    void RefreshCanvas();
    // Elements erased for a move or a resize are not painted until drawn again.
    void HideErased(myDrawable* element);
    void HideErasedSelection();
    void ShowHidden();
    void PaintElements(const wxRegion& update, bool everything);
    // The outlines of what a move drags: the selected element's, or every selected one's.
    void DrawMoveOutlines();
    // The canvas point, kept on the canvas, in diagram coordinates.
    wxPoint CanvasToDiagram(int x, int y);
    myLoBase* FirstSelected();
    void PaintTransients();

    std::unordered_set<const myDrawable*> hidden;
    // What each element covered when last painted, in diagram coordinates; labels may reach
    // beyond an element's bounds.
    std::unordered_map<const myDrawable*, wxRect> drawnBoxes;

private:
    wxStatusBar* StatusBar() const;
    wxMenuBar* MenuBar() const;

    wxDECLARE_EVENT_TABLE();
};

WX_DECLARE_LIST(umlBaseWindow, umlBaseWindowList);

// Every live diagram window, in order of construction; owns nothing.
extern umlBaseWindowList gDiagramWindows;

#endif
