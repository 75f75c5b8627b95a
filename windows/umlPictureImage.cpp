#include "windows/umlPictureImage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <cairo.h>
#include <sys/mman.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace {

// Fresh memory is handed out a page at a time, each first touch a trap; marked so and aligned
// to them, a picture's memory comes in huge pages of 2 MiB, five hundred times fewer traps.
const size_t kHugePage = size_t(2) << 20;

unsigned char* AllocatePixels(size_t bytes) {
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    // Memory the image can free (wxImage frees its pixels with free()).
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (memory)
        madvise(memory, rounded, MADV_HUGEPAGE); // only a hint: without it, only slower
    return static_cast<unsigned char*>(memory);
}

// cairo's pixels of RGB24 are native 32-bit words 0x??RRGGBB; the image wants red, green and
// blue bytes. Packed front to back where they lie, a pixel's three bytes never reach the word of
// a pixel not yet read.
void PackRgb(unsigned char* pixels, size_t count) {
    const unsigned char* from = pixels;
    unsigned char* to = pixels;
    for (size_t i = 0; i < count; ++i, from += 4, to += 3) {
        std::uint32_t word;
        std::memcpy(&word, from, 4);
        to[0] = static_cast<unsigned char>(word >> 16);
        to[1] = static_cast<unsigned char>(word >> 8);
        to[2] = static_cast<unsigned char>(word);
    }
}

// A graphics DC on the picture's context, made as GTK's memory DC is made (its pen, brush and
// font set on the context) and drawing text as that one does: a text of several lines goes to
// the context whole, where the generic graphics DC would place its lines one by one.
class pictureDCImpl : public wxGCDCImpl {
public:
    pictureDCImpl(wxDC* owner, wxGraphicsContext* graphics, const wxSize& pictureSize)
        : wxGCDCImpl(owner, 0), size(pictureSize) {
        SetGraphicsContext(graphics);
    }

    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
        // A picture's bounding box is never asked for; measuring every text for it would cost
        // a fifth of the drawing.
        if (text.empty())
            return;
        // Text is drawn over what lies below, whatever the logical function.
        const wxCompositionMode mode = m_graphicContext->GetCompositionMode();
        m_graphicContext->SetCompositionMode(wxCOMPOSITION_OVER);
        if (m_backgroundMode == wxBRUSHSTYLE_TRANSPARENT)
            m_graphicContext->DrawText(text, x, y);
        else
            m_graphicContext->DrawText(text, x, y,
                                       m_graphicContext->CreateBrush(m_textBackgroundColour));
        m_graphicContext->SetCompositionMode(mode);
    }

    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_LeftToRight; }

    void DoGetSize(int* width, int* height) const override {
        if (width)
            *width = size.x;
        if (height)
            *height = size.y;
    }

private:
    wxSize size;
};

class pictureDC : public wxDC {
public:
    pictureDC(wxGraphicsContext* graphics, const wxSize& size)
        : wxDC(new pictureDCImpl(this, graphics, size)) {}
};

} // namespace

umlPictureImage::umlPictureImage(const wxSize& pictureSize) : size(pictureSize) {
    if (size.x <= 0 || size.y <= 0)
        return;
    // Rows of four bytes a pixel follow each other without a gap.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, size.x);
    if (stride != 4 * size.x)
        return;
    const size_t bytes = size_t(stride) * size_t(size.y);
    pixels = AllocatePixels(bytes);
    if (!pixels)
        return;
    // White as a cleared picture is; the fourth byte of a pixel is never read.
    std::memset(pixels, 0xff, bytes);
    surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, size.x, size.y, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Release();
        return;
    }
    cairo_t* context = cairo_create(surface);
    wxGraphicsContext* graphics = wxGraphicsContext::CreateFromNative(context);
    cairo_destroy(context);
    if (!graphics) {
        Release();
        return;
    }
    // A bitmap's scale is 1; setting it also moves lines of odd widths by half a pixel onto the
    // pixels' middles, as on every DC of the toolkit.
    graphics->SetContentScaleFactor(1.0);
    dc = std::make_unique<pictureDC>(graphics, size);
}

umlPictureImage::~umlPictureImage() {
    Release();
}

void umlPictureImage::Release() {
    dc.reset();
    if (surface)
        cairo_surface_destroy(surface);
    surface = nullptr;
    std::free(pixels);
    pixels = nullptr;
}

wxDC& umlPictureImage::DC() {
    return *dc;
}

wxImage umlPictureImage::TakeImage() {
    if (!IsOk())
        return wxImage();
    dc.reset();
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    surface = nullptr;
    const size_t count = size_t(size.x) * size_t(size.y);
    PackRgb(pixels, count);
    // The last quarter is free now; a block that cannot shrink stays as it is.
    if (auto* packed = static_cast<unsigned char*>(std::realloc(pixels, 3 * count)))
        pixels = packed;
    wxImage image(size.x, size.y, pixels, false);
    pixels = nullptr;
    return image;
}
