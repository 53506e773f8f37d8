#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

// One host file, whatever names lead to it: its device and inode.
struct FileIdentity {
    std::uint64_t device;
    std::uint64_t inode;
    auto operator<=>(const FileIdentity&) const = default;
};

inline FileIdentity IdentityFromStat(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// The regular file that path text names, a link counting as what it points to; nothing
// when no file is there or the text names none. Raises nothing.
std::optional<FileIdentity> IdentityOf(const std::string& path);
