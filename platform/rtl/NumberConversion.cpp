/*
 * Converts between decimal text and numbers, checking the accepted grammar by hand. Float text is
 * rebuilt with "." as its separator before strtold_l sees it, while integers are summed digit by
 * digit against a bound. The one setting shared between calls is decimalSeparator, which
 * TextToFloat reads and which no lock guards.
 */
#include "platform/rtl/NumberConversion.h"

#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <limits>
#include <locale.h>

namespace {

char decimalSeparator = '.';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void RaiseNotFloat(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

[[noreturn]] void RaiseNotInteger(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

// Made on first use and kept for the life of the process; it makes strtold_l expect "." whatever
// locale is active.
locale_t ClassicNumbers() {
    static const locale_t classic = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return classic;
}

} // namespace

void LoadLocaleFormats() {
    // Reset first, so a failed lookup or an unusable separator leaves "." and not the result of an
    // earlier call.
    decimalSeparator = '.';
    locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{}) {
        return;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // A separator of more than one byte cannot be one character of 8-bit text.
    if (radix && radix[0] != '\0' && radix[1] == '\0') {
        // Copied before freelocale, which may end the life of the string that radix points to.
        decimalSeparator = radix[0];
    }
    freelocale(user);
}

char DecimalSeparator() {
    return decimalSeparator;
}

void SetDecimalSeparator(char separator) {
    decimalSeparator = separator;
}

long double TextToFloat(const std::string& text) {
    // The accepted grammar is checked here; strtold only rounds the normalised copy.
    std::string normal;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        normal += text[i++];
    }
    // A separator sets this as well as a digit, so "." passes while "" and "e5" are refused.
    bool mantissa = false;
    bool separatorSeen = false;
    std::string digits;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            digits += text[i];
            mantissa = true;
        } else if (text[i] == decimalSeparator && !separatorSeen) {
            digits += '.';
            separatorSeen = true;
            mantissa = true;
        } else {
            // A second separator also stops here and is then refused by the end-of-text test
            // below.
            break;
        }
    }
    if (!mantissa) {
        RaiseNotFloat(text);
    }
    // Without the point, the zero added at the end would turn "12" into 120. With "," as
    // separator, "-1,5e2" is rebuilt as "-01.50e2" and gives -150.
    if (!separatorSeen) {
        digits += '.';
    }
    // Zeros on both sides keep a lone separator ("." or "5.") a number for strtold.
    normal += '0' + digits + '0';
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::string exponent = "e";
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent += text[i++];
        }
        std::size_t firstDigit = i;
        while (i < n && IsDigit(text[i])) {
            exponent += text[i++];
        }
        // An exponent without digits is dropped whole, sign included, so "1e-" is read as "01.0".
        if (i > firstDigit) {
            normal += exponent;
        }
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        RaiseNotFloat(text);
    }
    long double value = strtold_l(normal.c_str(), nullptr, ClassicNumbers());
    // Only overflow is refused here; a value too small for the type is returned as strtold_l
    // rounds it.
    if (std::isinf(value)) {
        RaiseNotFloat(text);
    }
    return value;
}

namespace {

// Decimal text from -(limit + 1) to limit.
std::int64_t IntegerOf(const std::string& text, std::uint64_t limit) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches empty text and a lone sign. Blanks are not skipped, unlike in TextToFloat.
    if (i == text.size()) {
        RaiseNotInteger(text);
    }
    // The negative side reaches one further: 2147483648 is accepted for 32 bits only behind a
    // minus sign.
    const std::uint64_t bound = negative ? limit + 1 : limit;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            RaiseNotInteger(text);
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tested before multiplying, so magnitude cannot wrap. With bound 2147483647 and magnitude
        // 214748364, digit 7 passes, but 8 gives (bound - 8) / 10 = 214748363 and raises.
        if (magnitude > (bound - digit) / 10) {
            RaiseNotInteger(text);
        }
        magnitude = magnitude * 10 + digit;
    }
    // Negating while unsigned lets 2^63 become the lowest 64-bit value without signed overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

} // namespace

std::int32_t StrToInt(const std::string& text) {
    return static_cast<std::int32_t>(IntegerOf(text, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t StrToInt64(const std::string& text) {
    return IntegerOf(text, std::numeric_limits<std::int64_t>::max());
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}
