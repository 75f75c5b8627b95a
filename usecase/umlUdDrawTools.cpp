/*
 * Defines the use case drawing style and binds the named pens, brushes and fonts as references to
 * its members, so they always see what the style currently holds.
 */
#include "usecase/umlUdDrawTools.h"

myDrawStyle gUdStyle;

const wxPen* const& gUdPenBlack = gUdStyle.blackPen;
const wxPen* const& gUdPenRed = gUdStyle.redPen;
const wxPen* const& gUdPenWhite = gUdStyle.whitePen;
const wxBrush* const& gUdBrushTransparent = gUdStyle.transparentBrush;
const wxBrush* const& gUdBrushWhite = gUdStyle.whiteBrush;
wxFont* const& gUdFont = gUdStyle.font;
wxFont* const& gUdNoteFont = gUdStyle.noteFont;
// Not const: assigning through it replaces the style's line pen.
const wxPen*& gUdShapePen = gUdStyle.linePen;
