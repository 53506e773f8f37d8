#pragma once

#include "bench/Options.h"
#include "bench/Report.h"
#include "bench/Sample.h"
#include "bench/SourceComparer.h"
#include "bench/WorkFolder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The benchmark's run: the source, the piece sets the joins read, the folder every timed run
// writes into, and the rounds.
class Bench {
public:
    explicit Bench(const Options& options);

    // Writes the random source and, with coreutils split, the piece sets that both joins
    // read; checks them and leaves them in the page cache and on the disk.
    void Prepare();
    // Every round runs, for each piece size, our split then split, our join then cat.
    void RunRounds();

    const std::vector<PairResult>& Pairs() const { return pairs_; }
    const std::string& Folder() const { return work_.Path(); }
    long BaselineRssKiB() const { return baselineRssKiB_; }
    long PeakRssKiB() const { return peakRssKiB_; }
    double MedianStartSeconds() const;

private:
    void RunSplitPair(PairResult& pair, std::int64_t pieceSize);
    void RunJoinPair(PairResult& pair, const std::string& pieces, std::int64_t pieceSize);
    Sample Timed(const std::function<Sample()>& run);
    Sample TimedOurs(const std::function<void()>& run);
    void RequireJoined();

    Options options_;
    WorkFolder work_;
    std::string sourcePath_;
    std::string output_;
    std::string ballast_;
    std::vector<std::string> pieceSets_;
    std::vector<unsigned char> chunk_;
    SourceComparer comparer_;
    std::vector<PairResult> pairs_;
    std::vector<double> startSeconds_;
    long baselineRssKiB_ = 0;
    long peakRssKiB_ = 0;
};
