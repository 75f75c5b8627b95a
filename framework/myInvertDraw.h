#ifndef MYINVERTDRAW_H
#define MYINVERTDRAW_H

#include <wx/dc.h>
#include <wx/pen.h>

// Drawing that inverts the pixels under it, so that drawing the same shape twice restores them
// (outlines and rubber bands). wxINVERT draws nothing on cairo-backed DCs; there the difference
// with white, antialiasing off, gives the same result. Draws outlines only, with a white pen of
// the given pen's width and style: a fill would invert the border pixels a second time.
void myBeginInvert(wxDC& dc, const wxPen& pen);
// Back to ordinary drawing.
void myEndInvert(wxDC& dc);

#endif
