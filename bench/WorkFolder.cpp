/*
 * Gives a benchmark run its own scratch folder and answers questions about files and the file
 * system below it. A WorkFolder makes the folder when built and deletes the tree when destroyed,
 * while the free functions work on any path they are given. Failures raise exceptions, except
 * during the final removal.
 */
#include "bench/WorkFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <sys/statvfs.h>

namespace fs = std::filesystem;

WorkFolder::WorkFolder(const std::string& parent) {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    std::string pattern = (fs::path(parent) / "mizbo-bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder in " + parent + ": " + std::strerror(errno));
    path_ = fs::canonical(pattern).string();
}

WorkFolder::~WorkFolder() {
    // The error_code overload reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string WorkFolder::Sub(const std::string& name) const {
    const fs::path sub = fs::path(path_) / name;
    fs::create_directories(sub);
    return sub.string();
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().string());
    // directory_iterator promises no order; sorting makes the list the same on each call.
    std::sort(files.begin(), files.end());
    return files;
}

std::int64_t TotalSize(const std::vector<std::string>& files) {
    std::int64_t total = 0;
    for (const auto& file : files)
        total += static_cast<std::int64_t>(fs::file_size(file));
    return total;
}

void EmptyFolder(const std::string& folder) {
    // FilesIn finishes its list before the first removal, so nothing is deleted under a running
    // iterator. Sub-folders are listed too, hence remove_all.
    for (const auto& file : FilesIn(folder))
        fs::remove_all(file);
}

std::int64_t FreeBytes(const std::string& path) {
    struct statvfs info {};
    if (statvfs(path.c_str(), &info) != 0)
        throw std::runtime_error("cannot query " + path + ": " + std::strerror(errno));
    // f_bavail counts blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
    // bytes give 4096000.
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

// The mount whose point is the longest prefix of path names its kind.
std::string FileSystemKind(const std::string& path) {
    const std::string full = fs::canonical(path).string();
    std::ifstream mounts("/proc/self/mounts");
    std::string line, best, kind;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        fields >> device >> point >> type;
        // The character after the prefix must be a slash, so /mnt/a does not claim /mnt/ab. The
        // root needs its own case because its slash is already part of the prefix.
        const bool under = full == point || point == "/" ||
                           (full.rfind(point, 0) == 0 && full[point.size()] == '/');
        // With >= the later of two mounts on one point wins, which is the one that covers the
        // other.
        if (under && point.size() >= best.size()) {
            best = point;
            kind = type;
        }
    }
    return kind.empty() ? "unknown" : kind;
}
