/*
 * Runs a callable between two readings of a steady clock and of the process's resource usage, and
 * returns the differences.
 */
#include "bench/InProcess.h"

#include <chrono>
#include <sys/resource.h>

namespace {

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
}

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

} // namespace

Sample MeasureInProcess(const std::function<void()>& run) {
    // Usage is read outside the two clock readings, so getrusage adds nothing to the wall time.
    const rusage before = Usage();
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    const rusage after = Usage();
    Sample sample;
    sample.wallSeconds = std::chrono::duration<double>(end - start).count();
    sample.cpuSeconds = Seconds(after.ru_utime) - Seconds(before.ru_utime) +
                        Seconds(after.ru_stime) - Seconds(before.ru_stime);
    // 2048 blocks of 512 bytes come out as 1 MiB.
    sample.bytesDirtied = (after.ru_oublock - before.ru_oublock) * 512LL;
    return sample;
}

long PeakRssKiB() {
    return Usage().ru_maxrss;
}
