// The one rule by which texts of the records (single bytes from the radio and the data
// files) become screen texts and back, and the one rule of what a radio text may hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kt {

// Each byte is one character on screen, so a box edits it whole and stores exactly the
// bytes it shows. Printable ASCII shows as itself and 0xA1-0xFF (but 0xAD) as the Latin-1
// letter of that code. A byte with no letter of its own (below 32, 127, 0x80-0xA0, 0xAD)
// shows as the private character kByteCharBase + byte, which the program's byte font draws as
// its hex value in a box. The result is UTF-8.
std::string RecordTextForDisplay(std::string_view bytes);

// A shown text (UTF-8) back to record bytes, one byte a character, by the same rule; a
// character that no byte shows as passes as the byte of its own code below 0x100. nullopt
// when a character stands for no byte or the text is not valid UTF-8.
std::optional<std::string> RecordTextFromDisplay(std::string_view utf8);

inline constexpr char32_t kByteCharBase = 0xE000;
// Whether a byte shows as a letter of its own (printable ASCII and 0xA1-0xFF but 0xAD). The
// no-break space 0xA0 looks like a blank and the soft hyphen 0xAD like "-" or nothing at all,
// so both show as boxes: every byte but the blank is visible and unlike any other.
bool HasOwnLetter(unsigned char b);
// The character a byte shows as.
char32_t ShownCharOfByte(unsigned char b);

// What the user may put into a radio text (the names of channels, book entries and codes, the
// power-on text and password): printable ASCII (32 to 126), one byte a character. The radio
// takes a byte from 0x80 up as the first half of a two-byte character, so boxes and the
// batch refuse anything else. A text that came from the radio or a file goes back as it came,
// whatever bytes it holds.
bool IsRadioTextInput(char32_t c);

}  // namespace kt
