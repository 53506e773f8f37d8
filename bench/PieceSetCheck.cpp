/*
 * Works out which files a split should leave and compares a folder with them. PieceSetDifference
 * takes its names from PiecePaths and returns at the first mismatch: it checks that each piece
 * exists with the right size, then the contents through the comparer, then the optional base.nf,
 * and last the folder listing, which catches extra files.
 */
#include "bench/PieceSetCheck.h"

#include "bench/WorkFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::vector<std::string> PiecePaths(const std::string& folder, std::int64_t sourceSize,
                                    std::int64_t pieceSize) {
    // Rounds up, so 10 bytes in pieces of 4 make 3 pieces and an empty source makes none.
    // pieceSize must be above zero.
    const std::int64_t count = (sourceSize + pieceSize - 1) / pieceSize;
    std::vector<std::string> paths;
    for (std::int64_t number = 1; number <= count; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "base.%03lld", static_cast<long long>(number));
        paths.push_back((fs::path(folder) / name).string());
    }
    return paths;
}

std::string PieceSetDifference(SourceComparer& comparer, const std::string& folder,
                               std::int64_t sourceSize, std::int64_t pieceSize,
                               const std::optional<std::string>& extensionFileText) {
    std::vector<std::string> expected = PiecePaths(folder, sourceSize, pieceSize);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!fs::is_regular_file(expected[i]))
            return expected[i] + " is missing";
        const std::int64_t size = static_cast<std::int64_t>(fs::file_size(expected[i]));
        // The last piece holds what is left: for 10 bytes in pieces of 4 that is 10 - 4 * 2 = 2.
        const std::int64_t wanted =
            i + 1 < expected.size() ? pieceSize : sourceSize - pieceSize * (expected.size() - 1);
        if (size != wanted)
            return expected[i] + " holds " + std::to_string(size) + " bytes, not " +
                   std::to_string(wanted);
    }
    std::string difference = comparer.Difference(expected);
    if (!difference.empty())
        return difference;

    std::vector<std::string> all = expected;
    if (extensionFileText) {
        const std::string nf = (fs::path(folder) / "base.nf").string();
        // A missing base.nf reads as empty text, so it fails the comparison with a non-empty line.
        std::ifstream in(nf, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (text != *extensionFileText)
            return nf + " does not hold the extension line";
        all.push_back(nf);
    }
    // The two lists are compared position by position, so their order counts.
    std::sort(all.begin(), all.end());
    if (FilesIn(folder) != all)
        return folder + " holds other files than the piece set";
    return {};
}
