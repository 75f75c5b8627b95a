// Mouse and keyboard editing of the diagram windows.
#include <algorithm>

#include <wx/scrolwin.h>

#include "framework/UmlDiagram.h"
#include "framework/myLoBase.h"
#include "framework/myLoLink.h"
#include "framework/umlGlobals.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"

namespace {

// Scroll units moved by PageUp, PageDown and each wheel event.
const int kPageUnits = 5;

} // namespace

// The canvas point in diagram coordinates. GTK keeps sending a drag's motion outside the canvas;
// the point stops at its edge, as on screens where the drag stops there.
wxPoint umlBaseWindow::CanvasToDiagram(int x, int y) {
    // On a canvas 400 pixels wide, x = -20 becomes 0 and x = 450 becomes 399; std::max keeps the
    // range valid for a canvas of zero size.
    if (canvas) {
        const wxSize size = canvas->GetSize();
        x = std::clamp(x, 0, std::max(0, size.x - 1));
        y = std::clamp(y, 0, std::max(0, size.y - 1));
    }
    DeviceToLogical(&x, &y);
    return wxPoint(x, y);
}

// Drops the selection and every drag state, brings back hidden elements and releases the pressed
// drawing tool.
void umlBaseWindow::ResetMode() {
    selected = nullptr;
    linkDrawing = false;
    firstMoveStep = false;
    moving = false;
    shiftDown = false;
    multipleSelection = false;
    rubberBand = false;
    ShowHidden();
    if (toolBar)
        ReleaseTool(toolMode);
}

void umlBaseWindow::OnMouseDown(int x, int y, int button, bool shift) {
    if (!document)
        return;
    const wxPoint p = CanvasToDiagram(x, y);
    shiftDown = shift;
    // Button 3 only opens a popup, and only button 1 edits; other buttons are ignored after
    // shiftDown is set.
    if (button == 3) {
        // Stored in canvas coordinates for PasteClipboard, which converts it when pasting at the
        // click.
        rightClickPoint = wxPoint(x, y);
        auto* hit = dynamic_cast<myLoBase*>(document->ObjectAt(p));
        // Without a selection there is no element menu to show.
        if (hit && hit == selected)
            ShowObjectMenu(x, y);
        else
            ShowCanvasMenu(x, y);
        return;
    }
    if (button != 1)
        return;
    // Recorded even in a read-only document, because OnMouseDClick compares its point with
    // pressPoint.
    pressPoint = lastPoint = p;
    if (document->IsReadOnly())
        return;

    myDrawable* created = nullptr;
    // A node tool takes the whole press: the element is created and drawn, and no selection or
    // drag follows.
    if (CreateNode(&created)) {
        if (created)
            RefreshDrawn([created] { created->Draw(); });
        UpdateSaveState();
        return;
    }
    // A link tool only starts the rubber line here; the link is created on release.
    if (IsLinkTool()) {
        linkDrawing = true;
        return;
    }

    // ObjectAtEx also sets resizeHit, which decides below whether this press resizes or moves.
    auto* e = dynamic_cast<myLoBase*>(document->ObjectAtEx(p, &resizeHit));
    // A press on empty space clears the selection and starts a rubber band.
    if (!e) {
        resizeHit = false;
        if (selected || multipleSelection) {
            if (multipleSelection) {
                RefreshDrawn([this] { document->SelectAll(false, true); });
            } else {
                myLoBase* was = selected;
                RefreshDrawn([was] {
                    was->Select(false);
                    was->Draw();
                });
            }
            moving = false;
            multipleSelection = false;
            selected = nullptr;
            UpdateSelectionState(false);
        }
        rubberBand = true;
        return;
    }

    // A plain press on an unselected element drops the multiple selection it is not part of.
    if (multipleSelection && !shift && !e->IsSelected()) {
        RefreshDrawn([this] { document->SelectAll(false, true); });
        multipleSelection = false;
    }
    // Shift adds e to the selection; a plain press on another element deselects the previous one
    // unless e already belongs to the multiple selection.
    if (selected && selected != e) {
        if (shift) {
            multipleSelection = true;
            resizeHit = false;
        } else if (!(multipleSelection && e->IsSelected())) {
            myLoBase* was = selected;
            RefreshDrawn([was] {
                was->Select(false);
                was->Draw();
            });
        }
    }
    // Shift on a selected element removes it from the selection and ends the press there.
    if (shift && e->IsSelected()) {
        RefreshDrawn([e] {
            e->Select(false);
            e->Draw();
        });
        if (e == selected)
            selected = nullptr;
        const int count = document->Count(true);
        multipleSelection = count > 1;
        // The one element still selected is the selection, so that Delete and Cut reach it.
        if (count == 1)
            selected = FirstSelected();
        UpdateSelectionState(count >= 1);
        return;
    }
    // A press on a resize area does not select an unselected element.
    if (!e->IsSelected() && !resizeHit)
        RefreshDrawn([e] {
            e->Select(true);
            e->Draw();
        });
    const int count = document->Count(true);
    // In a selection of more than one, pressing a selected element that MovesWithSelection moves
    // the group and cancels the resize.
    const bool grouped = count > 1 && e->IsSelected() && MovesWithSelection(e);
    if (grouped)
        resizeHit = false;
    if (resizeHit) {
        // The resize follows the element it began on, whatever else is selected.
        selected = e;
        RefreshDrawn([this, e] { e->BeginResize(pressPoint, 255); });
        if (e->IsResizing())
            HideErased(e);
    } else {
        moving = true;
        firstMoveStep = true;
    }
    // Within a multiple selection selected stays as it was unless the press is grouped.
    if (!multipleSelection || grouped)
        selected = e;
    // Pressing a non-link element while more than one is selected makes the selection multiple.
    if (e->GetLinkKind() == 0 && count > 1)
        multipleSelection = true;
    if (count >= 1)
        UpdateSelectionState(true);
}

