#include "platform/rtl/FileIdentity.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    std::string host;
    try {
        host = ResolveFileToHost(path);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
    struct stat st;
    if (stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return IdentityFromStat(st);
}
