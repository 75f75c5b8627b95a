#ifndef UMLBASECANVAS_H
#define UMLBASECANVAS_H

#include <wx/window.h>

class umlBaseWindow;

// The drawing surface of a diagram window: as large as the whole zoomed diagram, scrolled as a
// child of the window's panel. It has no behaviour of its own and hands its paint, key and mouse
// events to its window.
class umlBaseCanvas : public wxWindow {
public:
    umlBaseCanvas(umlBaseWindow* owner, wxWindow* parent);

    umlBaseWindow* GetOwner() const { return owner; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    umlBaseWindow* owner;

    wxDECLARE_EVENT_TABLE();
};

#endif
