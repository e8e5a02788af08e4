/*
 * Converts record bytes to UTF-8 screen text, one character for each byte, and converts such text
 * back. The display direction passes each byte through ShownCharOfByte and encodes the result. The
 * reverse direction decodes sequences of one to three bytes, refuses overlong or malformed ones,
 * and maps each code point back with ByteOfShownChar. It fails as a whole when any character
 * stands for no byte.
 */
#include "core/record_text.h"

#include <cstdint>

namespace kt {

namespace {

// Three bytes are enough, because ShownCharOfByte yields at most kByteCharBase + 0xFF. For
// example, 0xE01F encodes as EE 80 9F.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Testing the bound first lets a sequence cut short at the end of the text fail instead of reading
// past it.
bool Continuation(std::string_view s, std::size_t i) {
    return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
}

// The byte a shown character stands for, or -1.
int ByteOfShownChar(char32_t cp) {
    // Every code point below 0x100 maps to itself, even one that HasOwnLetter rejects: a typed tab
    // gives byte 9.
    if (cp < 0x100) return static_cast<int>(cp);
    if (cp >= kByteCharBase && cp < kByteCharBase + 0x100) {
        const auto b = static_cast<unsigned char>(cp - kByteCharBase);
        // A private character is accepted only for a boxed byte. kByteCharBase + 0x41 is refused
        // because 'A' shows as itself.
        if (!HasOwnLetter(b)) return b;
    }
    return -1;
}

}  // namespace

// The own-letter ranges are 0x20 to 0x7E and 0xA1 to 0xFF without 0xAD. Control bytes, 0x7F and
// 0x80 to 0xA0 show as boxes.
bool HasOwnLetter(unsigned char b) { return (b >= 0x20 && b < 0x7F) || (b > 0xA0 && b != 0xAD); }

char32_t ShownCharOfByte(unsigned char b) { return HasOwnLetter(b) ? char32_t{b} : kByteCharBase + b; }

std::string RecordTextForDisplay(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(out, ShownCharOfByte(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> RecordTextFromDisplay(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && Continuation(utf8, i + 1)) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            // For example, C1 81 decodes to 0x41, which must use one byte, so it is refused.
            if (cp < 0x80) return std::nullopt;  // overlong
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && Continuation(utf8, i + 1) && Continuation(utf8, i + 2)) {
            cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            if (cp < 0x800) return std::nullopt;  // overlong
            i += 3;
        } else {
            // Four-byte forms, stray continuation bytes and truncated sequences all end here, so
            // no code point above 0xFFFF is ever accepted.
            return std::nullopt;
        }
        const int byte = ByteOfShownChar(cp);
        if (byte < 0) return std::nullopt;
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

// This takes only the range 32 to 126, checked on the character itself, with no look at the byte
// mapping above.
bool IsRadioTextInput(char32_t c) { return c >= 32 && c <= 126; }

}  // namespace kt
