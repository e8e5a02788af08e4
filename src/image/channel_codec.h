// Channel slots and channel flags of the configuration image: the Normal channels, the Limit
// records and the 12 slots of each hyper record, 32 bytes a slot.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/codec_support.h"

namespace kt {

struct App;
struct ChannelInfo;

inline constexpr std::size_t kChannelFlagsAddress = 0x0100;  // one nibble per flag index
inline constexpr std::size_t kNormalSlotsAddress = 0x2000;   // channel n at + 32(n - 1)
inline constexpr std::size_t kLimitSlotsAddress = 0x7EC0;    // record k at + 32(k - 1)
inline constexpr std::size_t kHyperSlotsAddress = 0x0540;    // hyper index 768 + i at + 32i
inline constexpr std::size_t kChannelSlotSize = 32;

// Slot indexes of SetCommDataByChannel: 0-757 Normal channel (number - 1), 758-767 Limit
// record (757 + number), 768-791 hyper slots: Hyper1 1-6, Hyper2 1-6, Hyper1 7-12, Hyper2 7-12.
inline constexpr int kFirstLimitIndex = 758;
inline constexpr int kFirstHyperIndex = 768;
inline constexpr int kSlotIndexCount = 792;

// Flag nibble bits.
inline constexpr std::uint8_t kFlagOutsideBands = 0x8;
inline constexpr std::uint8_t kFlagNotInUse = 0x4;
inline constexpr std::uint8_t kFlagScanSkipMask = 0x3;

// The flag nibble of a Normal channel (index 0-757) or Limit record (758-767).
std::uint8_t ChannelFlagNibble(const CommData& image, int flagIndex);

// Image address of a slot index, or 0 for an index outside 0-791.
std::size_t ChannelSlotAddress(int index);

// Encodes one record into the slot of `index` and, for Normal and Limit slots, its flag
// nibble. Stores the recomputed DCS high bits into the record. Returns false and writes
// nothing when a value does not fit the slot: a damaged frequency or offset text (by
// ReadStoredFreq), a field outside its bits or byte, a scan skip above 3, a name that is no
// radio text; `fault` (when given) then gets the first such field. An index outside 0-791
// writes nothing.
bool SetCommDataByChannel(App& app, int index, ChannelInfo& record, EncodeFault* fault = nullptr);

// Decodes one slot. Target 0 appends Normal channel `number` (1-758) to the channel table,
// 1 stores Limit record number - 758 (759-768), 2 and 3 store slot `number` (1-12) of Hyper1
// or Hyper2. `scanSkip` becomes the record's ScanSkip.
void SetChannelByCommData(App& app, int number, int scanSkip, int target);

}  // namespace kt
