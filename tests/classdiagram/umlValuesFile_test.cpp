/*
 * Tests saving and loading the predefined value lists through a text file of records, each made of
 * "type:", a kind number, "num:", a count and that many value lines. AllLists takes a snapshot of
 * every list through ValuesOf, so a whole state compares in one check. The fixture resets the
 * lists, gValuesModified and gValuesFileName before and after each test. A successful save clears
 * the flag and remembers the path. In the cases shown, a load (successful or failed) sets the
 * flag, and a failed save or load empties the remembered name.
 */
#include <array>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "framework/mySafeFile.h"
#include "support/tempFiles.h"
#include "valuesTestSupport.h"

namespace {

using Values = std::vector<std::string>;
using AllValues = std::array<Values, umlValuesKinds>;

// Kinds are numbered from 1 up to umlValuesKinds, so kind k is stored at index k - 1.
AllValues AllLists() {
    AllValues all;
    for (int kind = 1; kind <= umlValuesKinds; ++kind)
        all[kind - 1] = ValuesOf(kind);
    return all;
}

// The exact bytes that the defaults save to. A kind with no values, such as 5, still writes its
// record with a count of 0 and no value lines.
const char* const kDefaultFile = "type:\n1\nnum:\n3\nsingleton\npersistent\nfrozen\n"
                                 "type:\n2\nnum:\n2\ninterface\nvirtual\n"
                                 "type:\n3\nnum:\n1\nderived\n"
                                 "type:\n4\nnum:\n1\nhistory\n"
                                 "type:\n5\nnum:\n0\n"
                                 "type:\n6\nnum:\n4\ncall\nproxy\nrefinement\nuses\n"
                                 "type:\n7\nnum:\n3\npublic\nprivate\nprotected\n"
                                 "type:\n8\nnum:\n2\nextends\nimplements\n"
                                 "type:\n9\nnum:\n10\nint\nshort\nlong\nchar\nfloat\ndouble\n"
                                 "bool\nchar*\nvoid*\nstring\n";

// Each edit made after the save has to be undone by loading the saved file. This shows that a load
// replaces the contents and order of every list rather than merging into them, and that it sets
// gValuesModified even though the lists now match the file.
TEST_F(umlValuesTest, DefaultListsSaveAndLoadBack) {
    TempDir dir;
    const AllValues defaults = AllLists();
    const std::string path = dir.File("types.kvl");
    ASSERT_TRUE(umlSaveValuesFileAs(path.c_str()));
    EXPECT_EQ(ReadBytes(path), kDefaultFile);
    EXPECT_EQ(gValuesFileName, path);
    EXPECT_FALSE(gValuesModified);

    umlGetValues(9)->Remove("int");
    umlGetValues(1)->MoveDown("singleton");
    umlGetValues(5)->Add("odd");
    ASSERT_TRUE(umlLoadValuesFile(path.c_str()));
    EXPECT_EQ(AllLists(), defaults);
    EXPECT_EQ(gValuesFileName, path);
    EXPECT_TRUE(gValuesModified);
}

// With nothing modified, a save succeeds and writes nothing, even when a name is set. With changes
// but no name, the save fails and the changes stay marked.
TEST_F(umlValuesTest, SaveWritesOnlyWhenModifiedAndNamed) {
    TempDir dir;
    EXPECT_TRUE(umlSaveValuesFile());

    gValuesFileName = dir.File("unchanged.kvl");
    EXPECT_TRUE(umlSaveValuesFile());
    EXPECT_FALSE(myIsRegularFile(gValuesFileName));

    // Kind 3 defaults to {"derived"}, so this makes its record count 2, which the final check
    // looks for in the saved bytes.
    umlGetValues(3)->Add("ordered");
    gValuesFileName.clear();
    EXPECT_FALSE(umlSaveValuesFile());
    EXPECT_TRUE(gValuesModified);

    const std::string kept = dir.File("kept.kvl");
    gValuesFileName = kept;
    // An empty or null path is refused before anything is done, and the remembered name stays as
    // it was.
    EXPECT_FALSE(umlSaveValuesFileAs(""));
    EXPECT_FALSE(umlSaveValuesFileAs(nullptr));
    EXPECT_EQ(gValuesFileName, kept);

    ASSERT_TRUE(umlSaveValuesFile());
    EXPECT_NE(ReadBytes(kept).find("num:\n2\nderived\nordered\n"), std::string::npos);
}

// A directory standing at the path and a missing parent folder both make the save fail. The
// changes stay marked, the remembered name is emptied, and the directory is not replaced by a
// file.
TEST_F(umlValuesTest, FailedSaveKeepsTheChangesAndForgetsTheFile) {
    TempDir dir;
    const std::string folder = dir.File("types.kvl");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    umlGetValues(4)->Add("ordered");
    for (const std::string& path : {folder, dir.File("missing/types.kvl")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(umlSaveValuesFileAs(path.c_str()));
        EXPECT_TRUE(gValuesModified);
        EXPECT_TRUE(gValuesFileName.empty());
    }
    EXPECT_FALSE(myIsRegularFile(folder));
}

// The expected lists show that each record fills the list at its own position in the file,
// whatever kind line it carries, and that an empty value line is kept as an empty value. The file
// named for Windows line ends must load to these same values.
TEST_F(umlValuesTest, RecordsGoToListsByPositionWhateverTheirKindLines) {
    const AllValues expected = {
        Values{"abstract"}, {"<<boundary>>"},          {""}, {}, {"ordered"}, {}, {},
        {"uses"},           {"uint8_t", "std::string"}};
    for (const char* file :
         {"classdiagram/kind-lines-repeat.kvl", "classdiagram/windows-line-ends.kvl"}) {
        SCOPED_TRACE(file);
        // The lists are reset between files, because after the first load the second file would
        // otherwise find the expected values already in place.
        Reset();
        ASSERT_TRUE(umlLoadValuesFile(TestData(file).c_str()));
        EXPECT_EQ(AllLists(), expected);
    }
}

// The record claims 70 values: v0 to v65 are distinct, and v0 to v3 come again at the end. The
// list must stop at maxCount and end with v63, yet the load still succeeds, so the remaining lines
// of the record are read past and the following records are still parsed.
TEST_F(umlValuesTest, ARecordKeepsTheFirstDistinctValuesThatFit) {
    std::string file = "type:\n1\nnum:\n70\n";
    for (int i = 0; i < 70; ++i)
        file += "v" + std::to_string(i % 66) + "\n";
    for (int kind = 2; kind <= umlValuesKinds; ++kind)
        file += "type:\n" + std::to_string(kind) + "\nnum:\n0\n";
    TempDir dir;
    ASSERT_TRUE(umlLoadValuesFile(dir.Write("full.kvl", file).c_str()));
    const Values loaded = ValuesOf(1);
    ASSERT_EQ(loaded.size(), static_cast<std::size_t>(umlValues::maxCount));
    EXPECT_EQ(loaded.front(), "v0");
    EXPECT_EQ(loaded.back(), "v63");
}

TEST_F(umlValuesTest, AFileThatCannotBeReadChangesNoList) {
    TempDir dir;
    std::string longValue = std::string(kDefaultFile);
    // Putting maxLength 'h' characters before "history" makes that value maxLength + 7 characters
    // long, which is over the limit that Add also enforces.
    longValue.insert(longValue.find("history"), std::string(umlValues::maxLength, 'h'));
    const std::string cases[] = {
        dir.File("missing.kvl"),
        dir.Path(),
        dir.Write("long-value.kvl", longValue),
        TestData("classdiagram/empty.kvl"),
        TestData("classdiagram/truncated.kvl"),
        TestData("classdiagram/count-not-a-number.kvl"),
        TestData("classdiagram/huge-count.kvl"),
        TestData("classdiagram/negative-count.kvl"),
    };
    // The extra value makes the state differ from the defaults, so a failed load that fell back to
    // the defaults would be caught.
    umlGetValues(2)->Add("boundary");
    const AllValues before = AllLists();
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // The flag is cleared and a name is set again on every pass, so each case shows on its own
        // that a failed load sets the flag and empties the name.
        gValuesModified = false;
        gValuesFileName = "previous.kvl";
        EXPECT_FALSE(umlLoadValuesFile(path.c_str()));
        EXPECT_EQ(AllLists(), before);
        EXPECT_TRUE(gValuesFileName.empty());
        EXPECT_TRUE(gValuesModified);
    }
    gValuesFileName = "previous.kvl";
    // An empty path fails without touching the remembered name.
    EXPECT_FALSE(umlLoadValuesFile(""));
    EXPECT_EQ(gValuesFileName, "previous.kvl");
}

} // namespace
