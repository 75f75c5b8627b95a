#ifndef MYDRAWSTYLE_H
#define MYDRAWSTYLE_H

#include <string>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

class myDrawableViewInterface;

// The drawing tools of one diagram kind's views: the stock pens and brushes, the kind's standard
// and notes fonts (owned copies), the pen a box's outline is stroked with, the text measures,
// and the common begin and end of every view's drawing. Each kind has one instance; the window
// runs its five hooks (InitDrawTools, FreeFonts, ResetDC, SetFont, SetNoteFont). The fonts live
// until FreeFonts, which nothing runs before the program ends.
class myDrawStyle {
public:
    myDrawStyle() = default;
    myDrawStyle(const myDrawStyle&) = delete;
    myDrawStyle& operator=(const myDrawStyle&) = delete;

    // Takes the toolkit's stock pens and brushes, then resets gCurrentDC.
    void InitDrawTools();
    void FreeFonts();
    // Puts gCurrentDC into the state every draw starts from; needs the standard font.
    void ResetDC();
    void SetFont(const wxFont& font);
    void SetNoteFont(const wxFont& font);

    // Pen, brush and text colour by the view's mode, selection and "Use Colors"; chooses the
    // outline pen. A link's labels get an opaque background.
    void BeginDraw(myDrawableViewInterface& view);
    void EndDraw(myDrawableViewInterface& view);

    // Character height of gCurrentDC's font, optionally in bold and at the default zoom.
    int LineHeight(bool atDefaultZoom, bool bold) const;
    // Width of the text on gCurrentDC in its font, optionally bold, italic, at the default zoom;
    // of what can show of it (myShownText).
    int TextWidth(const std::string& text, bool atDefaultZoom, bool bold, bool italic) const;
    // False only while painting a box that lies wholly outside the clipping box.
    static bool IsInClip(const myDrawableViewInterface& view, int left, int right, int top,
                         int bottom);
    // Changes whenever any style's fonts change: what was measured before may measure otherwise.
    static unsigned FontGeneration() { return fontGeneration; }

    // The fields the kinds' old names forward to.
    const wxPen* blackPen = nullptr;
    const wxPen* redPen = nullptr;
    const wxPen* whitePen = nullptr;
    const wxBrush* transparentBrush = nullptr;
    const wxBrush* whiteBrush = nullptr;
    const wxBrush* blackBrush = nullptr;
    const wxBrush* redBrush = nullptr;
    wxFont* font = nullptr;
    wxFont* noteFont = nullptr;
    // The outline pen of the box being drawn, chosen by BeginDraw.
    const wxPen* linePen = nullptr;

private:
    static unsigned fontGeneration;
};

// An opaque colour of the low bytes of r, g and b.
wxColour myMakeColour(const int rgb[3]);

#endif
