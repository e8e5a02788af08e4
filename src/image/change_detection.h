// Whether the working data differ from the file image in anything the user would want to
// save, and the channel lookup by number that the comparison uses.
#pragma once

#include <cstdint>

namespace kt {

struct App;

// True when the working data equal the file image in every compared field. Left out on
// purpose: the band type, the channels' DCS high bits, the DTMF decode response, the
// two-tone pair and A to D tones and code tones, empty flags and names, the five-tone
// code empty flags and names, and the book entry numbers. Channel tables holding the same
// channels in another order are the same, and texts read as the user sees them (without
// trailing blanks or anything from a NUL on) where that is how they are shown.
bool IsDataSame(const App& app);
bool IsDataModified(const App& app);

// Index (0 to gChannelCount - 1) of the first working channel numbered channelNo; -1 when
// there is none.
std::int16_t FindChannelIndex(const App& app, std::int16_t channelNo);

}  // namespace kt
