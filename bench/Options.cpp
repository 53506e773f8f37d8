/*
 * Reads the benchmark's command line into an Options value. ParseOptions starts from the defaults,
 * walks the arguments once and hands the one bare argument to ParseSize. Both refuse bad input by
 * raising std::invalid_argument, so a caller gets a complete set of options or none.
 */
#include "bench/Options.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// The smallest piece size timed is 4 MiB, and split -a 3 --numeric-suffixes=1 names no
// more than 999 pieces.
constexpr std::int64_t MaxSourceSize = std::int64_t{999} << 22;

} // namespace

const char* const UsageText =
    "usage: mizbo_bench [SIZE] [--rounds N] [--dir FOLDER]\n"
    "  SIZE      source size: bytes, or with K, M or G (binary units); default 1G,\n"
    "            at most 999 pieces of 4M (3996M), the most that split -a 3 numbers\n"
    "  --rounds  rounds of each pair, at least 5; default 7\n"
    "  --dir     folder that receives the work files (about 4.2 x SIZE); default $TMPDIR or /tmp\n";

// The text splits into leading digits and a unit. "64KiB" gives 64 and "KiB", whose first letter
// sets the shift to 10, so the result is 65536.
std::int64_t ParseSize(const std::string& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // No leading digit refuses empty and signed text; the cap of 12 digits keeps stoll below its
    // own out_of_range error.
    if (end == 0 || end > 12)
        throw std::invalid_argument("not a size: " + text);
    std::int64_t value = std::stoll(text.substr(0, end));
    const std::string unit = text.substr(end);
    int shift = 0;
    if (!unit.empty()) {
        // Setting bit 0x20 folds an ASCII capital to lower case, so "G" and "g" both match.
        const char letter = unit[0] | 0x20;
        shift = letter == 'k' ? 10 : letter == 'm' ? 20 : letter == 'g' ? 30 : -1;
        const std::string rest = unit.substr(1);
        if (shift < 0 || !(rest.empty() || rest == "B" || rest == "iB"))
            throw std::invalid_argument("not a size: " + text);
    }
    value <<= shift;
    if (value < 1 || value > MaxSourceSize)
        throw std::invalid_argument("the size must be 1 byte to 3996 MiB: " + text);
    return value;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    options.parent = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    bool sizeSeen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--rounds" && hasValue) {
            // atoi gives 0 for text that is no number, which the minimum below refuses.
            options.rounds = std::atoi(argv[++i]);
            if (options.rounds < 5)
                throw std::invalid_argument("at least 5 rounds");
        } else if (arg == "--dir" && hasValue) {
            options.parent = argv[++i];
        } else if (!sizeSeen && !arg.empty() && arg[0] != '-') {
            options.sourceSize = ParseSize(arg);
            sizeSeen = true;
        } else {
            // A second size ends up here, and so does an option that stands last without its
            // value.
            throw std::invalid_argument("unexpected argument: " + arg);
        }
    }
    return options;
}
