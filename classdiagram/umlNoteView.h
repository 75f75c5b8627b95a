#ifndef UMLNOTEVIEW_H
#define UMLNOTEVIEW_H

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlObjView.h"

// Draws a note: a box with a folded top-right corner and its text in the notes font. The
// other diagram kinds derive their note views from it and pass their own two fonts.
class umlNoteView : public umlObjNodeView {
public:
    // The fonts are the addresses of a kind's font slots, read at every draw because the font
    // commands replace the fonts they hold.
    explicit umlNoteView(umlObjNode* note, wxFont** notesFont = &gCdNoteFont,
                         wxFont** standardFont = &gCdFont);

    void DrawShape() override;
    void BeginDraw() override;
    void EndDraw() override;

private:
    wxFont** m_notesFont;
    wxFont** m_standardFont;
};

#endif
