/*
 * Tests the desktop file-type registration written under a temporary XDG data home: the MIME
 * package, the desktop entry and the icon, plus the cache tools run after writing them.
 * RecordedTools puts logging shell scripts alone on PATH so each tool run can be counted, while
 * other tests run the installed desktop-file-validate, gio and cache tools through RunTool and
 * need them present. umlRegisterFileTypes writes everything. umlCheckFileTypes must rewrite all
 * three files and notify once only when some part is missing or unreadable. Further tests cover
 * quoting of the program path in Exec, the key store refusing what the desktop cannot hold, and
 * how umlUserDataHome is chosen.
 */
#include <chrono>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/umlFileTypes.h"
#include "app/umlKeyStore.h"
#include "app/umlRunProgram.h"
#include "framework/myTextConv.h"
#include "resources/umlImages.h"
#include "support/logRecorder.h"
#include "support/tempFiles.h"

namespace {

struct FileKind {
    const char* ext;
    const char* typeName;
};

// The order here is the order the package's mime-type elements and the entry's MimeType list are
// expected to follow.
const FileKind kKinds[] = {
    {"kpj", "Plotra Project"},          {"kcd", "Plotra Class Diagram"},
    {"ksd", "Plotra Sequence Diagram"}, {"kss", "Plotra State Diagram"},
    {"kad", "Plotra Activity Diagram"}, {"kud", "Plotra Use Case Diagram"},
};

// A status of -1 is what RunTool treats as the tool not having run at all.
struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs an installed tool with these arguments and collects what it printed.
ToolRun RunTool(const std::vector<std::string>& args) {
    TempDir folder;
    ToolRun run;
    // The output goes to a file in a fresh folder and is read back before that folder goes out of
    // scope.
    run.status = umlRunProgram(args, folder.File("output"));
    EXPECT_NE(run.status, -1) << args[0] << " did not run (scripts/install-deps installs it)";
    run.output = ReadBytes(folder.File("output"));
    return run;
}

// Stand-ins for the desktop's cache tools, alone on the PATH: each run adds its command line to
// a log.
class RecordedTools {
public:
    RecordedTools() : path("PATH", bin.Path().c_str()) {
        for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
            // Each script appends its own name and its arguments as one line, such as
            // "update-mime-database /tmp/x/mime", to the shared log.
            const std::string script = bin.Write(tool, "#!/bin/sh\necho \"" + std::string(tool) +
                                                           " $*\" >> " + Log() + "\n");
            // Mode 0755 makes the script executable, so a lookup through PATH finds it.
            chmod(script.c_str(), 0755);
        }
    }
    std::string Runs() const { return ReadBytes(Log()); }
    // Removing the log means a later Runs shows only the calls made after this point.
    void Forget() const { unlink(Log().c_str()); }

private:
    std::string Log() const { return bin.File("runs"); }

    // bin is declared before path, so it is built first and its folder exists when path's
    // initializer reads bin.Path().
    TempDir bin;
    TempEnv path;
};

// Only the first occurrence is replaced; when from is absent, a failure is recorded and the text
// comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" in\n" << text;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The line of the desktop entry that starts with the key and "=".
std::string EntryLine(const std::string& entry, const std::string& key) {
    // Searching for "\n" + key + "=" matches the key only at the start of a line, never inside
    // another value. For "[Desktop Entry]\nExec=x %f\nIcon=plotra\n" and "Exec", at is the newline
    // before Exec and the result is "Exec=x %f", without its newline.
    const std::size_t at = entry.find("\n" + key + "=");
    if (at == std::string::npos)
        return "";
    return entry.substr(at + 1, entry.find('\n', at + 1) - at - 1);
}

class FileTypes : public ::testing::Test {
protected:
    // The images are loaded once for the suite, because the icon test compares the written picture
    // with gImages.GetIcon().
    static void SetUpTestSuite() { umlLoadImages(); }

    std::string Package() const { return ReadBytes(umlKeyStore::MimePackage()); }
    std::string Entry() const { return ReadBytes(umlKeyStore::DesktopEntry()); }
    std::string Icon() const { return ReadBytes(umlKeyStore::IconFile()); }

