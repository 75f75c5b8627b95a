#ifndef TESTS_WINDOWS_LONGLINES_H
#define TESTS_WINDOWS_LONGLINES_H

// The elements whose lines run down to the bottom of the drawing, swim lanes and lifelines, and
// how a test finds such a line in a picture.

#include <ostream>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "activity/umlAdNodes.h"
#include "sequence/umlSdObject.h"
#include "windowTestSupport.h"

struct LongLineCase {
    const char* name;
    const testKind* kind;
    // Places the element with the long line at the point; answers where its line starts.
    wxPoint (*place)(UmlDiagram& document, const wxPoint& at);
};

inline wxPoint AddLane(UmlDiagram& document, const wxPoint& at) {
    return static_cast<umlDiagActivity&>(document).AddSwimLane(at)->GetTopLeft();
}

inline wxPoint AddLifeline(UmlDiagram& document, const wxPoint& at) {
    umlSdObject* object = static_cast<umlDiagSequence&>(document).AddObject(at);
    int left, right, top, bottom;
    object->GetBounds(&left, &right, &top, &bottom);
    return wxPoint(left + (right - left) / 2, bottom);
}

// Failures name the case.
inline void PrintTo(const LongLineCase& row, std::ostream* out) {
    *out << row.name;
}

inline const LongLineCase kLongLineCases[] = {
    {"SwimLane", &kActivityKind, AddLane},
    {"Lifeline", &kSequenceKind, AddLifeline},
};

// Drawn on: a zoomed line is thinner than a pixel and comes out grey.
inline bool Inked(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 230 && image.GetGreen(x, y) < 230 && image.GetBlue(x, y) < 230;
}

// Whether the line runs down column x (or a neighbour, for zoomed drawing) from top to bottom:
// inked in every stretch of a few pixels, dotted lines included.
inline ::testing::AssertionResult LineRuns(const wxImage& image, int x, int top, int bottom) {
    const int stretch = 8;
    for (int y = top; y + stretch <= bottom + 1; y += stretch) {
        bool dark = false;
        for (int dy = 0; dy < stretch && !dark; ++dy)
            for (int dx = -1; dx <= 1 && !dark; ++dx)
                dark = Inked(image, x + dx, y + dy);
        if (!dark)
            return ::testing::AssertionFailure()
                   << "no line at x " << x << " between y " << y << " and " << y + stretch;
    }
    return ::testing::AssertionSuccess();
}

#endif
