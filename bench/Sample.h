#pragma once

#include <cstdint>

// What one timed run cost.
struct Sample {
    double wallSeconds = 0;
    double cpuSeconds = 0;         // user plus system
    std::int64_t bytesDirtied = 0; // block output of the run (ru_oublock, 512-byte units)
};
