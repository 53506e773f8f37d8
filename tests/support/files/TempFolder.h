#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fresh host folder for one test, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Host path of the folder, without a closing "/".
    const std::string& Host() const { return host_; }
    // Host path of name inside it.
    std::string Host(const std::string& name) const { return host_ + "/" + name; }
    // The same as Windows path text on C: ("C:\tmp\mizbo-XXXX\name").
    std::string Win(const std::string& name = "") const;

private:
    std::string host_;
};

// Small host-file helpers for tests.
void WriteHostFile(const std::string& hostPath, const std::string& bytes);
std::string ReadHostFile(const std::string& hostPath);
bool HostExists(const std::string& hostPath);
// Every file and folder below hostFolder with its size (0 for a folder), sorted: what a
// run wrote anywhere shows as a difference.
std::vector<std::string> HostTree(const std::string& hostFolder);
// A file of size bytes that takes no disk space.
void MakeSparseFile(const std::string& hostPath, std::int64_t size);
// size repeatable pseudo-random bytes; another seed gives other bytes.
std::string PatternBytes(std::size_t size, unsigned seed = 1);
void MakeReadOnly(const std::string& hostPath);

// A tmpfs of the given size mounted at a fresh folder, for real disk-full cases.
// Ok() is false where it cannot be mounted (not root, no mount rights): skip then.
class SmallTmpfs {
public:
    explicit SmallTmpfs(std::int64_t bytes);
    ~SmallTmpfs();
    bool Ok() const { return ok_; }
    const std::string& Host() const { return host_; }

private:
    std::string host_;
    bool ok_ = false;
};
