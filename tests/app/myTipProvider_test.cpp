/*
 * Tests that myTipProvider hands out the 21 texts of gTips in turn, wraps to the first after the
 * last, and starts over at 0 for a start index past the table. It also checks that constructing a
 * provider records it in gTipProvider. A further test pins several stored texts to their exact
 * bytes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/myTipProvider.h"

namespace {

struct TipCase {
    size_t start;
    int calls;
    std::vector<int> shown; // indices of the tips the calls return
    size_t after;           // GetCurrentTip afterwards
};

class myTipProviderRun : public ::testing::TestWithParam<TipCase> {};

TEST_P(myTipProviderRun, ShowsTipsInTurnAndWrapsAfterTheLast) {
    const TipCase& row = GetParam();
    myTipProvider provider(row.start);
    EXPECT_EQ(gTipProvider, &provider);
    std::vector<int> shown;
    for (int i = 0; i < row.calls; ++i) {
        const wxString tip = provider.GetTip();
        // A tip that matches no table entry stays -1, so any text outside the table makes the
        // sequence comparison fail.
        int index = -1;
        for (int t = 0; t < 21; ++t)
            if (tip == wxString::FromUTF8(gTips[t]))
                index = t;
        shown.push_back(index);
    }
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(provider.GetCurrentTip(), row.after);
    // The provider is a local that dies at the end of the test, so the global is cleared before it
    // would dangle.
    gTipProvider = nullptr;
}

// In the row with start 19, three calls return 19, 20 and then 0 after the wrap, leaving the
// current tip at 1.
INSTANTIATE_TEST_SUITE_P(myTipProvider, myTipProviderRun,
                         ::testing::Values(TipCase{0, 1, {0}, 1}, TipCase{20, 1, {20}, 0},
                                           TipCase{19, 3, {19, 20, 0}, 1},
                                           // A hand-edited index past the table starts over.
                                           TipCase{21, 1, {0}, 1}, TipCase{1000, 2, {0, 1}, 2}));

TEST(myTipProvider, KeepsTheTableTextsByteForByte) {
    // Stored texts the users know, odd spellings and blanks included.
    EXPECT_EQ(std::string(gTips[8]),
              "Press 'ESC' to force a refresh of the window \n(as with the main menu command).");
    EXPECT_NE(std::string(gTips[11]).find("'Force Time Syncronization'"), std::string::npos);
    EXPECT_NE(std::string(gTips[12]).find("zoom in/out.After this"), std::string::npos);
    EXPECT_NE(std::string(gTips[14]).find("safely  switch"), std::string::npos);
    EXPECT_EQ(std::string(gTips[20]), "Diagrams can be grouped in a project.");
}

} // namespace
