/*
 * Sets up a white 24-bit bitmap in a memory DC and points the global gCurrentDC at it, with the
 * class-diagram fonts and drawing tools installed, so that views draw onto a picture the tests can
 * read. Tear-down clears the global and frees the fonts. Two live canvases would share that one
 * global. The pixel checks compare 8-bit RGB channels only.
 */
#ifndef TESTS_CDCANVAS_H
#define TESTS_CDCANVAS_H

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include "classdiagram/umlCdDrawTools.h"
#include "framework/umlGlobals.h"

// A white memory DC that the class-diagram views draw on, with the drawing tools and fonts set
// up as the class-diagram window sets them.
class CdCanvas {
public:
    explicit CdCanvas(int width = 400, int height = 300) : bitmap(width, height, 24) {
        dc.SelectObject(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        gCurrentDC = &dc;
        umlCdSetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
        umlCdSetNoteFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
        umlCdInitDrawTools();
    }
    ~CdCanvas() {
        // Clearing the global keeps it from pointing at this DC once the DC is destroyed.
        gCurrentDC = nullptr;
        umlCdFreeFonts();
    }
    // Copying is barred because each copy's destructor would clear the global and free the fonts
    // again.
    CdCanvas(const CdCanvas&) = delete;
    CdCanvas& operator=(const CdCanvas&) = delete;

    wxMemoryDC& Dc() { return dc; }

    // The picture drawn so far.
    wxImage Image() {
        // wxWidgets wants the bitmap out of the DC while it is converted, and it is selected again
        // afterwards so drawing can go on.
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    }

private:
    wxBitmap bitmap;
    wxMemoryDC dc;
};

inline bool IsWhite(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// Every channel must be under 100, so a grey line counts as dark but pure red (255,0,0) does not.
inline bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
}

// The sizes are compared first so that std::equal never reads past b; 3 bytes per pixel, e.g.
// 240x160 gives 115200 bytes.
inline bool SamePixels(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

#endif
