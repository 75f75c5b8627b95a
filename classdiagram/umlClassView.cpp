/*
 * Draws a class box and measures member lines by character count. DrawShape reads the class's
 * bounds and flags, but it draws the text lines that UpdateText stored in the view. It pairs line
 * i with member i only where that member still exists. DrawMemberLine and DrawSeparator move a
 * shared y down through the box.
 */
#include "classdiagram/umlClassView.h"

#include <wx/dc.h>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlShapeDrawing.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

namespace {

void DrawSeparator(int left, int right, int& y) {
    // Half the margin goes above the rule and half below, so a separator takes one margin of
    // height in all.
    y += umlBoxMargin / 2;
    gCurrentDC->DrawLine(left, y, right, y);
    y += umlBoxMargin / 2;
}

// Draws one member line in the scratch font with the member's underline or italic, which
// the constraint text after it never takes.
void DrawMemberLine(const umlClassLine& line, wxFont& font, bool underlined, bool italic, int left,
                    int& y) {
    wxDC* dc = gCurrentDC;
    const int x = left + umlBoxMargin;
    font.SetUnderlined(underlined);
    font.SetStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    dc->SetFont(font);
    const wxString text = myShownText(line.text);
    dc->DrawText(text, x, y);
    // Measured in the member's font, only where a constraint follows on the line: measuring
    // costs as much as drawing.
    const int textWidth =
        line.constraintText.empty() || line.wrapped ? 0 : dc->GetTextExtent(text).x;
    // The style is cleared so the constraint is drawn plain; the same font object is reused for
    // the next member.
    font.SetUnderlined(false);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    dc->SetFont(font);
    const int lh = umlLineHeight(false, false);
    if (!line.constraintText.empty()) {
        if (line.wrapped) {
            // A wrapped line advances y twice: once here for the constraint and once below.
            y += lh;
            dc->DrawText(myShownText(line.constraintText), x, y);
        } else {
            dc->DrawText(myShownText(line.constraintText), x + textWidth, y);
        }
    }
    y += lh;
}

} // namespace

size_t umlCharCount(const std::string& text) {
    size_t count = 0;
    // For example, "é" is the bytes C3 A9: C3 counts, but A9 has the form 10xxxxxx and does not,
    // giving 1.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

umlClassView::umlClassView(umlObjNode* cls) : umlObjNodeView(cls) {}

bool umlClassView::IsWidestLine(const std::string& candidate) const {
    const size_t length = umlCharCount(candidate);
    for (const std::vector<umlClassLine>* lines : {&attributeLines, &operationLines}) {
        for (const umlClassLine& line : *lines) {
            const size_t text = umlCharCount(line.text);
            const size_t constraint = umlCharCount(line.constraintText);
            // With no lines at all the result is true. Example: an unwrapped line "x:int" with "
            // {ro}" has 5+5 characters, so the candidate needs at least 11; if wrapped, more than
            // 5 is enough.
            const bool longer =
                line.wrapped ? length > text && length > constraint : length > text + constraint;
            if (!longer)
                return false;
        }
    }
    return true;
}

void umlClassView::DrawShape() {
    if (!IsInClip())
        return;
    umlClass* cls = dynamic_cast<umlClass*>(GetModel());
    int left, right, top, bottom;
    cls->GetBounds(&left, &right, &top, &bottom);
    const int width = right - left;
    wxDC* dc = gCurrentDC;
    // In outline mode only the bare rectangle is drawn, without the line pen or any text.
    if (GetMode() == myModeOutline) {
        dc->DrawRectangle(left, top, width, bottom - top);
        return;
    }
    {
        umlLinePenScope linePen;
        dc->DrawRectangle(left, top, width, bottom - top);
    }
    int y = umlDrawBoxHeader(*this, cls->name, left, width, top + umlBoxMargin);
    if (!attributeLines.empty() || !operationLines.empty())
        DrawSeparator(left, right, y);
    // The lines may outnumber the members until the next UpdateText after the dialog.
    wxFont font = dc->GetFont();
    for (size_t i = 0; i < attributeLines.size(); ++i) {
        const bool classScope = i < cls->attributes.size() && cls->attributes[i].classScope;
        DrawMemberLine(attributeLines[i], font, classScope, false, left, y);
    }
    if (!operationLines.empty())
        DrawSeparator(left, right, y);
    for (size_t i = 0; i < operationLines.size(); ++i) {
        const bool known = i < cls->operations.size();
        const bool classScope = known && cls->operations[i].classScope;
        const bool abstract = known && cls->operations[i].abstract;
        // An abstract operation of class scope is drawn underlined but not italic; classScope true
        // and abstract true gives the underline only.
        DrawMemberLine(operationLines[i], font, classScope, abstract && !classScope, left, y);
    }
}
