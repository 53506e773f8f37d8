#pragma once

#include <cstddef>

// The unit in which the split and the join copy and count their progress.
constexpr std::size_t CopyBlock = 524288;
