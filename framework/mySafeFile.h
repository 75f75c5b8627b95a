#ifndef MYSAFEFILE_H
#define MYSAFEFILE_H

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Writes a file so that it is either wholly replaced or left as it was: the writer prints onto a
// hidden temporary file in the same folder (".name.XXXXXX"), which is flushed, synced and closed
// with every step checked, then renamed over the target. Returns false (and removes the
// temporary file) when the writer returns false or any step fails; errno then tells why. The path
// is the file system's bytes; a symbolic link is followed, so the file it names is replaced and the
// link stays. A file the user may not write, or one that nobody may write (a read-only file, even
// to the superuser), is not replaced: the rename would ignore its mode, so it fails with EACCES.
bool mySaveFileSafely(const std::string& path, const std::function<bool(FILE*)>& writer);

// Why a file could not be read as a document, for the message that tells the user.
struct myReadFailure {
    enum Reason {
        none,
        cannotRead,  // the system refused; error holds its errno
        notRegular,  // a folder, a pipe, a device or a socket; fileType holds its S_IFMT bits
        empty,       // no bytes at all
        notDocument, // the bytes of something else
        otherKind,   // a document, but of another kind
        damaged,     // it begins as a document but cannot be read as one
    };
    Reason reason = none;
    int error = 0;
    unsigned fileType = 0;

    bool Failed() const { return reason != none; }
};

// Whether the path names a regular file (following links); readers refuse anything else.
bool myIsRegularFile(const std::string& path);

// Whether the two paths name the same file, however each is spelled (links, "..", hard links);
// false when either names nothing.
bool mySameFile(const std::string& a, const std::string& b);

// Reads a whole regular file into bytes; false for anything else or when reading fails, with the
// reason in *failure when one is given.
bool myReadFileBytes(const std::string& path, std::string* bytes, myReadFailure* failure = nullptr);

// A whole regular file's bytes, for files too large to copy about: read with one read straight
// into memory that is neither filled first nor taken from the heap, and followed by a NUL, as
// parsers of C strings need. A reader that passes through the bytes once can give back the
// memory of what it has passed.
class myFileBytes {
public:
    myFileBytes() = default;
    ~myFileBytes();
    myFileBytes(const myFileBytes&) = delete;
    myFileBytes& operator=(const myFileBytes&) = delete;

    // False for anything but a regular file, or when reading fails; the bytes are then empty and
    // Failure() tells why. Never blocks: a pipe or a device is refused before it is opened.
    bool Read(const std::string& path);
    const myReadFailure& Failure() const { return failure; }
    // The bytes; data()[size()] is the NUL.
    std::string_view View() const { return {data ? data : "", size}; }
    // Gives back the memory of the bytes before offset (whole blocks of it); they must not be
    // read again, and read as NULs if they are.
    void Release(std::size_t offset);
    // Whether any memory was given back: the bytes are then no longer the file's.
    bool Released() const { return released > 0; }

private:
    void Free();

    char* data = nullptr;
    std::size_t size = 0;
    std::size_t mapped = 0;
    std::size_t released = 0;
    myReadFailure failure;
};

#endif
