// State of the serial exchange with the radio.
#pragma once

#include <cstdint>

namespace kt {

struct LinkState {
    std::int16_t gRadioBandType = 0;  // band type from the radio's last identification
};

}  // namespace kt
