/*
 * Times the program's own split and join against coreutils split and cat on one random source, and
 * checks each output byte for byte. The constructor lays out the folders and the empty result
 * pairs; Prepare must then write the source and the piece sets before RunRounds, whose joins read
 * them. The timed split and join runs pass through Timed, which first empties the one output
 * folder they share, so an output has to be sized and checked before the next run begins.
 */
#include "bench/Bench.h"

#include "bench/InProcess.h"
#include "bench/PieceSetCheck.h"
#include "bench/RandomSource.h"
#include "bench/SilentUi.h"
#include "bench/Spawn.h"
#include "platform/rtl/Drives.h"
#include "split_join/Join.h"
#include "split_join/Split.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t MiB = 1 << 20;
constexpr std::int64_t PieceSizes[] = {4 * MiB, 100 * MiB};
constexpr std::size_t ChunkSize = 4 * MiB;
const std::string ExtensionLine = ".bin\r\n";

// Turns a non-empty difference into an exception, so a wrong output ends the benchmark instead of
// yielding a figure.
void Require(const std::string& difference) {
    if (!difference.empty())
        throw std::runtime_error("output check failed: " + difference);
}

std::string Mebibytes(std::int64_t bytes) {
    return std::to_string(bytes / MiB) + " MiB";
}

// A little more than one output, so that every output fits in the memory it frees.
std::int64_t BallastSize(std::int64_t sourceSize) {
    return sourceSize + sourceSize / 8;
}

// The suffix options make split count from 001 with three digits, which gives the names PiecePaths
// expects. The prefix is relative, so the pieces land in the folder passed to RunProgram.
std::vector<std::string> SplitCommand(const std::string& source, std::int64_t pieceSize) {
    return {"split", "-b",   std::to_string(pieceSize), "--numeric-suffixes=1", "-a", "3",
            source,  "base."};
}

} // namespace

Bench::Bench(const Options& options)
    : options_(options), work_(options.parent),
      sourcePath_((fs::path(work_.Sub("source")) / "base.bin").string()),
      output_(work_.Sub("output")),
      ballast_((fs::path(work_.Sub("ballast")) / "ballast.bin").string()), chunk_(ChunkSize),
      comparer_(sourcePath_, ChunkSize) {
    // Counts the source, one piece set for each piece size, the ballast and a margin: a 1 GiB
    // source needs 3072 + 1152 + 64 = 4288 MiB. The output has no share of its own because Timed
    // never keeps it beside the ballast, which is the larger of the two.
    const std::int64_t needed =
        (1 + static_cast<std::int64_t>(std::size(PieceSizes))) * options.sourceSize +
        BallastSize(options.sourceSize) + 64 * MiB;
    if (FreeBytes(work_.Path()) < needed)
        throw std::runtime_error(work_.Path() + " has less than " + Mebibytes(needed) + " free");
    // Each size adds its split pair and then its join pair, so size i owns pairs 2i and 2i + 1.
    // RunRounds relies on that order.
    for (const std::int64_t size : PieceSizes) {
        pieceSets_.push_back(work_.Sub("pieces-" + std::to_string(size / MiB) + "MiB"));
        PairResult split;
        split.operation = "split, P = " + Mebibytes(size);
        split.theirsName = "split -b " + std::to_string(size) + " --numeric-suffixes=1 -a 3";
        pairs_.push_back(split);
        PairResult join;
        join.operation = "join, " + Mebibytes(size) + " pieces";
        join.theirsName = "cat";
        pairs_.push_back(join);
    }
}

// coreutils makes the join's pieces so that nothing of ours runs before the memory baseline.
void Bench::Prepare() {
    WriteRandomFile(sourcePath_, options_.sourceSize, chunk_);
    for (std::size_t i = 0; i < std::size(PieceSizes); ++i) {
        RunProgram(SplitCommand(sourcePath_, PieceSizes[i]), pieceSets_[i], "");
        Require(PieceSetDifference(comparer_, pieceSets_[i], options_.sourceSize, PieceSizes[i],
                                   std::nullopt));
    }
    ::sync();
    comparer_.ReadSource();
}

void Bench::RunRounds() {
    // Read before our first split or join, so the later peak can be set against it. The leading
    // colons are needed because the member of the same name hides the free function.
    baselineRssKiB_ = ::PeakRssKiB();
    peakRssKiB_ = baselineRssKiB_;
    for (int round = 0; round < options_.rounds; ++round) {
        // Copying nothing shows what starting a process costs, which the coreutils runs pay and
        // ours, made inside this process, do not.
        startSeconds_.push_back(RunProgram({"cat", "/dev/null"}, work_.Path(), "").wallSeconds);
        for (std::size_t i = 0; i < std::size(PieceSizes); ++i) {
            RunSplitPair(pairs_[2 * i], PieceSizes[i]);
            RunJoinPair(pairs_[2 * i + 1], pieceSets_[i], PieceSizes[i]);
        }
    }
    EmptyFolder(output_);
}

