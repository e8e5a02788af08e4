/*
 * Turns a fixed text field's stored bytes into its value by dropping trailing blanks and then
 * cutting at the first NUL.
 */
#include "core/fixed_text.h"

namespace kt {

std::string TrimFixStr(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    s = last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
    const auto nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return std::string(s);
}

}  // namespace kt
