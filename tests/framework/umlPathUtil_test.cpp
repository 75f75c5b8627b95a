/*
 * Checks two helpers against tables of cases. The first is umlVersionAtLeast, which compares
 * dotted version strings. The second pair is umlFileDir and umlFileName, which split a path into
 * its folder and its file name and treat the path as raw bytes. Where the path survives conversion
 * to the toolkit's text unchanged, wxFileName must split it the same way.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "framework/myTextConv.h"

#include "framework/umlPathUtil.h"

// The cases fix these rules. A longer part outranks a shorter one, so 1.11 beats 1.3. Parts of
// equal length compare byte by byte, so 1.b beats 1.a. Empty parts are skipped, so 2..0 equals
// 2.0. A version that runs out of parts first is lower, so 2 is below 2.0.
TEST(umlVersionAtLeast, ComparesDottedPartsByLengthThenBytes) {
    struct Case {
        const char* version;
        const char* minimum;
        bool atLeast;
    } cases[] = {
        {"3.2", "2.0", true},
        {"2.0", "2.0", true},
        {"1.11", "1.3", true},
        {"1.3", "1.11", false},
        {"1.9", "2.0", false},
        {"", "1.3", false},
        {"", "", true},
        {"2", "2.0", false},
        {"2.0.1", "2.0", true},
        {"2.0", "2.0.1", false},
        {"2..0", "2.0", true},
        {"..3.2", "3.2", true},
        {"1.2.3.9", "1.2.3", true},
        {"10.0", "9.9", true},
        {"1.b", "1.a", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(umlVersionAtLeast(c.version, c.minimum), c.atLeast)
            << '"' << c.version << "\" against \"" << c.minimum << '"';
    }
}

TEST(umlPathUtil, SplitsFolderAndFileNameAsBytes) {
    struct Case {
        std::string path;
        std::string dir;
        std::string name;
    } cases[] = {
        {"/home/ann/models/shop.kcd", "/home/ann/models/", "shop.kcd"},
        {"/shop.kcd", "/", "shop.kcd"},
        {"shop.kcd", "", "shop.kcd"},
        {"models/shop", "models/", "shop"},
        {"/home/ann/models/", "/home/ann/models/", ""},
        {"//home//ann/shop.kcd", "/home/ann/", "shop.kcd"},
        {"/home/ann/./shop.kcd", "/home/ann/./", "shop.kcd"},
        {"../shop.kcd", "../", "shop.kcd"},
        {"C:\\models\\shop.kcd", "", "C:\\models\\shop.kcd"},
        {"/home/ann/Gr\xC3\xB6\xC3\x9F"
         "e.kcd",
         "/home/ann/",
         "Gr\xC3\xB6\xC3\x9F"
         "e.kcd"},
        // Names that are not UTF-8 come back unchanged, never as another spelling.
        {"/home/Pl\xE4ne/\x83.kcd", "/home/Pl\xE4ne/", "\x83.kcd"},
        {"d/\x81.kcd", "d/", "\x81.kcd"},
        {"\x81/\x90\x9D/\xFF\xFE", "\x81/\x90\x9D/", "\xFF\xFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(umlFileDir(c.path), c.dir);
        EXPECT_EQ(umlFileName(c.path), c.name);
        // Where the toolkit's file names can read a path at all, they split it alike.
        const wxString text = myToGui(c.path);
        // Bytes that are not UTF-8, such as the \xE4 case, do not come back from the toolkit's
        // text unchanged, so wxFileName has nothing faithful to compare.
        if (myFromGui(text) != c.path)
            continue;
        // Reading as Unix means a backslash is not a separator, which matches the C:\models case
        // where the whole path is the name.
        const wxFileName native(text, wxPATH_UNIX);
        // The separator flag keeps the trailing slash, so the result matches umlFileDir's
        // "/home/ann/" form.
        EXPECT_EQ(myFromGui(native.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR, wxPATH_UNIX)),
                  c.dir);
        EXPECT_EQ(myFromGui(native.GetFullName()), c.name);
    }
}
