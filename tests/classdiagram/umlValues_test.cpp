/*
 * Tests the nine predefined value lists in memory, reached through umlGetValues. It covers their
 * kinds, titles and defaults, which strings Add accepts, how the reorder and remove edits behave,
 * and when each operation sets the program-wide gValuesModified flag. Lists are read back through
 * ValuesOf, and every test starts from the fixture's reset state: defaults, flag clear, no file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "valuesTestSupport.h"

namespace {

using Values = std::vector<std::string>;

// Adding "extra" before SetDefaults checks that SetDefaults replaces a list rather than appending
// to it. Kinds outside 1 to 9, including 0 and negative numbers, get a null list.
TEST_F(umlValuesTest, EachKindStartsWithItsDefaults) {
    struct Case {
        int kind;
        const char* title;
        Values defaults;
    };
    const Case cases[] = {
        {1, "Class Constraints", {"singleton", "persistent", "frozen"}},
        {2, "Class Stereotypes", {"interface", "virtual"}},
        {3, "Association Constraints", {"derived"}},
        {4, "Association Stereotypes", {"history"}},
        {5, "Dependency Constraints", {}},
        {6, "Dependency Stereotypes", {"call", "proxy", "refinement", "uses"}},
        {7, "Generalization Constraints", {"public", "private", "protected"}},
        {8, "Generalization Stereotypes", {"extends", "implements"}},
        {9,
         "Generic Values",
         {"int", "short", "long", "char", "float", "double", "bool", "char*", "void*", "string"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        umlValues* list = umlGetValues(c.kind);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetKind(), c.kind);
        EXPECT_STREQ(list->GetTitle(), c.title);
        list->Add("extra");
        list->SetDefaults();
        EXPECT_EQ(ValuesOf(c.kind), c.defaults);
    }
    EXPECT_EQ(umlGetValues(0), nullptr);
    EXPECT_EQ(umlGetValues(10), nullptr);
    EXPECT_EQ(umlGetValues(-1), nullptr);
}

// Adding a value that is already present answers true but changes nothing and leaves the flag
// clear. Matching is exact: a different case, a leading space or the empty string each count as a
// new value. IndexOf gives the zero-based position, or -1 when the value is absent.
TEST_F(umlValuesTest, AddKeepsValuesDistinctAndExact) {
    umlValues* list = umlGetValues(1);
    EXPECT_TRUE(list->Add("singleton"));
    EXPECT_FALSE(gValuesModified);
    EXPECT_EQ(ValuesOf(1), (Values{"singleton", "persistent", "frozen"}));

    EXPECT_TRUE(list->Add("Singleton"));
    EXPECT_TRUE(list->Add(""));
    EXPECT_TRUE(list->Add(" frozen"));
    EXPECT_TRUE(gValuesModified);
    EXPECT_EQ(ValuesOf(1),
              (Values{"singleton", "persistent", "frozen", "Singleton", "", " frozen"}));
    EXPECT_EQ(list->IndexOf("frozen"), 2);
    EXPECT_EQ(list->IndexOf(""), 4);
    EXPECT_EQ(list->IndexOf("absent"), -1);
}

// Kind 5 starts empty. A value holding a line break or a carriage return, or longer than
// maxLength, is refused and leaves the flag clear, while a value of exactly maxLength is accepted.
// That value plus maxCount - 1 more fill the list, after which even an existing value such as "v1"
// is refused, unlike a duplicate added to a list that is not full.
TEST_F(umlValuesTest, AddRefusesWhatTheFileCouldNotHoldOrAFullList) {
    umlValues* list = umlGetValues(5);
    EXPECT_FALSE(list->Add("two\nlines"));
    EXPECT_FALSE(list->Add("carriage\rreturn"));
    EXPECT_FALSE(list->Add(std::string(umlValues::maxLength + 1, 'x')));
    EXPECT_TRUE(ValuesOf(5).empty());
    EXPECT_FALSE(gValuesModified);
    EXPECT_TRUE(list->Add(std::string(umlValues::maxLength, 'x')));

    for (int i = 1; i < umlValues::maxCount; ++i)
        ASSERT_TRUE(list->Add("v" + std::to_string(i)));
    EXPECT_FALSE(list->Add("new"));
    EXPECT_FALSE(list->Add("v1"));
    EXPECT_EQ(ValuesOf(5).size(), static_cast<std::size_t>(umlValues::maxCount));
}

// Each case applies one member-function pointer to kind 6, whose defaults are call, proxy,
// refinement and uses. Moving the first value up, moving the last one down, or naming an absent
// value leaves both the list and the flag untouched. "Proxy" counts as absent because removal is
// case-sensitive.
TEST_F(umlValuesTest, EditsReorderAndMarkOnlyWhenSomethingChanges) {
    struct Case {
        const char* what;
        void (umlValues::*edit)(const std::string&);
        const char* value;
        Values after;
        bool modified;
    };
    const Case cases[] = {
        {"move down", &umlValues::MoveDown, "call", {"proxy", "call", "refinement", "uses"}, true},
        {"move up", &umlValues::MoveUp, "uses", {"call", "proxy", "uses", "refinement"}, true},
        {"move up first",
         &umlValues::MoveUp,
         "call",
         {"call", "proxy", "refinement", "uses"},
         false},
        {"move down last",
         &umlValues::MoveDown,
         "uses",
         {"call", "proxy", "refinement", "uses"},
         false},
        {"move absent", &umlValues::MoveDown, "x", {"call", "proxy", "refinement", "uses"}, false},
        {"remove", &umlValues::Remove, "proxy", {"call", "refinement", "uses"}, true},
        {"remove absent",
         &umlValues::Remove,
         "Proxy",
         {"call", "proxy", "refinement", "uses"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case must start from the defaults with the flag clear, or the expected order and
        // flag would depend on the cases before it.
        Reset();
        (umlGetValues(6)->*c.edit)(c.value);
        EXPECT_EQ(ValuesOf(6), c.after);
        EXPECT_EQ(gValuesModified, c.modified);
    }
}

// Clear empties a list without marking it. SetDefaults marks only when it changes something: kind
// 5 is already at its empty defaults, so the flag stays clear.
TEST_F(umlValuesTest, ClearLeavesTheFlagAndDefaultsSetIt) {
    umlGetValues(2)->Clear();
    EXPECT_TRUE(ValuesOf(2).empty());
    EXPECT_FALSE(gValuesModified);
    umlGetValues(2)->SetDefaults();
    EXPECT_TRUE(gValuesModified);
    gValuesModified = false;
    umlGetValues(5)->SetDefaults();
    EXPECT_FALSE(gValuesModified);
}

} // namespace
