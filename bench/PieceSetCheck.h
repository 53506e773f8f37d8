#pragma once

#include "bench/SourceComparer.h"

#include <cstdint>
#include <optional>
#include <string>

// Empty when folder holds exactly the pieces base.001 ... of the source cut every pieceSize
// bytes (and, when extensionFileText is given, base.nf holding it); otherwise what is wrong.
std::string PieceSetDifference(SourceComparer& comparer, const std::string& folder,
                               std::int64_t sourceSize, std::int64_t pieceSize,
                               const std::optional<std::string>& extensionFileText);

// The pieces a split of sourceSize bytes into pieceSize bytes writes: folder/base.001 ...
std::vector<std::string> PiecePaths(const std::string& folder, std::int64_t sourceSize,
                                    std::int64_t pieceSize);
