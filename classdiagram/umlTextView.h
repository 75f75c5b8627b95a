#ifndef UMLTEXTVIEW_H
#define UMLTEXTVIEW_H

#include "classdiagram/umlObjView.h"

// Draws a free text in a bold font two points larger than the diagram font.
class umlTextView : public umlObjNodeView {
public:
    explicit umlTextView(umlObjNode* text);

    void DrawShape() override;
    void BeginDraw() override;
    void EndDraw() override;
};

#endif
