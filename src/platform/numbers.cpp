/*
 * Parses and formats numbers as plain decimal text, independent of the locale. SplitNumber checks
 * the form (optional sign, digits, at most one point) before std::from_chars reads the digits. For
 * rounding and formatting, ToDecimal turns a double into its shortest round-tripping fixed digits,
 * and RoundDecimal rounds those digits as text. The functions then build their result from those
 * digits. Because the digits are rounded rather than the binary value, 2.675 to two places becomes
 * 2.68, as its digits suggest.
 */
#include "platform/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kt::platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The checked parts of a number text: its sign and the digits with at most one ".".
struct NumberText {
    bool negative = false;
    std::string_view body;
};

// Blanks are allowed only around the text. "+.5" and "5." pass, while ".", "-", "- 5" and "1e3"
// fail.
std::optional<NumberText> SplitNumber(std::string_view text, bool allowPoint) {
    text = TrimBlanks(text);
    NumberText out;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        out.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool point = false;
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    out.body = text;
    return out;
}

// A finite double as decimal digits: the shortest text that reads back to the same value.
struct Decimal {
    bool negative = false;
    std::string whole;     // no sign; may have leading zeros
    std::string fraction;  // digits after the point
};

Decimal ToDecimal(double value) {
    // Fixed notation of the largest double needs 309 digits before the point; the smallest
    // subnormal about 330 after it.
    std::array<char, 800> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    auto point = text.find('.');
    d.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
    return d;
}

enum class HalfMode { AwayFromZero, ToEven };

// Cuts the fraction to at most `decimals` digits, rounding the dropped part.
void RoundDecimal(Decimal& d, std::size_t decimals, HalfMode mode) {
    if (d.fraction.size() <= decimals) return;
    const char first = d.fraction[decimals];
    bool up = false;
    if (first > '5') {
        up = true;
    } else if (first == '5') {
        if (mode == HalfMode::AwayFromZero) {
            up = true;
        } else {
            bool beyondHalf = d.fraction.find_first_not_of('0', decimals + 1) != std::string::npos;
            // With no decimals kept, the parity comes from the last whole digit.
            char last = decimals > 0 ? d.fraction[decimals - 1] : (d.whole.empty() ? '0' : d.whole.back());
            up = beyondHalf || ((last - '0') % 2 == 1);
        }
    }
    d.fraction.resize(decimals);
    if (!up) return;
    std::string digits = d.whole + d.fraction;
    bool carry = true;
    // The carry runs through whole and fraction as one digit string. Example: "9.99" to 1 decimal
    // becomes "99", then "00" with a carry, then "100", which splits into whole "10" and fraction
    // "0".
    for (std::size_t i = digits.size(); carry && i > 0; --i) {
        char& c = digits[i - 1];
        carry = c == '9';
        c = carry ? '0' : static_cast<char>(c + 1);
    }
    if (carry) {
        std::string longer(1, '1');
        longer += digits;
        digits.swap(longer);
    }
    const std::size_t wholeSize = digits.size() - decimals;
    d.whole = digits.substr(0, wholeSize);
    d.fraction = digits.substr(wholeSize);
}

// Lets callers drop the sign of a value that rounded to zero.
bool IsZero(const Decimal& d) {
    return d.whole.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

}  // namespace

bool IsNumeric(std::string_view text) { return SplitNumber(text, true).has_value(); }

std::optional<double> ParseDouble(std::string_view text) {
    auto parts = SplitNumber(text, true);
    if (!parts) return std::nullopt;
    double value = 0;
    const char* end = parts->body.data() + parts->body.size();
    // Digits too many to fit a double give an error code and so nullopt.
    auto res = std::from_chars(parts->body.data(), end, value, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    // The sign is applied here because SplitNumber took it off and std::from_chars does not read a
    // plus sign.
    return parts->negative ? -value : value;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
    auto parts = SplitNumber(text, false);
    if (!parts) return std::nullopt;
    // Read the magnitude as unsigned so that the most negative value fits too.
    std::uint64_t magnitude = 0;
    const char* end = parts->body.data() + parts->body.size();
    auto res = std::from_chars(parts->body.data(), end, magnitude);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (parts->negative) {
        if (magnitude > kMax + 1) return std::nullopt;
        // "-9223372036854775808" is handled apart because negating its magnitude as int64 would
        // overflow.
        if (magnitude == kMax + 1) return std::numeric_limits<std::int64_t>::min();
        return -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > kMax) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

std::int64_t RoundHalfEven(double value) {
    // NaN gives 0, and values beyond the int64 range give its limits.
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; everything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
    const double low = std::floor(value);
    const double rest = value - low;  // exact for doubles below 2^52; 0 above
    double result = low;
    // Example: 2.5 stays 2 and 3.5 becomes 4. For -2.5 the floor is -3 with rest 0.5; -3 is odd,
    // so the result is -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(low, 2.0) != 0.0)) result = low + 1.0;
    if (result >= kLimit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(result);
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    Decimal d = ToDecimal(value);
    // A negative decimal count acts as 0.
    RoundDecimal(d, static_cast<std::size_t>(decimals < 0 ? 0 : decimals), HalfMode::ToEven);
    // A result that rounds to zero comes back as +0.0, never -0.0.
    if (IsZero(d)) return 0.0;
    std::string text = d.whole.empty() ? "0" : d.whole;
    if (!d.fraction.empty()) text += "." + d.fraction;
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    return d.negative ? -out : out;
}

// Before the point, each "0" requires a whole digit and "#" adds nothing. After the point, each
// "0" or "#" allows one more decimal, and decimals up to the last "0" are required. Other
// characters are ignored and not copied. Example: "0.0#" gives 3.14159 as "3.14" and 2.5 as "2.5".
std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    std::size_t requiredWhole = 0;
    std::size_t maxDecimals = 0;
    std::size_t requiredDecimals = 0;
    bool point = false;
    for (char c : pattern) {
        if (c == '.') {
            // A second point is skipped, so the digits after it still count as decimals.
            if (point) continue;
            point = true;
        } else if (c == '0' || c == '#') {
            if (!point) {
                if (c == '0') ++requiredWhole;
            } else {
                ++maxDecimals;
                if (c == '0') requiredDecimals = maxDecimals;
            }
        }
    }

    Decimal d = ToDecimal(value);
    RoundDecimal(d, maxDecimals, HalfMode::AwayFromZero);
    // -0.004 with "0.00" rounds to zero and gets no minus sign.
    const bool negative = d.negative && !IsZero(d);

    std::string whole = d.whole;
    // Leading zeros go entirely, so 0.5 with "#.##" gives ".5".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() < requiredWhole) whole.insert(0, requiredWhole - whole.size(), '0');

    std::string fraction = d.fraction;
    while (fraction.size() > requiredDecimals && fraction.back() == '0') fraction.pop_back();
    if (fraction.size() < requiredDecimals) fraction.append(requiredDecimals - fraction.size(), '0');

    std::string out;
    if (negative) out += '-';
    out += whole;
    // A pattern with a point keeps it even without decimals: 2 with "0.##" gives "2.".
    if (point) {
        out += '.';
        out += fraction;
    }
    return out;
}

// Writes every digit without an exponent, using the shortest text that reads back to the same
// value: 1e20 gives 21 digits and 0.1 gives "0.1".
std::string FormatPlain(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";  // also -0
    std::array<char, 800> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    return std::string(buf.data(), res.ptr);
}

}  // namespace kt::platform
