// Operations on the channel tables shared by the main window's grid, its cell editors and the
// signalling dialogs: lookups, the one-record clipboard, new records, adding a channel from a
// typed frequency, writing one grid column, and keeping references to channels and codes
// pointed at things that exist.
//
// The table worked on is the one of gEditTarget: 0 the Normal channels (gChannels, first
// gChannelCount records, identified by ChannelNo), 1 the ten Limit channels (number n at index
// n - 1), 2 and 3 the 12 slots of Hyper1 and Hyper2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records.h"

namespace kt {

struct App;

// ---- Lookups ----

// Whether channel no exists in the table of gEditTarget (Limit and hyper: Used = 1).
bool IsChannelUsed(const App& app, int no);
// no when a Normal channel numbered no exists; otherwise the number of the last record of
// the table when above 0; otherwise 0.
std::int16_t FindChannelNo(const App& app, int no);
// As FindChannelNo, counting only channels whose receive frequency lies in 136-174 or
// 400-470 MHz.
std::int16_t FindValidChannelNo(const App& app, int no);
// 0-based index of the first two-tone (five-tone) code in use; def when none is.
std::int16_t FirstUsed2ToneCode(const App& app, std::int16_t def);
std::int16_t FirstUsed5ToneCode(const App& app, std::int16_t def);
// index when that code is in use, otherwise def.
std::int16_t TwoToneCodeOrDefault(const App& app, int index, std::int16_t def);
std::int16_t FiveToneCodeOrDefault(const App& app, int index, std::int16_t def);
// One tone value of Normal channel no as the tone cell editors list it: "De_CTC_Type",
// "En_CTC_Type", "De_CTCSS", "En_CTCSS", "De_CDCSS", "En_CDCSS" (DCS as polarity * 512 +
// code). 0 for a missing channel or another name.
std::int16_t GetChannelToneField(const App& app, int no, std::string_view fieldName);

// ---- Clipboard and deletion (grid 0 only; other grids do nothing) ----

void CopyChannel(App& app, int grid, int no);
void CutChannel(App& app, int grid, int no);
void PasteChannel(App& app, int grid, int no);
// Target 0 removes the first Normal record numbered no; target 1 marks Limit channel no
// unused.
void DeleteChannel(App& app, int no, int target);

// ---- Records ----

// The empty record of the channel dialog.
ChannelInfo NewChannelRecord(std::int16_t no);
// Makes channel no of the table of gEditTarget from a typed receive frequency, with the
// automatic repeater offsets on Normal channels.
void AddChannelByFrequency(App& app, int no, std::string_view value);
// Writes grid column `column` (sub: 0 tone type, 1 CTCSS index, 2 DCS list position for the
// tone columns 8 and 9) into channel no of the table of gEditTarget. For column 2 value comes
// back as the offset text.
void SetChannelField(App& app, int no, std::string& value, int column, int sub);

// ---- Reference repair ----

// Re-points the hyper Normal-ID channels, the emergency channel and the scan priority
// channels at channels that exist.
void RecheckChannelRefs(App& app);
// Re-points the two-tone and five-tone codes of the Normal channels at codes in use, then
// redraws the main window.
void FixSignalCodeRefs(App& app);
// Re-points the emergency alarm's five-tone ID code at a code in use.
void FixAlertSignalCodeRef(App& app);

}  // namespace kt
