#ifndef UMLGLOBALS_H
#define UMLGLOBALS_H

class wxDC;

// The device context every view draws on: the paint DC during a paint pass, a memory DC while a
// picture or page is rendered, otherwise a long-lived measuring DC. Null until a window sets it.
extern wxDC* gCurrentDC;

// "Use Colors": when off, elements are drawn without their fill colours.
extern bool gUseColors;

// "Resizeable Dialogs": element dialogs are created resizeable.
extern bool gResizeableDialogs;

// The active window's zoom scale and the scale of its default zoom level; node factories size
// new elements with them.
extern double gZoomScale;
extern double gDefaultZoomScale;

#endif
