/*
 * Holds the drawing style that the views share. It takes the stock pens and brushes once, and it
 * keeps two owned fonts that are replaced on every change. Each view's drawing is wrapped in
 * BeginDraw, which sets pen, brush and text colour on gCurrentDC by the view's mode, and EndDraw,
 * which puts back the black pen and transparent brush. The measuring helpers switch the DC's font
 * weight, style or scale for the measurement and set them back afterwards. A static counter goes
 * up on every font change, so code that cached sizes can tell they may be stale.
 */
#include "framework/myDrawStyle.h"

#include <wx/dc.h>

#include "framework/myDrawable.h"
#include "framework/myDrawableView.h"
#include "framework/myInvertDraw.h"
#include "framework/myLoBase.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

namespace {

// The old font is deleted before the copy is stored; a null slot is fine, because deleting null
// does nothing.
void ReplaceFont(wxFont*& slot, const wxFont& font) {
    delete slot;
    slot = new wxFont(font);
}

// Runs measure at the default zoom scale, restoring the DC's own scale afterwards.
template <typename Measure> int AtDefaultZoom(wxDC& dc, Measure measure) {
    double sx, sy;
    dc.GetUserScale(&sx, &sy);
    // Measuring at the default zoom gives sizes that don't depend on the window's zoom. The saved
    // scale is put back before returning.
    dc.SetUserScale(gDefaultZoomScale, gDefaultZoomScale);
    const int result = measure();
    dc.SetUserScale(sx, sy);
    return result;
}

bool IsLinkModel(myDrawable* model) {
    const myLoBase* base = dynamic_cast<myLoBase*>(model);
    // Only a layout object whose link kind is 1 counts as a link here. Any other drawable gives
    // false, and so does a null model.
    return base && base->GetLinkKind() == 1;
}

wxColour ColourOf(const myColor* colour) {
    // myMakeColour keeps only the low byte of each component, so an unset -1 is drawn as 255.
    const int rgb[3] = {colour->r, colour->g, colour->b};
    return myMakeColour(rgb);
}

} // namespace

void myDrawStyle::InitDrawTools() {
    blackPen = wxBLACK_PEN;
    redPen = wxRED_PEN;
    whitePen = wxWHITE_PEN;
    transparentBrush = wxTRANSPARENT_BRUSH;
    whiteBrush = wxWHITE_BRUSH;
    blackBrush = wxBLACK_BRUSH;
    redBrush = wxRED_BRUSH;
    // ResetDC dereferences font, so SetFont must have run before this.
    ResetDC();
}

unsigned myDrawStyle::fontGeneration = 0;

void myDrawStyle::FreeFonts() {
    // The counter goes up before the fonts are freed, so any size measured with them shows as
    // stale.
    ++fontGeneration;
    delete font;
    font = nullptr;
    delete noteFont;
    noteFont = nullptr;
}

void myDrawStyle::ResetDC() {
    wxDC& dc = *gCurrentDC;
    dc.SetBrush(*transparentBrush);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetBackground(*whiteBrush);
    dc.SetTextBackground(*wxWHITE);
    dc.SetFont(*font);
}

void myDrawStyle::SetFont(const wxFont& f) {
    ++fontGeneration;
    ReplaceFont(font, f);
}

void myDrawStyle::SetNoteFont(const wxFont& f) {
    ++fontGeneration;
    ReplaceFont(noteFont, f);
}

void myDrawStyle::BeginDraw(myDrawableViewInterface& view) {
    wxDC& dc = *gCurrentDC;
    myDrawable* model = view.GetModel();
    if (IsLinkModel(model))
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID); // labels hide the line under them
    // The element's own colours, or black on white with colours off.
    const auto elementColours = [&] {
        if (gUseColors) {
            const wxColour foreground = ColourOf(model->GetForegroundColour());
            dc.SetTextForeground(foreground);
            dc.SetPen(wxPen(foreground, 1, wxPENSTYLE_SOLID));
            dc.SetBrush(wxBrush(ColourOf(model->GetBackgroundColour()), wxBRUSHSTYLE_SOLID));
        } else {
            dc.SetTextForeground(*wxBLACK);
            dc.SetPen(*blackPen);
            dc.SetBrush(*whiteBrush);
        }
    };
    switch (view.GetMode()) {
    case myModeDraw:
    case myModePaint:
        // A selected element gets red text and a red outline, but it keeps its own fill when
        // colours are on.
        if (view.IsSelected()) {
            dc.SetTextForeground(*wxRED);
            dc.SetPen(*redPen);
            if (gUseColors)
                dc.SetBrush(wxBrush(ColourOf(model->GetBackgroundColour()), wxBRUSHSTYLE_SOLID));
            else
                dc.SetBrush(*whiteBrush);
            // Views stroke box outlines with linePen, so the outline follows the selection's red.
            linePen = redPen;
            break;
        }
        elementColours();
        linePen = blackPen;
        break;
    case myModeExport:
    case myModePlain:
        elementColours();
        linePen = blackPen;
        break;
    // Erasing paints the element over in white, the same white ResetDC sets as the background.
    case myModeErase:
        dc.SetTextForeground(*wxWHITE);
        dc.SetPen(*whitePen);
        dc.SetBrush(*whiteBrush);
        linePen = whitePen;
        break;
    case myModeOutline:
        // Outline mode draws through myBeginInvert and leaves linePen as it was.
        myBeginInvert(dc, *blackPen);
        break;
    default:
        break;
    }
}

