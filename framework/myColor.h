#ifndef MYCOLOR_H
#define MYCOLOR_H

// A colour as three components 0..255; -1 means not set yet.
struct myColor {
    int r = -1;
    int g = -1;
    int b = -1;

    myColor() = default;
    myColor(int red, int green, int blue) : r(red), g(green), b(blue) {}
    bool operator==(const myColor& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const myColor& o) const { return !(*this == o); }
};

// Whether diagram files carry element colours (written to XML, read from legacy text).
extern bool gColorsInFiles;

#endif
