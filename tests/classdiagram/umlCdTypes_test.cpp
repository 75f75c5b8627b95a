/*
 * Checks the lookup functions that translate between element type codes and record tags, and
 * between visibility values and their names. Each test walks a fixed table and checks both
 * directions, then feeds values outside the table and expects null, 0 or visUnspec.
 */
#include "classdiagram/umlCdTypes.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(umlCdTypes, EveryCodeAndTagMapBothWays) {
    const struct {
        int code;
        const char* tag;
    } table[] = {{cdClass, "UMLCLASS"},       {cdGen, "UMLGEN"},   {cdDep, "UMLDEP"},
                 {cdAss, "UMLASS"},           {cdAgg, "UMLAGG"},   {cdNote, "UMLNOTE"},
                 {cdNoteLink, "UMLNOTELINK"}, {cdText, "UMLTEXT"}, {cdPackage, "UMLPACKAGE"},
                 {cdRect, "UMLRECT"}};
    for (const auto& row : table) {
        ASSERT_NE(umlCdTypeToTag(row.code), nullptr) << row.code;
        EXPECT_STREQ(umlCdTypeToTag(row.code), row.tag);
        EXPECT_EQ(umlCdTagToType(row.tag), row.code) << row.tag;
    }
}

TEST(umlCdTypes, UnknownCodesAndTagsGiveNothing) {
    // 0 and 11 lie just outside the ten codes in the table, and -1 is negative.
    for (int code : {0, 11, -1})
        EXPECT_EQ(umlCdTypeToTag(code), nullptr) << code;
    // Tags match only exactly, by case, spacing and full length. A null tag also gives 0.
    const char* const unknown[] = {"umlrect", "UMLRECT ", "UMLRECTX", "UMLNOTELIN", "", nullptr};
    for (const char* tag : unknown)
        EXPECT_EQ(umlCdTagToType(tag), 0) << (tag ? tag : "(null)");
}

TEST(umlCdTypes, VisibilityNames) {
    const char* names[] = {"Unspec", "Public", "Private", "Protected"};
    // names is indexed by the visibility value, so this loop relies on visUnspec through
    // visProtected being 0 to 3, in that order.
    for (int v = visUnspec; v <= visProtected; ++v) {
        EXPECT_STREQ(umlVisibilityToName(v), names[v]);
        EXPECT_EQ(umlNameToVisibility(names[v]), v);
    }
    EXPECT_EQ(umlVisibilityToName(4), nullptr);
    EXPECT_EQ(umlVisibilityToName(-1), nullptr);
    // Any name that is not an exact match, including null, reads as visUnspec.
    const char* const others[] = {"public", "PRIVATE", "", "Protected ", nullptr};
    for (const char* name : others)
        EXPECT_EQ(umlNameToVisibility(name), visUnspec) << (name ? name : "(null)");
}
