// Five-tone settings, information codes, PTT-ID codes and code list in the image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/codec_support.h"

namespace kt {

struct App;
struct Tone5Code;
struct Tone5InfoCode;

inline constexpr std::size_t k5ToneSettingsAddress = 0x0320;
inline constexpr std::size_t k5TonePttIdBeginAddress = 0x0360;
inline constexpr std::size_t k5TonePttIdEndAddress = 0x0370;
inline constexpr std::size_t k5ToneUsedBitmapAddress = 0x0380;  // 13 bytes, set bit = empty
inline constexpr std::size_t k5ToneUserFreqsAddress = 0x03C0;
inline constexpr std::size_t k5ToneInfoCodesAddress = 0x0900;   // 16 slots of 32 bytes
inline constexpr std::size_t k5ToneCodesAddress = 0x0D00;       // 100 slots of 32 bytes
inline constexpr std::size_t k5ToneCodeSlotSize = 32;

// Digits a slot holds: information code, code-list entry, PTT-ID code.
inline constexpr int k5ToneInfoCodeMaxLen = 12;
inline constexpr int k5ToneCodeMaxLen = 40;
inline constexpr int k5TonePttIdMaxLen = 24;
inline constexpr std::uint8_t k5ToneOwnIdMaxLen = 5;

// Slot writers: false, with the slot left as far as it got, when a digit is not hexadecimal,
// a name character does not fit one byte or Len exceeds what the slot holds. The code writer
// sends a tone length outside 30-100 as 70 and stores that into `code`.
bool SetCommDataBy5ToneInfoCode(App& app, const Tone5InfoCode& info, std::size_t address);
bool SetCommDataBy5ToneCode(App& app, Tone5Code& code, std::size_t address, bool withName);

// Slot readers; a length above what the slot holds is read as that maximum.
void Set5ToneInfoCodeByCommData(const App& app, Tone5InfoCode& info, std::size_t address);
void Set5ToneCodeByCommData(const App& app, Tone5Code& code, std::size_t address, bool withName);

}  // namespace kt
