/*
 * Builds the bad inputs declared in the header, one file per way of failing. Each file is paired
 * with the reason a reader should report and, where it applies, the errno, the file type, or
 * whether the text is well-formed XML. Paths come from TempDir's File, which only names a path, or
 * Write, which creates the file; every name takes the given extension. Creation steps are checked
 * with EXPECT, not ASSERT, so the list is still returned when one of them fails.
 */
#include "support/badFiles.h"

#include <cerrno>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/tempFiles.h"

std::vector<BadFile> MakeBadFiles(const TempDir& dir, const std::string& extension,
                                  const std::string& otherKind) {
    const auto file = [&](const std::string& name) { return dir.File(name + "." + extension); };
    const auto write = [&](const std::string& name, const std::string& bytes) {
        return dir.Write(name + "." + extension, bytes);
    };
    std::vector<BadFile> files;

    const std::string pipe = file("pipe");
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    files.push_back({"named pipe", pipe, myReadFailure::notRegular, 0, S_IFIFO});
    const std::string folder = file("folder");
    EXPECT_EQ(mkdir(folder.c_str(), 0700), 0);
    files.push_back({"folder", folder, myReadFailure::notRegular, 0, S_IFDIR});
    const std::string device = file("device");
    // The device is a symbolic link to /dev/null, so S_IFCHR is the type of the target that a stat
    // follows the link to.
    EXPECT_EQ(symlink("/dev/null", device.c_str()), 0);
    files.push_back({"device", device, myReadFailure::notRegular, 0, S_IFCHR});
    // Unreadable whoever runs the test, the superuser too.
    const std::string loop = file("loop");
    // The link points at its own path, so resolving it fails with ELOOP.
    EXPECT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    files.push_back({"unreadable", loop, myReadFailure::cannotRead, ELOOP});
    files.push_back({"missing", file("missing"), myReadFailure::cannotRead, ENOENT});
    files.push_back({"empty", write("empty", ""), myReadFailure::empty});

    // A fixed header, then 3000 bytes that cycle through i*7 truncated to a char.
    std::string binary = "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 3000; ++i)
        binary += static_cast<char>(i * 7);
    files.push_back({"binary", write("binary", binary), myReadFailure::notDocument});
    // The fixed seed makes the noise the same on every run.
    std::mt19937 random(29);
    std::string noise;
    while (noise.size() < 4096)
        noise += static_cast<char>(random());
    // The noise must not begin with '<', so it cannot start like XML.
    EXPECT_NE(noise[0], '<');
    files.push_back({"random bytes", write("random", noise), myReadFailure::notDocument});
    files.push_back(
        {"text", write("text", "Shopping list\r\nmilk\r\nbread\r\n"), myReadFailure::notDocument});
    // The HTML is well-formed XML and is flagged so; the other-kind copy below is flagged the same
    // way.
    files.push_back({"XML of another program",
                     write("html", "<html><body><p>Title: none</p></body></html>\n"),
                     myReadFailure::notDocument, 0, 0, true});
    files.push_back({"damaged XML",
                     write("damaged", "<?xml version=\"1.0\" ?>\n<diagram>\n    <title>Cut sh"),
                     myReadFailure::damaged});
    files.push_back({"another kind", write("other-kind", ReadBytes(otherKind)),
                     myReadFailure::otherKind, 0, 0, true});
    return files;
}
