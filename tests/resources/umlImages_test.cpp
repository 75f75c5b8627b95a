#include "resources/umlImages.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

struct Expected {
    const char* name;
    int width;
    int height;
};

// Every bitmap in loading order, with the size its users lay out for.
const Expected kBitmaps[] = {
    {"dummy", 16, 16},    {"a1add", 16, 16},    {"a1del", 16, 16},    {"agg", 16, 16},
    {"ass", 16, 16},      {"open", 16, 15},     {"class", 16, 16},    {"dep", 16, 16},
    {"down", 16, 16},     {"floppy", 16, 16},   {"gen", 16, 16},      {"note", 16, 16},
    {"notel", 16, 16},    {"text", 16, 16},     {"rect", 16, 16},     {"pack", 16, 16},
    {"up", 16, 16},       {"zoomin", 16, 16},   {"zoomout", 16, 16},  {"zoomdef", 16, 16},
    {"new", 16, 15},      {"confirmy", 16, 16}, {"getsuper", 16, 16}, {"cut", 16, 16},
    {"copy", 16, 16},     {"paste", 16, 16},    {"delete", 16, 16},   {"folder1", 16, 16},
    {"folder3", 16, 16},  {"file1", 16, 16},    {"file2", 16, 16},    {"file3", 16, 16},
    {"file4", 16, 16},    {"directry", 16, 16}, {"obj", 16, 16},      {"mess", 16, 16},
    {"state", 16, 16},    {"trans", 16, 16},    {"start", 16, 16},    {"send", 16, 16},
    {"fork", 16, 16},     {"swimlane", 16, 16}, {"branch", 16, 16},   {"actor", 16, 16},
    {"actorSys", 16, 16}, {"usecase", 16, 16},  {"uclink", 16, 16},   {"ucrel", 16, 16},
    {"dupl", 16, 16},
};

// A picture as its users see it: size and one value per pixel, 0 where it is transparent.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    bool operator==(const Pixels& other) const {
        return width == other.width && height == other.height && argb == other.argb;
    }
    int Opaque() const {
        int count = 0;
        for (std::uint32_t pixel : argb)
            count += pixel != 0;
        return count;
    }
    std::set<std::uint32_t> Colours() const {
        std::set<std::uint32_t> colours(argb.begin(), argb.end());
        colours.erase(0);
        return colours;
    }
};

Pixels PixelsOf(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    Pixels pixels;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const bool clear =
                image.HasAlpha() ? image.GetAlpha(x, y) == 0 : image.IsTransparent(x, y);
            pixels.argb.push_back(clear ? 0u
                                        : 0xFF000000u | image.GetRed(x, y) << 16 |
                                              image.GetGreen(x, y) << 8 | image.GetBlue(x, y));
        }
    return pixels;
}

class umlImagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { umlLoadImages(); }
};

} // namespace

TEST_F(umlImagesTest, EveryBitmapLoadsByItsNameWithItsSize) {
    ASSERT_EQ(umlImages::Count(), static_cast<int>(std::size(kBitmaps)));
    std::set<std::string> names;
    for (int i = 0; i < umlImages::Count(); ++i) {
        const Expected& expected = kBitmaps[i];
        SCOPED_TRACE(expected.name);
        EXPECT_STREQ(umlImages::Name(i), expected.name);
        names.insert(umlImages::Name(i));
        const wxBitmap& bitmap = gImages.Get(expected.name);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), expected.width);
        EXPECT_EQ(bitmap.GetHeight(), expected.height);
    }
    EXPECT_EQ(names.size(), std::size(kBitmaps));
}

// Users show an invalid bitmap as an empty picture; a name is matched exactly, and the icon is
// not one of the bitmaps.
TEST_F(umlImagesTest, AnUnknownNameGivesAnInvalidBitmap) {
    for (const char* name : {"", "Class", "class ", "plotra", "folder2", "zoom"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(gImages.Get(name).IsOk());
    }
}

TEST_F(umlImagesTest, TheIconIsA32PixelPictureOfAtMostSixteenColours) {
    const wxIcon& icon = gImages.GetIcon();
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_EQ(icon.GetHeight(), 32);
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    const Pixels pixels = PixelsOf(bitmap);
    EXPECT_GT(pixels.Opaque(), 32 * 32 / 4);
    EXPECT_LT(pixels.Opaque(), 32 * 32) << "the icon has a transparent background";
    EXPECT_LE(pixels.Colours().size() + 1, 16u);
}

// Each picture is a drawing of its own on a transparent background: something to see, a
// background the tool bar shows through, and no two pictures alike (a leftover placeholder or a
// copied file would be).
TEST_F(umlImagesTest, EveryBitmapIsADrawingOfItsOwn) {
    std::vector<Pixels> pictures;
    for (const Expected& expected : kBitmaps) {
        SCOPED_TRACE(expected.name);
        pictures.push_back(PixelsOf(gImages.Get(expected.name)));
        const Pixels& pixels = pictures.back();
        EXPECT_GE(pixels.Opaque(), 16);
        EXPECT_LT(pixels.Opaque(), pixels.width * pixels.height);
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(pictures[i] == pictures[j])
                << kBitmaps[i].name << " and " << kBitmaps[j].name << " are the same picture";
}

// The pictures are one set: every bitmap draws with the same few colours.
TEST_F(umlImagesTest, TheBitmapsShareOneSmallPalette) {
    std::set<std::uint32_t> palette;
    for (const Expected& expected : kBitmaps) {
        const std::set<std::uint32_t> colours = PixelsOf(gImages.Get(expected.name)).Colours();
        palette.insert(colours.begin(), colours.end());
    }
    EXPECT_LE(palette.size(), 12u);
}
