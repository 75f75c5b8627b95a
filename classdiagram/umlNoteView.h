#ifndef UMLNOTEVIEW_H
#define UMLNOTEVIEW_H

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlObjView.h"

// Draws a note: a box with a folded top-right corner and its text in the notes font. The
// other diagram kinds derive their note views from it and pass their own style.
class umlNoteView : public umlObjNodeView {
public:
    // The style's fonts are read at every draw because the font commands replace them.
    explicit umlNoteView(umlObjNode* note, const myDrawStyle& style = gCdStyle);

    void DrawShape() override;
    void BeginDraw() override;
    void EndDraw() override;

private:
    const myDrawStyle& style;
};

#endif
