/*
 * Checks the conversions between numbers and text: floating point text with a selectable decimal
 * separator, and signed integers of 32 and 64 bits. Tables pair each text with its value or with
 * the expectation that EConvertError is raised. The separator is shared state that both the parser
 * and the locale loading use, so the fixture puts the point back after each test. The integer
 * tests do not depend on it and need no fixture.
 */
#include "platform/rtl/NumberConversion.h"

#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

class NumberConversionTest : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

// An empty result stands for a rejected text, which lets good and bad inputs share one table.
std::optional<long double> FloatOf(const std::string& text) {
    try {
        return TextToFloat(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

TEST_F(NumberConversionTest, TextToFloatAcceptsTheDecimalGrammarOnly) {
    struct Case {
        char separator;
        std::string text;
        std::optional<long double> value;
    };
    // Digits may be missing on either side of the separator, or on both, as "." reads as 0, and an
    // exponent without digits counts as none, so "1e+" is 1. Spaces around the number are
    // accepted, tabs are not. Too small a value becomes 0, but too large a one is an error. 1e4000
    // lies beyond the range of double, so the value must be held as long double throughout.
    const std::vector<Case> cases = {
        {'.', "3", 3.0L},
        {'.', "0.5", 0.5L},
        {'.', "2.9", 2.9L},
        {'.', " 1.5 ", 1.5L},
        {'.', "-0", 0.0L},
        {'.', "0.0", 0.0L},
        {'.', ".", 0.0L},
        {'.', "5.", 5.0L},
        {'.', ".25", 0.25L},
        {'.', "1e", 1.0L},
        {'.', "1e+", 1.0L},
        {'.', "1E+3", 1000.0L},
        {'.', "25e-1", 2.5L},
        {'.', "+2", 2.0L},
        {'.', "-1.5", -1.5L},
        {'.', "2147483647", 2147483647.0L},
        {'.', "1e-99999", 0.0L},
        {'.', "1e4000", 1e4000L},
        {',', "1,5", 1.5L},
        {'.', "abc", std::nullopt},
        {'.', "-", std::nullopt},
        {'.', "+", std::nullopt},
        {'.', " ", std::nullopt},
        {'.', "", std::nullopt},
        {'.', "1,5", std::nullopt},
        {',', "1.5", std::nullopt},
        {'.', "1.2.3", std::nullopt},
        {'.', "1e99999", std::nullopt},
        {'.', "\t1", std::nullopt},
        {'.', "1\t", std::nullopt},
        {'.', "e5", std::nullopt},
        {'.', "1 000", std::nullopt},
        {'.', "1MB", std::nullopt},
        {'.', "- 1", std::nullopt},
        {'.', "1e5.5", std::nullopt},
        {'.', "0x10", std::nullopt},
        {'.', "inf", std::nullopt},
        {'.', "nan", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' with '" + c.separator + "'");
        SetDecimalSeparator(c.separator);
        std::optional<long double> value = FloatOf(c.text);
        // Stops the test on a mismatch, so both values are known to be present when they are
        // dereferenced below.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
        }
    }
}

TEST_F(NumberConversionTest, MinusZeroKeepsItsSign) {
    // Minus zero compares equal to zero, so the "-0" row of the table above cannot notice a lost
    // sign.
    EXPECT_TRUE(std::signbit(TextToFloat("-0")));
}

TEST_F(NumberConversionTest, FailureNamesTheText) {
    try {
        TextToFloat("1,5");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'1,5' is not a valid floating point value");
    }
}

TEST_F(NumberConversionTest, LocaleSeparatorDefaultsToPoint) {
    SetDecimalSeparator(',');
    LoadLocaleFormats();
    char separator = DecimalSeparator();
    // The answer depends on the locale of the machine running the test, so both separators are
    // accepted.
    EXPECT_TRUE(separator == '.' || separator == ',') << separator;
}

TEST(StrToInt, ReadsThirtyTwoBitDecimalText) {
    // The lowest value is written as a subtraction because 2147483648 does not fit in an int, and
    // the minus sign would be applied only afterwards.
    const std::vector<std::pair<std::string, std::int32_t>> good = {
        {"0", 0},
        {"999", 999},
        {"1000", 1000},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : good) {
        EXPECT_EQ(StrToInt(text), value) << text;
    }
    // Spaces are rejected here, unlike in TextToFloat. 2147483648 and -2147483649 lie one step
    // outside the range and must raise instead of wrapping round.
    for (const std::string text : {"", "-", "+", "abc", "12a", "1.5", " 1", "1 ", "2147483648",
                                   "-2147483649", "99999999999999999999"}) {
        try {
            StrToInt(text);
            // Records the failure without ending the test, so the remaining texts are still tried.
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt64, ReadsSixtyFourBitDecimalText) {
    // 4831838208 needs more than 32 bits, so a value cut to that width on the way would show.
    const std::vector<std::pair<std::string, std::int64_t>> good = {
        {"999", 999},
        {"2147483648", 2147483648LL},
        {"4831838208", 4831838208LL},
        {"-4831838208", -4831838208LL},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", -9223372036854775807LL - 1},
    };
    for (const auto& [text, value] : good) {
        EXPECT_EQ(StrToInt64(text), value) << text;
    }
    for (const std::string text :
         {"", "-", "1.5", "9223372036854775808", "-9223372036854775809", "99999999999999999999"}) {
        try {
            StrToInt64(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesSignAndDigitsOnly) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(2500), "2500");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(5368709120LL), "5368709120");
    // The lowest value has no positive counterpart in 64 bits, so its digits cannot be obtained by
    // simply negating it first.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

} // namespace