    TempDir data;
    // dataHome points XDG_DATA_HOME at data, so the umlKeyStore paths and the folders handed to
    // the cache tools all lie under data.Path().
    TempEnv dataHome{"XDG_DATA_HOME", data.Path().c_str()};
};

TEST_F(FileTypes, RegistrationWritesTheSixTypesInOrder) {
    RecordedTools tools;
    umlRegisterFileTypes();

    TiXmlDocument package;
    ASSERT_TRUE(package.Parse(Package().c_str())) << Package();
    const TiXmlElement* type = package.RootElement()->FirstChildElement("mime-type");
    // The elements are walked in kKinds order, so a type that is missing or out of place fails at
    // its own extension.
    for (const FileKind& kind : kKinds) {
        SCOPED_TRACE(kind.ext);
        ASSERT_NE(type, nullptr);
        EXPECT_STREQ(type->Attribute("type"),
                     ("application/x-plotra-" + std::string(kind.ext)).c_str());
        ASSERT_NE(type->FirstChildElement("comment"), nullptr);
        EXPECT_STREQ(type->FirstChildElement("comment")->GetText(), kind.typeName);
        ASSERT_NE(type->FirstChildElement("icon"), nullptr);
        EXPECT_STREQ(type->FirstChildElement("icon")->Attribute("name"), "plotra");
        ASSERT_NE(type->FirstChildElement("glob"), nullptr);
        EXPECT_STREQ(type->FirstChildElement("glob")->Attribute("pattern"),
                     ("*." + std::string(kind.ext)).c_str());
        type = type->NextSiblingElement("mime-type");
    }
    // After the sixth type no further mime-type element may follow.
    EXPECT_EQ(type, nullptr);

    const std::string exe = myFromGui(wxStandardPaths::Get().GetExecutablePath());
    // Quote, backquote, dollar, backslash, percent and space would be escaped in Exec, so the
    // plain expected line holds only for a path without them.
    ASSERT_EQ(exe.find_first_of("\"`$\\% "), std::string::npos) << "the test needs a plain path";
    EXPECT_EQ(EntryLine(Entry(), "Exec"), "Exec=\"" + exe + "\" %f");
    EXPECT_EQ(EntryLine(Entry(), "Icon"), "Icon=plotra");
    EXPECT_EQ(EntryLine(Entry(), "MimeType"),
              "MimeType=application/x-plotra-kpj;application/x-plotra-kcd;application/x-plotra-ksd;"
              "application/x-plotra-kss;application/x-plotra-kad;application/x-plotra-kud;");
    // Each cache tool runs exactly once, the MIME one first, on the mime and applications folders
    // under the data home.
    EXPECT_EQ(tools.Runs(), "update-mime-database " + data.Path() + "/mime\n" +
                                "update-desktop-database " + data.Path() + "/applications\n");
}

TEST_F(FileTypes, TheDesktopsToolsTakeTheRegistration) {
    umlRegisterFileTypes();

    // The real validator must accept the entry without printing any warning.
    const ToolRun validation = RunTool({"desktop-file-validate", umlKeyStore::DesktopEntry()});
    EXPECT_EQ(validation.status, 0);
    EXPECT_EQ(validation.output, "");
    // The caches the notification rebuilt: the desktop now knows the types and what opens them.
    const std::string globs = ReadBytes(data.File("mime/globs2"));
    const std::string opens = ReadBytes(data.File("applications/mimeinfo.cache"));
    for (const FileKind& kind : kKinds) {
        const std::string mime = "application/x-plotra-" + std::string(kind.ext);
        // Lines in globs2 end in "type:*.ext", so a match on that suffix shows the extension is
        // mapped to its own type.
        EXPECT_NE(globs.find(mime + ":*." + kind.ext + "\n"), std::string::npos) << globs;
        EXPECT_NE(opens.find(mime + "=plotra.desktop;"), std::string::npos) << opens;
    }
}

