/*
 * Text conversions shared by the dialogs and codecs, each working only on its arguments: DTMF
 * digit swaps, the repeat-tone rewrite of five-tone codes, hexadecimal and octal texts, number
 * parsing with a fallback, path splitting and event-note character codes. EncodeToneCode chooses
 * between the two repeat-tone rewrites by asking IsSelfIdCode, which itself calls ApplyRepeatTone
 * on the own ID. CheckKillStunCodes trims the three codes and then calls MakeCodeDistinct three
 * times in a fixed order, editing the kill and stun codes in place.
 */
#include "core/shared_routines.h"

#include <limits>

#include "core/fixed_text.h"
#include "platform/numbers.h"

namespace kt {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Both swaps happen in one pass and each character is replaced at most once, so a swap back and
// forth in a single call cannot happen.
std::string ReplaceChars(std::string_view s, char from1, char to1, char from2, char to2) {
    std::string out(s);
    for (char& c : out) {
        if (c == from1) c = to1;
        else if (c == from2) c = to2;
    }
    return out;
}

// -1 when c is no hexadecimal digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::string DtmfStoredToText(std::string_view s) { return ReplaceChars(s, 'E', '*', 'F', '#'); }

std::string DtmfTextToStored(std::string_view s) { return ReplaceChars(s, '*', 'E', '#', 'F'); }

std::string ApplyRepeatTone(std::string_view code, std::string_view prefix) {
    if (code.empty()) return {};
    const bool hasPrefix = prefix != "X";
    std::string s = TrimFixStr(code);
    if (hasPrefix) s = std::string(prefix) + s;
    if (s.empty()) return {};

    // Codes that start with "E1" keep their characters after the eighth as they are.
    const bool e1 = s.starts_with("E1");
    std::string out(1, s[0]);
    // Each digit is compared with the character already written, not the original, so "111" gives
    // "1E1". With prefix "5" and code "523", s is "5523", out becomes "5E23", and erasing the
    // prefix leaves "E23".
    for (std::size_t i = 1; i < s.size(); ++i) {
        // i + 1 is the 1-based position in s, which includes any prefix; from position 9 on, an E1
        // code is copied unchanged.
        if (e1 && i + 1 > 8) out += s[i];
        else out += s[i] == out.back() ? 'E' : s[i];
    }
    if (hasPrefix) out.erase(0, std::min(prefix.size(), out.size()));
    return out;
}

std::string ApplyRepeatToneSelfId(std::string_view code) {
    if (code.empty()) return {};
    // Only an 11-character code keeps its sixth and seventh characters; position 8 is then
    // compared with the character written at position 7.
    const bool keepSixSeven = code.size() == 11;
    std::string out(1, code[0]);
    for (std::size_t i = 1; i < code.size(); ++i) {
        const std::size_t pos = i + 1;  // 1-based
        if (keepSixSeven && (pos == 6 || pos == 7)) out += code[i];
        else out += code[i] == out.back() ? 'E' : code[i];
    }
    return out;
}

bool IsSelfIdCode(std::string_view code, std::string_view ownId) {
    if (code.size() <= 9) return false;
    std::size_t base = 0;
    if (EndsWith(code, "SelfID")) {
        base = 11;
    } else {
        if (ownId.size() != 5) return false;
        const auto last5 = code.substr(code.size() - 5);
        const std::string before(1, code[code.size() - 6]);
        // The tail may be the own ID as stored, its repeat-tone form with no prefix, or its form
        // after the character before the tail; own ID "11223" also matches the tail "1E2E3".
        if (last5 != ownId && last5 != ApplyRepeatTone(ownId, "X") && last5 != ApplyRepeatTone(ownId, before)) {
            return false;
        }
        base = 10;
    }
    if (code.size() == base) return true;
    // The single extra character must sit at index 5 and be A to F in either case; a digit there
    // gives -1 to 9 from HexValue and so false.
    if (code.size() == base + 1) return HexValue(code[5]) >= 10;
    return false;
}

std::string EncodeToneCode(std::string_view code, std::string_view ownId) {
    if (IsSelfIdCode(code, ownId)) return ApplyRepeatToneSelfId(code);
    return ApplyRepeatTone(code, "X");
}

std::string HexByte(std::uint8_t b) {
    return {kHexDigits[b >> 4], kHexDigits[b & 0x0F]};
}

std::string OctPadded(std::int16_t v, int width) {
    // Working on the unsigned pattern lets -1 print as "177777"; 8 with width 3 gives "010".
    auto u = static_cast<std::uint16_t>(v);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + (u & 7)));
        u = static_cast<std::uint16_t>(u >> 3);
    } while (u != 0);
    if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

std::int32_t ValOrDefault(std::string_view text, std::int32_t def) {
    const auto value = platform::ParseDouble(text);
    if (!value) return def;
    // Half to even: "2.5" gives 2 and "3.5" gives 4 before the 32-bit range check.
    const std::int64_t n = platform::RoundHalfEven(*value);
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return def;
    return static_cast<std::int32_t>(n);
}

std::string FileNameOfPath(std::string_view path) {
    const auto cut = path.find_last_of("\\/");
    if (cut == std::string_view::npos) return std::string(path);
    return std::string(path.substr(cut + 1));
}

void CheckKillStunCodes(std::string_view ownId, std::string& killCode, std::string& stunCode) {
    const std::string own = TrimFixStr(ownId);
    killCode = TrimFixStr(killCode);
    stunCode = TrimFixStr(stunCode);
    MakeCodeDistinct(own, killCode);
    MakeCodeDistinct(own, stunCode);
    // Runs after both checks against the own ID, so the stun code is compared with the kill code
    // as it stands after any step.
    MakeCodeDistinct(killCode, stunCode);
}

void MakeCodeDistinct(std::string_view a, std::string& b) {
    if (a.empty() || b.empty() || a != b) return;
    const int d = std::max(HexValue(b.back()), 0);
    // "F" wraps to "0" by the modulo; lowercase "a" reads as 10 and becomes "B".
    b.back() = kHexDigits[(d + 1) % 16];
}

std::string NormalizeModelName(std::string_view s) { return TrimFixStr(s); }

std::string NoteCodeToChar(int n) {
    if (n >= 0 && n <= 9) return std::string(1, static_cast<char>('0' + n));
    if (n >= 10 && n <= 35) return std::string(1, static_cast<char>('A' + n - 10));
    // Negative values also give the single NUL character.
    return std::string(1, '\0');
}

int NoteCharToCode(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    // Lowercase letters and any other character also map to the filler.
    return kNoteFiller;
}

}  // namespace kt
