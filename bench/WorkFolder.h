#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fresh folder for one benchmark run, removed with all it holds when the run ends.
class WorkFolder {
public:
    explicit WorkFolder(const std::string& parent);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& Path() const { return path_; }
    // A sub-folder, made when missing.
    std::string Sub(const std::string& name) const;

private:
    std::string path_;
};

// The files of a folder, by name.
std::vector<std::string> FilesIn(const std::string& folder);
std::int64_t TotalSize(const std::vector<std::string>& files);
void EmptyFolder(const std::string& folder);
// Free bytes on the file system that holds path, and that file system's kind ("ext4" ...).
std::int64_t FreeBytes(const std::string& path);
std::string FileSystemKind(const std::string& path);
