/*
 * Gives up root's effective rights for the life of an object and takes them back at its end; a
 * process that is not root is left as it is.
 */
#include "support/files/OrdinaryUser.h"

#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

} // namespace

OrdinaryUser::OrdinaryUser() {
    if (geteuid() != 0) {
        ok_ = true;
        return;
    }
    group_ = getegid();
    // Asking with size 0 returns just the number of groups.
    int count = getgroups(0, nullptr);
    groups_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count < 0 || getgroups(count, groups_.data()) != count) {
        return;
    }
    // Set before the first change, so that a failure halfway is undone by Restore too. The user
    // changes last, since the other two calls need root.
    dropped_ = true;
    if (setgroups(0, nullptr) != 0 || setegid(kNoGroup) != 0 || seteuid(kNobody) != 0) {
        Restore();
        return;
    }
    ok_ = true;
}

OrdinaryUser::~OrdinaryUser() {
    Restore();
}

void OrdinaryUser::Restore() {
    if (!dropped_) {
        return;
    }
    // Back to root first: only root may set the group list again.
    static_cast<void>(seteuid(0));
    static_cast<void>(setegid(group_));
    static_cast<void>(setgroups(groups_.size(), groups_.data()));
    dropped_ = false;
}
