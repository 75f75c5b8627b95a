#ifndef UMLADDRAWTOOLS_H
#define UMLADDRAWTOOLS_H

#include <string>

#include "framework/myDrawStyle.h"
#include "framework/umlGlobals.h"

// The drawing style of activity diagrams: their views' tools, fonts and measures, apart from
// every other kind's.
extern myDrawStyle gAdStyle;

// The height in device pixels that swim lanes reach down to: the drawing's height, which the
// base window keeps for the canvas on screen and for every picture and page it renders.
extern int& gAdCanvasHeight;

// The five drawing hooks of the activity window, in the window's order.
inline void umlAdInitDrawTools() {
    gAdStyle.InitDrawTools();
}
inline void umlAdFreeFonts() {
    gAdStyle.FreeFonts();
}
// Puts gCurrentDC into the state every draw starts from; needs the standard font.
inline void umlAdResetDC() {
    gAdStyle.ResetDC();
}
inline void umlAdSetFont(const wxFont& font) {
    gAdStyle.SetFont(font);
}
inline void umlAdSetNoteFont(const wxFont& font) {
    gAdStyle.SetNoteFont(font);
}

// Character height of gCurrentDC's font, optionally in bold and at the default zoom.
inline int umlAdLineHeight(bool atDefaultZoom, bool bold) {
    return gAdStyle.LineHeight(atDefaultZoom, bold);
}
// Width of the text on gCurrentDC in its font, optionally bold, at the default zoom.
inline int umlAdTextWidth(const std::string& text, bool atDefaultZoom, bool bold) {
    return gAdStyle.TextWidth(text, atDefaultZoom, bold, false);
}

#endif
