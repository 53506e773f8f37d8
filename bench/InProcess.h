#pragma once

#include "bench/Sample.h"

#include <functional>

// Times run in this process, from the call to its return (files it closes included).
Sample MeasureInProcess(const std::function<void()>& run);

// The process's peak resident set so far, in KiB.
long PeakRssKiB();
