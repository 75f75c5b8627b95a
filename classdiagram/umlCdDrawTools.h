#ifndef UMLCDDRAWTOOLS_H
#define UMLCDDRAWTOOLS_H

#include <string>

#include "framework/myDrawStyle.h"

// The drawing style of class diagrams; every kind's annotation views also begin and end their
// drawing with it.
extern myDrawStyle gCdStyle;

// The class diagrams' names for the style's tools.
extern const wxPen* const& gCdBlackPen;
extern const wxPen* const& gCdRedPen;
extern const wxPen* const& gCdWhitePen;
extern const wxBrush* const& gCdTransparentBrush;
extern const wxBrush* const& gCdWhiteBrush;
extern const wxBrush* const& gCdBlackBrush;
extern const wxBrush* const& gCdRedBrush;
extern wxFont* const& gCdFont;
extern wxFont* const& gCdNoteFont;
// The outline pen of the box being drawn, chosen by its view's BeginDraw.
extern const wxPen*& gCdLinePen;

// The five drawing hooks of the class-diagram window, in the window's order.
inline void umlCdInitDrawTools() {
    gCdStyle.InitDrawTools();
}
inline void umlCdFreeFonts() {
    gCdStyle.FreeFonts();
}
// Puts gCurrentDC into the state every draw starts from; needs gCdFont.
inline void umlCdResetDC() {
    gCdStyle.ResetDC();
}
inline void umlCdSetFont(const wxFont& font) {
    gCdStyle.SetFont(font);
}
inline void umlCdSetNoteFont(const wxFont& font) {
    gCdStyle.SetNoteFont(font);
}

inline wxColour umlMakeColour(const int rgb[3]) {
    return myMakeColour(rgb);
}

// Character height of gCurrentDC's font, optionally in bold and at the default zoom.
inline int umlLineHeight(bool atDefaultZoom, bool bold) {
    return gCdStyle.LineHeight(atDefaultZoom, bold);
}
// Width of the text on gCurrentDC in its font, optionally bold, italic, at the default zoom.
inline int umlTextWidth(const std::string& text, bool atDefaultZoom, bool bold, bool italic) {
    return gCdStyle.TextWidth(text, atDefaultZoom, bold, italic);
}

#endif
