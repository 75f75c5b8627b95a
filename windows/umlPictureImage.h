#ifndef UMLPICTUREIMAGE_H
#define UMLPICTUREIMAGE_H

#include <memory>

#include <wx/gdicmn.h>
#include <wx/image.h>

class wxDC;
struct _cairo_surface;

// A picture drawn through a DC straight into memory that then becomes the image's own pixels.
// It starts white, and its rows are packed from the drawing's four bytes a pixel into the
// image's three where they lie: a whole diagram's picture runs to hundreds of megabytes, and
// every copy of it, and every fresh page it is written to, costs more than the drawing. The DC
// draws what GTK's memory DC draws on a bitmap of depth 24 (the screen's usual depth): the same
// cairo context on the same kind of surface, its text drawn the same way.
class umlPictureImage {
public:
    explicit umlPictureImage(const wxSize& size);
    ~umlPictureImage();
    umlPictureImage(const umlPictureImage&) = delete;
    umlPictureImage& operator=(const umlPictureImage&) = delete;

    // False when there was no memory for the picture.
    bool IsOk() const { return dc != nullptr; }
    wxDC& DC();
    // Ends the drawing and hands the pixels over to the image.
    wxImage TakeImage();

private:
    void Release();

    wxSize size;
    unsigned char* pixels = nullptr;
    _cairo_surface* surface = nullptr;
    std::unique_ptr<wxDC> dc;
};

#endif
