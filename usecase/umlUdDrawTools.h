#ifndef UMLUDDRAWTOOLS_H
#define UMLUDDRAWTOOLS_H

#include <string>

#include "framework/myDrawStyle.h"

class myDrawableViewInterface;

// The drawing style of use case diagrams: their views' tools, fonts and measures, apart from
// every other kind's.
extern myDrawStyle gUdStyle;

// The use case diagrams' names for the style's tools.
extern const wxPen* const& gUdPenBlack;
extern const wxPen* const& gUdPenRed;
extern const wxPen* const& gUdPenWhite;
extern const wxBrush* const& gUdBrushTransparent;
extern const wxBrush* const& gUdBrushWhite;
extern wxFont* const& gUdFont;
extern wxFont* const& gUdNoteFont;
// The pen a node's outline shape is stroked with, chosen by its view's BeginDraw.
extern const wxPen*& gUdShapePen;

// The five drawing hooks of the use case window, in the window's order.
inline void umlUdInitDrawTools() {
    gUdStyle.InitDrawTools();
}
inline void umlUdFreeFonts() {
    gUdStyle.FreeFonts();
}
// Puts gCurrentDC into the state every draw starts from; needs gUdFont.
inline void umlUdResetDC() {
    gUdStyle.ResetDC();
}
inline void umlUdSetFont(const wxFont& font) {
    gUdStyle.SetFont(font);
}
inline void umlUdSetNoteFont(const wxFont& font) {
    gUdStyle.SetNoteFont(font);
}

// Character height of gCurrentDC's font, optionally in bold and at the default zoom.
inline int umlUdLineHeight(bool atDefaultZoom, bool bold) {
    return gUdStyle.LineHeight(atDefaultZoom, bold);
}
// Width of the text on gCurrentDC in its font, optionally bold, at the default zoom.
inline int umlUdTextWidth(const std::string& text, bool atDefaultZoom, bool bold) {
    return gUdStyle.TextWidth(text, atDefaultZoom, bold, false);
}

#endif
