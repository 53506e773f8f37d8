#pragma once

#include <optional>
#include <string>

// Regular files of the system whose reported size is not what reading them gives.

struct ShortPseudoFile {
    std::string hostPath;
    std::string bytes; // what reading it gives, fewer than its size reports
};

// A file under /sys that reports more bytes than it holds; nothing where none can be read.
std::optional<ShortPseudoFile> FindShortPseudoFile();

// Reports 0 bytes, and reading it gives bytes without end (8 for each page of the reader's
// address space).
inline const std::string EndlessPseudoFile = "/proc/self/pagemap";
