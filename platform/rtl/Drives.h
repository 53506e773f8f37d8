#pragma once

#include <string>
#include <vector>

// Drive letters mapped onto the host file system. C: is the host root "/", so every host
// path has one name on C: (/home/u/a.avi is C:\home\u\a.avi). Tests may map more letters.
// One drive is current, and each drive has its own current folder, as on Windows.

// Maps letter (any case) to an existing host folder; its current folder is its root.
void MapDrive(char letter, const std::string& hostFolder);
// Back to the start state: C: alone, current, with the process's working folder.
void ResetDrives();
// The start state of a process started in hostFolder (absolute): C: alone and current,
// its current folder the nearest level at or above hostFolder that path text can hold.
void StartDrivesIn(const std::string& hostFolder);

// Whether one host name can be a level of path text: it holds no "\", which would part it
// into levels, and no character below 32, which no Windows name may hold.
bool PathTextCanHold(const std::string& hostName);

// The mapped letters, upper case, in alphabetical order.
std::vector<char> Drives();
bool DriveExists(char letter);

// Upper-case letter of the current drive.
char CurrentDrive();
// The current folder as Windows path text: "C:\home\u"; a root ends with "\" ("D:\").
std::string CurrentFolder();
// The current folder of one drive, same form; raises EInOutError 15 for an unknown letter.
std::string CurrentFolderOf(char letter);

// Makes path the current folder. A bare drive ("D:") moves to that drive's current folder.
// Raises EInOutError: 15 for a letter that names no drive, 53 for a network path,
// 3 when the folder does not exist, 5 when the process may not enter it (no search
// permission on it or on a level above), 123 for a refused character. Nothing changes on
// failure.
void ChangeFolder(const std::string& path);

// The host path that Windows path text names, resolved against the current drive and
// folders; "\" and "/" both separate levels, "." and ".." and repeated separators fold.
// Raises EInOutError 3 for a letter that names no drive, 53 for a network path, 123 for
// text holding a character below 32 (NUL among them), which no Windows name may hold.
std::string ResolveToHost(const std::string& path);
// The same for text that must name a file; it raises 123 as well for text ending in a
// separator, which names a folder only, and for text whose name after the last "\" holds
// a ":" past the drive prefix, which the name rules would cut into a folder and a name.
std::string ResolveFileToHost(const std::string& path);

// Windows path text on C: for an absolute host path ("/" gives "C:\"). Raises EInOutError
// 123 when a level is a name that path text cannot hold.
std::string HostToWindows(const std::string& hostPath);
// The same for a host path that must name a file: 123 as well when its name holds a ":".
std::string HostFileToWindows(const std::string& hostPath);
