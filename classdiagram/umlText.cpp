/*
 * Implements free text. CreateView attaches a umlTextView. LoadText skips the model lines of a
 * legacy record before reading the node fields. RecalcSize sizes the box to the description inside
 * the view's BeginDraw and EndDraw.
 */
#include "classdiagram/umlText.h"

#include "classdiagram/umlAnnotation.h"
#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlTextView.h"

umlText::umlText() {
    type = cdText;
}

void umlText::CreateView() {
    SetView(new umlTextView(this));
}

void umlText::LoadText(std::istream& in) {
    umlSkipModelLines(in);
    umlObjNode::LoadText(in);
}

myDrawable* umlText::Clone() const {
    return new umlText(*this);
}

// Measured in the enlarged bold font the view selects; no margin and no minimum.
void umlText::RecalcSize() {
    umlObjNodeView* view = dynamic_cast<umlObjNodeView*>(GetView());
    // Without a node view, the size stays as it is.
    if (!view)
        return;
    view->BeginDraw();
    const int width = view->GetTextWidth(description, true, false, false);
    const int height = umlLineHeight(true, false);
    // The top-left corner is kept, and the box grows right and down from it.
    const wxPoint corner = topLeft;
    SetRect(corner, wxPoint(corner.x + width, corner.y + height));
    view->EndDraw();
}
