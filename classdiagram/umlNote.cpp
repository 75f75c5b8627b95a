/*
 * A note box with a fixed background colour, a default size of 50 by 25 pixels, and a height and
 * width that grow to fit its description lines.
 */
#include "classdiagram/umlNote.h"

#include <algorithm>

#include "classdiagram/umlAnnotation.h"
#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlNoteView.h"
#include "framework/myTextConv.h"

namespace {

const int kDefaultWidth = 50;
const int kDefaultHeight = 25;

} // namespace

umlNote::umlNote() {
    type = cdNote;
    SetBackgroundColour(myColor(255, 255, 128));
}

void umlNote::CreateView() {
    SetView(new umlNoteView(this));
}

void umlNote::LoadText(std::istream& in) {
    // Skips the model lines that the legacy note record holds ahead of its node part.
    umlSkipModelLines(in);
    umlObjNode::LoadText(in);
}

myDrawable* umlNote::Clone() const {
    return new umlNote(*this);
}

void umlNote::PlaceAt(const wxPoint& p) {
    PlaceCentred(p, kDefaultWidth, kDefaultHeight);
}

// Measured in the font the view selects for drawing (a kind's notes font).
void umlNote::RecalcSize() {
    umlObjNodeView* view = dynamic_cast<umlObjNodeView*>(GetView());
    if (!view)
        return;
    view->BeginDraw();
    // The width is that of the widest shown line, at least 50, plus the indent on both sides. The
    // height is one line per description line plus the fold and one indent, again no less than the
    // default.
    int width = kDefaultWidth;
    for (const std::string& line : myShownLines(description))
        width = std::max(width, view->GetTextWidth(line, true, false, false));
    width += 2 * umlNoteTextIndent;
    const int height = static_cast<int>(myLineCount(description)) * umlLineHeight(true, false) +
                       umlNoteFoldSize + umlNoteTextIndent;
    // The top-left corner stays fixed, and only the bottom-right corner moves to the new size.
    const wxPoint corner = topLeft;
    SetRect(corner, wxPoint(corner.x + std::max(width, kDefaultWidth),
                            corner.y + std::max(height, kDefaultHeight)));
    view->EndDraw();
}
