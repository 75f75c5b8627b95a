/*
 * Checks that state-diagram type codes and their XML tags convert into each other in both
 * directions, and that unknown codes and tags convert to nothing. It also checks that every state
 * element reports its own code and whether it has an edit dialog, and that none is resizable
 * except rectangles and transitions.
 */
#include <memory>

#include <gtest/gtest.h>

#include "stateTestSupport.h"

namespace {

TEST(umlSsObj, TypeCodesAndTagsConvertBothWays) {
    const struct {
        int code;
        const char* tag;
    } table[] = {
        {ssStart, "UMLSSSTART"},      {ssEnd, "UMLSSEND"}, {ssState, "UMLSSSTATE"},
        {ssTransition, "UMLSSTRANS"}, {ssNote, "UMLNOTE"}, {ssNoteLink, "UMLNOTELINK"},
        {ssText, "UMLTEXT"},          {ssRect, "UMLRECT"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.tag);
        ASSERT_NE(umlSsTypeToTag(row.code), nullptr);
        EXPECT_STREQ(umlSsTypeToTag(row.code), row.tag);
        EXPECT_EQ(umlSsTagToType(row.tag), row.code);
    }
    // Codes outside the table give a null tag. Tags that differ in case or spacing, belong to
    // other diagrams or are only a prefix give 0.
    for (int code : {0, -1, 9, 100})
        EXPECT_EQ(umlSsTypeToTag(code), nullptr) << code;
    for (const char* tag :
         {"", "umlssstate", "UMLSSSTATE ", " UMLSSSTATE", "UMLADSTART", "UMLCLASS", "UMLSS"})
        EXPECT_EQ(umlSsTagToType(tag), 0) << '"' << tag << '"';
}

TEST(umlSsObj, EveryElementKnowsItsCodeAndWhetherItHasADialog) {
    const struct {
        // Shared pointers free the elements when the table goes out of scope.
        std::shared_ptr<myDrawable> element;
        int code;
        bool editable;
    } rows[] = {
        {std::make_shared<umlSsStart>(), ssStart, false},
        {std::make_shared<umlSsEnd>(), ssEnd, false},
        {std::make_shared<umlSsState>(), ssState, true},
        {std::make_shared<umlSsTransition>(), ssTransition, true},
        {std::make_shared<umlSsNote>(), ssNote, true},
        {std::make_shared<umlSsNoteLink>(), ssNoteLink, true},
        {std::make_shared<umlSsText>(), ssText, true},
        {std::make_shared<umlSsRect>(), ssRect, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        umlSsObj* element = umlToSsObj(row.element.get());
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->type, row.code);
        EXPECT_EQ(element->IsEditable(), row.editable);
        EXPECT_FALSE(row.element->IsResizable() && element->type != ssRect &&
                     element->type != ssTransition)
            << "no state node is resized with the mouse";
    }
    // A class-diagram note is rejected even though the state note is written with the same UMLNOTE
    // tag.
    EXPECT_EQ(umlToSsObj(nullptr), nullptr);
    umlNote classNote;
    EXPECT_EQ(umlToSsObj(&classNote), nullptr);
}

} // namespace
