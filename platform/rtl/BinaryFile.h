#pragma once

#include "platform/rtl/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <string>

// How Open takes an existing file; process-wide, as the program's handlers expect.
enum class FileOpenMode { ReadOnly, WriteOnly, ReadWrite };
void SetFileMode(FileOpenMode mode);
FileOpenMode FileMode();

// An untyped file read and written in blocks, straight to the system (no buffering of
// our own). Every failure raises EInOutError with the Windows code. Only regular files
// open, and opening never waits; text that names no file raises 123. The destructor closes.
class BinaryFile {
public:
    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // An existing file, in the process-wide open mode. A read-only file opened for
    // writing fails with 5.
    void Open(const std::string& path);
    // A file created anew for reading and writing, replacing and emptying an existing one;
    // an existing read-only file fails with 5.
    void Create(const std::string& path);

    // Reads up to count bytes, never past the size the file reports; returns the number
    // read (0 at the end, which is no error). Fewer than count puts the file at its end:
    // later reads give nothing.
    std::size_t Read(void* buffer, std::size_t count);
    // Writes count bytes; a short write that reports no error raises 101.
    void Write(const void* buffer, std::size_t count);

    std::int64_t Size();
    // True when the position is at or beyond the size, or a read gave fewer bytes than asked.
    bool AtEnd();
    // Flushes what was written through to the disk.
    void Flush();
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Whether both are open on one host file (same device and inode), whatever names
    // led to it. Raises nothing.
    bool SameFileAs(const BinaryFile& other) const;
    // The host file open here.
    FileIdentity Identity() const;

private:
    // Takes a newly opened descriptor in place of the one held, if any.
    void Attach(int fd, const std::string& hostPath);

    int fd_ = -1;
    std::string hostPath_;
    std::int64_t position_ = 0;
    bool ended_ = false;
};
