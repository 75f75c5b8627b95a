#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/umlProject.h"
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
};

class umlProjectLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(umlProjectLoad, ReadsWhatItCanAndRefusesTheRest) {
    const LoadCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.Write("p.kpj", row.content);
    umlProject project;
    EXPECT_EQ(project.Load(path.c_str()), row.loads);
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
        LoadCase{"NotAProject", "<diagram><title>D</title></diagram>", true, "", {}, false},
        LoadCase{"NoTitleText", "<project><title/></project>", true, "", {}},
        LoadCase{"WindowsLineEnds",
                 "<project>\r\n<title>T</title>\r\n<diagrams>\r\n<diagram>a.kcd</diagram>\r\n"
                 "</diagrams>\r\n</project>\r\n",
                 true,
                 "T",
                 {"a.kcd"}},
        LoadCase{"Malformed", "<project><title>T</title><diagrams>", false, "", {}},
        LoadCase{"Empty", "", false, "", {}},
        LoadCase{"TooDeep",
                 [] {
                     std::string nested = "<project>";
                     for (int i = 0; i < 3000; ++i)
                         nested += "<a>";
                     return nested;
                 }(),
                 false,
                 "",
                 {}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(umlProject, ADirectoryIsNoProjectFile) {
    TempDir dir;
    umlProject project;
    EXPECT_FALSE(project.Load(dir.Path().c_str()));
    EXPECT_FALSE(project.Load(""));
}

} // namespace
