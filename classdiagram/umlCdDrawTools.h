#ifndef UMLCDDRAWTOOLS_H
#define UMLCDDRAWTOOLS_H

#include <string>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

// The drawing tools every class-diagram view (and every kind's annotation views) draws with.
// The stock ones are not owned; the two fonts are.
extern const wxPen* gCdBlackPen;
extern const wxPen* gCdRedPen;
extern const wxPen* gCdWhitePen;
extern const wxBrush* gCdTransparentBrush;
extern const wxBrush* gCdWhiteBrush;
extern const wxBrush* gCdBlackBrush;
extern const wxBrush* gCdRedBrush;
extern wxFont* gCdFont;
extern wxFont* gCdNoteFont;
// The outline pen of the box being drawn, chosen by its view's BeginDraw.
extern const wxPen* gCdLinePen;

// The five drawing hooks of the class-diagram window, in the window's order.
void umlCdInitDrawTools();
void umlCdFreeFonts();
// Puts gCurrentDC into the state every draw starts from; needs gCdFont.
void umlCdResetDC();
void umlCdSetFont(const wxFont& font);
void umlCdSetNoteFont(const wxFont& font);

// An opaque colour of the low bytes of r, g and b.
wxColour umlMakeColour(const int rgb[3]);

// Character height of gCurrentDC's font, optionally in bold and at the default zoom.
int umlLineHeight(bool atDefaultZoom, bool bold);
// Width of the text on gCurrentDC in its font, optionally bold, italic, at the default zoom.
int umlTextWidth(const std::string& text, bool atDefaultZoom, bool bold, bool italic);

#endif
