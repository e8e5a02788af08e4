// Which items of the batch dialog the user chose, kept across runs in "BatchFun.ini"
// (raw bytes: one 21-byte record), and small parsing routines of the batch apply.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

struct App;

inline constexpr std::size_t kBatchFlagCount = 21;
using BatchFunFlags = std::array<std::uint8_t, kBatchFlagCount>;

inline constexpr std::string_view kBatchFlagsFileName = "BatchFun.ini";

// Bytes 0 to 19 chosen, byte 20 (automatic AM, a hidden item) not.
void DefaultBatchFlags(App& app);

// Reads the flags from the file in the per-user folder, or creates it with the defaults.
// Reports nothing; byte 20 is always cleared in memory.
void LoadBatchFlags(App& app);

// Writes the whole record back; false when the file cannot be written.
bool SaveBatchFlags(const App& app);

// 1 for a non-zero flag byte (a ticked box), else 0.
std::int16_t IsFlagSet(std::uint8_t flag);

// Tone fields from an entry of the batch dialog's tone list and its position there: position 0
// no tone; a tone number or the custom-tone entry (text 4030) CTCSS with index position - 1;
// "D" + three digits + "N"/"I" DCS with the digits read as octal; anything else no tone.
// Outputs the entry does not concern are left alone.
void ParseToneText(const App& app, std::string_view text, std::int16_t position, std::int16_t& toneType,
                   std::int16_t& ctcssIndex, std::int16_t& dcsCode, std::int16_t& dcsPolarity);
// The same with the custom-tone text (text 4030) read once by the caller: a batch over the
// whole table would otherwise read the language file for every DCS entry.
void ParseToneText(std::string_view customToneText, std::string_view text, std::int16_t position,
                   std::int16_t& toneType, std::int16_t& ctcssIndex, std::int16_t& dcsCode,
                   std::int16_t& dcsPolarity);

// The value of `text` with every character of `remove` taken out, rounded to a 16-bit
// integer; `defaultValue` when empty, not a number, or outside -32768..32767.
std::int16_t StripAndVal(std::string_view text, std::int16_t defaultValue, std::string_view remove);

}  // namespace kt
