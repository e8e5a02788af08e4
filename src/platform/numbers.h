// Numbers and number texts, independent of the C locale (Qt sets the user's locale at start,
// after which strtod and printf would follow a decimal comma). Everything here reads and
// writes "." as the decimal point, whatever the locale says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt::platform {

// Optional blanks (spaces, tabs) around, an optional sign right before the number, digits
// with at most one "." (at least one digit): "12", " -3.5 ", "+.5", "7.".
bool IsNumeric(std::string_view text);

// The value of a text that passes IsNumeric; nullopt otherwise (also when the value is too
// large for a double).
std::optional<double> ParseDouble(std::string_view text);
// Whole numbers only: blanks, sign and digits as IsNumeric, but no "."; nullopt otherwise or
// when the value does not fit.
std::optional<std::int64_t> ParseInt(std::string_view text);

// Rounds the binary value to the nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Most of the program's conversions to whole numbers round so (frequencies in
// steps, tones in tenths, counts), as the values in existing data files were. A conversion
// with a rule of its own keeps it: the two-tone timer counts and the batch's random pick
// round down, the batch's channel range drops a typed fraction, and screen and paper
// measures (twips, pixels) round halves away from zero. NaN gives 0; values beyond the
// int64 range give its nearest limit.
std::int64_t RoundHalfEven(double value);
// Rounds to the given number of decimals (0 when negative), halves to even, on the value's
// shortest decimal form: 0.125 -> 0.12, 0.135 -> 0.14, 2.675 -> 2.68.
double RoundHalfEven(double value, int decimals);

// Formats a number by a digit pattern, as the program shows and stores its frequencies and
// values: "000.00000", "0.00000", "#0.0000", "#.00000", "000000000", "0000", "#.0", "0",
// "00" and the like. "0" is a required digit, "#" an optional one, one "." at most; other
// characters are not supported and are ignored. The value is taken in its shortest decimal
// form (145.6125 is 145.6125, not the binary 145.61249999...) and rounded half away from
// zero to the decimals of the pattern; trailing "#" decimals drop their zeros. A negative value gets a "-" unless
// it rounds to zero. NaN and infinities give "".
std::string FormatNumber(double value, std::string_view pattern);

// The plainest decimal text of a value: shortest form that reads back to the same double,
// no exponent, no trailing zeros, no "." for whole numbers ("12.5", "6.25", "0", "1000").
std::string FormatPlain(double value);

}  // namespace kt::platform
