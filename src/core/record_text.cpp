#include "core/record_text.h"

#include <cstdint>

namespace kt {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsControl(unsigned char b) { return b < 32 || b == 127 || (b >= 0x80 && b <= 0x9F); }

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string RecordTextForDisplay(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool escapeBackslash = b == '\\' && i + 1 < bytes.size() && (bytes[i + 1] == 'x' || bytes[i + 1] == 'X');
        if (IsControl(b) || escapeBackslash) {
            out += "\\x";
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 15]);
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::optional<std::string> RecordTextFromDisplay(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b == '\\' && i + 3 < utf8.size() && (utf8[i + 1] == 'x' || utf8[i + 1] == 'X') &&
            HexValue(utf8[i + 2]) >= 0 && HexValue(utf8[i + 3]) >= 0) {
            out.push_back(static_cast<char>(HexValue(utf8[i + 2]) * 16 + HexValue(utf8[i + 3])));
            i += 4;
        } else if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const std::uint32_t cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (cp < 0x80 || cp > 0xFF) return std::nullopt;
            out.push_back(static_cast<char>(cp));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool IsRadioTextByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b != 0x00 && b < 0x80;
}

std::size_t FindNonRadioTextByte(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsRadioTextByte(text[i])) return i;
    return std::string_view::npos;
}

bool IsRadioTextInput(char32_t c) { return c >= 32 && c <= 126; }

}  // namespace kt
