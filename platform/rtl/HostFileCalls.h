#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// System calls shared by the file classes; each failure raises EInOutError with the
// Windows code.

// Opens an existing regular file (anything else fails with 5) without ever waiting;
// flags are open(2) access flags. A file opened for writing must not be read-only (5),
// as Windows enforces for everyone.
int OpenExistingHostFile(const std::string& hostPath, int accessFlags);
// Creates hostPath anew, emptying an existing regular file; a read-only one, or anything
// there that is not a regular file, fails with 5.
int CreateHostFile(const std::string& hostPath, int accessFlags);
// Reads up to count bytes from position, the descriptor's offset, but never past the size
// that the file reports at the call: a file that reports less than it gives ends at its
// size, and one that gives less than it reports ends where it stops. Fewer bytes than
// asked for means the file is at its end.
std::size_t ReadWithinSize(int fd, void* buffer, std::size_t count, std::int64_t position,
                           const std::string& hostPath);
// Writes all count bytes; a write that makes no progress and reports no error raises 101.
void WriteAllToHostFile(int fd, const void* buffer, std::size_t count, const std::string& hostPath);
// Closes fd; a failure raises.
void CloseHostFile(int fd, const std::string& hostPath);