void myDrawStyle::EndDraw(myDrawableViewInterface& view) {
    wxDC& dc = *gCurrentDC;
    // Takes back the solid background that BeginDraw set for links.
    if (IsLinkModel(view.GetModel()))
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (view.GetMode() == myModeOutline) {
        // Pairs with BeginDraw's myBeginInvert; the brush is not touched in this mode.
        myEndInvert(dc);
        dc.SetPen(*blackPen); // the pen the inverting one stood in for
        return;
    }
    // Every other mode leaves the DC with the black pen and no fill for whatever draws next.
    dc.SetPen(*blackPen);
    dc.SetBrush(*transparentBrush);
}

int myDrawStyle::LineHeight(bool atDefaultZoom, bool bold) const {
    wxDC& dc = *gCurrentDC;
    // For bold, a bold copy of the DC's font is set, and a normal-weight copy is set back
    // afterwards.
    wxFont scratch;
    if (bold) {
        scratch = dc.GetFont();
        scratch.SetWeight(wxFONTWEIGHT_BOLD);
        dc.SetFont(scratch);
    }
    const auto measure = [&dc] { return static_cast<int>(dc.GetCharHeight()); };
    const int height = atDefaultZoom ? AtDefaultZoom(dc, measure) : measure();
    if (bold) {
        scratch.SetWeight(wxFONTWEIGHT_NORMAL);
        dc.SetFont(scratch);
    }
    return height;
}

int myDrawStyle::TextWidth(const std::string& text, bool atDefaultZoom, bool bold,
                           bool italic) const {
    wxDC& dc = *gCurrentDC;
    // Works on a copy of the DC's font. After measuring, bold and italic are reset to normal
    // weight and style, and that copy stays set on the DC.
    wxFont scratch = dc.GetFont();
    if (bold)
        scratch.SetWeight(wxFONTWEIGHT_BOLD);
    if (italic)
        scratch.SetStyle(wxFONTSTYLE_ITALIC);
    dc.SetFont(scratch);
    // The width measured is that of myShownText's result, not of the raw string.
    const wxString gui = myShownText(text);
    const auto measure = [&dc, &gui] { return static_cast<int>(dc.GetTextExtent(gui).x); };
    const int width = atDefaultZoom ? AtDefaultZoom(dc, measure) : measure();
    if (bold)
        scratch.SetWeight(wxFONTWEIGHT_NORMAL);
    if (italic)
        scratch.SetStyle(wxFONTSTYLE_NORMAL);
    dc.SetFont(scratch);
    return width;
}

bool myDrawStyle::IsInClip(const myDrawableViewInterface& view, int left, int right, int top,
                           int bottom) {
    // Only painting is clipped; every other mode draws whatever it is given.
    if (view.GetMode() != myModePaint)
        return true;
    wxCoord x, y, width, height;
    gCurrentDC->GetClippingBox(&x, &y, &width, &height);
    // A clipping box of zero size counts as no clipping, so everything draws.
    if (width == 0 || height == 0)
        return true;
    // Edges that touch count as inside. For example, a box with left 110 against a clip box at x
    // 10 with width 100 is still drawn, because 110 <= 110.
    return left <= x + width && right >= x && top <= y + height && bottom >= y;
}

wxColour myMakeColour(const int rgb[3]) {
    // Masking keeps the low byte, so 256 becomes 0 and 300 becomes 44.
    return wxColour(static_cast<unsigned char>(rgb[0] & 0xFF),
                    static_cast<unsigned char>(rgb[1] & 0xFF),
                    static_cast<unsigned char>(rgb[2] & 0xFF));
}
