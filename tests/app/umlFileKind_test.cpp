/*
 * Checks umlKindOfPath against a table of paths: the five diagram extensions give kinds 1 to 5 in
 * any letter case, while project files, longer suffixes, names without the dot, short paths and
 * empty paths give 0.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/umlFileKind.h"

namespace {

struct KindCase {
    std::string path;
    int kind;
};

class umlKindOfPathCase : public ::testing::TestWithParam<KindCase> {};

TEST_P(umlKindOfPathCase, TakesTheKindFromTheLastFourCharacters) {
    EXPECT_EQ(umlKindOfPath(GetParam().path), GetParam().kind) << GetParam().path;
}

// "/d/akcd" ends in "akcd" rather than ".kcd", and "kcd" has only three characters, so both give
// 0, while ".kcd" alone is still kind 1.
INSTANTIATE_TEST_SUITE_P(
    umlKindOfPath, umlKindOfPathCase,
    ::testing::Values(KindCase{"/d/shop.kcd", 1}, KindCase{"/d/shop.KSD", 2},
                      KindCase{"/d/a.Kss", 3}, KindCase{"a.kad", 4}, KindCase{"/d/u.kud", 5},
                      KindCase{".kcd", 1},
                      // Projects, other files, short and empty paths have no diagram kind.
                      KindCase{"/d/web.kpj", 0}, KindCase{"/d/a.kcd.bak", 0},
                      KindCase{"/d/akcd", 0}, KindCase{"kcd", 0}, KindCase{"", 0}));

} // namespace
