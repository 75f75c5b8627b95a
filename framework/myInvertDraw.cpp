#include "framework/myInvertDraw.h"

#include <wx/brush.h>
#include <wx/graphics.h>

void myBeginInvert(wxDC& dc, const wxPen& pen) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc) {
        dc.SetPen(pen);
        dc.SetLogicalFunction(wxINVERT);
        return;
    }
    // |white - destination| is the bitwise NOT of the destination, so a second draw undoes the
    // first; antialiased edges would blend and not come back.
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    gc->SetCompositionMode(wxCOMPOSITION_DIFF);
    dc.SetPen(wxPen(*wxWHITE, pen.GetWidth(), pen.GetStyle()));
}

void myEndInvert(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc) {
        dc.SetLogicalFunction(wxCOPY);
        return;
    }
    // The DC still believes it draws in wxCOPY, so SetLogicalFunction would change nothing.
    gc->SetCompositionMode(wxCOMPOSITION_OVER);
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
}
