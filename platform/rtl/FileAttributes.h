#pragma once

#include <string>

// Windows file attributes over host files. Read-only means no write bit is set at all;
// hidden means the name begins with "."; nothing else is reported.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faDirectory = 0x10;

// True only for an existing regular file (a symbolic link counts as what it points to):
// false for a folder, a pipe, a socket, a device, nothing there, and text that names no
// file (ending in a separator, or holding a character below 32).
bool FileExists(const std::string& path);
// True only for an existing folder.
bool DirectoryExists(const std::string& path);

// The attribute set, or -1 when the name does not exist or cannot be queried.
int FileGetAttr(const std::string& path);
// Applies the read-only flag of attr (clearing it sets the owner's write bit, setting it
// clears all write bits); the other flags are ignored. 0 on success, else a Windows code.
int FileSetAttr(const std::string& path, int attr);

// One folder level; false when it was not made. Raises nothing.
bool CreateDir(const std::string& path);
// Deletes a file; refuses a read-only file, a folder and text that names no file.
// Raises nothing.
bool DeleteFile(const std::string& path);

// Whether two path texts name the same host file: the same resolved path, or the same
// device and inode where both exist. Raises nothing; unresolvable text is never the same.
bool SameHostFile(const std::string& a, const std::string& b);
// Whether two path texts name one existing host folder (same device and inode), however
// each is spelt; empty text is the current folder. Raises nothing.
bool SameHostFolder(const std::string& a, const std::string& b);
