#ifndef UMLIMAGES_H
#define UMLIMAGES_H

#include <string>

#include <wx/bitmap.h>
#include <wx/icon.h>

// The program's own pictures (tool bars, palettes, tree, dialogs, the About box and the frame's
// icon), compiled in and loaded once at start-up; read-only afterwards. Users copy an image or
// hold a reference to it; wx shares the pixel data.
class umlImages {
public:
    // The bitmap of that name; an invalid bitmap for a name the program has no picture of, which
    // its users show as an empty picture.
    const wxBitmap& Get(const std::string& name) const;
    // The program's icon, "plotra".
    const wxIcon& GetIcon() const { return icon; }

    // The bitmaps' names in loading order (the icon is loaded right after the first).
    static int Count();
    static const char* Name(int index);

private:
    friend void umlLoadImages();
    wxBitmap bitmaps[49];
    wxIcon icon;
};

extern umlImages gImages;

// Fills gImages from the compiled-in pictures. Called once, after the image handlers are
// registered and before the first window is made.
void umlLoadImages();

#endif
