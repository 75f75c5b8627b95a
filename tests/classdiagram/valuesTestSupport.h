#ifndef TESTS_VALUESTESTSUPPORT_H
#define TESTS_VALUESTESTSUPPORT_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classdiagram/umlValues.h"
#include "classdiagram/umlValuesFile.h"

// The values of a list, read the way the element dialogs read them.
inline std::vector<std::string> ValuesOf(int kind) {
    const char* array[umlValues::maxCount + 1];
    const int n = umlGetValues(kind)->GetArray(array);
    EXPECT_EQ(array[n], nullptr);
    return std::vector<std::string>(array, array + n);
}

// The lists are program-wide: every test starts from the defaults, unmodified, without a file.
class umlValuesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        for (int kind = 1; kind <= umlValuesKinds; ++kind)
            umlGetValues(kind)->SetDefaults();
        gValuesModified = false;
        gValuesFileName.clear();
    }
};

#endif
