#ifndef TESTS_CDVIEWTEST_H
#define TESTS_CDVIEWTEST_H

#include <gtest/gtest.h>

#include "cdCanvas.h"
#include "classdiagram/umlCdDrawTools.h"
#include "framework/umlGlobals.h"

// A fixture for views drawn on a canvas: the colour flag is restored after each test, and the
// DC is back in its drawing state after each look at the picture.
class CdViewTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 160;

    CdViewTest() : canvas(kWidth, kHeight), dc(canvas.Dc()), savedUseColors(gUseColors) {}
    ~CdViewTest() override { gUseColors = savedUseColors; }

    void Fill(const wxColour& colour) {
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
    }

    wxImage Picture() {
        wxImage image = canvas.Image();
        umlCdResetDC();
        return image;
    }

    static wxColour At(const wxImage& image, int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    CdCanvas canvas;
    wxMemoryDC& dc;
    bool savedUseColors;
};

#endif
