/*
 * Wraps one host file descriptor as a file that is read and written in blocks. Open and Create
 * turn the path text into a host path and pass the new descriptor to Attach, which resets the
 * state kept beside it. Read and Write advance position_, and AtEnd weighs that position and the
 * ended_ mark against the current size. Operations that need an open file raise FileNotOpen when
 * fd_ is negative.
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

// Only Open consults this, at the moment it opens; files already open keep their access, and
// Create takes O_RDWR whatever the mode.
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
        // A failure to close is dropped here, so a caller that must know of it calls Close first.
        close(fd_);
    }
}

void BinaryFile::Open(const std::string& path) {
    std::string host = ResolveFileToHost(path);
    // The new file is opened before Attach lets go of the old one, so when this raises, the file
    // held before stays open.
    int fd = OpenExistingHostFile(host, AccessFlagsOf(processOpenMode));
    // Only a read-ahead hint for the whole file (length 0 means to its end), so its result is
    // ignored.
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    Attach(fd, host);
}

void BinaryFile::Create(const std::string& path) {
    std::string host = ResolveFileToHost(path);
    Attach(CreateHostFile(host, O_RDWR), host);
}

void BinaryFile::Attach(int fd, const std::string& hostPath) {
    if (fd_ >= 0) {
        close(fd_);
    }
    fd_ = fd;
    hostPath_ = hostPath;
    position_ = 0;
    ended_ = false;
}

std::size_t BinaryFile::Read(void* buffer, std::size_t count) {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    if (ended_) {
        return 0;
    }
    std::size_t got = ReadWithinSize(fd_, buffer, count, position_, hostPath_);
    position_ += static_cast<std::int64_t>(got);
    // With 1000 bytes left, a read of 4096 gets 1000 and sets the mark. A read that stops exactly
    // at the end leaves it unset, and AtEnd then goes by the position.
    ended_ = got < count;
    return got;
}

void BinaryFile::Write(const void* buffer, std::size_t count) {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    WriteAllToHostFile(fd_, buffer, count, hostPath_);
    position_ += static_cast<std::int64_t>(count);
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
    // The size is asked for on each call, so growth of the file counts until a short read has set
    // ended_.
    return ended_ || position_ >= Size();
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
    // The descriptor is forgotten before the close, so if that raises, the destructor does not
    // close the same number again.
    int fd = fd_;
    fd_ = -1;
    CloseHostFile(fd, hostPath_);
}

bool BinaryFile::SameFileAs(const BinaryFile& other) const {
    try {
        return IsOpen() && other.IsOpen() && Identity() == other.Identity();
    } catch (const EInOutError&) {
        return false;
    }
}

FileIdentity BinaryFile::Identity() const {
    if (fd_ < 0) {
        throw EInOutError(WinError::FileNotOpen);
    }
    struct stat st;
    if (fstat(fd_, &st) != 0) {
        throw EInOutError(WindowsErrorFromErrno(errno, hostPath_));
    }
    return IdentityFromStat(st);
}
