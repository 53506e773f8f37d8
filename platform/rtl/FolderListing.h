#pragma once

#include <string>
#include <vector>

// Names of the folders directly inside path (Windows path text), sorted by name, without
// "." and ".." and without names that path text cannot hold. Raises EInOutError when path
// names no folder that can be read.
std::vector<std::string> SubfolderNames(const std::string& path);
