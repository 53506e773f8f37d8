#pragma once

#include <string>

// Windows error codes used by the file services.
namespace WinError {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int InvalidHandle = 6;
constexpr int NotEnoughMemory = 8;
constexpr int InvalidDrive = 15;
constexpr int NotSameDevice = 17;
constexpr int NotReady = 21;
constexpr int SharingViolation = 32;
constexpr int BadNetPath = 53;
constexpr int FileExists = 80;
constexpr int InvalidParameter = 87;
constexpr int DiskFull = 112;
constexpr int InvalidName = 123;
constexpr int DirNotEmpty = 145;
constexpr int CantResolveFilename = 1921;
constexpr int GenFailure = 31;
constexpr int FilenameTooLong = 206;
// Run-time library codes.
constexpr int ReadBeyondEnd = 100;
constexpr int DiskWriteShort = 101;
constexpr int FileNotOpen = 103;
constexpr int NotOpenForInput = 104;
constexpr int NotOpenForOutput = 105;
constexpr int InvalidNumericInput = 106;
} // namespace WinError

// The Windows code for a failed system call on hostPath (errno value err).
int WindowsErrorFromErrno(int err, const std::string& hostPath);
