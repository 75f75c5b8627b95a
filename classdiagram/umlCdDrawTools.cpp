/*
 * Defines the one class-diagram drawing style and binds each class-diagram tool name as a
 * reference to its field, so the names always read the style's current tools.
 */
#include "classdiagram/umlCdDrawTools.h"

myDrawStyle gCdStyle;

const wxPen* const& gCdBlackPen = gCdStyle.blackPen;
const wxPen* const& gCdRedPen = gCdStyle.redPen;
const wxPen* const& gCdWhitePen = gCdStyle.whitePen;
const wxBrush* const& gCdTransparentBrush = gCdStyle.transparentBrush;
const wxBrush* const& gCdWhiteBrush = gCdStyle.whiteBrush;
const wxBrush* const& gCdBlackBrush = gCdStyle.blackBrush;
const wxBrush* const& gCdRedBrush = gCdStyle.redBrush;
wxFont* const& gCdFont = gCdStyle.font;
wxFont* const& gCdNoteFont = gCdStyle.noteFont;
// A non-const reference: a view that assigns gCdLinePen writes gCdStyle.linePen itself.
const wxPen*& gCdLinePen = gCdStyle.linePen;
