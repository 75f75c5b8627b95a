/*
 * A drawing surface that passes every paint, key and mouse event to its owning diagram window.
 * Mouse events are decoded first into canvas coordinates, a button number (1 left, 2 middle, 3
 * right) and the Shift state, then sent to one owner handler per event kind. Presses and double
 * clicks take the keyboard focus, so key events go to the canvas and on to its window.
 */
#include "windows/umlBaseCanvas.h"

#include "windows/umlBaseWindow.h"

wxBEGIN_EVENT_TABLE(umlBaseCanvas, wxWindow)
    EVT_PAINT(umlBaseCanvas::OnPaint)
    EVT_MOUSE_EVENTS(umlBaseCanvas::OnMouseEvent)
    EVT_CHAR(umlBaseCanvas::OnChar)
    EVT_KEY_DOWN(umlBaseCanvas::OnKeyDown)
wxEND_EVENT_TABLE()

umlBaseCanvas::umlBaseCanvas(umlBaseWindow* window, wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxPoint(0, 0), parent->GetClientSize(), wxWANTS_CHARS, "panel"),
      owner(window) {
    // The paint pass clears what it draws over; no separate erase that would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
}

void umlBaseCanvas::OnPaint(wxPaintEvent& event) {
    owner->OnPaint(event);
}

void umlBaseCanvas::OnMouseEvent(wxMouseEvent& event) {
    const int x = event.GetX(), y = event.GetY();
    // This is called only when ownButton holds, so any button other than left or middle is the
    // right one.
    const auto buttonOf = [&event] {
        return event.Button(wxMOUSE_BTN_LEFT) ? 1 : event.Button(wxMOUSE_BTN_MIDDLE) ? 2 : 3;
    };
    // Extra buttons (back, forward) are not the diagram's.
    const bool ownButton = event.Button(wxMOUSE_BTN_LEFT) || event.Button(wxMOUSE_BTN_MIDDLE) ||
                           event.Button(wxMOUSE_BTN_RIGHT);
    // The branches are tried in order, so each event reaches exactly one owner handler at most. A
    // left double click is not a ButtonDown event and lands in the next branch.
    if (event.ButtonDown() && ownButton) {
        SetFocus();
        owner->OnMouseDown(x, y, buttonOf(), event.ShiftDown());
    } else if (event.LeftDClick()) {
        SetFocus();
        owner->OnMouseDClick(x, y, event.ShiftDown());
    } else if (event.ButtonUp() && ownButton) {
        owner->OnMouseUp(x, y, buttonOf());
    } else if (event.Dragging()) {
        // During a drag, a held button that is neither left nor middle is reported as 3.
        const int button = event.LeftIsDown() ? 1 : event.MiddleIsDown() ? 2 : 3;
        owner->OnMouseDrag(x, y, button, event.ShiftDown());
    } else if (event.Entering()) {
        owner->OnMouseEnter(event);
    } else if (event.Leaving()) {
        owner->OnMouseLeave(event);
    } else if (event.GetWheelRotation() != 0) {
        owner->OnMouseWheel(event);
    }
}

void umlBaseCanvas::OnChar(wxKeyEvent& event) {
    owner->OnChar(event);
}

void umlBaseCanvas::OnKeyDown(wxKeyEvent& event) {
    owner->OnKeyDown(event);
}
