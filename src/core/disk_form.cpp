/*
 * Checks at compile time that each disk form keeps its fixed byte count, so a change to a field
 * list or a field type that alters any size stops the build.
 */
#include "core/disk_form.h"

namespace kt {

// The data files and the book file depend on these sizes.
static_assert(kDiskSize<DTMFCode> == 26);
static_assert(kDiskSize<DTMFRemoteCode> == 16);
static_assert(kDiskSize<DTMFBlock> == 527);
static_assert(kDiskSize<TwoToneCode> == 17);
static_assert(kDiskSize<TwoToneBlock> == 432);
static_assert(kDiskSize<Tone5InfoCode> == 22);
static_assert(kDiskSize<Tone5Code> == 53);
static_assert(kDiskSize<FiveToneBlock> == 5817);
static_assert(kDiskSize<OptionInfo> == 103);
static_assert(kDiskSize<ScanInfo> == 14);
static_assert(kDiskSize<AlertInfo> == 13);
static_assert(kDiskSize<SettingsBlock> == 6906);
static_assert(kDiskSize<ChannelInfo> == 89);
static_assert(kDiskSize<HyperSettings> == 42);
static_assert(kDiskSize<HyperInfo> == 1110);
static_assert(kDiskSize<FreqListEntry> == 12);
static_assert(kDiskSize<BookEntry> == 14);
// DiskSizer counts an array as one element's size times its length, so 1400 holds only while
// kBookSize is 100, at 14 bytes an entry.
static_assert(kDiskSize<std::array<BookEntry, kBookSize>> == 1400);
static_assert(kDiskSize<NoteInfo> == 130);
static_assert(kDiskSize<RadioData> == 13107);

}  // namespace kt
