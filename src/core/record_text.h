// The one rule by which texts of the records (single bytes from the radio and the data
// files) become screen texts and back, and the one rule of what a radio text may hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kt {

// Each byte is one character (ISO 8859-1); control bytes (below 32, 127, 0x80-0x9F) are made
// visible as "\xNN" (upper-case hex), and so is a backslash followed by "x", so the shown
// text is never ambiguous. The result is UTF-8.
std::string RecordTextForDisplay(std::string_view bytes);

// A shown or typed text (UTF-8) back to record bytes, one byte a character; the "\xNN"
// forms made by RecordTextForDisplay turn back into their byte. nullopt when a character
// does not fit one byte or the text is not valid UTF-8.
std::optional<std::string> RecordTextFromDisplay(std::string_view utf8);

// What a radio text may hold (the names of channels, book entries and codes, the power-on
// text and password): one byte a character, 0x01 to 0x7F. The radio takes a byte from 0x80
// up as the first half of a two-byte character, and 0x00 ends a text. Boxes, the batch and
// the imports refuse anything else, and the encoders refuse what still holds it.
bool IsRadioTextByte(char c);
// The position of the first byte a radio text may not hold; npos when there is none.
std::size_t FindNonRadioTextByte(std::string_view text);
// A typed character that can become such a byte: printable ASCII (32 to 126).
bool IsRadioTextInput(char32_t c);

}  // namespace kt
