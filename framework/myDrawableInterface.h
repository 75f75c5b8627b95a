/*
 * Declares, as pure virtual operations, everything a diagram element offers: reaching its one
 * drawable part and its view, drawing in each pass, selection and hit testing, bounds and moving,
 * legacy-text and XML reading and writing, copying, interactive resizing, size recalculation,
 * access to its owning container, and colours. Drawing goes through the view the element holds, so
 * CreateView must have given it one. The container works only through these calls, whatever the
 * element's kind.
 */
#ifndef MYDRAWABLEINTERFACE_H
#define MYDRAWABLEINTERFACE_H

#include <istream>

#include <wx/gdicmn.h>

#include "framework/myColor.h"

class TiXmlElement;
class myDrawable;
class myDrawableView;
class myDrawableContainer;
class ResizeManagerBase;

// Everything a diagram element can do, whatever its kind: a virtual base of every element
// interface, so that an element combining several of them has one drawable part.
class myDrawableInterface {
public:
    virtual ~myDrawableInterface() = default;

    // The one drawable behind every interface the element combines, since this class is a virtual
    // base.
    virtual myDrawable* GetDrawable() = 0;
    virtual void SetView(myDrawableView* view) = 0;
    virtual myDrawableView* GetView() = 0;
    virtual void DeleteView() = 0;

    // One entry per drawing pass; the modes of myDrawMode name the passes.
    virtual void DrawForPaint() = 0;
    virtual void DrawForExport() = 0;
    virtual void DrawPlain() = 0;
    virtual void Draw() = 0;
    virtual void Redraw(bool full) = 0;
    virtual void DrawOutline() = 0;
    virtual void Erase() = 0;

    virtual void Select(bool selected) = 0;
    virtual bool IsSelected() const = 0;
    virtual bool Contains(const wxPoint& p) = 0;
    // Like Contains, but also reports through onBorder whether the point lies on the element's
    // edge.
    virtual bool HitTest(const wxPoint& p, bool* onBorder) = 0;
    virtual void CreateView() = 0;
    // Out-parameters; myDrawableList::GetExtent combines them and myDrawableView::GetReach turns
    // them into a rectangle.
    virtual void GetBounds(int* left, int* right, int* top, int* bottom) const = 0;
    virtual void Drag(const wxPoint& from, const wxPoint& to) = 0;
    virtual void MoveBy(int dx, int dy) = 0;

    // Reads the element from the legacy text format; XML goes through LoadXml and SaveXml on the
    // element's own node.
    virtual void LoadText(std::istream& in) = 0;
    virtual void SaveXml(TiXmlElement* element) = 0;
    virtual void LoadXml(TiXmlElement* element) = 0;
    virtual bool CanCopy() const = 0;
    // A new drawable, or null when the element cannot be cloned; myGraphObjCopied::AddClone treats
    // null as a failure.
    virtual myDrawable* Clone() const = 0;

    // A resize runs BeginResize, then ResizeDrag for each move, then EndResize; IsResizing is true
    // in between.
    virtual void BeginResize(const wxPoint& p, unsigned char dirFlags) = 0;
    virtual ResizeManagerBase* CreateResizeManager(const wxPoint& p, unsigned char dirFlags) = 0;
    virtual void EndResize() = 0;
    virtual bool IsResizing() const = 0;
    virtual void ResizeDrag(const wxPoint& p) = 0;
    virtual bool IsResizable() const = 0;

    virtual void RecalcSize() = 0;
    // A reference to the owner pointer, so a caller can also set the owner through it.
    virtual myDrawableContainer*& GetOwnerRef() = 0;
    virtual void UpdateText() = 0;

    virtual void SetBackgroundColour(const myColor& colour) = 0;
    virtual void SetForegroundColour(const myColor& colour) = 0;
    virtual bool HasBackgroundColour() const = 0;
    virtual bool HasForegroundColour() const = 0;
    // Pointers to the element's colours; HasBackgroundColour and HasForegroundColour tell whether
    // it has them at all.
    virtual myColor* GetBackgroundColour() = 0;
    virtual myColor* GetForegroundColour() = 0;
};

#endif
