#pragma once

#include "split_join/OperationUi.h"

#include <cstdint>

// Sets the bar's step so that the bar can take one step per block of total bytes, and one
// more, without passing its maximum. The step is never below 1; a negative total counts as 0.
void SetProgressStep(ProgressBar& bar, std::int64_t total, int block);
