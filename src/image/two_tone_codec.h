// Two-tone header and code list in the image.
#pragma once

#include <cstddef>

namespace kt {

inline constexpr std::size_t k2ToneHeaderAddress = 0x0300;      // 24 bytes
inline constexpr std::size_t k2ToneUsedBitmapAddress = 0x038D;  // 3 bytes, set bit = empty
inline constexpr std::size_t k2ToneCodesAddress = 0x0B00;       // 24 entries of 16 bytes
inline constexpr std::size_t k2ToneCodeSize = 16;
inline constexpr int k2TonePairIndexMax = 14;

}  // namespace kt
