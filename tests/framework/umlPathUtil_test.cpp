#include <gtest/gtest.h>

#include "framework/umlPathUtil.h"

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

TEST(umlPathUtil, SplitsFolderAndFileName) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
    } cases[] = {
        {"/home/ann/models/shop.kcd", "/home/ann/models/", "shop.kcd"},
        {"/shop.kcd", "/", "shop.kcd"},
        {"shop.kcd", "", "shop.kcd"},
        {"models/shop", "models/", "shop"},
        {"/home/ann/models/", "/home/ann/models/", ""},
        {"/home/ann/Gr\xC3\xB6\xC3\x9F"
         "e.kcd",
         "/home/ann/",
         "Gr\xC3\xB6\xC3\x9F"
         "e.kcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(umlFileDir(c.path), c.dir);
        EXPECT_EQ(umlFileName(c.path), c.name);
    }
}
