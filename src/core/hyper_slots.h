// The 12 channel slots of each hyper record (hyper 0 = Hyper1, 1 = Hyper2; slots 1 to 12)
// and their addresses in the configuration image.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace kt {

struct App;

bool IsHyperChannelValid(int slot, int hyper);
// A copy of the slot; an all-zero record for an invalid slot or hyper index.
ChannelInfo GetHyperChannel(const App& app, int slot, int hyper);
// Stores nothing for an invalid slot or hyper index.
void SetHyperChannel(App& app, int slot, int hyper, const ChannelInfo& rec);
bool IsHyperChannelUsed(const App& app, int slot, int hyper);
// The slot's 32-byte place in the image; -1 for an invalid slot or hyper index.
std::int32_t GetHyperChannelAddress(int slot, int hyper);

}  // namespace kt
