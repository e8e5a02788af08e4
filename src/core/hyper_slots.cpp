/*
 * Maps a slot number and a hyper index (0 or 1) onto one ChannelInfo of
 * app.model.gRadioData.Hyper, to read it, replace it or test its Used flag, and onto the slot's
 * address in the image. Each public function checks IsHyperChannelValid before anything else, so
 * Slot and the address arithmetic only see indexes in range.
 */
#include "core/hyper_slots.h"

#include "core/app.h"
#include "core/bands.h"

namespace kt {

namespace {

// The slot itself; only called with a valid slot and hyper index.
template <typename Hyper>
auto& Slot(Hyper& h, int slot) {
    // Slots 1 to 6 are in LowerSlots and the rest in UpperSlots, so slot 9 is UpperSlots[2].
    return slot <= 6 ? h.LowerSlots[slot - 1] : h.UpperSlots[slot - 7];
}

}  // namespace

bool IsHyperChannelValid(int slot, int hyper) {
    return (hyper == 0 || hyper == 1) && slot >= 1 && slot <= kHyperSlotCount;
}

ChannelInfo GetHyperChannel(const App& app, int slot, int hyper) {
    if (!IsHyperChannelValid(slot, hyper)) return ChannelInfo{};
    return Slot(app.model.gRadioData.Hyper[hyper], slot);
}

void SetHyperChannel(App& app, int slot, int hyper, const ChannelInfo& rec) {
    if (!IsHyperChannelValid(slot, hyper)) return;
    Slot(app.model.gRadioData.Hyper[hyper], slot) = rec;
}

bool IsHyperChannelUsed(const App& app, int slot, int hyper) {
    if (!IsHyperChannelValid(slot, hyper)) return false;
    return Slot(app.model.gRadioData.Hyper[hyper], slot).Used == 1;
}

std::int32_t GetHyperChannelAddress(int slot, int hyper) {
    if (!IsHyperChannelValid(slot, hyper)) return -1;
    // Each slot takes 0x20 bytes and each half 0xC0; both lower halves fill 0x540 to 0x6BF and the
    // upper halves follow. Hyper 1, slot 3 gives 0x540 + 0xC0 + 0x40 = 0x640.
    if (slot <= 6) return 0x540 + 0xC0 * hyper + 0x20 * (slot - 1);
    return 0x6C0 + 0xC0 * hyper + 0x20 * (slot - 7);
}

}  // namespace kt
