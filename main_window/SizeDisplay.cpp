#include "main_window/SizeDisplay.h"

#include "platform/rtl/NumberConversion.h"

#include <cmath>

namespace {

std::string Hundredths(double quotient) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    std::string digits = IntToStr(static_cast<std::int64_t>(std::nearbyint(quotient * 100)));
    return digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
}

} // namespace

SizeDisplay SizeDisplayOf(std::int64_t bytes) {
    if (bytes < 1024) {
        return {IntToStr(bytes), "B"};
    }
    if (bytes < 1048576) {
        return {Hundredths(static_cast<double>(bytes) / 1024), "KB"};
    }
    return {Hundredths(static_cast<double>(bytes) / 1048576), "MB"};
}
