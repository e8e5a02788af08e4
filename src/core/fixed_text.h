// Fixed-length text fields of the records: exactly N raw bytes, one byte a character.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kt {

// Removes the trailing blanks, then cuts before the first NUL: how every reader of a fixed
// text field sees its value ("AB" NUL blanks reads as "AB", NUL blanks as "").
std::string TrimFixStr(std::string_view s);

// A Text(N) field. Starts as N zero bytes like the rest of a fresh record. Assigning a text
// left-aligns it, pads it with blanks and cuts it after N characters; a NUL inside the text
// is stored like any other byte.
template <std::size_t N>
struct FixedText {
    static constexpr std::size_t kSize = N;

    std::array<char, N> bytes{};

    constexpr FixedText() = default;
    explicit FixedText(std::string_view s) { Assign(s); }

    FixedText& operator=(std::string_view s) {
        Assign(s);
        return *this;
    }

    void Assign(std::string_view s) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = i < s.size() ? s[i] : ' ';
    }

    // All N bytes as stored.
    std::string_view Raw() const { return {bytes.data(), N}; }
    // The value as the readers see it.
    std::string Trimmed() const { return TrimFixStr(Raw()); }

    static constexpr std::size_t size() { return N; }
    char& operator[](std::size_t i) { return bytes[i]; }
    const char& operator[](std::size_t i) const { return bytes[i]; }

    bool operator==(const FixedText&) const = default;
};

}  // namespace kt
