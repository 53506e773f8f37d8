#pragma once

#include <string>

// Windows error codes used by the file services.
namespace WinError {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int InvalidDrive = 15;
constexpr int BadNetPath = 53;
constexpr int FileExists = 80;
constexpr int InvalidParameter = 87;
constexpr int DiskFull = 112;
constexpr int GenFailure = 31;
constexpr int FilenameTooLong = 206;
// Run-time library codes.
constexpr int ReadBeyondEnd = 100;
constexpr int DiskWriteShort = 101;
constexpr int InvalidNumericInput = 106;
} // namespace WinError

// The Windows code for a failed system call on hostPath (errno value err).
int WindowsErrorFromErrno(int err, const std::string& hostPath);
