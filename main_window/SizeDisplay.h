#pragma once

#include <cstdint>
#include <string>

// A file size as the split tab shows it: bytes below 1024, else KB below 1048576, else MB,
// with two decimals rounded half to even and always a "." whatever the locale.
struct SizeDisplay {
    std::string number;
    std::string unit;
};

SizeDisplay SizeDisplayOf(std::int64_t bytes);
