#ifndef UMLGLOBALS_H
#define UMLGLOBALS_H

class wxDC;

// The device context every view draws on: the paint DC during a paint pass, a memory DC while a
// picture or page is rendered, otherwise a long-lived measuring DC. Null until a window sets it.
extern wxDC* gCurrentDC;

// How far down, in device pixels from the diagram's top edge, the drawing on gCurrentDC goes:
// the canvas's height on screen, or the bottom of the picture being rendered. Views that run
// down to the bottom of the drawing (swim lanes, lifelines) end there. The window sets it with
// gCurrentDC.
extern int gDrawingHeight;

// The longest side of a picture of a diagram, in device pixels: beyond it a picture would take
// more memory than any diagram warrants.
const int kMaxPictureSide = 16000;

// "Use Colors": when off, elements are drawn without their fill colours.
extern bool gUseColors;

// "Resizeable Dialogs": element dialogs are created resizeable.
extern bool gResizeableDialogs;

// The active window's zoom scale and the scale of its default zoom level; node factories size
// new elements with them.
extern double gZoomScale;
extern double gDefaultZoomScale;

// Points the views at another drawing for the scope: its context and its height. The previous
// ones come back at the end.
class myDrawingScope {
public:
    myDrawingScope(wxDC* dc, int height) : previousDC(gCurrentDC), previousHeight(gDrawingHeight) {
        gCurrentDC = dc;
        gDrawingHeight = height;
    }
    ~myDrawingScope() {
        gCurrentDC = previousDC;
        gDrawingHeight = previousHeight;
    }
    myDrawingScope(const myDrawingScope&) = delete;
    myDrawingScope& operator=(const myDrawingScope&) = delete;

private:
    wxDC* previousDC;
    int previousHeight;
};

#endif