TEST_F(FileTypes, TheIconIsTheProgramsOwn) {
    umlRegisterFileTypes();

    wxImage written;
    ASSERT_TRUE(written.LoadFile(wxString::FromUTF8(umlKeyStore::IconFile()), wxBITMAP_TYPE_PNG));
    wxBitmap bitmap;
    bitmap.CopyFromIcon(gImages.GetIcon());
    const wxImage icon = bitmap.ConvertToImage();
    ASSERT_EQ(written.GetSize(), wxSize(32, 32));
    ASSERT_EQ(icon.GetSize(), wxSize(32, 32));
    int opaque = 0;
    // Transparency must agree at every pixel, but colours are compared only where the picture is
    // opaque, since a transparent pixel's colour does not show.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(written.IsTransparent(x, y), icon.IsTransparent(x, y)) << x << "," << y;
            if (icon.IsTransparent(x, y))
                continue;
            ++opaque;
            EXPECT_EQ(written.GetRed(x, y), icon.GetRed(x, y));
            EXPECT_EQ(written.GetGreen(x, y), icon.GetGreen(x, y));
            EXPECT_EQ(written.GetBlue(x, y), icon.GetBlue(x, y));
        }
    }
    // A pair of fully transparent pictures would pass the loop, so at least one opaque pixel is
    // required.
    EXPECT_GT(opaque, 0);
}

TEST_F(FileTypes, StartUpRewritesAllSixAndNotifiesOnceWhenAnEntryIsMissing) {
    // What happens to the registration before the start, and whether the start writes it again.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool rewritten;
    };
    const std::string package = umlKeyStore::MimePackage();
    const std::string entry = umlKeyStore::DesktopEntry();
    const std::string icon = umlKeyStore::IconFile();
    // ASSERT_NE inside the lambda returns only from the lambda, so a file that cannot be opened
    // fails the case and leaves it unwritten.
    const auto put = [](const std::string& path, const std::string& bytes) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    };
    const auto edit = [&put](const std::string& path, const std::string& from,
                             const std::string& to) {
        put(path, Replaced(ReadBytes(path), from, to));
    };
    // "all present" is the only case left unchanged and must not be rewritten; each other case
    // removes or damages one part of the registration.
    const Case cases[] = {
        {"all present", [] {}, false},
        {"activity icon entry",
         [&] {
             // Only the activity type loses its icon element, so a single type's missing piece is
             // enough to trigger a rewrite.
             edit(package,
                  "<comment>Plotra Activity Diagram</comment>\n        <icon name=\"plotra\" />",
                  "<comment>Plotra Activity Diagram</comment>");
         },
         true},
        {"use case glob", [&] { edit(package, "<glob pattern=\"*.kud\" />", ""); }, true},
        {"icon picture", [&] { unlink(icon.c_str()); }, true},
        {"state type in the desktop entry", [&] { edit(entry, "application/x-plotra-kss;", ""); },
         true},
        {"desktop entry", [&] { unlink(entry.c_str()); }, true},
        {"damaged package",
         [&] { truncate(package.c_str(), static_cast<off_t>(ReadBytes(package).size() / 2)); },
         true},
        {"package nested too deep to parse",
         [&] {
             std::string nested;
             // One hundred thousand unclosed nested elements are expected to be treated as
             // unregistered by umlCheckFileTypes, and the registration rewritten.
             for (int i = 0; i < 100000; ++i)
                 nested += "<mime-type type=\"application/x-plotra-kpj\">";
             put(package, "<mime-info>" + nested);
         },
         true},
        {"desktop entry keys outside their group",
         [&] { edit(entry, "[Desktop Entry]", "[Desktop Action open]"); }, true},
        {"nothing registered",
         [&] {
             unlink(package.c_str());
             unlink(entry.c_str());
             unlink(icon.c_str());
         },
         true},
    };
    RecordedTools tools;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh registration, and whole keeps those exact bytes for
        // comparison.
        umlRegisterFileTypes();
        const std::string whole[] = {Package(), Entry(), Icon()};
        // Values that point elsewhere still count as registered.
        edit(package, "<comment>Plotra Project</comment>", "<comment>Other Project</comment>");
        // The old Exec value survives as an "X-Was=" line, so the entry now starts another program
        // but still has every key.
        edit(entry, "Exec=", "Exec=/usr/bin/other %f\nX-Was=");
        c.change();
        const std::string before[] = {Package(), Entry(), Icon()};
        // The runs made by the registration above are dropped, so only the check's own tool runs
        // are counted.
        tools.Forget();

        umlCheckFileTypes();

        const std::string after[] = {Package(), Entry(), Icon()};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(after[i], c.rewritten ? whole[i] : before[i]) << "file " << i;
        // A rewrite runs each cache tool once, in the same order as registration, however many
        // parts were missing.
        EXPECT_EQ(tools.Runs(), c.rewritten ? "update-mime-database " + data.Path() + "/mime\n" +
                                                  "update-desktop-database " + data.Path() +
                                                  "/applications\n"
                                            : "");
    }
}

