#pragma once

#include <string>

// The target folder text that the user typed or chose, and the files placed in it.

// folder, one backslash unless folder ends with one, and the file-name part of path.
std::string JoinFolderAndName(const std::string& folder, const std::string& path);

// Creates every missing level of folder, left to right. A level that cannot be made is
// passed over silently: the output created in the folder afterwards reports the failure.
void CreateFolderChain(const std::string& folder);
