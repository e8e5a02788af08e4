// Rules of the five-tone dialogs that need no window: the tone standards with their digit
// frequencies and tone lengths, the side text of a standard, and stretches of stored codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kt {
struct App;
struct FiveToneBlock;
}

namespace kt::ui {

struct FiveToneStandard {
    const char* name;
    int toneLength;  // ms
    std::array<const char*, 16> freqs;  // digits 0 to F, Hz as shown ("" for none)
};

// Standards 0 to 14; 15 is the user-defined one.
inline constexpr int kUserStandard = 15;
const std::array<FiveToneStandard, 15>& BuiltInStandards();

// The tone length a standard list presets for the name it shows: the built-in table's value,
// 70 for any other name (the user-defined standard's included).
int DefaultToneLength(std::string_view name);

// Tenths of a hertz as "#.0": 24000 "2400.0", 2885 "288.5", 0 ".0", -1 "-.1".
std::string TenthsText(std::int32_t tenths);

// The 21-line table of the standard named `name` (CR LF after each line): the name, the
// frequency heading, digits 0 to F with their frequencies, the tone length, the group and
// repeat digits. A name that is not a built-in one shows the user-defined frequencies.
std::string StandardTableText(const App& app, const FiveToneBlock& block, std::string_view name);

// Characters rStart .. rStart + rLen - 1 of rStr (from 1), each "E" replaced by the
// character just before it in rStr; positions outside rStr add nothing. An "E" at position 1
// has nothing before it and stays "E".
std::string Mid5ToneNoE(std::string_view rStr, int rStart, int rLen);

}  // namespace kt::ui
