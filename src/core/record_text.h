// The one rule by which texts of the records (single bytes from the radio and the data
// files) become screen texts and back.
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

}  // namespace kt
