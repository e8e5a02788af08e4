// Fixed value lists of the channel and signalling records. A stored value is the index into
// its list. Entry 0 of the scan-skip, busy-lock and signalling lists is a language text that
// each window supplies itself, so it is left empty here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

// CTCSS tones in hertz for En_CTCSS / De_CTCSS 0 to 50.
inline constexpr std::array<std::string_view, 51> kCtcssTones = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
    "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
    "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
    "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
    "254.1"};

// The tone index that selects the channel's own CustomCtcss instead of the table.
inline constexpr std::int16_t kCustomCtcssIndex = 51;

inline constexpr int kDcsCodeCount = 512;

// "D", the code as at least three octal digits, then "N" (polarity 0) or "I" (otherwise):
// DcsText(19, 0) is "D023N", DcsText(511, 1) is "D777I".
std::string DcsText(std::int16_t code, std::int16_t polarity);

inline constexpr std::array<std::string_view, 10> kStepTexts = {
    "2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"};

inline constexpr std::array<std::string_view, 3> kBandwidthTexts = {"25KHz", "20KHz", "12.5KHz"};

inline constexpr std::array<std::string_view, 3> kScanSkipTexts = {"", "Skip", "P Scan"};

inline constexpr std::array<std::string_view, 3> kBusyLockTexts = {"", "Repeater", "Busy"};

inline constexpr std::array<std::string_view, 4> kSignallingTexts = {"", "DTMF", "2Tone", "5Tone"};

inline constexpr std::array<std::string_view, 2> kModulationTexts = {"FM", "AM"};

// TwoToneBlock.PairIndex 0 to 14.
inline constexpr std::array<std::string_view, 15> kTwoTonePairTexts = {
    "A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
    "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};

}  // namespace kt
