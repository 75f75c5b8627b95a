/*
 * Tests myXmlNestsDeeperThan with limit 1: only start tags left open count. Self-closed and closed
 * elements, comments, CDATA, a DOCTYPE, quoted text and an unfinished tag add no depth.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/myXmlDepth.h"

TEST(myXmlDepth, CountsOnlyElementsThatStayOpen) {
    struct Case {
        const char* text;
        bool deeperThanOne;
    };
    const std::vector<Case> cases = {
        {"<a><b>", true},
        {"<?xml version=\"1.0\" ?><a><b>", true},
        {"<a x=\"/>\"><b>", true},
        {"<a/><b /><c/>", false},
        {"<a></a><b></b>", false},
        {"<!-- <a><b> --><a>", false},
        {"<![CDATA[<a><b>]]><a>", false},
        {"<!DOCTYPE a><a>", false},
        {"<a><!-- unterminated <b><c>", false},
        {"<a><b", false},
        {"<a><", false},
        {"<a></", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(myXmlNestsDeeperThan(c.text, 1), c.deeperThanOne) << c.text;
}
