#pragma once

#include <cstdint>
#include <string>

// The decimal separator of the user's locale, read at start-up; settable for tests.
void LoadLocaleFormats();
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Decimal text to the extended type: blanks around, optional sign, digits with at most
// one decimal separator (a separator alone reads as zero), optional exponent whose digits
// may be missing ("1e" is 1). Anything else, or a value out of range: EConvertError.
long double TextToFloat(const std::string& text);

// Decimal text to a 32-bit integer; empty, non-numeric or out-of-range text raises
// EConvertError "'TEXT' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);
// The same for a 64-bit integer.
std::int64_t StrToInt64(const std::string& text);

// Optional minus sign, then digits; no grouping.
std::string IntToStr(std::int64_t value);
