#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <dirent.h>
#include <gtest/gtest.h>

#include "app/umlSettingsFile.h"
#include "support/logRecorder.h"
#include "support/tempFiles.h"

namespace {

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A settings file whose path cannot be written, as the folder is laid out before it is saved.
struct Unwritable {
    const char* what;
    const char* file;      // in the folder
    const char* folder;    // made as a folder where a name is given
    const char* plainFile; // written as a file where a name is given
    int error;
};

void PrintTo(const Unwritable& c, std::ostream* out) {
    *out << c.what;
}

const Unwritable kUnwritable[] = {
    {"the settings file is a folder", "plotra.conf", "plotra.conf", nullptr, EISDIR},
    {"its folder is a file", "plotra/plotra.conf", nullptr, "plotra", ENOTDIR},
};

class umlSettingsFileUnwritable : public ::testing::TestWithParam<Unwritable> {};

TEST_P(umlSettingsFileUnwritable, FailsWithTheReasonLeavesNothingAndSavesNothingWhenDeleted) {
    const Unwritable& c = GetParam();
    TempDir dir;
    if (c.folder) {
        ASSERT_EQ(mkdir(dir.File(c.folder).c_str(), 0755), 0);
    }
    if (c.plainFile)
        dir.Write(c.plainFile, "");
    const std::vector<std::string> before = Entries(dir.Path());

    LogRecorder log;
    auto* settings = new umlSettingsFile(wxString::FromUTF8(dir.File(c.file)));
    settings->Write("/General/Default Width", 640L);
    EXPECT_FALSE(settings->Flush());
    EXPECT_EQ(settings->GetError(), c.error);
    // Still unsaved: a second try fails the same way rather than passing for saved.
    EXPECT_FALSE(settings->Flush());
    EXPECT_EQ(settings->GetError(), c.error);
    // The library deletes the configuration at its clean-up, when nothing can be told any more.
    delete settings;
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(Entries(dir.Path()), before) << "temporary files left beside the settings";
}

INSTANTIATE_TEST_SUITE_P(Cases, umlSettingsFileUnwritable, ::testing::ValuesIn(kUnwritable));

} // namespace
