/*
 * Splits path text by searching the string alone, without asking the disk whether anything exists.
 * FolderPart and FileNamePart cut at the same delimiter, so joining their results gives the path
 * back.
 */
#include "platform/rtl/PathText.h"

namespace {

constexpr const char* kDelimiters = "\\:";

} // namespace

std::string FolderPart(const std::string& path) {
    std::string::size_type delimiter = path.find_last_of(kDelimiters);
    return delimiter == std::string::npos ? std::string() : path.substr(0, delimiter + 1);
}

std::string FileNamePart(const std::string& path) {
    std::string::size_type delimiter = path.find_last_of(kDelimiters);
    return delimiter == std::string::npos ? path : path.substr(delimiter + 1);
}

std::string LastExtension(const std::string& path) {
    std::string::size_type dot = path.find_last_of('.');
    if (dot == std::string::npos) {
        return std::string();
    }
    std::string::size_type delimiter = path.find_last_of(kDelimiters);
    // In "C:\a.b\c" the last dot belongs to a folder, so the file has no extension.
    if (delimiter != std::string::npos && delimiter > dot) {
        return std::string();
    }
    return path.substr(dot);
}

std::string ReplaceLastExtension(const std::string& path, const std::string& extension) {
    // The new extension brings its own dot: "a.tar.gz" with ".zip" gives "a.tar.zip".
    return path.substr(0, path.size() - LastExtension(path).size()) + extension;
}

std::string DrivePart(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':') {
        return path.substr(0, 2);
    }
    if (path.rfind("\\\\", 0) == 0) {
        // "\\server\share": up to the backslash after the share name.
        std::string::size_type afterServer = path.find('\\', 2);
        if (afterServer == std::string::npos) {
            return path;
        }
        std::string::size_type afterShare = path.find('\\', afterServer + 1);
        // When nothing follows the share name, afterShare is npos and substr returns the whole
        // path.
        return path.substr(0, afterShare);
    }
    return std::string();
}