TEST_F(FileTypes, TheOpenCommandKeepsTheProgramsPathWhole) {
    struct Case {
        const char* path;
        const char* exec; // as it stands in the desktop entry
    };
    // Inside the quotes, a double quote, backslash, dollar or backquote gets a backslash, and that
    // backslash is doubled again in the entry's string escaping; percent is doubled, a newline
    // becomes "\n", and other characters stay. So it"s becomes it\\"s, and 100% becomes 100%%.
    const Case cases[] = {
        {"/opt/My Tools/plotra", R"(Exec="/opt/My Tools/plotra" %f)"},
        {R"(/opt/it"s/plotra)", R"(Exec="/opt/it\\"s/plotra" %f)"},
        {R"(/opt/back\slash/plotra)", R"(Exec="/opt/back\\\\slash/plotra" %f)"},
        {"/opt/$HOME `id`/plotra", R"(Exec="/opt/\\$HOME \\`id\\`/plotra" %f)"},
        {"/opt/100%/plotra", R"(Exec="/opt/100%%/plotra" %f)"},
        {"/opt/semi;colon & pipe|'/plotra", R"(Exec="/opt/semi;colon & pipe|'/plotra" %f)"},
        {"/opt/two\nlines/plotra", R"(Exec="/opt/two\nlines/plotra" %f)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        umlRegisterFileType("kcd", "Plotra Class Diagram", wxString::FromUTF8(c.path), "0");
        EXPECT_EQ(EntryLine(Entry(), "Exec"), c.exec);
        // Every quoted form must still pass the real validator.
        const ToolRun validation = RunTool({"desktop-file-validate", umlKeyStore::DesktopEntry()});
        EXPECT_EQ(validation.status, 0);
        EXPECT_EQ(validation.output, "");
    }
}

TEST_F(FileTypes, TheDesktopStartsExactlyTheRegisteredProgram) {
    const char* const folders[] = {"My Tools", R"(it"s)", R"(back\slash)", "$HOME `id`",
                                   "semi;colon & pipe|'"};
    TempDir programs;
    const std::string ran = programs.File("ran");
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        const std::string dir = programs.File(folder);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        const std::string program = dir + "/plotra";
        programs.Write(std::string(folder) + "/plotra",
                       "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > " + ran + "\n");
        chmod(program.c_str(), 0755);
        // Removing the previous folder's output keeps the poll below from reading a stale result.
        unlink(ran.c_str());
        umlRegisterFileType("kcd", "Plotra Class Diagram", wxString::FromUTF8(program), "0");

        const ToolRun launch =
            RunTool({"gio", "launch", umlKeyStore::DesktopEntry(), "/some folder/a b.kcd"});
        ASSERT_EQ(launch.status, 0) << launch.output;
        // The desktop starts the program without waiting for it.
        std::string args;
        // The poll waits up to 100 times 50 ms, about five seconds, for the program to write its
        // arguments.
        for (int i = 0; i < 100 && args.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            args = ReadBytes(ran);
        }
        // $0 is the registered path exactly, and the file name with spaces arrives as one
        // argument.
        EXPECT_EQ(args, program + "\n/some folder/a b.kcd\n");
    }
}

