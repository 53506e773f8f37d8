#pragma once

#include <map>
#include <string>

// What a folder holds: file name to its bytes, "<folder>" for a folder, "<fifo>" for a named
// pipe and "<device>" for a character device (links count as what they point to).
std::map<std::string, std::string> FolderContent(const std::string& hostFolder);
// Writes bytes at offset into an existing host file.
void WriteHostBytesAt(const std::string& hostPath, long long offset, const std::string& bytes);
// The last count bytes of a host file.
std::string ReadHostTail(const std::string& hostPath, long long count);
long long HostFileSize(const std::string& hostPath);
