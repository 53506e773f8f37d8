#include "platform/rtl/HostFileCalls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WindowsErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void RaiseFromErrno(int err, const std::string& hostPath) {
    throw EInOutError(WindowsErrorFromErrno(err, hostPath));
}

bool IsReadOnlyMode(mode_t mode) {
    return (mode & 0222) == 0;
}

int OpenRetrying(const std::string& hostPath, int flags) {
    int fd;
    do {
        fd = open(hostPath.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        RaiseFromErrno(errno, hostPath);
    }
    return fd;
}

// Only a regular file is a file. A pipe, socket or device is refused before it is opened,
// since opening one can wait for a peer or act on the device; the open itself never
// waits, and the descriptor is checked again in case the name changed in between.
int OpenRegularFile(const std::string& hostPath, int flags, struct stat& st) {
    if (stat(hostPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        throw EInOutError(WinError::AccessDenied);
    }
    int fd = OpenRetrying(hostPath, flags | O_NONBLOCK);
    int code = 0;
    if (fstat(fd, &st) != 0) {
        code = WindowsErrorFromErrno(errno, hostPath);
    } else if (!S_ISREG(st.st_mode)) {
        code = WinError::AccessDenied;
    } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        code = WindowsErrorFromErrno(errno, hostPath);
    }
    if (code != 0) {
        close(fd);
        throw EInOutError(code);
    }
    return fd;
}

} // namespace

int OpenExistingHostFile(const std::string& hostPath, int accessFlags) {
    struct stat st;
    int fd = OpenRegularFile(hostPath, accessFlags, st);
    if (accessFlags != O_RDONLY && IsReadOnlyMode(st.st_mode)) {
        close(fd);
        throw EInOutError(WinError::AccessDenied);
    }
    return fd;
}

int CreateHostFile(const std::string& hostPath, int accessFlags) {
    struct stat st;
    if (stat(hostPath.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && IsReadOnlyMode(st.st_mode)) {
        throw EInOutError(WinError::AccessDenied);
    }
    return OpenRegularFile(hostPath, accessFlags | O_CREAT | O_TRUNC, st);
}

std::size_t ReadWithinSize(int fd, void* buffer, std::size_t count, std::int64_t position,
                           const std::string& hostPath) {
    struct stat st;
    if (fstat(fd, &st) != 0) {
        RaiseFromErrno(errno, hostPath);
    }
    const std::int64_t left = st.st_size > position ? st.st_size - position : 0;
    const std::size_t wanted =
        static_cast<std::uint64_t>(left) < count ? static_cast<std::size_t>(left) : count;
    char* next = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < wanted) {
        ssize_t got = read(fd, next + total, wanted - total);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseFromErrno(errno, hostPath);
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    return total;
}

void WriteAllToHostFile(int fd, const void* buffer, std::size_t count,
                        const std::string& hostPath) {
    const char* next = static_cast<const char*>(buffer);
    while (count > 0) {
        ssize_t written = write(fd, next, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseFromErrno(errno, hostPath);
        }
        if (written == 0) {
            throw EInOutError(WinError::DiskWriteShort);
        }
        next += written;
        count -= static_cast<std::size_t>(written);
    }
}

void CloseHostFile(int fd, const std::string& hostPath) {
    // Linux releases the descriptor even when close reports an error; never retry it.
    if (close(fd) != 0 && errno != EINTR) {
        RaiseFromErrno(errno, hostPath);
    }
}
