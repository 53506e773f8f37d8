/*
 * Builds output paths and creates their folders by working on the backslashes in the text.
 */
#include "split_join/FolderPaths.h"

#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/PathText.h"

std::string JoinFolderAndName(const std::string& folder, const std::string& path) {
    std::string result = folder;
    // An empty folder gets no backslash, which would turn a relative name into one at the root.
    if (!result.empty() && result.back() != '\\') {
        result += '\\';
    }
    return result + FileNamePart(path);
}

void CreateFolderChain(const std::string& folder) {
    auto makeLevel = [](const std::string& prefix) {
        if (!DirectoryExists(prefix)) {
            CreateDir(prefix);
        }
    };
    for (std::size_t i = 0; i < folder.size(); ++i) {
        if (folder[i] == '\\') {
            // The prefix keeps its backslash, so C:\a\b tries C:\, then C:\a\, and the call after
            // the loop makes the last level.
            makeLevel(folder.substr(0, i + 1));
        }
    }
    makeLevel(folder);
}
