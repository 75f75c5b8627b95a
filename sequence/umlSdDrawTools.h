#ifndef UMLSDDRAWTOOLS_H
#define UMLSDDRAWTOOLS_H

#include <string>

#include "framework/myDrawStyle.h"
#include "framework/umlGlobals.h"

// The drawing style of sequence diagrams, which every sequence view draws and measures with.
extern myDrawStyle gSdStyle;

// The height in device pixels that lifelines run down to: the drawing's height, which the base
// window keeps for the canvas on screen and for every picture and page it renders.
extern int& gSdCanvasHeight;

// The five drawing hooks of the sequence window, in the window's order.
inline void umlSdInitDrawTools() {
    gSdStyle.InitDrawTools();
}
inline void umlSdFreeFonts() {
    gSdStyle.FreeFonts();
}
// Puts gCurrentDC into the state every draw starts from; needs the standard font.
inline void umlSdResetDC() {
    gSdStyle.ResetDC();
}
inline void umlSdSetFont(const wxFont& font) {
    gSdStyle.SetFont(font);
}
inline void umlSdSetNoteFont(const wxFont& font) {
    gSdStyle.SetNoteFont(font);
}

// Character height of gCurrentDC's font, optionally in bold and at the default zoom.
inline int umlSdLineHeight(bool atDefaultZoom, bool bold) {
    return gSdStyle.LineHeight(atDefaultZoom, bold);
}
// Width of the text on gCurrentDC in its font, optionally bold, at the default zoom.
inline int umlSdTextWidth(const std::string& text, bool atDefaultZoom, bool bold) {
    return gSdStyle.TextWidth(text, atDefaultZoom, bold, false);
}

#endif
