// Helpers shared by the settings encoders and decoders: one-byte range checks, 16-bit
// little-endian values and the failure report of an encoder.
#pragma once

#include <cstdint>
#include <string_view>

#include "image/codec_support.h"

namespace kt {

struct App;

namespace settings_bytes {

// Thrown by the checks below; each failing encoder catches it at its top.
struct EncodeFailure {};

// The value as one image byte; a value outside 0-255 fails the encoder.
inline std::uint8_t FitByte(long long value) {
    if (value < 0 || value > 255) throw EncodeFailure{};
    return static_cast<std::uint8_t>(value);
}

// A signed 16-bit record field as two image bytes, low first (two's complement, so any
// value the field can hold survives a write and a read).
inline void PutWord(std::uint8_t* at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(u & 0xFF);
    at[1] = static_cast<std::uint8_t>(u >> 8);
}

inline std::int16_t GetWord(const std::uint8_t* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

using kt::ReportEncodeFailure;

}  // namespace settings_bytes
}  // namespace kt
