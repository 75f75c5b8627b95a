#ifndef UMLSSDRAWTOOLS_H
#define UMLSSDRAWTOOLS_H

#include <string>

#include "framework/myDrawStyle.h"

// The drawing style of state diagrams: every state view begins and ends its drawing with it,
// and the state notes take their fonts from it.
extern myDrawStyle gSsStyle;

// The five drawing hooks of the state window, in the window's order.
inline void umlSsInitDrawTools() {
    gSsStyle.InitDrawTools();
}
inline void umlSsFreeFonts() {
    gSsStyle.FreeFonts();
}
// Puts gCurrentDC into the state every draw starts from; needs the standard font.
inline void umlSsResetDC() {
    gSsStyle.ResetDC();
}
inline void umlSsSetFont(const wxFont& font) {
    gSsStyle.SetFont(font);
}
inline void umlSsSetNoteFont(const wxFont& font) {
    gSsStyle.SetNoteFont(font);
}

// Character height of gCurrentDC's font, optionally in bold and at the default zoom.
inline int umlSsLineHeight(bool atDefaultZoom, bool bold) {
    return gSsStyle.LineHeight(atDefaultZoom, bold);
}
// Width of the text on gCurrentDC in its font, optionally bold, at the default zoom.
inline int umlSsTextWidth(const std::string& text, bool atDefaultZoom, bool bold) {
    return gSsStyle.TextWidth(text, atDefaultZoom, bold, false);
}

#endif
