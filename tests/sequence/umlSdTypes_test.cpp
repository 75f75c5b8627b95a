/*
 * Checks that sequence element types and message kinds map to their file tags and back, with any
 * unknown message tag read as the generic kind.
 */
#include <gtest/gtest.h>

#include "framework/kindDocTest.h"
#include "sequence/umlSdMessage.h"
#include "sequence/umlSdObj.h"

namespace {

TEST(umlSdTypes, ElementTagsBothWays) {
    ExpectTagTable(umlSdTypeToTag, umlSdTagToType, sdObject, sdText, 0,
                   {"UMLSDOBJ", "UMLSDACTBOX", "UMLSDMESS", "UMLNOTE", "UMLTEXT"});
}

TEST(umlSdTypes, MessageKindsBothWaysAndGenericForAnythingElse) {
    ExpectTagTable(umlSdMessTypeToTag, umlSdMessTagToType, sdMessGeneric, sdMessReturn,
                   sdMessGeneric, {"MGEN", "MSYN", "MASYN", "MRET"});
}

} // namespace
