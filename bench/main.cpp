/*
 * Runs the whole benchmark from the command line and prints its report. Options are parsed first,
 * then a Bench built from them is prepared and run, and the tables and memory figures are read
 * from it afterwards. The exit code tells the outcomes apart: 0 for a finished report, 1 for a
 * failure during the run, 2 for options that could not be parsed.
 */
#include "bench/Bench.h"
#include "bench/Machine.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

// Times our split and join against coreutils split and cat on the same random source.
int main(int argc, char** argv) {
    // Declared outside the first try block so that the second one can use it.
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::exception& error) {
        // The usage text goes in as an argument, not as the format, so a percent sign in it prints
        // as it stands.
        std::fprintf(stderr, "%s\n%s", error.what(), UsageText);
        return 2;
    }
    try {
        Bench bench(options);
        std::printf("source: %lld bytes of random data; %d rounds, alternating ours then theirs\n",
                    static_cast<long long>(options.sourceSize), options.rounds);
        std::printf("machine: %d cores, %s, Linux %s; %s\n", CoreCount(), CpuModel().c_str(),
                    KernelRelease().c_str(), FirstLineOf("split --version").c_str());
        std::printf("folder: %s (%s); date %s\n", bench.Folder().c_str(),
                    FileSystemKind(bench.Folder()).c_str(), TodayUtc().c_str());
        // Pushes the heading out before the long work starts; redirected output would otherwise
        // sit in the buffer until later.
        std::fflush(stdout);
        bench.Prepare();
        bench.RunRounds();

        std::printf("\n");
        PrintRounds(bench.Pairs());
        std::printf("\n");
        PrintTable(bench.Pairs());
        std::printf("\nEvery output was checked byte for byte against the source. Before each "
                    "timed run, untimed: the previous output removed, a ballast file of 1.125 x "
                    "the source written and removed, sync.\n");
        std::printf("Theirs is timed from posix_spawn to exit, without a shell; its start-up "
                    "(cat /dev/null) takes %.2f ms.\n",
                    bench.MedianStartSeconds() * 1000);
        // Both figures are in KiB: a peak of 9000 over a baseline of 4000 gives a growth of 5000.
        const long growth = bench.PeakRssKiB() - bench.BaselineRssKiB();
        std::printf("Peak resident memory of ours: %ld KiB, %ld KiB above the baseline of %ld "
                    "KiB (target: under 10 MB above).\n",
                    bench.PeakRssKiB(), growth, bench.BaselineRssKiB());
    } catch (const std::exception& error) {
        // Flushing the report first keeps its finished lines ahead of the error message when both
        // streams go to one place.
        std::fflush(stdout);
        std::fprintf(stderr, "mizbo_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
