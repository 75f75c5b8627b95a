#include "framework/mySafeFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::size_t kWriteBuffer = 1 << 16;

// The block in which myFileBytes maps a large file's bytes and gives them back: the size of a
// huge page, which spares the reading a fault for every small page it fills.
const std::size_t kBlock = std::size_t(1) << 21;

std::size_t RoundUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

// The room myFileBytes maps for bytes: whole blocks, or whole pages for less than a block.
std::size_t RoomFor(std::size_t bytes) {
    return bytes < kBlock ? RoundUp(bytes, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)))
                          : RoundUp(bytes, kBlock);
}

// Room for bytes, at a block boundary when it is blocks, or null.
char* MapRoom(std::size_t bytes) {
    const std::size_t room = RoomFor(bytes);
    const std::size_t slack = room < kBlock ? 0 : kBlock;
    void* map =
        mmap(nullptr, room + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return nullptr;
    if (!slack)
        return static_cast<char*>(map);
    const auto at = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t aligned = RoundUp(at, kBlock);
    if (aligned > at)
        munmap(map, aligned - at);
    if (at + slack > aligned)
        munmap(reinterpret_cast<void*>(aligned + room), at + slack - aligned);
    auto* data = reinterpret_cast<char*>(aligned);
    madvise(data, room, MADV_HUGEPAGE);
    return data;
}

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

// A file that exists and may not be written; errno then tells why. Nobody may write a file whose
// mode grants writing to no one: the superuser could, but the user marked it read-only.
bool IsWriteProtected(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0)
        return false;
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return true;
    if (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))
        return false;
    errno = EACCES;
    return true;
}

// Opens a regular file for reading, or says why not. Nothing that is not a regular file is
// opened, since opening a pipe or a device can block or act; a file swapped for one in between
// is caught by the non-blocking open and the check after it.
int OpenRegularFile(const std::string& path, myReadFailure* failure) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        *failure = {myReadFailure::cannotRead, errno};
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *failure = {myReadFailure::notRegular, 0, st.st_mode & S_IFMT};
        return -1;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *failure = {myReadFailure::cannotRead, errno};
        return -1;
    }
    if (fstat(fd, &st) != 0)
        *failure = {myReadFailure::cannotRead, errno};
    else if (!S_ISREG(st.st_mode))
        *failure = {myReadFailure::notRegular, 0, st.st_mode & S_IFMT};
    else {
        *failure = {};
        return fd;
    }
    close(fd);
    return -1;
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
    if (IsWriteProtected(target))
        return false;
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

bool mySameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool myReadFileBytes(const std::string& path, std::string* bytes, myReadFailure* failure) {
    myFileBytes file;
    const bool read = file.Read(path);
    if (failure)
        *failure = file.Failure();
    bytes->assign(file.View());
    return read;
}

myFileBytes::~myFileBytes() {
    Free();
}

void myFileBytes::Free() {
    if (data)
        munmap(data, mapped);
    data = nullptr;
    size = mapped = released = 0;
}

bool myFileBytes::Read(const std::string& path) {
    Free();
    const int fd = OpenRegularFile(path, &failure);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && st.st_size >= 0;
    const std::size_t want = ok ? static_cast<std::size_t>(st.st_size) : 0;
    if (ok) {
        data = MapRoom(want + 1);
        mapped = RoomFor(want + 1);
        ok = data != nullptr;
    }
    // A file that shrinks meanwhile gives what it still holds.
    while (ok && size < want) {
        const ssize_t got = read(fd, data + size, want - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    const int error = errno;
    close(fd);
    if (!ok) {
        Free();
        failure = {myReadFailure::cannotRead, error ? error : EIO};
        return false;
    }
    data[size] = '\0';
    return true;
}

void myFileBytes::Release(std::size_t offset) {
    const std::size_t end = std::min(offset, size) / kBlock * kBlock;
    if (end <= released)
        return;
    madvise(data + released, end - released, MADV_DONTNEED);
    released = end;
}
