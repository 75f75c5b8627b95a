#ifndef UMLPACKAGEVIEW_H
#define UMLPACKAGEVIEW_H

#include "classdiagram/umlObjView.h"

// Draws a package as a box with a tab above the left quarter of its top edge.
class umlPackageView : public umlObjNodeView {
public:
    explicit umlPackageView(umlObjNode* package);

    void DrawShape() override;

    // The clipping test of every box, with the tab above the top edge counted in.
    bool IsInClip();
};

#endif
