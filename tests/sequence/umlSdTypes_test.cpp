#include <string>

#include <gtest/gtest.h>

#include "sequence/umlSdMessage.h"
#include "sequence/umlSdObj.h"

namespace {

// Both directions of a tag table: every code to its tag and back, and what names no code.
template <class ToTag, class ToCode>
void CheckTable(ToTag toTag, ToCode toCode, int first, int last, int none,
                std::initializer_list<const char*> tags) {
    int code = first;
    for (const char* tag : tags) {
        SCOPED_TRACE(tag);
        ASSERT_NE(toTag(code), nullptr);
        EXPECT_STREQ(toTag(code), tag);
        EXPECT_EQ(toCode(tag), code);
        const std::string lower = [&] {
            std::string s(tag);
            for (char& ch : s)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return s;
        }();
        EXPECT_EQ(toCode(lower.c_str()), none);
        EXPECT_EQ(toCode((std::string(tag) + " ").c_str()), none);
        ++code;
    }
    EXPECT_EQ(code, last + 1);
    EXPECT_EQ(toTag(first - 1), nullptr);
    EXPECT_EQ(toTag(last + 1), nullptr);
    EXPECT_EQ(toCode(nullptr), none);
    EXPECT_EQ(toCode(""), none);
    EXPECT_EQ(toCode("UMLCLASS"), none);
}

TEST(umlSdTypes, ElementTagsBothWays) {
    CheckTable(umlSdTypeToTag, umlSdTagToType, sdObject, sdText, 0,
               {"UMLSDOBJ", "UMLSDACTBOX", "UMLSDMESS", "UMLNOTE", "UMLTEXT"});
}

TEST(umlSdTypes, MessageKindsBothWaysAndGenericForAnythingElse) {
    CheckTable(umlSdMessTypeToTag, umlSdMessTagToType, sdMessGeneric, sdMessReturn, sdMessGeneric,
               {"MGEN", "MSYN", "MASYN", "MRET"});
}

} // namespace
