/*
 * Tries a few system files in turn and returns the first regular one that gives some bytes, but
 * fewer than its size reports.
 */
#include "support/files/PseudoFiles.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

std::optional<ShortPseudoFile> FindShortPseudoFile() {
    // Files whose text does not change while a test runs.
    for (const char* path :
         {"/sys/kernel/mm/transparent_hugepage/enabled", "/sys/devices/system/cpu/online",
          "/sys/devices/system/cpu/possible", "/sys/kernel/mm/transparent_hugepage/defrag"}) {
        struct stat st;
        std::ifstream file(path, std::ios::binary);
        if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || !file) {
            continue;
        }
        // Read to the end of the stream, not up to st_size, because the two are about to be
        // compared.
        std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (!bytes.empty() && static_cast<off_t>(bytes.size()) < st.st_size) {
            return ShortPseudoFile{path, bytes};
        }
    }
    return std::nullopt;
}
