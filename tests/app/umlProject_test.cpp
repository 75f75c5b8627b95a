#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/umlProject.h"
#include "framework/mySafeFile.h"
#include "support/tempFiles.h"
#include "support/testDiagram.h"

namespace {

// A document known only by its file name, which is all a project looks at.
class namedDiagram : public testDiagram {
public:
    explicit namedDiagram(const std::string& path) { fileName = path; }
};

std::vector<std::string> Members(const umlProject& project) {
    return {project.GetDiagrams().begin(), project.GetDiagrams().end()};
}

TEST(umlProject, AddsEachNamedDocumentOnceAndAlwaysCountsARemoveAsAChange) {
    umlProject project("Orders");
    EXPECT_FALSE(project.IsModified());
    namedDiagram unnamed("");
    project.Add(&unnamed);
    EXPECT_FALSE(project.IsModified());
    EXPECT_TRUE(project.GetDiagrams().empty());

    namedDiagram a("/p/a.kcd");
    project.Add(&a);
    project.Add(&a);
    EXPECT_EQ(Members(project), std::vector<std::string>{"/p/a.kcd"});
    EXPECT_TRUE(project.Contains(&a));
    namedDiagram otherCase("/P/a.kcd");
    EXPECT_FALSE(project.Contains(&otherCase));

    umlProject saved("Orders");
    namedDiagram stranger("/p/z.kcd");
    saved.Remove(&stranger);
    EXPECT_TRUE(saved.IsModified());
}

TEST(umlProject, WritesMembersOfItsOwnFolderByNameAndReadsThemBack) {
    TempDir dir;
    const std::string folder = dir.Path() + "/";
    umlProject project("Orders & Co");
    namedDiagram a(folder + "a.kcd"), b(folder + "sub/b.ksd"), c("/mnt/other/c.kad"),
        d(dir.Path() + "/./d.kss");
    for (const namedDiagram* document : {&a, &b, &c, &d})
        project.Add(document);
    const std::string path = folder + "orders.kpj";
    ASSERT_TRUE(project.SaveAs(path.c_str()));
    EXPECT_FALSE(project.IsModified());
    EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\" standalone=\"yes\" ?>\n"
                               "<project>\n"
                               "    <title>Orders &amp; Co</title>\n"
                               "    <diagrams>\n"
                               "        <diagram>a.kcd</diagram>\n"
                               "        <diagram>" +
                                   folder +
                                   "sub/b.ksd</diagram>\n"
                                   "        <diagram>/mnt/other/c.kad</diagram>\n"
                                   "        <diagram>" +
                                   folder +
                                   "./d.kss</diagram>\n"
                                   "    </diagrams>\n"
                                   "</project>\n");

    umlProject read;
    ASSERT_TRUE(read.Load(path.c_str()));
    EXPECT_EQ(read.GetTitle(), "Orders & Co");
    EXPECT_EQ(read.GetFileName(), path);
    EXPECT_FALSE(read.IsModified());
    EXPECT_EQ(Members(read), (std::vector<std::string>{folder + "a.kcd", folder + "sub/b.ksd",
                                                       "/mnt/other/c.kad", folder + "./d.kss"}));
}

TEST(umlProject, SavesOnlyWhenModifiedAndNeverWithoutAFileName) {
    TempDir dir;
    umlProject project("Empty");
    EXPECT_TRUE(project.Save()); // nothing to write
    namedDiagram a("/p/a.kcd");
    project.Add(&a);
    EXPECT_FALSE(project.Save());
    EXPECT_TRUE(project.IsModified());
    EXPECT_FALSE(project.SaveAs(""));

    // A folder that cannot take the file: the write fails and the project stays modified.
    const std::string blocked = dir.Write("file", "") + "/p.kpj";
    EXPECT_FALSE(project.SaveAs(blocked.c_str()));
    EXPECT_TRUE(project.IsModified());
    EXPECT_TRUE(project.GetFileName().empty());

    // A failed Save As leaves the project with the file it was saved to before.
    const std::string saved = dir.Path() + "/p.kpj";
    ASSERT_TRUE(project.SaveAs(saved.c_str()));
    const std::string before = ReadBytes(saved);
    project.Add(&a);
    project.Remove(&a);
    EXPECT_FALSE(project.SaveAs(blocked.c_str()));
    EXPECT_EQ(project.GetFileName(), saved);
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(ReadBytes(saved), before);
}

struct LoadCase {
    const char* name;
    std::string content;
    bool loads;
    std::string title;
    std::vector<std::string> members; // bare names are in the project's folder
    bool keepsFileName = true;        // false: Save must never write over the file
    myReadFailure::Reason failure = myReadFailure::none;
};

class umlProjectLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(umlProjectLoad, ReadsWhatItCanAndRefusesTheRest) {
    const LoadCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.Write("p.kpj", row.content);
    umlProject project;
    EXPECT_EQ(project.Load(path.c_str()), row.loads);
    EXPECT_EQ(project.GetLoadFailure().reason, row.failure);
    if (!row.loads)
        return;
    EXPECT_EQ(project.GetTitle(), row.title);
    EXPECT_EQ(project.GetFileName(), row.keepsFileName ? path : std::string());
    std::vector<std::string> expected;
    for (const std::string& member : row.members)
        expected.push_back(member.find('/') == std::string::npos ? dir.Path() + "/" + member
                                                                 : member);
    EXPECT_EQ(Members(project), expected);
}

INSTANTIATE_TEST_SUITE_P(
    umlProject, umlProjectLoad,
    ::testing::Values(
        LoadCase{"Members",
                 "<project><title>T</title><diagrams><diagram>a.KCD</diagram>"
                 "<diagram>/x/b.kud</diagram></diagrams></project>",
                 true,
                 "T",
                 {"a.KCD", "/x/b.kud"}},
        LoadCase{"OtherExtensionsDropped",
                 "<project><title>T</title><diagrams><diagram>p.kpj</diagram>"
                 "<diagram>a.txt</diagram><diagram></diagram><diagram>c.kad</diagram>"
                 "</diagrams></project>",
                 true,
                 "T",
                 {"c.kad"}},
        LoadCase{"NotAProject",
                 "<diagram><title>D</title></diagram>",
                 true,
                 "",
                 {},
                 false,
                 myReadFailure::notDocument},
        LoadCase{"NotXml", "Title: a.kcd\n", false, "", {}, false, myReadFailure::notDocument},
        LoadCase{"NoTitleText", "<project><title/></project>", true, "", {}},
        LoadCase{"WindowsLineEnds",
                 "<project>\r\n<title>T</title>\r\n<diagrams>\r\n<diagram>a.kcd</diagram>\r\n"
                 "</diagrams>\r\n</project>\r\n",
                 true,
                 "T",
                 {"a.kcd"}},
        LoadCase{"Malformed",
                 "<project><title>T</title><diagrams>",
                 false,
                 "",
                 {},
                 false,
                 myReadFailure::damaged},
        LoadCase{"Empty", "", false, "", {}, false, myReadFailure::empty},
        LoadCase{"TooDeep",
                 [] {
                     std::string nested = "<project>";
                     for (int i = 0; i < 3000; ++i)
                         nested += "<a>";
                     return nested;
                 }(),
                 false,
                 "",
                 {},
                 false,
                 myReadFailure::damaged}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// A project file as the project writes it, with each entry as plain text.
std::string ProjectFile(const std::string& title, const std::vector<std::string>& entries) {
    std::string text = "<?xml version=\"1.0\" standalone=\"yes\" ?>\n<project>\n    <title>" +
                       title + "</title>\n    <diagrams>\n";
    for (const std::string& entry : entries)
        text += "        <diagram>" + entry + "</diagram>\n";
    return text + "    </diagrams>\n</project>\n";
}

// Creates each file, and the folders it lies in, under the folder.
void CreateFiles(const std::string& folder, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::filesystem::path path(folder + "/" + file);
        std::filesystem::create_directories(path.parent_path());
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr) << path;
        std::fclose(out);
    }
}

// Loads the project file, expecting the title and members (each an existing file), saves it over
// the file and loads that again, expecting the same; answers the saved bytes.
std::string LoadSaveLoad(const std::string& path, const std::string& title,
                         const std::vector<std::string>& members) {
    umlProject project;
    EXPECT_TRUE(project.Load(path.c_str()));
    EXPECT_EQ(project.GetTitle(), title);
    EXPECT_EQ(Members(project), members);
    for (const std::string& member : Members(project))
        EXPECT_TRUE(myIsRegularFile(member)) << member;
    EXPECT_TRUE(project.SaveAs(path.c_str()));
    umlProject again;
    EXPECT_TRUE(again.Load(path.c_str()));
    EXPECT_EQ(again.GetTitle(), title);
    EXPECT_EQ(Members(again), members);
    return ReadBytes(path);
}

struct PathBytesCase {
    const char* name;
    std::string folder;             // the project's folder, inside the temporary folder
    std::vector<std::string> files; // the members, from the project's folder
};

class umlProjectPathBytes : public ::testing::TestWithParam<PathBytesCase> {};

