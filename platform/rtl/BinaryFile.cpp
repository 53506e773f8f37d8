/*
 * Reads and writes whole blocks of a file through host descriptors, reporting failures as Windows
 * error codes. Open and Create turn the Windows path into a host path and store the new
 * descriptor; the other operations work on it and use the stored host path when translating
 * errors. A descriptor of -1 means closed, and operations that need a file then raise FileNotOpen.
 */
#include "platform/rtl/BinaryFile.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/HostFileCalls.h"
#include "platform/rtl/WindowsErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by all BinaryFile objects and read at the moment of Open; a later change does not affect
// files already open.
FileOpenMode processOpenMode = FileOpenMode::ReadWrite;

int AccessFlagsOf(FileOpenMode mode) {
    switch (mode) {
    case FileOpenMode::ReadOnly:
        return O_RDONLY;
    case FileOpenMode::WriteOnly:
        return O_WRONLY;
    case FileOpenMode::ReadWrite:
        break;
    }
    return O_RDWR;
}

} // namespace

void SetFileMode(FileOpenMode mode) {
    processOpenMode = mode;
}

FileOpenMode FileMode() {
    return processOpenMode;
}

BinaryFile::~BinaryFile() {
    if (fd_ >= 0) {
        // The result of this close is dropped, so a caller that wants to hear of an error has to
        // call Close itself.
        close(fd_);
    }
}

void BinaryFile::Open(const std::string& path) {
    std::string host = ResolveFileToHost(path);
    int fd = OpenExistingHostFile(host, AccessFlagsOf(processOpenMode));
    // Only a hint for read-ahead; its result is ignored because the file works without it.
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // The former file is closed only once the new one is open, so a failed Open leaves the object
    // as it was.
    if (fd_ >= 0) {
        close(fd_);
    }
    fd_ = fd;
    hostPath_ = host;
}

void BinaryFile::Create(const std::string& path) {
    std::string host = ResolveFileToHost(path);
    // Uses read and write access whatever the process-wide mode says.
    int fd = CreateHostFile(host, O_RDWR);
    if (fd_ >= 0) {
        close(fd_);
    }
    fd_ = fd;
    hostPath_ = host;
}

std::size_t BinaryFile::Read(void* buffer, std::size_t count) {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    char* next = static_cast<char*>(buffer);
    std::size_t total = 0;
    // One read may return less than asked, so the loop goes on until count or the end. With 10000
    // bytes left and 65536 asked, the first read gives 10000, the second 0, and the result is
    // 10000.
    while (total < count) {
        ssize_t got = read(fd_, next + total, count - total);
        if (got < 0) {
            // A signal interrupted the call before any data arrived; the same read is tried again.
            if (errno == EINTR) {
                continue;
            }
            throw EInOutError(WindowsErrorFromErrno(errno, hostPath_));
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    return total;
}

void BinaryFile::Write(const void* buffer, std::size_t count) {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    WriteAllToHostFile(fd_, buffer, count, hostPath_);
}

std::int64_t BinaryFile::Size() {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    struct stat st;
    if (fstat(fd_, &st) != 0) {
        throw EInOutError(WindowsErrorFromErrno(errno, hostPath_));
    }
    return st.st_size;
}

bool BinaryFile::AtEnd() {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    // Moving by 0 from the current place only reports the position.
    off_t position = lseek(fd_, 0, SEEK_CUR);
    if (position < 0) {
        throw EInOutError(WindowsErrorFromErrno(errno, hostPath_));
    }
    // An empty file is at its end at once, as 0 >= 0. The position can exceed the size if the file
    // has shrunk.
    return position >= Size();
}

void BinaryFile::Flush() {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    if (fsync(fd_) != 0) {
        throw EInOutError(WindowsErrorFromErrno(errno, hostPath_));
    }
}

void BinaryFile::Close() {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    int fd = fd_;
    // Cleared before the close, so if that raises, the destructor does not close the same number
    // twice.
    fd_ = -1;
    CloseHostFile(fd, hostPath_);
}

bool BinaryFile::SameFileAs(const BinaryFile& other) const {
    struct stat mine;
    struct stat theirs;
    // The order matters: the two records are compared only after both fstat calls have filled
    // them.
    return fd_ >= 0 && other.fd_ >= 0 && fstat(fd_, &mine) == 0 && fstat(other.fd_, &theirs) == 0 &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}
