#include "platform/rtl/FolderListing.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WindowsErrors.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

bool IsFolderEntry(DIR* dir, const dirent& entry) {
    if (entry.d_type == DT_DIR) {
        return true;
    }
    // Some file systems report no type, and a link must be followed, so only these two cases cost
    // a stat call.
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) {
        return false;
    }
    struct stat st;
    return fstatat(dirfd(dir), entry.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

// Case does not part names in the order, as in a Windows folder list.
bool NameOrder(const std::string& a, const std::string& b) {
    int byCase = strcasecmp(a.c_str(), b.c_str());
    // The host can hold both "Abc" and "abc"; comparing bytes on a tie keeps their order fixed.
    return byCase != 0 ? byCase < 0 : a < b;
}

} // namespace

std::vector<std::string> SubfolderNames(const std::string& path) {
    std::string host = ResolveToHost(path);
    std::unique_ptr<DIR, DirCloser> dir(opendir(host.c_str()));
    if (!dir) {
        throw EInOutError(WindowsErrorFromErrno(errno, host));
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != ".." && PathTextCanHold(name) &&
            IsFolderEntry(dir.get(), *entry)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), NameOrder);
    return names;
}
