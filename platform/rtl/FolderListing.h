#pragma once

#include <string>
#include <vector>

// Names of the folders directly inside path (Windows path text), sorted by name, without
// "." and "..". Raises EInOutError when path names no folder that can be read.
std::vector<std::string> SubfolderNames(const std::string& path);
