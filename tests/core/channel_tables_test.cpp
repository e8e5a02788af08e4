// Tone tables and fixed value lists of the channel records.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/channel_tables.h"

namespace kt {
namespace {

// The fixed value lists of the channel and two-tone records, whole, as the record tables give
// them: a stored index selects the entry at its position.
TEST(ChannelTables, EveryEntryOfTheFixedLists) {
    const std::vector<std::string_view> ctcss = {
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
    EXPECT_EQ(std::vector<std::string_view>(kCtcssTones.begin(), kCtcssTones.end()), ctcss);
    EXPECT_EQ(kCustomCtcssIndex, 51);

    struct List {
        const char* what;
        std::vector<std::string_view> got, want;
    };
    const auto v = [](const auto& a) { return std::vector<std::string_view>(a.begin(), a.end()); };
    const List lists[] = {
        {"step", v(kStepTexts), {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"}},
        {"bandwidth", v(kBandwidthTexts), {"25KHz", "20KHz", "12.5KHz"}},
        // Entry 0 of these three is a language text each window supplies.
        {"scan skip", v(kScanSkipTexts), {"", "Skip", "P Scan"}},
        {"busy lock", v(kBusyLockTexts), {"", "Repeater", "Busy"}},
        {"signalling", v(kSignallingTexts), {"", "DTMF", "2Tone", "5Tone"}},
        {"modulation", v(kModulationTexts), {"FM", "AM"}},
        {"two-tone pair", v(kTwoTonePairTexts),
         {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B", "C-D", "D-A", "D-B", "D-C", "Long A", "Long B",
          "Long C"}},
    };
    for (const List& l : lists) EXPECT_EQ(l.got, l.want) << l.what;
}

// Every DCS code 0 to 511 in both polarities: "D", three octal digits, "N" or "I".
TEST(ChannelTables, EveryDcsCodeText) {
    for (int code = 0; code < kDcsCodeCount; ++code) {
        const std::string octal = {static_cast<char>('0' + code / 64), static_cast<char>('0' + code / 8 % 8),
                                   static_cast<char>('0' + code % 8)};
        EXPECT_EQ(DcsText(static_cast<std::int16_t>(code), 0), "D" + octal + "N");
        EXPECT_EQ(DcsText(static_cast<std::int16_t>(code), 1), "D" + octal + "I");
    }
}

TEST(ChannelTables, DcsTextIsOctalWithPolarity) {
    struct Case {
        std::int16_t code;
        std::int16_t polarity;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "D000N"},   {19, 0, "D023N"},  {511, 1, "D777I"}, {8, 1, "D010I"},
        {7, 0, "D007N"},   {64, 0, "D100N"},  {19, 2, "D023I"},
        {512, 0, "D1000N"},  // out of range: not cut to three digits
        {-1, 0, "D177777N"},
    };
    for (const auto& c : cases) EXPECT_EQ(DcsText(c.code, c.polarity), c.text) << c.text;
}

}  // namespace
}  // namespace kt
