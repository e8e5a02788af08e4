/*
 * Plans which image blocks a read or a write transfers by keeping a list of skip ranges in the
 * link state and counting the blocks left for the progress total. The read plan takes its ranges
 * from the flag bytes already read into the image, and the write plan takes them from the data
 * model. Both add two-tone entries, then five-tone entries, then channel slots, so addresses rise
 * and touching ranges merge. Each Init function clears the list before building it, since
 * AddSkipRange only appends or extends. SkipAddress moves an address inside a range to the one
 * just past it.
 */
#include "link/block_plan.h"

#include <algorithm>

#include "core/app.h"

namespace kt::link {
namespace {

constexpr std::int32_t kTwoToneArea = 0x0B00;
constexpr std::int32_t kFiveToneArea = 0x0D00;
constexpr std::int32_t kChannelArea = 0x2000;
constexpr std::int32_t kFiveToneFlags = 0x0380;
constexpr std::int32_t kTwoToneFlags = 0x038D;
constexpr std::int32_t kChannelFlags = 0x0100;
constexpr std::int32_t kHeaderEnd = 0x03A0;
constexpr std::int32_t kHeaderSpan = 880;  // 0x0020 up to the last header block
constexpr std::int32_t kWriteStart = 0x0100;
constexpr std::int32_t kLastBlock = 0x7FF0;
constexpr int kTwoToneEntries = 24;
constexpr int kFiveToneEntries = 100;
constexpr int kChannelSlots = 758;
constexpr int kLimitSlots = 10;

bool FlagBit(const App& app, std::int32_t firstByte, int entry) {
    // Entries count from 1; entry 9, for example, is bit 0 of the byte after firstByte.
    const std::uint8_t byte = app.image.gCommData[static_cast<std::size_t>(firstByte + (entry - 1) / 8)];
    return (byte >> ((entry - 1) % 8)) & 1;
}

// Channel slot n (limit record k is slot 758 + k): bit 2 of its nibble marks it not in use.
bool ChannelSlotUnused(const App& app, int n) {
    const int i = n - 1;
    // Two slots share a byte, with the odd slot in the low nibble: slot 1 is the low nibble of
    // 0x0100, and slot 768, the tenth limit record, is the high nibble of 0x027F.
    const std::uint8_t byte = app.image.gCommData[static_cast<std::size_t>(kChannelFlags + i / 2)];
    const std::uint8_t nibble = (i % 2 == 0) ? (byte & 0x0F) : (byte >> 4);
    return (nibble & 0x04) != 0;
}

// Slot n holds 32 bytes from 0x2000 + 32 × (n − 1); slot 768 covers 0x7FE0 to 0x7FFF, the end of
// the image.
void AddChannelSlot(LinkState& st, int n) { AddSkipRange(st, kChannelArea + 32 * (n - 1), 32); }

std::int16_t ToCount(std::int32_t value) {
    // Clamped to 0–32767 so it fits the signed 16-bit progress fields.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, 0, 0x7FFF));
}

}  // namespace

void ClearSkipRanges(LinkState& st) { st.gSkipRangeCount = 0; }

void AddSkipRange(LinkState& st, std::int32_t first, std::int32_t length) {
    if (st.gSkipRangeCount > 0) {
        SkipRange& last = st.gSkipRanges[static_cast<std::size_t>(st.gSkipRangeCount - 1)];
        // Only the last range is extended, so a range added out of address order or overlapping
        // another stays separate.
        if (first == last.last + 1) {
            last.last = first + length - 1;
            return;
        }
    }
    // The data cannot produce more than 446 ranges; the capacity is a hard stop.
    if (static_cast<std::size_t>(st.gSkipRangeCount) >= st.gSkipRanges.size()) return;
    st.gSkipRanges[static_cast<std::size_t>(st.gSkipRangeCount)] = {first, first + length - 1};
    ++st.gSkipRangeCount;
}

std::int32_t SkipAddress(const LinkState& st, std::int32_t address) {
    for (std::int16_t i = 0; i < st.gSkipRangeCount; ++i) {
        const SkipRange& r = st.gSkipRanges[static_cast<std::size_t>(i)];
        if (r.first <= address && address <= r.last) return r.last + 1;
    }
    return address;
}

std::int32_t CountBlocks(const LinkState& st, std::int32_t first, std::int32_t last) {
    const std::int32_t size = st.gWriteBlockSize > 0 ? st.gWriteBlockSize : 16;
    // The span is counted inclusively and each skipped range subtracts its whole blocks; with
    // 16-byte blocks, 0x03A0 to 0x7FF0 gives 1990 blocks before skips, and 0x0100 to 0x7FF0 gives
    // 2032.
    std::int32_t count = (last - first) / size + 1;
    for (std::int16_t i = 0; i < st.gSkipRangeCount; ++i) {
        const SkipRange& r = st.gSkipRanges[static_cast<std::size_t>(i)];
        count -= (r.last - r.first + 1) / size;
    }
    return count;
}

void BuildReadSkipList(App& app) {
    LinkState& st = app.link;
    for (int e = 1; e <= kTwoToneEntries; ++e) {
        if (FlagBit(app, kTwoToneFlags, e)) AddSkipRange(st, kTwoToneArea + 16 * (e - 1), 16);
    }
    for (int c = 1; c <= kFiveToneEntries; ++c) {
        if (FlagBit(app, kFiveToneFlags, c)) AddSkipRange(st, kFiveToneArea + 32 * (c - 1), 32);
    }
    for (int n = 1; n <= kChannelSlots + kLimitSlots; ++n) {
        if (ChannelSlotUnused(app, n)) AddChannelSlot(st, n);
    }
}

void BuildWriteSkipList(App& app) {
    LinkState& st = app.link;
    const auto& settings = app.model.gRadioData.Settings;
    for (int e = 1; e <= kTwoToneEntries; ++e) {
        if (settings.TwoTone.Codes[static_cast<std::size_t>(e - 1)].Empty != 0) {
            AddSkipRange(st, kTwoToneArea + 16 * (e - 1), 16);
        }
    }
    for (int c = 1; c <= kFiveToneEntries; ++c) {
        if (settings.Tone5.Codes[static_cast<std::size_t>(c - 1)].Empty != 0) {
            AddSkipRange(st, kFiveToneArea + 32 * (c - 1), 32);
        }
    }
    // Which channel numbers the channel table carries (a count from a file is checked first).
    std::array<bool, kChannelSlots + 1> present{};
    // Channel numbers outside 1 to 758 are ignored, and a slot with no matching channel is
    // skipped.
    const int count = std::clamp<int>(app.model.gChannelCount(), 0, kChannelSlots);
    for (int i = 0; i < count; ++i) {
        const int no = app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo;
        if (no >= 1 && no <= kChannelSlots) present[static_cast<std::size_t>(no)] = true;
    }
    for (int n = 1; n <= kChannelSlots; ++n) {
        if (!present[static_cast<std::size_t>(n)]) AddChannelSlot(st, n);
    }
    const auto& limits = app.model.gLimitChannels();
    // Limit records beyond the model's list add no range.
    for (int k = 1; k <= kLimitSlots && static_cast<std::size_t>(k) <= limits.size(); ++k) {
        if (limits[static_cast<std::size_t>(k - 1)].Used == 0) AddChannelSlot(st, kChannelSlots + k);
    }
}

void InitReadProgress(App& app, bool afterHeader) {
    LinkState& st = app.link;
    ClearSkipRanges(st);
    st.gProgressCount = 0;
    if (!afterHeader) {
        const std::int32_t size = st.gReadBlockSize > 0 ? st.gReadBlockSize : 16;
        // With 16-byte blocks, 880 / 16 + 1 gives the 56 header blocks.
        st.gProgressTotal = ToCount(kHeaderSpan / size + 1);
        return;
    }
    BuildReadSkipList(app);
    st.gProgressTotal = ToCount(CountBlocks(st, kHeaderEnd, kLastBlock));
}

void InitWriteProgress(App& app) {
    LinkState& st = app.link;
    st.gProgressCount = 0;
    ClearSkipRanges(st);
    BuildWriteSkipList(app);
    st.gProgressTotal = ToCount(CountBlocks(st, kWriteStart, kLastBlock));
}

}  // namespace kt::link