// The first selected element in document order, or null if none is selected or it is not a
// myLoBase.
myLoBase* umlBaseWindow::FirstSelected() {
    for (myDrawable* element : document->GetObjects())
        if (element->IsSelected())
            return dynamic_cast<myLoBase*>(element);
    return nullptr;
}

// Only button 1 in an editable document drags; the states are tried in order: link line, resize,
// move, then rubber band.
void umlBaseWindow::OnMouseDrag(int x, int y, int button, bool) {
    if (!document || button != 1 || document->IsReadOnly())
        return;
    const wxPoint p = CanvasToDiagram(x, y);
    if (linkDrawing) {
        // The segment at the previous point and the one at the new point are both refreshed, so
        // the rubber line follows the pointer.
        RefreshSegment(pressPoint, lastPoint);
        RefreshSegment(pressPoint, p);
    } else if (resizeHit && selected) {
        myLoBase* element = selected;
        RefreshDrawn([element, p] { element->ResizeDrag(p); });
    } else if (moving) {
        // The first step erases and hides the real elements, leaving only outlines; later steps
        // first clear the outlines drawn by the step before.
        if (firstMoveStep) {
            firstMoveStep = false;
            if (multipleSelection) {
                HideErasedSelection();
                RefreshDrawn([this] { document->EraseSelected(); });
            } else if (selected) {
                HideErased(selected);
                myLoBase* element = selected;
                RefreshDrawn([element] { element->Erase(); });
            }
        } else {
            RefreshDrawn([this] { DrawMoveOutlines(); });
        }
        // Moves are by the distance since the last event: from (10, 10) to p = (14, 12) moves by
        // (4, 2).
        const wxPoint from = lastPoint;
        if (multipleSelection) {
            RefreshDrawn([this, from, p] {
                document->MoveSelection(from, p);
                document->DrawSelectedOutlines();
            });
        } else if (selected) {
            myLoBase* element = selected;
            RefreshDrawn([element, from, p] {
                element->Drag(from, p);
                element->DrawOutline();
            });
        }
    } else if (rubberBand) {
        RefreshBand(pressPoint, lastPoint - pressPoint);
        RefreshBand(pressPoint, p - pressPoint);
    }
    // Updated in every state, so each step starts where the previous one ended.
    lastPoint = p;
}

void umlBaseWindow::DrawMoveOutlines() {
    if (multipleSelection)
        document->DrawSelectedOutlines();
    else if (selected)
        selected->DrawOutline();
}

