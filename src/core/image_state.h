// The radio's 32 KB configuration image, indexed by radio address.
#pragma once

#include <array>
#include <cstdint>

namespace kt {

inline constexpr std::size_t kCommDataSize = 0x8000;

struct ImageState {
    std::array<std::uint8_t, kCommDataSize> gCommData{};
    bool gEncodeOK = true;  // cleared by the first encoder that fails
};

}  // namespace kt
