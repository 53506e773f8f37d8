#pragma once

#include "bench/Sample.h"

#include <cstdint>
#include <string>
#include <vector>

// One side-by-side comparison: ours against a coreutils command, round after round.
struct PairResult {
    std::string operation;  // "split, P = 4 MiB"
    std::string theirsName; // the command line, without its file names
    std::vector<Sample> ours;
    std::vector<Sample> theirs;
    std::int64_t oursFileBytes = 0; // bytes in the files each side leaves
    std::int64_t theirsFileBytes = 0;
    std::int64_t oursProgressSteps = 0;
};

constexpr double RatioTarget = 1.10;

double Median(std::vector<double> values);
// Ours over theirs, round by round.
std::vector<double> Ratios(const PairResult& pair);

// The figures as a Markdown table, ready for the README.
void PrintTable(const std::vector<PairResult>& pairs);
void PrintRounds(const std::vector<PairResult>& pairs);