void umlBaseWindow::OnMouseUp(int x, int y, int button) {
    if (!document || button != 1 || document->IsReadOnly())
        return;
    releasePoint = CanvasToDiagram(x, y);
    if (linkDrawing) {
        linkDrawing = false;
        RefreshSegment(pressPoint, lastPoint);
        // A release at the press point creates no link.
        if (releasePoint != pressPoint) {
            myDrawable* created = nullptr;
            if (CreateLink(&created)) {
                if (created)
                    RefreshDrawn([created] { created->Draw(); });
                document->SetModified(true);
                UpdateSaveState();
            }
        }
    } else if (moving && !firstMoveStep) {
        // A drag step happened: even back at the press point, the element was erased and a
        // link may have gained a bend, so it is redrawn and the change kept.
        RefreshDrawn([this] { DrawMoveOutlines(); });
        // Brings back the elements hidden on the first drag step.
        ShowHidden();
        if (!multipleSelection && selected) {
            myLoBase* element = selected;
            // Bringing it to the front swaps it with the last element, which moves down.
            myDrawable* swapped = *std::prev(document->GetObjects().end());
            document->BringToFront(element);
            // After a move, a link of kind 1 joins its collinear segments.
            if (element->GetLinkKind() == 1)
                static_cast<myLoLink*>(element->GetLoDrawable())->MergeCollinear();
            RefreshDrawn([element, swapped] {
                element->Draw();
                swapped->Draw();
            });
        }
        document->SetModified(true);
        UpdateSaveState();
    } else if (resizeHit) {
        // The resize ends, the hidden element is shown again and the change is kept.
        resizeHit = false;
        ShowHidden();
        if (selected) {
            myLoBase* element = selected;
            RefreshDrawn([element] { element->EndResize(); });
        }
        document->SetModified(true);
        UpdateSaveState();
    } else if (rubberBand) {
        RefreshBand(pressPoint, lastPoint - pressPoint);
        // A band that never left its press point selects nothing; the rectangle itself runs to the
        // release point.
        if (lastPoint != pressPoint) {
            myDrawable* single = nullptr;
            int count = 0;
            RefreshDrawn(
                [&] { count = document->SelectInRect(pressPoint, releasePoint, &single, true); });
            // Set from single even when several elements are selected.
            selected = dynamic_cast<myLoBase*>(single);
            if (count == 1 && single)
                RefreshDrawn([single] { single->Draw(); });
            else if (count >= 2)
                multipleSelection = true;
            if (count >= 1)
                UpdateSelectionState(true);
        }
        rubberBand = false;
    }
    // Cleared after every release that reaches this point, whatever state it ended.
    moving = false;
    firstMoveStep = false;
}

void umlBaseWindow::OnMouseDClick(int x, int y, bool) {
    if (!document)
        return;
    const wxPoint p = CanvasToDiagram(x, y);
    // Only a double click at the point of the last press edits, so a press followed by a drag
    // opens no editor.
    if (p != pressPoint)
        return;
    // The element under the point is edited even in a read-only document; the window is raised and
    // the canvas focused in any case.
    auto* element = dynamic_cast<myLoBase*>(document->ObjectAt(p));
    if (element && EditObject(element)) {
        RefreshDrawn([element] {
            element->Erase();
            element->RecalcSize();
            element->Draw();
        });
        UpdateScrollArea(false);
        document->SetModified(true);
        UpdateSaveState();
    }
    Raise();
    if (canvas)
        canvas->SetFocus();
}

// The canvas uses no characters: they go on to the frame's menus and their shortcuts.
void umlBaseWindow::OnChar(wxKeyEvent& event) {
    event.Skip();
}

void umlBaseWindow::OnKeyDown(wxKeyEvent& event) {
    // Arrows scroll by one unit and page keys by kPageUnits; other keys go on to the frame.
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE: {
        // A default event only serves to call the Refresh handler.
        wxCommandEvent refresh;
        OnRefresh(refresh);
        break;
    }
    case WXK_DOWN:
        ScrollByUnits(0, 1);
        break;
    case WXK_UP:
        ScrollByUnits(0, -1);
        break;
    case WXK_LEFT:
        ScrollByUnits(-1, 0);
        break;
    case WXK_RIGHT:
        ScrollByUnits(1, 0);
        break;
    case WXK_PAGEUP:
        ScrollByUnits(0, -kPageUnits);
        break;
    case WXK_PAGEDOWN:
        ScrollByUnits(0, kPageUnits);
        break;
    default:
        event.Skip();
        break;
    }
}

void umlBaseWindow::OnMouseEnter(wxMouseEvent&) {}

void umlBaseWindow::OnMouseLeave(wxMouseEvent&) {}

void umlBaseWindow::OnMouseWheel(wxMouseEvent& event) {
    // Only the sign of the rotation counts: a positive one scrolls up and a negative one scrolls
    // down by kPageUnits, however large the turn.
    ScrollByUnits(0, event.GetWheelRotation() > 0 ? -kPageUnits : kPageUnits);
}
