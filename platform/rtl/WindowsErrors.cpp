/*
 * Turns the errno of a failed system call into the Windows code the file services report. The
 * choice is a plain switch on the number, except that ENOENT also looks at the disk, because errno
 * has one value where Windows has two codes. An errno without a case of its own becomes
 * GenFailure.
 */
#include "platform/rtl/WindowsErrors.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// Windows tells a missing last level (2) from a missing folder on the way (3).
bool ParentFolderExists(const std::string& hostPath) {
    std::string::size_type slash = hostPath.find_last_of('/');
    // A name without a slash is relative to the working directory, so its parent is taken to
    // exist.
    if (slash == std::string::npos) {
        return true;
    }
    // For "/a" the slash is at 0 and substr(0, 0) would be empty, so the root is named outright;
    // "/a/b" gives "/a".
    std::string parent = slash == 0 ? "/" : hostPath.substr(0, slash);
    struct stat st;
    return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

int WindowsErrorFromErrno(int err, const std::string& hostPath) {
    switch (err) {
    case ENOENT:
        return ParentFolderExists(hostPath) ? WinError::FileNotFound : WinError::PathNotFound;
    case ENOTDIR:
        return WinError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return WinError::AccessDenied;
    case EMFILE:
    case ENFILE:
        return WinError::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WinError::DiskFull;
    case EEXIST:
        return WinError::FileExists;
    case ENAMETOOLONG:
        return WinError::FilenameTooLong;
    case EINVAL:
        return WinError::InvalidParameter;
    case EBADF:
        return WinError::InvalidHandle;
    case ENOMEM:
        return WinError::NotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
    // A non-blocking open refused while another program holds the file (a lease).
    case EAGAIN:
        return WinError::SharingViolation;
    case EXDEV:
        return WinError::NotSameDevice;
    case ENOTEMPTY:
        return WinError::DirNotEmpty;
    case ELOOP:
        return WinError::CantResolveFilename;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return WinError::NotReady;
    default:
        return WinError::GenFailure;
    }
}
