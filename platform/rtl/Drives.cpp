/*
 * Keeps one process-wide table of drive letters and translates between Windows path text and host
 * paths. A folder is held as a list of level names below its drive's root, so both notations are
 * built from the same form. Locate checks path text and folds it into a letter and levels, and
 * HostOf joins those to the drive's host root; WindowsTextOf writes levels back as Windows text.
 * The table is built on first use, and relative paths depend on the current drive and folders that
 * ChangeFolder last set.
 */
#include "platform/rtl/Drives.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WindowsErrors.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Levels = std::vector<std::string>;

// An empty list in current means the drive's root. hostRoot must not be empty, because HostOf
// looks at its last character.
struct Drive {
    std::string hostRoot;
    Levels current;
};

struct DriveState {
    // Keys are upper-case letters; the map's ordering is what makes Drives() alphabetical.
    std::map<char, Drive> drives;
    char current = 'C';
};

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

char Upper(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Appends the levels of text to levels, "/" and otherSeparator parting them; "." and empty
// levels drop out, ".." goes up but never above the root.
void FoldLevels(const std::string& text, char otherSeparator, Levels& levels) {
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = start;
        while (end < text.size() && text[end] != '/' && text[end] != otherSeparator) {
            ++end;
        }
        std::string level = text.substr(start, end - start);
        // Folding "..\v" onto the levels home, u drops u and adds v. At the root ".." changes
        // nothing.
        if (level == "..") {
            if (!levels.empty()) {
                levels.pop_back();
            }
        } else if (!level.empty() && level != ".") {
            levels.push_back(level);
        }
        start = end + 1;
    }
}

