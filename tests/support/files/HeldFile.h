#pragma once

#include <csignal>
#include <string>

// A host file that another program holds, the way Windows shares refuse it: while this
// lives, every open of the file that does not wait fails at once (a write lease, whose
// break signal is ignored meanwhile). Ok() is false where the file system has no leases.
class HeldFile {
public:
    explicit HeldFile(const std::string& hostPath);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool Ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
    struct sigaction before_ {};
};