// Paths are the file system's bytes: whatever their encoding, a member read, saved and read
// again names the file it named at first, and the file keeps its bytes.
TEST_P(umlProjectPathBytes, LoadSaveLoadKeepsEveryByteOfMembersAndFolder) {
    const PathBytesCase& row = GetParam();
    TempDir dir;
    const std::string folder = dir.Path() + "/" + row.folder;
    CreateFiles(folder, row.files);
    std::vector<std::string> entries, members;
    for (const std::string& file : row.files) {
        members.push_back(folder + "/" + file);
        // Members of the project's own folder stand by name, others with their whole path.
        entries.push_back(file.find('/') == std::string::npos ? file : members.back());
    }
    const std::string original = ProjectFile("Pl\xE4ne \x83", entries);
    const std::string path = dir.Write(row.folder + "/Pl\xE4ne.kpj", original);
    EXPECT_EQ(LoadSaveLoad(path, "Pl\xE4ne \x83", members), original);
}

INSTANTIATE_TEST_SUITE_P(
    umlProject, umlProjectPathBytes,
    ::testing::Values(
        // Read as Windows-1252 this was U+0192 and came back as C6 92: another file.
        PathBytesCase{"Latin1MemberName", "plans", {"\x83.kcd", "\xE4.ksd"}},
        // 0x81 has no Windows-1252 character: the folder part came back empty, and each load
        // put the project's folder before the member once more.
        PathBytesCase{"MembersInSubfolders", "plans", {"d/\x81.kcd", "d\xE9/a.kss", "d/b.kad"}},
        // The folder came back as Pl\xC3\xA4ne, which does not exist.
        PathBytesCase{"Latin1ProjectFolder", "Pl\xE4ne", {"a.kcd", "\xFC.kud", "sub/b.kad"}},
        // UTF-8 names beside the project file's Latin-1 name: the whole path was read as
        // Windows-1252, and the UTF-8 folder came back encoded twice.
        PathBytesCase{"Utf8Folder",
                      "Gr\xC3\xB6\xC3\x9F"
                      "e",
                      {"\xC3\xA4.kcd", "\xC3\xA4/\xC3\xB6.kss"}}),
    [](const ::testing::TestParamInfo<PathBytesCase>& info) { return info.param.name; });

// The parser folds blanks in plain text; members and titles with leading, trailing or doubled
// blanks (and a "]]>" among them) still name the same files after a save.
TEST(umlProject, KeepsBlanksInMembersAndTitleThroughASave) {
    TempDir dir;
    const std::vector<std::string> files = {" lead.kcd", "two  blanks.kss", "plain name.kad",
                                            " a]]>b]]]>.kud"};
    CreateFiles(dir.Path(), files);
    const std::string path =
        dir.Write("p.kpj", ProjectFile("&#x20;Plans&#x20;&#x20;B",
                                       {"&#x20;lead.kcd", "two&#x20;&#x20;blanks.kss",
                                        "plain name.kad", "&#x20;a]]&gt;b]]]&gt;.kud"}));
    std::vector<std::string> members;
    for (const std::string& file : files)
        members.push_back(dir.Path() + "/" + file);
    const std::string saved = LoadSaveLoad(path, " Plans  B", members);
    EXPECT_NE(saved.find("<diagram>plain name.kad</diagram>"), std::string::npos) << saved;
}

// The bytes entry reads as Load does, with the given path's folder completing bare names.
TEST(umlProject, ReadsContentAsIfFromThePath) {
    const std::string bytes = ProjectFile("T", {"a.kcd", "/elsewhere/b.ksd", "c.txt"});
    umlProject project;
    ASSERT_TRUE(project.ReadContent("/Pl\xE4ne/p.kpj", bytes));
    EXPECT_EQ(project.GetFileName(), "/Pl\xE4ne/p.kpj");
    EXPECT_EQ(Members(project), (std::vector<std::string>{"/Pl\xE4ne/a.kcd", "/elsewhere/b.ksd"}));
    EXPECT_EQ(project.Content(), ProjectFile("T", {"a.kcd", "/elsewhere/b.ksd"}));
    EXPECT_FALSE(project.ReadContent("/p.kpj", "<project>"));
}

TEST(umlProject, NeitherAFolderNorAPipeIsAProjectFile) {
    TempDir dir;
    const std::string pipe = dir.File("p.kpj");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {dir.Path(), pipe}) {
        SCOPED_TRACE(path);
        umlProject project;
        EXPECT_FALSE(project.Load(path.c_str()));
        EXPECT_EQ(project.GetLoadFailure().reason, myReadFailure::notRegular);
    }
    umlProject project;
    EXPECT_FALSE(project.Load(""));
}

} // namespace
