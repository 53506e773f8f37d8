/*
 * Gives tests temporary folders, a small file system and helpers that work on host files directly.
 * TempFolder and SmallTmpfs each own a folder that their destructors remove. The file helpers
 * mostly throw when the host refuses, so a broken setup does not pass for a result of the code
 * under test.
 */
#include "support/files/TempFolder.h"

#include "platform/rtl/Drives.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "mizbo-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    host_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Read-only files and folders must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(host_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The mode changes before the iterator moves on, so a folder closed to its owner can be
        // entered in the next step.
        chmod(it->path().c_str(), 0700);
    }
    fs::remove_all(host_, ec);
}

std::string TempFolder::Win(const std::string& name) const {
    std::string win = HostToWindows(host_);
    return name.empty() ? win : win + "\\" + name;
}

void WriteHostFile(const std::string& hostPath, const std::string& bytes) {
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + hostPath);
    }
}

std::vector<std::string> HostTree(const std::string& hostFolder) {
    std::vector<std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(hostFolder)) {
        std::uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
        tree.push_back(entry.path().string() + " " + std::to_string(size));
    }
    // Directory iteration has no fixed order; sorting makes two trees comparable.
    std::sort(tree.begin(), tree.end());
    return tree;
}

std::string ReadHostFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + hostPath);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HostExists(const std::string& hostPath) {
    struct stat st;
    // lstat looks at the link itself, so a link that leads nowhere counts as existing.
    return lstat(hostPath.c_str(), &st) == 0;
}

void MakeSparseFile(const std::string& hostPath, std::int64_t size) {
    int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // ftruncate extends the empty file without writing data, so a size of gigabytes costs next to
    // no disk space.
    bool sized = fd >= 0 && ftruncate(fd, size) == 0;
    if (fd >= 0) {
        close(fd);
    }
    if (!sized) {
        throw std::runtime_error("cannot make sparse " + hostPath);
    }
}

std::string PatternBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    // Unsigned arithmetic wraps at 32 bits, so a seed gives the same bytes on every run, and a
    // shorter pattern is the beginning of a longer one.
    std::uint32_t x = seed * 2654435761u + 1;
    for (std::size_t i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        bytes[i] = static_cast<char>(x >> 24);
    }
    return bytes;
}

void MakeReadOnly(const std::string& hostPath) {
    struct stat st;
    // Clears the write bits of owner, group and others and keeps the rest: 0644 becomes 0444.
    if (stat(hostPath.c_str(), &st) != 0 || chmod(hostPath.c_str(), st.st_mode & ~0222) != 0) {
        throw std::runtime_error("cannot make read-only " + hostPath);
    }
}

SmallTmpfs::SmallTmpfs(std::int64_t bytes) {
    std::string pattern = (fs::temp_directory_path() / "mizbo-tmpfs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        // host_ stays empty and ok_ is not set, so the destructor has nothing to undo.
        return;
    }
    host_ = pattern;
    std::string options = "size=" + std::to_string(bytes);
    // Mounting needs privileges; without them Ok() stays false, but the folder still has to be
    // removed.
    ok_ = mount("tmpfs", host_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallTmpfs::~SmallTmpfs() {
    if (ok_) {
        // Unmounting comes first, since a folder cannot be removed while something is mounted on
        // it. MNT_DETACH takes effect even if a file there is still open.
        umount2(host_.c_str(), MNT_DETACH);
    }
    if (!host_.empty()) {
        rmdir(host_.c_str());
    }
}
