// Numbers and number texts, independent of the C locale (Qt sets the user's locale at start,
// after which strtod and printf would follow a decimal comma).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt::platform {

// Optional blanks, an optional sign, digits with at most one "." (at least one digit).
bool IsNumeric(std::string_view text);

std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int64_t> ParseInt(std::string_view text);

// Rounds half to even, as the original's integer conversions do.
std::int64_t RoundHalfEven(double value);
double RoundHalfEven(double value, int decimals);

// Formats like the original's Format(value, pattern) for the digit patterns the program uses:
// "000.00000", "0.00000", "#0.0000", "#.00000", "000000000", "00000000", "#.0", "0".
// "0" is a required digit, "#" an optional one, one "." at most.
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace kt::platform
