/*
 * Tests for the file helpers. mySaveFileSafely writes through a caller's writer into a hidden
 * temporary beside the target and replaces the target only when the writer returns true; it keeps
 * symlinks and permissions and refuses read-only files. mySameFile compares files by identity
 * rather than by how the path is spelled, and myIsRegularFile accepts only plain files.
 * myFileBytes reads a whole file and can give memory back in whole blocks. Each test works in its
 * own TempDir and checks that no temporary is left behind.
 */
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "framework/mySafeFile.h"
#include "support/tempFiles.h"

namespace {

// True when fputs reports success, so writers can return its result as their own.
bool WriteText(FILE* f, const char* text) {
    return std::fputs(text, f) >= 0;
}

} // namespace

TEST(mySafeFile, ReplacesTheTargetOnlyWhenTheWriterSucceeds) {
    TempDir dir;
    const std::string path = dir.Write("diagram.kcd", "old");

    // The writer prints but returns false, so the target must keep "old".
    EXPECT_FALSE(mySaveFileSafely(path, [](FILE* f) { return WriteText(f, "half") && false; }));
    EXPECT_EQ(ReadBytes(path), "old");

    // The writer prints onto a hidden file beside the target.
    namespace fs = std::filesystem;
    std::vector<std::string> whileWriting;
    // The writer lists the folder while the temporary is open, catching its name.
    EXPECT_TRUE(mySaveFileSafely(path, [&](FILE* f) {
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            whileWriting.push_back(entry.path().filename().string());
        return WriteText(f, "new");
    }));
    EXPECT_EQ(ReadBytes(path), "new");
    ASSERT_EQ(whileWriting.size(), 2u);
    // Of the two entries, whichever is not the target is the temporary. Its name must be a dot,
    // the target's name and another dot, followed by anything.
    const std::string& temp = whileWriting[0] == "diagram.kcd" ? whileWriting[1] : whileWriting[0];
    EXPECT_EQ(temp.rfind(".diagram.kcd.", 0), 0u) << temp;

    // No temporary file is left behind either way.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(mySafeFile, FailsWhenTheFolderIsMissing) {
    TempDir dir;
    errno = 0;
    // The temporary cannot be made in a missing folder, and errno is left as ENOENT for the
    // caller's message.
    EXPECT_FALSE(mySaveFileSafely(dir.File("missing/d.kcd"), [](FILE*) { return true; }));
    EXPECT_EQ(errno, ENOENT) << "the reason is kept for the message";
    EXPECT_FALSE(mySaveFileSafely("", [](FILE*) { return true; }));
}

TEST(mySafeFile, KeepsPermissionsAndLinks) {
    TempDir dir;
    const std::string real = dir.Write("real.kcd", "old");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    const std::string link = dir.File("link.kcd");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);

    // Saving through a symlink writes into the real file: the link stays a link and the real file
    // keeps mode 0640.
    EXPECT_TRUE(mySaveFileSafely(link, [](FILE* f) { return WriteText(f, "new"); }));
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadBytes(real), "new");
}

// The rename would replace a file whatever its mode: a file nobody may write stays as it is, as a
// plain write would have left it, and the superuser's saves are no exception.
TEST(mySafeFile, LeavesAReadOnlyFileAsItIs) {
    TempDir dir;
    const std::string path = dir.Write("locked.kcd", "old");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    bool written = false;
    errno = 0;
    // A 0444 target is refused before the writer runs, with errno EACCES and no temporary left.
    EXPECT_FALSE(mySaveFileSafely(path, [&written](FILE* f) {
        written = true;
        return WriteText(f, "new");
    }));
    EXPECT_EQ(errno, EACCES) << "the reason is kept for the message";
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), "old");
    namespace fs = std::filesystem;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

    // Once the file is writable again, the same save succeeds.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_TRUE(mySaveFileSafely(path, [](FILE* f) { return WriteText(f, "new"); }));
    EXPECT_EQ(ReadBytes(path), "new");
}

