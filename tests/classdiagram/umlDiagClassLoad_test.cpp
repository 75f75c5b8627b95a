/*
 * Tests that umlDiagClass::Load reads class-diagram files from the test data: a legacy text
 * format, a file without a version, damaged files, and a file whose generalizations form a cycle.
 * Describe turns the loaded elements into text lines, so whole documents are compared as one
 * string. Load sets the global gCdFileVersion, which the checks here read.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "classDiagramTestSupport.h"
#include "framework/kindDocTest.h"
#include "support/tempFiles.h"

namespace {

// New operations take the global parameter-type default, so it is set to true before loading and
// the expected flags do not depend on earlier tests.
TEST(umlDiagClassLoad, LegacyTextFile) {
    gShowParamTypesDefault = true;
    umlDiagClass doc;
    ASSERT_TRUE(doc.Load(TestData("classdiagram/legacy-diagram.kcd").c_str()));
    EXPECT_EQ(doc.GetTitle(), "Legacy example");
    EXPECT_EQ(gCdFileVersion, "3.0");
    EXPECT_EQ(doc.valuesFileName, "types.kvl");
    // The rectangle's entry (code 10) has no record in this format and is skipped.
    EXPECT_EQ(Describe(doc),
              "UMLCLASS 'A person' bg 128,255,128 fg 0,0,0 rect 50,50 150,120 name 'Person' "
              "<<entity>> {persistent} show 10\n"
              "  attribute age:int=0 vis 2 scope 0 derived 0 <<>> {} 'in years'\n"
              "  operation setAge:void vis 1 scope 0 abstract 1 show 10 <<>> {} '' "
              "(value:int=)\n"
              "UMLCLASS '' bg 200,200,255 fg 0,0,0 rect 50,200 150,240 name 'Employee' <<>> {} "
              "show 11\n"
              "UMLGEN '' bg 255,255,255 fg 0,0,0 <<>> {} from 1 to 0 via 100,200 100,120\n"
              "UMLNOTE 'Hello\nworld' bg 255,255,128 fg 0,0,0 rect 200,50 280,90 name ''\n"
              "UMLPACKAGE '' bg 128,255,128 fg 0,0,0 rect 200,150 300,210 name 'Util' <<>> {}\n"
              "UMLASS '' bg 255,255,255 fg 0,0,0 <<>> {} from 0 to 1 via 150,80 170,80 170,220 "
              "150,220 roles 'owner' 'staff' mult '1' '0..*' nav 01 derived 01\n");
}

TEST(umlDiagClassLoad, AFileWithoutVersionDoesNotInheritThePreviousOne) {
    // Read as a pre-2.0 file, a class without show flags keeps both sections shown; read with
    // the version of the file loaded before, it would hide them.
    umlDiagClass first;
    // Loading this file first leaves its version in gCdFileVersion, which the next load must not
    // reuse.
    ASSERT_TRUE(first.Load(TestData("classdiagram/missing-elements.kcd").c_str()));
    umlDiagClass doc;
    ASSERT_TRUE(doc.Load(TestData("classdiagram/no-version.kcd").c_str()));
    ASSERT_EQ(doc.GetObjects().size(), 1u);
    auto* cls = dynamic_cast<umlClass*>(*doc.GetObjects().begin());
    ASSERT_NE(cls, nullptr);
    EXPECT_TRUE(cls->showAttributes);
    EXPECT_TRUE(cls->showMethods);
}

// In the expected descriptions, the file with an unknown element type keeps only the note beside
// it, and the truncated file expects no description.
TEST(umlDiagClassLoad, MalformedFilesLoadWhatTheyCan) {
    const std::vector<LoadedFile> files = {
        {"other-kind.kcd", true, false, "", "State machine"},
        {"blank-diagram-type.kcd", true, false, "", "Blank kind"},
        {"missing-elements.kcd", true, true, "", "Nothing yet"},
        {"unknown-element-type.kcd", true, true,
         "UMLNOTE 'kept' bg 255,255,128 fg 0,0,0 rect 10,10 60,35 name ''\n", "Odd elements"},
        {"truncated.kcd", false, false, ""},
        {"huge-count.legacy", true, true,
         "UMLNOTE 'Hi' bg 255,255,128 fg 0,0,0 rect 10,10 60,35 name ''\n", "Huge"},
    };
    ExpectFilesLoad("classdiagram", files, Describe);
}

// Elements from a file can already form a cycle, so CreateViews, AddGen and ExportHtml all have to
// end while walking it.
TEST(umlDiagClassLoad, ACycleFromAFileIsWalkedSafely) {
    CdCanvas canvas;
    umlDiagClass doc;
    ASSERT_TRUE(doc.Load(TestData("classdiagram/generalization-cycle.kcd").c_str()));
    ASSERT_EQ(doc.Count(false), 4);
    doc.CreateViews();
    // The new generalization between these points is refused and nullptr is returned.
    EXPECT_EQ(doc.AddGen(wxPoint(50, 20), wxPoint(250, 20)), nullptr);

    std::ostringstream page;
    // Each class in the cycle still gets one section naming the other as its superclass.
    doc.ExportHtml(page, "cycle.jpg", 10, 10);
    EXPECT_NE(page.str().find("<H2>A</H2>\n<B>Derived from: B</B>"), std::string::npos);
    EXPECT_NE(page.str().find("<H2>B</H2>\n<B>Derived from: A</B>"), std::string::npos);
}

} // namespace
