#pragma once

#include <cstdint>
#include <string>

struct Options {
    std::int64_t sourceSize = std::int64_t{1} << 30;
    int rounds = 7;
    std::string parent; // folder that receives the work folder
};

extern const char* const UsageText;

// Raises std::invalid_argument on an argument it does not take.
Options ParseOptions(int argc, char** argv);
// "1G", "256M", "64KiB", "1000": binary units, no unit meaning bytes.
std::int64_t ParseSize(const std::string& text);
