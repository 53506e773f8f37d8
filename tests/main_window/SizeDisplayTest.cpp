/*
 * Feeds SizeDisplayOf a table of byte counts and compares the number text and the unit text
 * separately.
 */
#include "main_window/SizeDisplay.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    std::int64_t bytes;
    const char* number;
    const char* unit;
};

TEST(SizeDisplay, ChoosesTheUnitAndRoundsHalvesToEven) {
    // 1152 bytes is 1.125 KB, a tie that goes to the even 1.12, while 1408 is 1.375 KB and goes to
    // 1.38. 1048575 stays in KB as 1024.00: the unit follows the byte count, not the rounded
    // number.
    const SizeCase cases[] = {
        {0, "0", "B"},
        {1023, "1023", "B"},
        {1024, "1.00", "KB"},
        {1030, "1.01", "KB"},
        {1152, "1.12", "KB"}, // 112.5 hundredths
        {1408, "1.38", "KB"}, // 137.5 hundredths
        {1536, "1.50", "KB"},
        {1048575, "1024.00", "KB"},
        {1048576, "1.00", "MB"},
        {1048576 + 131072, "1.12", "MB"}, // 112.5 hundredths
        {10485760, "10.00", "MB"},
        {2147483647, "2048.00", "MB"},
        {4294967296, "4096.00", "MB"},
        {5368709120 + 131072, "5120.12", "MB"},
    };
    for (const SizeCase& c : cases) {
        SizeDisplay shown = SizeDisplayOf(c.bytes);
        EXPECT_EQ(shown.number, c.number) << c.bytes;
        EXPECT_EQ(shown.unit, c.unit) << c.bytes;
    }
}

} // namespace
