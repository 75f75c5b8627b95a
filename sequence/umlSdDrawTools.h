#ifndef UMLSDDRAWTOOLS_H
#define UMLSDDRAWTOOLS_H

#include <string>

#include "framework/myDrawStyle.h"
#include "framework/myLoBaseView.h"

class myDrawableView;

// The drawing style of sequence diagrams, which every sequence view draws and measures with.
extern myDrawStyle gSdStyle;

// The height of the sequence canvas in device pixels; lifelines run down to it.
extern int gSdCanvasHeight;

// The five drawing hooks of the sequence window, in the window's order.
inline void umlSdInitDrawTools() {
    gSdStyle.InitDrawTools();
}
inline void umlSdFreeFonts() {
    gSdStyle.FreeFonts();
}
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

// The view interface of every sequence view: pen, brush and text colour by mode, selection and
// "Use Colors", from the sequence style.
class umlSdObjView : public virtual myLoBaseViewInterface {
public:
    void BeginDraw() override;
    void EndDraw() override;
    ~umlSdObjView() override = default;
};

// False only while painting a view whose model lies wholly outside the clipping box.
bool umlSdIsVisible(myDrawableViewInterface& view);

// The sequence part of a view; null for null and for any other view.
umlSdObjView* umlToSdObjView(myDrawableView* view);

#endif
