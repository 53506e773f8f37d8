#pragma once

#include <sys/types.h>
#include <vector>

// While this lives, the process meets file permissions as an ordinary user does: root
// takes nobody's effective user and group and no supplementary groups (root passes every
// search and read check), and anyone else stays who they are. Ok() is false where root
// cannot take them.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool Ok() const { return ok_; }

private:
    void Restore();

    bool ok_ = false;
    bool dropped_ = false;
    gid_t group_ = 0;
    std::vector<gid_t> groups_;
};