TEST_F(FileTypes, CacheToolsThatAreNotInstalledAreSkippedQuietly) {
    TempDir empty;
    // With an empty folder as PATH, no cache tool can be found.
    TempEnv path("PATH", empty.Path().c_str());
    LogRecorder log;
    umlRegisterFileTypes();
    EXPECT_EQ(log.Text(), "");
    // The files are written even though no tool ran.
    EXPECT_TRUE(umlIsFileTypeRegistered("kud", "", "", ""));
}

TEST_F(FileTypes, AFileThatCannotBeWrittenIsReportedAndTheStartGoesOn) {
    RecordedTools tools;
    // A plain file named mime stands where the MIME folder must be created, so the package cannot
    // be written.
    data.Write("mime", "a file where the MIME folder belongs");
    LogRecorder log;
    umlCheckFileTypes();
    EXPECT_NE(log.Text().find("Can't write '" + umlKeyStore::MimePackage() + "'"),
              std::string::npos)
        << log.Text();
    // The desktop entry does not depend on it; the next start tries again.
    EXPECT_NE(Entry().find("MimeType="), std::string::npos);
    // The package part failed, so the kpj type counts as unregistered and the next check will
    // write it again.
    EXPECT_FALSE(umlIsFileTypeRegistered("kpj", "", "", ""));
}

TEST_F(FileTypes, KeysAndValuesTheDesktopCannotHoldAreRefused) {
    struct Case {
        const char* key;
        const char* value; // null: only create the key
        const char* logged;
    };
    // Every case must fail and log its message: keys outside the accepted file-type keys, a verb
    // other than open, a slash in the extension, a .kcd pointing at another class, and open
    // commands in either quoted or unquoted form.
    const Case cases[] = {
        {"HKEY_CURRENT_USER\\Software\\Plotra", nullptr, "Can't create registry key"},
        {"HKEY_CLASSES_ROOT\\Plotra.kcd\\shell\\edit\\command", nullptr,
         "Can't create registry key"},
        {"HKEY_CLASSES_ROOT\\Other.kcd", nullptr, "Can't create registry key"},
        {"HKEY_CLASSES_ROOT\\.k/d", nullptr, "Can't create registry key"},
        {"HKEY_CLASSES_ROOT\\.kcd", "txtfile", "Can't set value"},
        {"HKEY_CLASSES_ROOT\\Plotra.kcd\\shell\\open\\command", "/usr/bin/plotra %1",
         "Can't set value"},
        {"HKEY_CLASSES_ROOT\\Plotra.kcd\\shell\\open\\command", "\"/usr/bin/plotra\" %1",
         "Can't set value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        umlKeyStore store;
        LogRecorder log;
        const bool done =
            c.value ? store.Create(c.key) && store.SetValue(c.key, c.value) : store.Create(c.key);
        EXPECT_FALSE(done);
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
    }
    // A value needs its key first.
    umlKeyStore store;
    LogRecorder log;
    EXPECT_FALSE(store.SetValue("HKEY_CLASSES_ROOT\\Plotra.kcd", "never created"));
    EXPECT_NE(log.Text().find("Can't set value"), std::string::npos) << log.Text();
}

TEST(UserDataHome, IsTheAbsoluteXdgFolderOrTheHomesShare) {
    struct Case {
        const char* xdg; // null: not set
        const char* expected;
    };
    // A trailing slash is trimmed; an unset, empty or relative XDG_DATA_HOME falls back to HOME
    // plus /.local/share.
    const Case cases[] = {
        {"/data/share", "/data/share"},
        {"/data/share/", "/data/share"},
        {nullptr, "/home/u/.local/share"},
        {"", "/home/u/.local/share"},
        {"relative/share", "/home/u/.local/share"},
    };
    TempEnv home("HOME", "/home/u");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(not set)");
        // A null value stands for the variable being unset in this case.
        TempEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(umlUserDataHome(), c.expected);
    }
}

} // namespace
