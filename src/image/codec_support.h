// Small helpers shared by the image encoders and decoders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/image_state.h"

namespace kt {

struct App;

using CommData = decltype(ImageState::gCommData);

// Clears gEncodeOK and shows the encoder's own failure text (OK button).
void ReportEncodeFailure(App& app, std::string_view message);

// The value of a hexadecimal digit (either case), or -1.
int HexDigitValue(char c);


// True when every character of s is "0"-"9" (and s is not empty).
bool IsDecimalDigits(std::string_view s);

// Name characters go to the radio one byte each; bytes from 0x80 up stand for characters that
// take two bytes in the radio's code page, and 0x00 / 0xFF end a name when it is read back.
bool IsImageNameChar(char c);

// Characters of a name field in the image: from `address`, at most `max` bytes, up to the
// first 0x00 or 0xFF. `ended` tells whether such a byte was met within the field.
std::string ReadImageName(const CommData& image, std::size_t address, std::size_t max,
                          bool* ended = nullptr);

// 16-bit values travel as their bit pattern, low byte first unless a field says otherwise.
inline void PutWordLE(CommData& image, std::size_t address, std::uint16_t value) {
    image[address] = static_cast<std::uint8_t>(value & 0xFF);
    image[address + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline std::uint16_t GetWordLE(const CommData& image, std::size_t address) {
    return static_cast<std::uint16_t>(image[address] | (image[address + 1] << 8));
}

}  // namespace kt
