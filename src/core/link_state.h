// State of the serial exchange with the radio.
#pragma once

#include <cstdint>
#include <string>

namespace kt {

struct LinkState {
    std::int16_t gRadioBandType = 0;  // band type from the radio's last identification
    std::string gEnteredPassWord;     // the programming password the user typed; memory only
    int gEchoLen = 0;                 // bytes the cable echoes ahead of a reply
    int gReadBlockSize = 16;
    int gWriteBlockSize = 16;
};

}  // namespace kt
