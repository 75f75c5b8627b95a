#include "framework/mySafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::size_t kWriteBuffer = 1 << 16;

std::string ResolveTarget(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

// New files get the usual permissions; a replaced file keeps its own.
mode_t ModeFor(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A hidden name beside the target, so that a crash in the middle of a save leaves no visible
// clutter in the user's folder.
std::string TempPattern(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, name) + "." + target.substr(name) + ".XXXXXX";
}

// Removes the temporary file without losing the error that made the save fail.
void Discard(const std::string& temp) {
    const int error = errno;
    unlink(temp.c_str());
    errno = error;
}

} // namespace

bool mySaveFileSafely(const std::string& path, const std::function<bool(FILE*)>& writer) {
    if (path.empty())
        return false;
    const std::string target = ResolveTarget(path);
    std::string temp = TempPattern(target);
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        Discard(temp);
        return false;
    }
    // Only this thread sees the stream: skip stdio's per-call locking, and write in large
    // blocks (XML printing makes a call for every few bytes).
    __fsetlocking(file, FSETLOCKING_BYCALLER);
    setvbuf(file, nullptr, _IOFBF, kWriteBuffer);
    bool ok = writer(file);
    ok = ok && !ferror(file) && fflush(file) == 0;
    ok = ok && fchmod(fd, ModeFor(target)) == 0 && fsync(fd) == 0;
    ok = (fclose(file) == 0) && ok;
    ok = ok && rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        Discard(temp);
    return ok;
}

bool myIsRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool myReadFileBytes(const std::string& path, std::string* bytes) {
    if (!myIsRegularFile(path))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0)
        return false;
    bytes->resize(static_cast<std::size_t>(size));
    in.read(bytes->data(), size);
    bytes->resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}
