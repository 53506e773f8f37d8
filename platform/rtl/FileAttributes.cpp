/*
 * Answers Windows-style questions about files and folders, and changes them, through POSIX calls.
 * Each function first resolves its path text to a host path. Most of them turn a failed resolution
 * into an empty optional and so into a plain false or -1, while FileSetAttr hands back the error
 * code. Nothing is remembered between calls, so an answer can be out of date by the time the
 * caller acts on it.
 */
#include "platform/rtl/FileAttributes.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WindowsErrors.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The host path, or nothing for text that names no reachable place.
std::optional<std::string>
HostOrNothing(const std::string& path, std::string (*resolve)(const std::string&) = ResolveToHost) {
    try {
        return resolve(path);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

// Text such as "C:\a\" gives nothing here, while HostOrNothing accepts it as a folder.
std::optional<std::string> FileHostOrNothing(const std::string& path) {
    return HostOrNothing(path, ResolveFileToHost);
}

// An inode number is unique only within its device, so both must match.
bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The mask covers the write bits of owner, group and others: 0444 is read-only, 0644 is not.
bool IsReadOnlyMode(mode_t mode) {
    return (mode & 0222) == 0;
}

bool IsHiddenName(const std::string& hostPath) {
    std::string::size_type slash = hostPath.find_last_of('/');
    std::string name = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
    // For the host root "/" the name is empty, hence the test before name[0] is read.
    return !name.empty() && name[0] == '.';
}

} // namespace

bool FileExists(const std::string& path) {
    std::optional<std::string> host = FileHostOrNothing(path);
    struct stat st;
    return host && stat(host->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    std::optional<std::string> host = HostOrNothing(path);
    struct stat st;
    return host && stat(host->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int FileGetAttr(const std::string& path) {
    std::optional<std::string> host = HostOrNothing(path);
    struct stat st;
    if (!host || stat(host->c_str(), &st) != 0) {
        return -1;
    }
    int attr = 0;
    if (IsReadOnlyMode(st.st_mode)) {
        attr |= faReadOnly;
    }
    if (IsHiddenName(*host)) {
        attr |= faHidden;
    }
    // A writable folder named ".x" comes out as 0x02 | 0x10 = 0x12.
    if (S_ISDIR(st.st_mode)) {
        attr |= faDirectory;
    }
    return attr;
}

int FileSetAttr(const std::string& path, int attr) {
    std::string host;
    try {
        host = ResolveToHost(path);
    } catch (const EInOutError& error) {
        return error.ErrorCode();
    }
    struct stat st;
    if (stat(host.c_str(), &st) != 0) {
        return WindowsErrorFromErrno(errno, host);
    }
    // Drops the file type but keeps the set-id and sticky bits, so chmod does not clear them by
    // accident.
    mode_t mode = st.st_mode & 07777;
    bool wantReadOnly = (attr & faReadOnly) != 0;
    // With nothing to change, chmod is not called, so this succeeds even for a file the process
    // does not own.
    if (wantReadOnly == IsReadOnlyMode(mode)) {
        return 0;
    }
    // The round trip is not exact: 0664 becomes 0444 when set and 0644 when cleared again, since
    // the group's write bit is not restored.
    mode_t newMode = wantReadOnly ? (mode & ~mode_t{0222}) : (mode | S_IWUSR);
    if (chmod(host.c_str(), newMode) != 0) {
        return WindowsErrorFromErrno(errno, host);
    }
    return 0;
}

bool CreateDir(const std::string& path) {
    std::optional<std::string> host = HostOrNothing(path);
    return host && mkdir(host->c_str(), 0777) == 0;
}

bool DeleteFile(const std::string& path) {
    std::optional<std::string> host = FileHostOrNothing(path);
    struct stat st;
    // lstat looks at a link itself, so a link to a folder passes this test and unlink removes the
    // link, not its target.
    if (!host || lstat(host->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return false;
    }
    // Windows refuses to delete a read-only file, whoever asks.
    if (!S_ISLNK(st.st_mode) && IsReadOnlyMode(st.st_mode)) {
        return false;
    }
    return unlink(host->c_str()) == 0;
}

bool SameHostFile(const std::string& a, const std::string& b) {
    std::optional<std::string> hostA = HostOrNothing(a);
    std::optional<std::string> hostB = HostOrNothing(b);
    if (!hostA || !hostB) {
        return false;
    }
    // Equal paths count as the same file even when nothing exists there yet.
    if (*hostA == *hostB) {
        return true;
    }
    struct stat stA;
    struct stat stB;
    return stat(hostA->c_str(), &stA) == 0 && stat(hostB->c_str(), &stB) == 0 &&
           SameIdentity(stA, stB);
}

bool SameHostFolder(const std::string& a, const std::string& b) {
    std::optional<std::string> hostA = HostOrNothing(a);
    std::optional<std::string> hostB = HostOrNothing(b);
    struct stat stA;
    struct stat stB;
    // Unlike SameHostFile, equal paths are not enough: both must exist and be folders.
    return hostA && hostB && stat(hostA->c_str(), &stA) == 0 && S_ISDIR(stA.st_mode) &&
           stat(hostB->c_str(), &stB) == 0 && S_ISDIR(stB.st_mode) && SameIdentity(stA, stB);
}
