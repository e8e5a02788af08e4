// Small routines the dialogs and the codecs share: DTMF digit forms, five-tone repeat tones
// and own-ID codes, hexadecimal and octal texts, numbers with a default, file names, the
// kill and stun codes, the model name and the event-note character codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

// DTMF digits are stored with "E" for "*" and "F" for "#".
std::string DtmfStoredToText(std::string_view s);
std::string DtmfTextToStored(std::string_view s);

// A five-tone code in its sent form: a digit equal to the one sent before it becomes "E".
// prefix is the digit sent just before the code, "X" for none. "11223" -> "1E2E3".
std::string ApplyRepeatTone(std::string_view code, std::string_view prefix);
// The repeat-tone form of a code that ends in the own ID.
std::string ApplyRepeatToneSelfId(std::string_view code);
// Whether the code ends in the own ID (its digits, their repeat-tone form, or "SelfID"),
// optionally after a separator A to F as its sixth character.
bool IsSelfIdCode(std::string_view code, std::string_view ownId);
std::string EncodeToneCode(std::string_view code, std::string_view ownId);

// "0A", "FF".
std::string HexByte(std::uint8_t b);
// Octal, left-padded with "0" to at least width characters; negative values as their
// 16-bit pattern.
std::string OctPadded(std::int16_t v, int width);
// The text as a 32-bit integer (halves to even); def when it is empty, not a number or
// beyond 32 bits.
std::int32_t ValOrDefault(std::string_view text, std::int32_t def);
// The part after the last "\" or "/"; "" when the path ends with one.
std::string FileNameOfPath(std::string_view path);

// Makes the kill code differ from the own ID, then the stun code from the own ID and from
// the kill code. The codes come back trimmed (stored form: hexadecimal digits).
void CheckKillStunCodes(std::string_view ownId, std::string& killCode, std::string& stunCode);
// When a and b are equal and not empty, b's last character steps to the next hexadecimal
// digit ("9" -> "A", "F" -> "0"); a last character that is no hexadecimal digit counts as 0.
void MakeCodeDistinct(std::string_view a, std::string& b);

std::string NormalizeModelName(std::string_view s);

// Event notes: 0-9 are "0"-"9", 10-35 "A"-"Z", 36 the filler of an empty position.
constexpr int kNoteFiller = 36;
// One character; NUL for 36 and above.
std::string NoteCodeToChar(int n);
int NoteCharToCode(char ch);

}  // namespace kt
