// State of the serial exchange with the radio.
#pragma once

namespace kt {

struct LinkState {
};

}  // namespace kt
