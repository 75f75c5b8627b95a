#include "classdiagram/umlCdDrawTools.h"

#include <wx/dc.h>

#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

const wxPen* gCdBlackPen = nullptr;
const wxPen* gCdRedPen = nullptr;
const wxPen* gCdWhitePen = nullptr;
const wxBrush* gCdTransparentBrush = nullptr;
const wxBrush* gCdWhiteBrush = nullptr;
const wxBrush* gCdBlackBrush = nullptr;
const wxBrush* gCdRedBrush = nullptr;
wxFont* gCdFont = nullptr;
wxFont* gCdNoteFont = nullptr;
const wxPen* gCdLinePen = nullptr;

namespace {

void ReplaceFont(wxFont*& slot, const wxFont& font) {
    delete slot;
    slot = new wxFont(font);
}

// Runs measure at the default zoom scale, restoring the DC's own scale afterwards.
template <typename Measure> int AtDefaultZoom(wxDC& dc, Measure measure) {
    double sx, sy;
    dc.GetUserScale(&sx, &sy);
    dc.SetUserScale(gDefaultZoomScale, gDefaultZoomScale);
    const int result = measure();
    dc.SetUserScale(sx, sy);
    return result;
}

} // namespace

void umlCdInitDrawTools() {
    gCdBlackPen = wxBLACK_PEN;
    gCdRedPen = wxRED_PEN;
    gCdWhitePen = wxWHITE_PEN;
    gCdTransparentBrush = wxTRANSPARENT_BRUSH;
    gCdWhiteBrush = wxWHITE_BRUSH;
    gCdBlackBrush = wxBLACK_BRUSH;
    gCdRedBrush = wxRED_BRUSH;
    umlCdResetDC();
}

void umlCdFreeFonts() {
    delete gCdFont;
    gCdFont = nullptr;
    delete gCdNoteFont;
    gCdNoteFont = nullptr;
}

void umlCdResetDC() {
    wxDC& dc = *gCurrentDC;
    dc.SetBrush(*gCdTransparentBrush);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetBackground(*gCdWhiteBrush);
    dc.SetTextBackground(*wxWHITE);
    dc.SetFont(*gCdFont);
}

void umlCdSetFont(const wxFont& font) {
    ReplaceFont(gCdFont, font);
}

void umlCdSetNoteFont(const wxFont& font) {
    ReplaceFont(gCdNoteFont, font);
}

wxColour umlMakeColour(const int rgb[3]) {
    return wxColour(static_cast<unsigned char>(rgb[0] & 0xFF),
                    static_cast<unsigned char>(rgb[1] & 0xFF),
                    static_cast<unsigned char>(rgb[2] & 0xFF));
}

int umlLineHeight(bool atDefaultZoom, bool bold) {
    wxDC& dc = *gCurrentDC;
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

int umlTextWidth(const std::string& text, bool atDefaultZoom, bool bold, bool italic) {
    wxDC& dc = *gCurrentDC;
    wxFont scratch = dc.GetFont();
    if (bold)
        scratch.SetWeight(wxFONTWEIGHT_BOLD);
    if (italic)
        scratch.SetStyle(wxFONTSTYLE_ITALIC);
    dc.SetFont(scratch);
    const wxString gui = myToGui(text);
    const auto measure = [&dc, &gui] { return static_cast<int>(dc.GetTextExtent(gui).x); };
    const int width = atDefaultZoom ? AtDefaultZoom(dc, measure) : measure();
    if (bold)
        scratch.SetWeight(wxFONTWEIGHT_NORMAL);
    if (italic)
        scratch.SetStyle(wxFONTSTYLE_NORMAL);
    dc.SetFont(scratch);
    return width;
}
