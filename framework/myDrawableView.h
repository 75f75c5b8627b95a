#ifndef MYDRAWABLEVIEW_H
#define MYDRAWABLEVIEW_H

#include <wx/gdicmn.h>

class myDrawable;
class myDrawableView;

// Drawing modes a view holds while one of its model's draw wrappers runs (idle otherwise).
enum myDrawMode : int {
    myModeIdle = 0,
    myModeDraw = 1,   // on screen after a change, with the selection highlight
    myModePaint = 2,  // the window's repaint pass
    myModeExport = 3, // into a bitmap or onto the printer: colours, no highlight
    myModeErase = 4,
    myModeOutline = 5, // the rubber band of a move or resize
    myModePlain = 6,
};

// What a view offers; the drawing itself goes to gCurrentDC.
class myDrawableViewInterface {
public:
    virtual ~myDrawableViewInterface() = default;

    virtual myDrawableView* GetDrawableView() = 0;
    virtual myDrawable* GetModel() = 0;
    virtual void Draw() = 0;
    virtual void DrawShape() = 0;
    virtual void BeginDraw() = 0;
    virtual void EndDraw() = 0;
    virtual void DrawSegment(const wxPoint& a, const wxPoint& b) = 0;
    virtual void DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) = 0;
    // Spare slots of the interface, kept free for views to come: nothing calls them yet.
    virtual void SpareDraw() = 0;
    virtual void DrawArrowHead(int count, const wxPoint* points) = 0;
    virtual int SpareQueryA() = 0;
    virtual int SpareQueryB() = 0;
    virtual bool IsSelected() const = 0;
    virtual void SpareHook() = 0;
    virtual int GetMode() const = 0;
    // What the drawing covers, in diagram coordinates: the element's bounds, and more for a view
    // that draws beyond them (a line down to the bottom of the drawing, a link's labels, measured
    // on gCurrentDC as they are drawn). The window culls its paint pass by it, so it must hold
    // everything the view draws apart from pen widths and arrow heads.
    virtual wxRect GetReach() = 0;
};

// The base of every view: the model it paints (which owns it), the mode and the selected flag.
// Draw runs BeginDraw, DrawShape and EndDraw; the hooks do nothing here.
class myDrawableView : public virtual myDrawableViewInterface {
public:
    explicit myDrawableView(myDrawable* model);
    ~myDrawableView() override = default;
    myDrawableView(const myDrawableView&) = delete;
    myDrawableView& operator=(const myDrawableView&) = delete;

    myDrawableView* GetDrawableView() override;
    myDrawable* GetModel() override;
    void Draw() override;
    void DrawShape() override;
    void BeginDraw() override;
    void EndDraw() override;
    void DrawSegment(const wxPoint& a, const wxPoint& b) override;
    void DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) override;
    void SpareDraw() override;
    void DrawArrowHead(int count, const wxPoint* points) override;
    int SpareQueryA() override;
    int SpareQueryB() override;
    bool IsSelected() const override;
    void SpareHook() override;
    int GetMode() const override;
    // The model's bounds.
    wxRect GetReach() override;

    virtual void SetMode(int m);
    void SetSelected(bool s);

protected:
    myDrawable* model;
    int mode = myModeIdle;
    bool selected = false;
};

#endif
