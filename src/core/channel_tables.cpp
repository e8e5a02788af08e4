#include "core/channel_tables.h"

namespace kt {

std::string DcsText(std::int16_t code, std::int16_t polarity) {
    // A 16-bit value outside 0..511 keeps all its octal digits rather than being cut.
    auto v = static_cast<std::uint16_t>(code);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + (v & 7)));
        v = static_cast<std::uint16_t>(v >> 3);
    } while (v != 0);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "D" + digits + (polarity == 0 ? "N" : "I");
}

}  // namespace kt
