/*
 * Spreads the bar's range over the blocks to be copied.
 */
#include "split_join/ProgressStep.h"

void SetProgressStep(ProgressBar& bar, std::int64_t total, int block) {
    std::int64_t blocks = total < 0 ? 0 : total / block;
    // The added 1 also prevents a division by zero; a range of 100 and 3 blocks give 25.
    std::int64_t step = (bar.Max() - bar.Min()) / (blocks + 1);
    bar.SetStep(step < 1 ? 1 : static_cast<int>(step));
}
