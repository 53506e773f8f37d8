/*
 * Reduces the samples of each pair to medians and prints them, as one table row for each pair or
 * as one line for each round. The ratio shown is the median of the round-by-round ratios from
 * Ratios, not the quotient of two medians, so each run of ours is set against the run of theirs
 * from the same round.
 */
#include "bench/Report.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double MedianOf(const std::vector<Sample>& samples, const std::function<double(const Sample&)>& f) {
    std::vector<double> values;
    for (const auto& sample : samples)
        values.push_back(f(sample));
    return Median(values);
}

// Puts the size of the files beside the median block output of the runs, as the two can differ.
std::string Written(std::int64_t fileBytes, const std::vector<Sample>& samples) {
    const double dirtied =
        MedianOf(samples, [](const Sample& s) { return static_cast<double>(s.bytesDirtied); });
    char text[96];
    std::snprintf(text, sizeof text, "%lld B (%.1f MiB dirtied)", static_cast<long long>(fileBytes),
                  dirtied / 1048576.0);
    return text;
}

} // namespace

// Takes its own copy because it sorts. No values give 0, and an even count gives the mean of the
// middle two: 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> Ratios(const PairResult& pair) {
    std::vector<double> ratios;
    // Pairs the samples by position and stops at the shorter list.
    for (std::size_t i = 0; i < pair.ours.size() && i < pair.theirs.size(); ++i)
        ratios.push_back(pair.ours[i].wallSeconds / pair.theirs[i].wallSeconds);
    return ratios;
}

void PrintTable(const std::vector<PairResult>& pairs) {
    std::printf("| operation | theirs | ours, median s | theirs, median s | median ratio "
                "ours/theirs | CPU ours / theirs, median s | written, ours | written, theirs "
                "|\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    const auto wall = [](const Sample& s) { return s.wallSeconds; };
    const auto cpu = [](const Sample& s) { return s.cpuSeconds; };
    for (const auto& pair : pairs) {
        // With ours at 2, 4, 9 and theirs at 1, 4, 3 the ratios 2, 1, 3 give 2, where the medians
        // 4 and 3 would give 1.33.
        const double ratio = Median(Ratios(pair));
        // A ratio equal to the target is not marked as over. The strings from Written live until
        // the call ends, so their c_str pointers stay valid.
        std::printf("| %s | `%s` | %.3f | %.3f | %.3f%s | %.3f / %.3f | %s | %s |\n",
                    pair.operation.c_str(), pair.theirsName.c_str(), MedianOf(pair.ours, wall),
                    MedianOf(pair.theirs, wall), ratio, ratio <= RatioTarget ? "" : " (over)",
                    MedianOf(pair.ours, cpu), MedianOf(pair.theirs, cpu),
                    Written(pair.oursFileBytes, pair.ours).c_str(),
                    Written(pair.theirsFileBytes, pair.theirs).c_str());
    }
}

void PrintRounds(const std::vector<PairResult>& pairs) {
    for (const auto& pair : pairs) {
        std::printf("%s (%lld progress steps per run of ours)\n", pair.operation.c_str(),
                    static_cast<long long>(pair.oursProgressSteps));
        const std::vector<double> ratios = Ratios(pair);
        // Bounded by the ratios, which are no longer than either sample list, so both indexes
        // below stay in range.
        for (std::size_t i = 0; i < ratios.size(); ++i)
            std::printf("  round %zu: ours %.3f s, theirs %.3f s, ratio %.3f\n", i + 1,
                        pair.ours[i].wallSeconds, pair.theirs[i].wallSeconds, ratios[i]);
    }
}
