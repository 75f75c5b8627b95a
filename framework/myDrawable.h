/*
 * Declares the base drawable, which implements the drawable interface through a virtual base. It
 * keeps two colours, owns its view and its resize manager, and remembers its container. Drawing
 * and selection go through the owned view. Resizing goes through the manager that
 * CreateResizeManager returns, which is null in the base.
 */
#ifndef MYDRAWABLE_H
#define MYDRAWABLE_H

#include "framework/myDrawableInterface.h"

// The base implementation of a drawable: colours, the owned view, the resize protocol.
class myDrawable : public virtual myDrawableInterface {
public:
    // resizable decides whether BeginResize, ResizeDrag and EndResize do anything at all.
    explicit myDrawable(bool resizable);
    // Copies the colours and the resizable flag; the copy has no view, manager or owner.
    myDrawable(const myDrawable& other);
    myDrawable& operator=(const myDrawable&) = delete;
    ~myDrawable() override;

    myDrawable* GetDrawable() override;
    void SetView(myDrawableView* v) override;
    myDrawableView* GetView() override;
    void DeleteView() override;

    // The draw wrappers need a view (CreateView before drawing or selecting).
    void DrawForPaint() override;
    void DrawForExport() override;
    void DrawPlain() override;
    void Draw() override;
    void Redraw(bool full) override;
    void DrawOutline() override;
    void Erase() override;

    void Select(bool selected) override;
    bool IsSelected() const override;
    bool Contains(const wxPoint& p) override;
    bool HitTest(const wxPoint& p, bool* onBorder) override;
    void CreateView() override;
    void GetBounds(int* left, int* right, int* top, int* bottom) const override;
    void Drag(const wxPoint& from, const wxPoint& to) override;
    void MoveBy(int dx, int dy) override;

    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    bool CanCopy() const override;
    myDrawable* Clone() const override;

    void BeginResize(const wxPoint& p, unsigned char dirFlags) override;
    ResizeManagerBase* CreateResizeManager(const wxPoint& p, unsigned char dirFlags) override;
    void EndResize() override;
    bool IsResizing() const override;
    void ResizeDrag(const wxPoint& p) override;
    bool IsResizable() const override;

    void RecalcSize() override;
    myDrawableContainer*& GetOwnerRef() override;
    void UpdateText() override;

    void SetBackgroundColour(const myColor& colour) override;
    void SetForegroundColour(const myColor& colour) override;
    bool HasBackgroundColour() const override;
    bool HasForegroundColour() const override;
    myColor* GetBackgroundColour() override;
    myColor* GetForegroundColour() override;

    // Turning it off makes later resize calls do nothing. A manager that already exists is kept
    // until the destructor.
    virtual void SetResizable(bool r);

protected:
    // White fill and black ink until a file or a setter changes them; the copy constructor copies
    // both.
    myColor background{255, 255, 255};
    myColor foreground{0, 0, 0};
    // Owned: SetView replaces it, and DeleteView and the destructor free it.
    myDrawableView* view = nullptr;
    // Owned: set by BeginResize from CreateResizeManager, and freed by EndResize or the
    // destructor.
    ResizeManagerBase* resizeManager = nullptr;
    bool resizable;
    // Not owned; set through GetOwnerRef by the container that adds the drawable, and never
    // copied.
    myDrawableContainer* owner = nullptr;

private:
    void DrawInMode(int mode);
};

#endif