TEST(mySafeFile, TellsTheSameFileHoweverItsPathIsSpelled) {
    TempDir dir;
    const std::string file = dir.Write("a.kcd", "a");
    dir.Write("b.kcd", "b");
    ASSERT_EQ(mkdir(dir.File("sub").c_str(), 0700), 0);
    ASSERT_EQ(symlink(file.c_str(), dir.File("link.kcd").c_str()), 0);
    ASSERT_EQ(link(file.c_str(), dir.File("hard.kcd").c_str()), 0);
    // Relative spellings, a symlink and a hard link all name the same file.
    for (const char* same : {"a.kcd", "./a.kcd", "sub/../a.kcd", "link.kcd", "hard.kcd"})
        EXPECT_TRUE(mySameFile(file, dir.File(same))) << same;
    for (const char* other : {"b.kcd", "missing.kcd", "sub"})
        EXPECT_FALSE(mySameFile(file, dir.File(other))) << other;
    // A path that does not exist is never the same file, not even as itself.
    EXPECT_FALSE(mySameFile(dir.File("missing.kcd"), dir.File("missing.kcd")));
    EXPECT_FALSE(mySameFile("", ""));
}

TEST(mySafeFile, OnlyRegularFilesAreReadable) {
    TempDir dir;
    EXPECT_TRUE(myIsRegularFile(dir.Write("a.kcd", "x")));
    EXPECT_FALSE(myIsRegularFile(dir.Path()));
    EXPECT_FALSE(myIsRegularFile(dir.File("none.kcd")));
    // /dev/null exists but is a device, not a regular file.
    EXPECT_FALSE(myIsRegularFile("/dev/null"));
    EXPECT_FALSE(myIsRegularFile(""));
}

// The bytes of any size of file, a NUL after them, and memory given back only in whole blocks
// before the offset asked for, the rest untouched.
TEST(mySafeFile, FileBytesReadWholeAndGiveBackWhatWasPassed) {
    TempDir dir;
    std::string large;
    // Builds just over 5 MiB of numbers, so the file reaches into a third 2 MiB block.
    for (int i = 0; large.size() < (std::size_t(5) << 20) + 7; ++i)
        large += std::to_string(i) + ' ';
    const std::size_t block = std::size_t(1) << 21;
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t release;
        bool released;
    };
    const std::vector<Case> cases = {
        {"empty", "", 0, false},
        {"one byte", "<", 1, false},
        {"a page exactly", std::string(4096, 'x'), 4096, false},
        {"a NUL inside", std::string("a\0b", 3), 3, false},
        {"released in part", large, block + block / 2, true},
        {"released to the end", large, large.size() + 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        myFileBytes bytes;
        ASSERT_TRUE(bytes.Read(dir.Write("f", c.bytes)));
        EXPECT_EQ(bytes.View(), c.bytes);
        // Read places a NUL right after the bytes, even for an empty file.
        EXPECT_EQ(bytes.View().data()[c.bytes.size()], '\0');
        bytes.Release(c.release);
        EXPECT_EQ(bytes.Released(), c.released);
        // Only whole blocks before the offset may be given back. Releasing 3 MiB of the large file
        // keeps everything from 2 MiB on. Releasing past its end is limited to its size and keeps
        // from 4 MiB on. Files smaller than one block keep everything and report nothing released.
        const std::size_t kept = std::min(c.release, c.bytes.size()) / block * block;
        EXPECT_EQ(bytes.View().substr(kept), std::string_view(c.bytes).substr(kept));
        EXPECT_EQ(bytes.View().data()[c.bytes.size()], '\0');
    }
    myFileBytes none;
    // A directory and a missing file both fail to read, and the view stays empty.
    EXPECT_FALSE(none.Read(dir.Path()));
    EXPECT_FALSE(none.Read(dir.File("missing")));
    EXPECT_TRUE(none.View().empty());
}
