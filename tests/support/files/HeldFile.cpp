/*
 * Holds a host file under a write lease, ignoring SIGIO from before the request until after close
 * drops it, since that signal's default action ends the process.
 */
#include "support/files/HeldFile.h"

#include <fcntl.h>
#include <unistd.h>

HeldFile::HeldFile(const std::string& hostPath) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGIO, &ignore, &before_);
    fd_ = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    ok_ = fd_ >= 0 && fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
}

HeldFile::~HeldFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
    sigaction(SIGIO, &before_, nullptr);
}