double Bench::MedianStartSeconds() const {
    return Median(startSeconds_);
}

// Page-cache writes on a virtual machine that hands idle free memory back to its host are
// fast only into memory the guest freed moments ago, in blocks large enough for the folio
// sizes the writer's block size asks for. So right before every run a ballast file a little
// larger than the output, written in large blocks, is removed: every run then starts with the same
// amount of such memory, whichever run came before it.
Sample Bench::Timed(const std::function<Sample()>& run) {
    // The old output goes before the ballast is written, or both would take disk space at once.
    // The sync then gets pending writes out of the way before the clock starts.
    EmptyFolder(output_);
    WriteRepeatedFile(ballast_, BallastSize(options_.sourceSize), chunk_);
    fs::remove(ballast_);
    ::sync();
    return run();
}

Sample Bench::TimedOurs(const std::function<void()>& run) {
    const Sample sample = Timed([&] { return MeasureInProcess(run); });
    // The kernel's figure is the highest of the process's whole life, so it also takes in the
    // checks made between earlier runs.
    peakRssKiB_ = std::max(peakRssKiB_, ::PeakRssKiB());
    return sample;
}

void Bench::RunSplitPair(PairResult& pair, std::int64_t pieceSize) {
    const std::int64_t size = options_.sourceSize;
    SilentUi ui;
    const SplitRequest request{HostToWindows(sourcePath_), HostToWindows(output_), pieceSize};
    pair.ours.push_back(TimedOurs([&] { SplitFile(ui, request); }));
    // The operation reports how it ended through a message box, so the kind of the last box tells
    // a finished split from a stopped one.
    if (ui.LastKind() != BoxKind::Information)
        throw std::runtime_error("our split stopped with the box \"" + ui.LastText() + "\"");
    pair.oursProgressSteps = ui.Steps();
    pair.oursFileBytes = TotalSize(FilesIn(output_));
    // Our split also leaves base.nf with the extension line; coreutils writes pieces only, so the
    // check further down passes nullopt.
    Require(PieceSetDifference(comparer_, output_, size, pieceSize, ExtensionLine));

    pair.theirs.push_back(
        Timed([&] { return RunProgram(SplitCommand(sourcePath_, pieceSize), output_, ""); }));
    pair.theirsFileBytes = TotalSize(FilesIn(output_));
    Require(PieceSetDifference(comparer_, output_, size, pieceSize, std::nullopt));
}

// Compares the folder listing first, so the comparer opens base.bin only when it is there and is
// the sole file.
void Bench::RequireJoined() {
    const std::string joined = (fs::path(output_) / "base.bin").string();
    Require(FilesIn(output_) == std::vector<std::string>{joined}
                ? comparer_.Difference({joined})
                : output_ + " holds other files than " + joined);
}

void Bench::RunJoinPair(PairResult& pair, const std::string& pieces, std::int64_t pieceSize) {
    const std::vector<std::string> paths = PiecePaths(pieces, options_.sourceSize, pieceSize);
    SilentUi ui;
    const JoinRequest request{HostToWindows(paths.front()), ".bin", HostToWindows(output_), false};
    // Starts as Stopped, so only a result returned by JoinPieces can let the run count as done.
    JoinOutcome outcome = JoinOutcome::Stopped;
    pair.ours.push_back(TimedOurs([&] { outcome = JoinPieces(ui, request); }));
    if (outcome != JoinOutcome::Done)
        throw std::runtime_error("our join stopped with the box \"" + ui.LastText() + "\"");
    pair.oursProgressSteps = ui.Steps();
    pair.oursFileBytes = TotalSize(FilesIn(output_));
    RequireJoined();

    std::vector<std::string> cat{"cat"};
    // Bare names are enough because cat is run in the pieces folder. Their order is the order of
    // the source, and cat joins them just as listed.
    for (const auto& path : paths)
        cat.push_back(fs::path(path).filename().string());
    const std::string joined = (fs::path(output_) / "base.bin").string();
    pair.theirs.push_back(Timed([&] { return RunProgram(cat, pieces, joined); }));
    pair.theirsFileBytes = TotalSize(FilesIn(output_));
    RequireJoined();
}