std::string WorkingFolder() {
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        // ERANGE means the buffer is too short, so it doubles and tries again; any other failure
        // falls back to the host root.
        if (errno != ERANGE) {
            return "/";
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

DriveState StartStateIn(const std::string& hostFolder) {
    // The list is cut at the first level that cannot be held, not just rid of it: /home/a\b/c
    // starts at C:\home, never at C:\home\c.
    Levels levels;
    FoldLevels(hostFolder, '/', levels);
    // Text for a level below one that path text cannot hold would name another folder.
    levels.erase(std::find_if_not(levels.begin(), levels.end(), PathTextCanHold), levels.end());
    DriveState state;
    state.drives['C'] = Drive{"/", levels};
    return state;
}

// Captured once: the start state does not follow later changes of the real cwd.
const std::string& StartFolder() {
    static const std::string folder = WorkingFolder();
    return folder;
}

DriveState& State() {
    // Built on the first call, so the working folder is the one in force then. Callers get a
    // reference, and their changes hold for the whole process.
    static DriveState state = StartStateIn(StartFolder());
    return state;
}

std::string HostOf(const Drive& drive, const Levels& levels) {
    std::string host = drive.hostRoot;
    for (const std::string& level : levels) {
        // The root "/" already ends in a slash, while a root such as "/mnt/d" needs one before the
        // first level.
        if (host.back() != '/') {
            host += '/';
        }
        host += level;
    }
    return host;
}

std::string WindowsTextOf(char letter, const Levels& levels) {
    std::string text{letter, ':', '\\'};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The prefix already ends in "\", so a separator goes only between levels: no levels give
        // "C:\", one gives "C:\home".
        if (i > 0) {
            text += '\\';
        }
        text += levels[i];
    }
    return text;
}

bool HoldsControlCharacter(const std::string& path) {
    // Without the cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is
    // signed and count as control characters.
    return std::any_of(path.begin(), path.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool HasDrivePrefix(const std::string& path) {
    // Whatever stands before the colon counts as a prefix; Locate then refuses it if it is no
    // mapped letter, so "1:\a" is an unknown drive and not a file name.
    return path.size() >= 2 && path[1] == ':';
}

// The name rules cut at ":" as at "\", so a colon after the last "\" would part a file's
// name into a folder and another name; only the drive prefix at the start may hold one.
bool FileNameHoldsColon(const std::string& path) {
    // For "C:\a:b" the search covers "a:b" and finds the colon; for "C:\a:b\c" it covers only "c",
    // so a colon in a folder's name passes.
    std::string::size_type backslash = path.find_last_of('\\');
    std::string::size_type start =
        backslash != std::string::npos ? backslash + 1 : (HasDrivePrefix(path) ? 2 : 0);
    return path.find(':', start) != std::string::npos;
}

bool IsNetworkPath(const std::string& path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

struct Location {
    char letter;
    Levels levels;
};

// Where path text leads; unknownDriveCode is raised for a letter that names no drive.
Location Locate(const std::string& path, int unknownDriveCode) {
    // The host would cut the name at a NUL and name another file.
    if (HoldsControlCharacter(path)) {
        throw EInOutError(WinError::InvalidName);
    }
    // This must come before the folding, which drops empty levels and would turn "\\server\x" into
    // the folder \server\x on the current drive.
    if (IsNetworkPath(path)) {
        throw EInOutError(WinError::BadNetPath);
    }
    DriveState& state = State();
    Location location{state.current, {}};
    std::string rest = path;
    if (HasDrivePrefix(path)) {
        location.letter = Upper(path[0]);
        if (!IsLetter(path[0]) || !state.drives.count(location.letter)) {
            throw EInOutError(unknownDriveCode);
        }
        rest = path.substr(2);
    }
    // Text without a leading separator continues from the drive's own current folder, so "D:sub"
    // goes below D:'s folder whichever drive is current. "\sub" starts at the root, and empty text
    // names the current folder itself.
    if (rest.empty() || !IsSeparator(rest[0])) {
        location.levels = state.drives.at(location.letter).current;
    }
    FoldLevels(rest, '\\', location.levels);
    return location;
}

} // namespace

void MapDrive(char letter, const std::string& hostFolder) {
    if (!IsLetter(letter) || hostFolder.empty() || hostFolder[0] != '/') {
        throw std::invalid_argument("MapDrive needs a letter and an absolute host folder");
    }
    std::string root = hostFolder;
    // Trailing slashes go, but "/" itself stays: "/mnt/d//" becomes "/mnt/d".
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    // Mapping a letter again replaces its root and puts its current folder back at that root; the
    // current drive stays as it was.
    State().drives[Upper(letter)] = Drive{root, {}};
}

void ResetDrives() {
    StartDrivesIn(StartFolder());
}

void StartDrivesIn(const std::string& hostFolder) {
    // The whole table is replaced, so letters mapped earlier are gone and C: is current again.
    State() = StartStateIn(hostFolder);
}

bool PathTextCanHold(const std::string& hostName) {
    return hostName.find('\\') == std::string::npos && !HoldsControlCharacter(hostName);
}

std::vector<char> Drives() {
    std::vector<char> letters;
    for (const auto& entry : State().drives) {
        letters.push_back(entry.first);
    }
    return letters;
}

bool DriveExists(char letter) {
    return IsLetter(letter) && State().drives.count(Upper(letter)) > 0;
}

char CurrentDrive() {
    return State().current;
}

std::string CurrentFolder() {
    return CurrentFolderOf(State().current);
}

std::string CurrentFolderOf(char letter) {
    if (!DriveExists(letter)) {
        throw EInOutError(WinError::InvalidDrive);
    }
    char upper = Upper(letter);
    return WindowsTextOf(upper, State().drives.at(upper).current);
}

void ChangeFolder(const std::string& path) {
    DriveState& state = State();
    // A bare drive only switches the current letter; the folder remembered for it is not looked up
    // on the host again.
    if (path.size() == 2 && path[1] == ':') {
        if (!DriveExists(path[0])) {
            throw EInOutError(WinError::InvalidDrive);
        }
        state.current = Upper(path[0]);
        return;
    }
    Location location = Locate(path, WinError::InvalidDrive);
    Drive& drive = state.drives.at(location.letter);
    const std::string host = HostOf(drive, location.levels);
    // Entering takes search permission on every level, which stat does not test on the last.
    struct stat st;
    if (stat(host.c_str(), &st) != 0 ||
        (S_ISDIR(st.st_mode) && faccessat(AT_FDCWD, host.c_str(), X_OK, AT_EACCESS) != 0)) {
        // errno comes from whichever call failed, as faccessat runs only after stat has succeeded.
        // EACCES becomes 5 and other causes become 3.
        throw EInOutError(errno == EACCES ? WinError::AccessDenied : WinError::PathNotFound);
    }
    // A plain file skips the permission test above and is refused here.
    if (!S_ISDIR(st.st_mode)) {
        throw EInOutError(WinError::PathNotFound);
    }
    // Both assignments wait until every check has passed, which is how a failure leaves the drive
    // and folder unchanged.
    drive.current = location.levels;
    state.current = location.letter;
}

std::string ResolveToHost(const std::string& path) {
    // Only the text and the drive table are consulted, so the path need not exist on the host.
    Location location = Locate(path, WinError::PathNotFound);
    return HostOf(State().drives.at(location.letter), location.levels);
}

std::string ResolveFileToHost(const std::string& path) {
    // Tested on the raw text, because folding drops the empty last level and "C:\a\" would resolve
    // just like "C:\a".
    if (!path.empty() && IsSeparator(path.back())) {
        throw EInOutError(WinError::InvalidName);
    }
    // Resolving comes before the colon test, so "Z:\a:b" with no drive Z: raises 3, not 123.
    std::string host = ResolveToHost(path);
    if (FileNameHoldsColon(path)) {
        throw EInOutError(WinError::InvalidName);
    }
    return host;
}

std::string HostToWindows(const std::string& hostPath) {
    Levels levels;
    FoldLevels(hostPath, '/', levels);
    // Levels are tested one by one before joining; afterwards a "\" inside a name could not be
    // told from a separator.
    if (!std::all_of(levels.begin(), levels.end(), PathTextCanHold)) {
        throw EInOutError(WinError::InvalidName);
    }
    // The drive table is not consulted: the text leads back to the same host path as long as C: is
    // rooted at "/", as StartStateIn sets it.
    return WindowsTextOf('C', levels);
}

std::string HostFileToWindows(const std::string& hostPath) {
    std::string text = HostToWindows(hostPath);
    // Only the last name is tested: /a/b:c is refused, while /a:b/c becomes C:\a:b\c.
    if (FileNameHoldsColon(text)) {
        throw EInOutError(WinError::InvalidName);
    }
    return text;
}
