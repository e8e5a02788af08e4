// Channel-table operations: lookups, clipboard, adding and editing channels, reference repair.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/app.h"
#include "core/bands.h"
#include "core/channel_ops.h"
#include "core/disk_form.h"
#include "core/hyper_slots.h"
#include "platform/prompts.h"

namespace kt {
namespace {

// Records only list redraws; the grid and band redraw hooks do nothing, so a test can count
// exactly how often ReShowListByData runs.
class CountingView : public DataView {
public:
    void ReShowGrid() override {}
    void ReShowListByData() override { ++listRedraws; }
    void ReShowByBand() override {}
    int listRedraws = 0;
};

// Each test builds its own App on the heap with band type 0 and scripted prompts, so messages are
// recorded instead of shown and tests read them back through shown() and texts().
struct Fixture {
    std::unique_ptr<App> app = std::make_unique<App>();
    platform::ScriptedPrompts prompts;
    // m refers into the model of app, so it has to stay declared after app: members are
    // initialised in declaration order.
    Model& m = app->model;

    Fixture() {
        SetBandTypeTexts(*app, 0);
        // Set before any operation runs; every prompt from here on lands in prompts, which starts
        // empty, so a test can require an exact number of messages.
        app->prompts = &prompts;
    }

    // Normal channels with the given numbers, at 145 MHz unless a frequency is given.
    void Channels(std::initializer_list<int> numbers, std::initializer_list<const char*> freqs = {}) {
        // Replaces the whole Normal table: the count restarts at 0 and records are written from
        // index 0 in the order given, so {3, 0} leaves two records, the last numbered 0.
        m.gChannelCount() = 0;
        auto f = freqs.begin();
        for (int no : numbers) {
            ChannelInfo& c = m.gChannels[static_cast<std::size_t>(m.gChannelCount()++)];
            // Clears whatever a previous call left in this slot before the fields are set.
            c = ChannelInfo{};
            c.ChannelNo = static_cast<std::int16_t>(no);
            c.Used = 1;
            // Frequencies pair with numbers in order; once the list runs out the rest get
            // 014500000, the stored form of 145.00000 MHz, and every record gets a zero offset.
            c.RxFreq = f != freqs.end() ? *f++ : "014500000";
            c.Offset = "000000000";
        }
    }

    // Channel numbers of the live records in table order, which shows both deletions and where a
    // paste appended.
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (int i = 0; i < m.gChannelCount(); ++i) out.push_back(m.gChannels[static_cast<std::size_t>(i)].ChannelNo);
        return out;
    }
};

TEST(ChannelLookup, FindChannelNoAndDelete) {
    Fixture f;
    f.Channels({3, 5, 9});
    // A number present comes back unchanged; a missing one gives the number of the last record, so
    // 7 gives 9 here, and 0 below for a table ending in a record numbered 0 or for an empty table.
    EXPECT_EQ(FindChannelNo(*f.app, 5), 5);
    EXPECT_EQ(FindChannelNo(*f.app, 7), 9);

    // The third argument 0 selects the Normal table; deleting 5 closes the gap so 3 and 9 keep
    // their order, and a missing number leaves the table as it was.
    DeleteChannel(*f.app, 5, 0);
    EXPECT_EQ(f.Numbers(), (std::vector<int>{3, 9}));
    DeleteChannel(*f.app, 7, 0);  // no such channel
    EXPECT_EQ(f.Numbers(), (std::vector<int>{3, 9}));

    f.Channels({3, 0});  // a last record numbered 0 gives 0
    EXPECT_EQ(FindChannelNo(*f.app, 7), 0);
    f.Channels({});
    EXPECT_EQ(FindChannelNo(*f.app, 7), 0);
}

TEST(ChannelLookup, DeleteLimitChannelKeepsTheRecord) {
    Fixture f;
    f.m.gLimitChannels()[9].Used = 1;
    f.m.gLimitChannels()[9].RxFreq = "014500000";
    // For target 1 the number is 1-based, so 10 is gLimitChannels()[9]; deleting only clears Used
    // and keeps the frequency. 11 and 0 lie outside the numbering and must leave record 9 as the
    // first call left it.
    DeleteChannel(*f.app, 10, 1);
    DeleteChannel(*f.app, 11, 1);
    DeleteChannel(*f.app, 0, 1);
    EXPECT_EQ(f.m.gLimitChannels()[9].Used, 0);
    EXPECT_EQ(f.m.gLimitChannels()[9].RxFreq.Raw(), "014500000");
}

TEST(ChannelLookup, FindValidChannelNoCountsOnlyVhfAndUhf) {
    Fixture f;
    f.Channels({3, 5, 7, 9}, {"014500000", "043000000", "FFFFFFFFF", "023000000"});
    // Only the 145 and 430 MHz records count; a number whose record is outside those bands or has
    // the all-F empty frequency falls back to the last record that counts, here 5, and to 0 when
    // none does. No message is shown either way.
    EXPECT_EQ(FindValidChannelNo(*f.app, 3), 3);
    EXPECT_EQ(FindValidChannelNo(*f.app, 9), 5);  // 230 MHz does not count
    EXPECT_EQ(FindValidChannelNo(*f.app, 7), 5);  // nor does an empty frequency
    f.Channels({9}, {"023000000"});
    EXPECT_EQ(FindValidChannelNo(*f.app, 9), 0);
    EXPECT_TRUE(f.prompts.shown().empty());
}

TEST(ChannelLookup, IsChannelUsedByTarget) {
    Fixture f;
    f.Channels({3});
    f.m.gLimitChannels()[1].Used = 1;
    ChannelInfo rec{};
    rec.Used = 1;
    SetHyperChannel(*f.app, 12, 1, rec);
    // target selects the table: 0 Normal by number, 1 Limit by 1-based number (2 is record 1), 2
    // and 3 the hyper slots 0 and 1, where SetHyperChannel put number 12 in slot 1 only; 4 is no
    // table and 11 is past the Limit table, so both give false.
    struct Case { std::int16_t target; int no; bool used; };
    for (const Case c : {Case{0, 3, true}, Case{0, 4, false}, Case{1, 2, true}, Case{1, 3, false},
                         Case{1, 11, false}, Case{3, 12, true}, Case{2, 12, false}, Case{4, 3, false}}) {
        f.m.gEditTarget = c.target;
        EXPECT_EQ(IsChannelUsed(*f.app, c.no), c.used) << c.target << "/" << c.no;
    }
}

TEST(ChannelLookup, FirstUsedCodesAndDefaults) {
    Fixture f;
    auto& two = f.m.gRadioData.Settings.TwoTone.Codes;
    auto& five = f.m.gRadioData.Settings.Tone5.Codes;
    for (auto& c : two) c.Empty = 1;
    for (auto& c : five) c.Empty = 1;
    // With every code empty, each search returns its fallback argument (0, 7). The OrDefault forms
    // keep a code only if its entry is in use; 5 is empty and 24 lies beyond the two-tone list, so
    // both give the default 1, as does -1 for five-tone.
    EXPECT_EQ(FirstUsed2ToneCode(*f.app, 0), 0);
    EXPECT_EQ(FirstUsed5ToneCode(*f.app, 7), 7);
    two[4].Empty = 0;
    five[99].Empty = 0;
    EXPECT_EQ(FirstUsed2ToneCode(*f.app, 0), 4);
    EXPECT_EQ(FirstUsed5ToneCode(*f.app, 0), 99);
    EXPECT_EQ(TwoToneCodeOrDefault(*f.app, 4, 1), 4);
    EXPECT_EQ(TwoToneCodeOrDefault(*f.app, 5, 1), 1);
    EXPECT_EQ(TwoToneCodeOrDefault(*f.app, 24, 1), 1);
    EXPECT_EQ(FiveToneCodeOrDefault(*f.app, 99, 3), 99);
    EXPECT_EQ(FiveToneCodeOrDefault(*f.app, -1, 3), 3);
}

TEST(ChannelLookup, GetChannelToneField) {
    Fixture f;
    f.Channels({4});
    ChannelInfo& c = f.m.gChannels[0];
    // En_CDCSS 19 with EnDcsInvert set reads back as 531, that is 19 + 512, while De_CDCSS 19
    // without DeDcsInvert reads back as 19.
    c.En_CDCSS = 19;
    c.EnDcsInvert = 1;
    c.De_CDCSS = 19;
    c.De_CTCSS = 51;
    c.En_CTCSS = 12;
    c.De_CTC_Type = 2;
    c.En_CTC_Type = 1;
    // Field names match case-sensitively: "de_ctcss" and the non-tone field "Name" both give 0, as
    // does any field of a missing channel such as 5.
    const std::pair<const char*, int> cases[] = {
        {"En_CDCSS", 531}, {"De_CDCSS", 19}, {"De_CTCSS", 51}, {"En_CTCSS", 12},
        {"De_CTC_Type", 2}, {"En_CTC_Type", 1}, {"de_ctcss", 0}, {"Name", 0}};
    for (const auto& [name, want] : cases) EXPECT_EQ(GetChannelToneField(*f.app, 4, name), want) << name;
    EXPECT_EQ(GetChannelToneField(*f.app, 5, "De_CTCSS"), 0);
}

TEST(ChannelClipboard, CopyPasteReplacesOrAppends) {
    Fixture f;
    f.Channels({3, 5, 9});
    f.m.gChannels[0].Name = "THREE";
    // Grid 0 is the Normal table. A paste onto an existing number overwrites that record but keeps
    // its number; onto a missing number it appends a record carrying that number at the end,
    // unsorted.
    CopyChannel(*f.app, 0, 3);
    PasteChannel(*f.app, 0, 9);  // replaces channel 9 in place
    EXPECT_EQ(f.Numbers(), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(f.m.gChannels[2].Name.Trimmed(), "THREE");
    PasteChannel(*f.app, 0, 1);  // no channel 1: appended at the end
    EXPECT_EQ(f.Numbers(), (std::vector<int>{3, 5, 9, 1}));
    EXPECT_EQ(f.m.gChannels[3].Name.Trimmed(), "THREE");

    // Other grids do nothing.
    CutChannel(*f.app, 1, 3);
    // Cut on grid 1 and paste on grid 2 leave the Normal table untouched.
    PasteChannel(*f.app, 2, 20);
    EXPECT_EQ(f.Numbers(), (std::vector<int>{3, 5, 9, 1}));
}

TEST(ChannelClipboard, CutOfMissingChannelEmptiesClipboardAndPasteThenDeletes) {
    Fixture f;
    f.Channels({3, 5, 9});
    // Record 5 exists but has Used 0; cutting it puts an unused record on the clipboard and leaves
    // the table, so the earlier copy of 3 is lost.
    f.m.gChannels[1].Used = 0;  // a channel, but not copyable
    CopyChannel(*f.app, 0, 3);
    CutChannel(*f.app, 0, 5);
    EXPECT_EQ(f.m.gChannelClipboard.Used, 0);
    EXPECT_EQ(f.Numbers(), (std::vector<int>{3, 5, 9}));
    // Pasting the unused clipboard onto 9 deletes channel 9 rather than writing it.
    PasteChannel(*f.app, 0, 9);
    EXPECT_EQ(f.Numbers(), (std::vector<int>{3, 5}));

    // A cut of a used channel copies it, number included, and removes it from the table.
    CutChannel(*f.app, 0, 3);
    EXPECT_EQ(f.m.gChannelClipboard.ChannelNo, 3);
    EXPECT_EQ(f.Numbers(), (std::vector<int>{5}));
}

TEST(ChannelClipboard, PasteIntoFullTableOnlyReplaces) {
    Fixture f;
    // 758 records fill the Normal table; pasting onto a missing number would need an append, so
    // the count stays 758.
    f.m.gChannelCount() = 758;
    for (int i = 0; i < 758; ++i) f.m.gChannels[static_cast<std::size_t>(i)].ChannelNo = static_cast<std::int16_t>(i + 1);
    f.m.gChannelClipboard.Used = 1;
    PasteChannel(*f.app, 0, 900);
    EXPECT_EQ(f.m.gChannelCount(), 758);
}

TEST(ChannelRecords, NewChannelRecord) {
    // A fresh record is unused, marked Skip for scanning, with the all-F empty frequency, zero
    // offset, a seven-character name starting with a NUL byte, both CTCSS indexes at 20 and no
    // custom tone.
    const ChannelInfo r = NewChannelRecord(17);
    EXPECT_EQ(r.ChannelNo, 17);
    EXPECT_EQ(r.Used, 0);
    EXPECT_EQ(r.ScanSkip, 1);
    EXPECT_EQ(r.RxFreq.Raw(), "FFFFFFFFF");
    EXPECT_EQ(r.Offset.Raw(), "000000000");
    EXPECT_EQ(r.Name.Raw(), std::string("\0", 1) + "      ");
    EXPECT_EQ(r.En_CTCSS, 20);
    EXPECT_EQ(r.De_CTCSS, 20);
    EXPECT_EQ(r.CustomCtcss, 0);
}

TEST(AddChannelByFrequency, OffsetsAndWarnings) {
    struct Case {
        std::int16_t target;
        int no;
        const char* value;
        const char* rx;
        const char* offset;
        int dir;
        std::size_t warnings;
    };
    // The cases show Normal channels (target 0) getting a 0.6 MHz offset from 145.6 to 145.7875
    // and 7.6 MHz from 438.55 to 439.425, while 145.5, 145.79 and 439.43 get none. 230 MHz gets
    // direction 1 and no offset, and 180 MHz moves to the edge 174 with one warning. Limit and
    // hyper records (targets 1 to 3) get no offset, and 180 in hyper slot 1 moves to 220 instead.
    const Case cases[] = {
        {0, 12, "145.65", "014565000", "000060000", 0, 0},
        {0, 12, "145.6", "014560000", "000060000", 0, 0},
        {0, 12, "145.7875", "014578750", "000060000", 0, 0},
        {0, 12, "145.79", "014579000", "000000000", 0, 0},
        {0, 12, "145.5", "014550000", "000000000", 0, 0},
        {0, 12, "439.0", "043900000", "000760000", 0, 0},
        {0, 12, "438.55", "043855000", "000760000", 0, 0},
        {0, 12, "439.425", "043942500", "000760000", 0, 0},
        {0, 12, "439.43", "043943000", "000000000", 0, 0},
        {0, 12, "230", "023000000", "000000000", 1, 0},
        {0, 12, "180", "017400000", "000000000", 0, 1},
        {1, 3, "145.65", "014565000", "000000000", 0, 0},
        {2, 1, "145.65", "014565000", "000000000", 0, 0},
        {3, 2, "180", "022000000", "000000000", 0, 1},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, with channels 1 and 2, so warnings and the appended record
        // belong to this case alone.
        Fixture f;
        f.Channels({1, 2});
        f.m.gEditTarget = c.target;
        AddChannelByFrequency(*f.app, c.no, c.value);
        ChannelInfo rec;
        if (c.target == 0) {
            ASSERT_EQ(f.Numbers(), (std::vector<int>{1, 2, c.no})) << c.value;
            // A Normal add appends, so the new record is the third.
            rec = f.m.gChannels[2];
        } else if (c.target == 1) {
            // Limit records are addressed by number minus 1, hyper ones by number and slot, the
            // slot being target minus 2.
            rec = f.m.gLimitChannels()[static_cast<std::size_t>(c.no - 1)];
        } else {
            rec = GetHyperChannel(*f.app, c.no, c.target - 2);
        }
        const std::string where = std::to_string(c.target) + " " + c.value;
        EXPECT_EQ(rec.ChannelNo, c.no) << where;
        EXPECT_EQ(rec.Used, 1) << where;
        EXPECT_EQ(rec.RxFreq.Raw(), c.rx) << where;
        EXPECT_EQ(rec.Offset.Raw(), c.offset) << where;
        EXPECT_EQ(rec.OffsetDir, c.dir) << where;
        EXPECT_EQ(f.prompts.shown().size(), c.warnings) << where;
    }
}

TEST(AddChannelByFrequency, RefusesNumbersBeyondTheTableAndAFullTable) {
    Fixture f;
    f.m.gChannelCount() = 758;
    for (int i = 0; i < 758; ++i) f.m.gChannels[static_cast<std::size_t>(i)].ChannelNo = static_cast<std::int16_t>(i + 1);
    // ToDisk snapshots compare byte for byte, so any change made by the refused adds shows up.
    const auto before = ToDisk(f.m.gRadioData);
    const auto channels = ToDisk(f.m.gChannels);
    f.m.gEditTarget = 0;
    // Number 12 exists, yet with 758 records the add is refused and record 12 stays as it was.
    AddChannelByFrequency(*f.app, 12, "145.65");
    // Lowering the count makes room, but 759 is beyond the table's numbering and is still refused.
    f.m.gChannelCount() = 10;
    AddChannelByFrequency(*f.app, 759, "145.65");
    f.m.gChannelCount() = 758;
    f.m.gEditTarget = 1;
    // 11 is past the Limit table, 13 past a hyper slot and 0 below any numbering; each is refused
    // without a message.
    AddChannelByFrequency(*f.app, 11, "145.65");
    f.m.gEditTarget = 2;
    AddChannelByFrequency(*f.app, 13, "145.65");
    f.m.gEditTarget = 3;
    AddChannelByFrequency(*f.app, 0, "145.65");
    EXPECT_EQ(ToDisk(f.m.gRadioData), before);
    EXPECT_EQ(ToDisk(f.m.gChannels), channels);
    EXPECT_TRUE(f.prompts.shown().empty());
}

TEST(SetChannelField, NameColumn) {
    Fixture f;
    f.Channels({4});
    const std::pair<const char*, const char*> cases[] = {
        {"ABCDEFGHIJ", "ABCDEFG"}, {"AB", "AB     "}, {" AB  ", " AB    "}, {"", "       "}};
    for (const auto& [in, want] : cases) {
        std::string value = in;
        SetChannelField(*f.app, 4, value, 3, 0);
        EXPECT_EQ(f.m.gChannels[0].Name.Raw(), want) << in;
    }
}

TEST(SetChannelField, MissingNormalChannelIsReported) {
    Fixture f;
    f.Channels({4});
    const auto before = ToDisk(f.m.gChannels);
    std::string value = "X";
    // Channel 5 is a valid number missing from the table: one "No Find Data!" message. 759 lies
    // beyond the table and returns silently; neither call changes a record.
    SetChannelField(*f.app, 5, value, 3, 0);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"No Find Data!"});
    SetChannelField(*f.app, 759, value, 3, 0);  // beyond the table: silent
    EXPECT_EQ(f.prompts.shown().size(), 1u);
    EXPECT_EQ(ToDisk(f.m.gChannels), before);
}

TEST(SetChannelField, FrequencyColumns) {
    Fixture f;
    f.Channels({4});
    ChannelInfo& c = f.m.gChannels[0];
    c.Offset = "000060000";
    c.OffsetDir = 1;

    std::string value = "146.0";
    // Column 1 sets the receive frequency and leaves offset and direction alone.
    SetChannelField(*f.app, 4, value, 1, 0);
    EXPECT_EQ(c.RxFreq.Raw(), "014600000");
    EXPECT_EQ(c.Offset.Raw(), "000060000");
    EXPECT_EQ(c.OffsetDir, 1);

    value = "146.6";  // transmit above receive
    // Column 2 takes a transmit frequency and stores it as offset and direction from the receive
    // one: 146.6 - 146.0 = 0.6 upward, direction 2. The value is rewritten to the offset text so
    // the caller can show it.
    SetChannelField(*f.app, 4, value, 2, 0);
    EXPECT_EQ(value, "0.60000");
    EXPECT_EQ(c.Offset.Raw(), "000060000");
    EXPECT_EQ(c.OffsetDir, 2);

    value = "230";  // a receive band without transmit of its own: offset 0, direction kept
    // 230 MHz has no transmit band of its own, so the offset goes to 0 while direction 2 stays,
    // without a warning.
    SetChannelField(*f.app, 4, value, 1, 0);
    EXPECT_EQ(c.RxFreq.Raw(), "023000000");
    EXPECT_EQ(c.Offset.Raw(), "000000000");
    EXPECT_EQ(c.OffsetDir, 2);
    EXPECT_TRUE(f.prompts.shown().empty());

    // No receive frequency: the typed transmit frequency gives no offset.
    f.m.gEditTarget = 1;
    f.m.gLimitChannels()[0].RxFreq = "FFFFFFFFF";
    value = "146.6";
    // With the all-F receive frequency there is nothing to measure from: the value comes back
    // empty and the offset 0.
    SetChannelField(*f.app, 1, value, 2, 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(f.m.gLimitChannels()[0].Offset.Raw(), "000000000");
}

TEST(SetChannelField, ListColumnsAndTargets) {
    Fixture f;
    f.Channels({4});
    ChannelInfo& c = f.m.gChannels[0];
    c.Used = 0;
    struct Case { int column; int sub; const char* value; };
    // Columns 4, 5, 7 and 10 set step, bandwidth, power and signalling; 8 and 9 set decode and
    // encode, with sub 0 the tone type, 1 the CTCSS index and 2 the DCS code, where 531 stores 19
    // and sets the invert flag while 19 clears it. The last case, "x" in column 4, leaves step at
    // 3.
    for (const Case k : {Case{4, 0, "3"}, Case{5, 0, "2"}, Case{7, 0, "1"}, Case{10, 0, "3"},
                         Case{8, 0, "2"}, Case{8, 1, "51"}, Case{8, 2, "531"}, Case{9, 0, "1"},
                         Case{9, 1, "7"}, Case{9, 2, "19"}, Case{4, 0, "x"}}) {
        std::string value = k.value;
        SetChannelField(*f.app, 4, value, k.column, k.sub);
    }
    // Every write to a Normal channel marks it used, though it started at Used 0.
    EXPECT_EQ(c.Used, 1);
    EXPECT_EQ(c.Step, 3);
    EXPECT_EQ(c.Bandwidth, 2);
    EXPECT_EQ(c.Power, 1);
    EXPECT_EQ(c.OptSignal, 3);
    EXPECT_EQ(c.De_CTC_Type, 2);
    EXPECT_EQ(c.De_CTCSS, 51);
    EXPECT_EQ(c.De_CDCSS, 19);
    EXPECT_EQ(c.DeDcsInvert, 1);
    EXPECT_EQ(c.En_CTC_Type, 1);
    EXPECT_EQ(c.En_CTCSS, 7);
    EXPECT_EQ(c.En_CDCSS, 19);
    EXPECT_EQ(c.EnDcsInvert, 0);

    // Column 6 writes nothing but still marks a Normal channel used.
    c.Used = 0;
    std::string value = "1";
    SetChannelField(*f.app, 4, value, 6, 0);
    EXPECT_EQ(c.Used, 1);

    // Target 3 writes into hyper slot 1; channel 13 there and 11 in the Limit table are past their
    // tables and leave the radio data byte for byte unchanged.
    f.m.gEditTarget = 3;
    value = "HYPER";
    SetChannelField(*f.app, 5, value, 3, 0);
    EXPECT_EQ(GetHyperChannel(*f.app, 5, 1).Name.Trimmed(), "HYPER");
    const auto before = ToDisk(f.m.gRadioData);
    SetChannelField(*f.app, 13, value, 3, 0);
    f.m.gEditTarget = 1;
    SetChannelField(*f.app, 11, value, 3, 0);
    EXPECT_EQ(ToDisk(f.m.gRadioData), before);
}

TEST(ReferenceRepair, RecheckChannelRefs) {
    Fixture f;
    f.Channels({3, 5, 9}, {"014500000", "043000000", "023000000"});
    HyperSettings& h1 = f.m.gHyperInfo()[0].Settings;
    HyperSettings& h2 = f.m.gHyperInfo()[1].Settings;
    // W3 and W4 hold channel numbers less one. A missing W3 moves to the last channel; W4 must
    // point at a VHF or UHF channel, so a missing one or one at 230 MHz moves to the last such
    // channel, 5, stored as 4.
    h1.W3 = 6;  // channel 7: gone, moves to the last channel (9)
    h1.W4 = 6;  // channel 7: moves to the last VHF/UHF channel (5)
    h2.W3 = 4;  // channel 5 exists
    h2.W4 = 8;  // channel 9 exists but is 230 MHz
    // The emergency and priority channels follow the W3 rule: 6 (channel 7) and 32767 move to the
    // last channel, stored 8, while 2 (channel 3) exists and stays.
    f.m.gAlertInfo().EmergencyChannel = 6;
    f.m.gScanInfo().Priority1 = 2;
    f.m.gScanInfo().Priority2 = 32767;
    RecheckChannelRefs(*f.app);
    EXPECT_EQ(h1.W3, 8);
    EXPECT_EQ(h1.W4, 4);
    EXPECT_EQ(h2.W3, 4);
    EXPECT_EQ(h2.W4, 4);
    EXPECT_EQ(f.m.gAlertInfo().EmergencyChannel, 8);
    EXPECT_EQ(f.m.gScanInfo().Priority1, 2);
    EXPECT_EQ(f.m.gScanInfo().Priority2, 8);

    f.Channels({});
    // With no channels every reference falls to 0.
    RecheckChannelRefs(*f.app);
    EXPECT_EQ(h1.W3 | h1.W4 | h2.W3 | h2.W4, 0);
    EXPECT_EQ(f.m.gAlertInfo().EmergencyChannel, 0);
    EXPECT_EQ(f.m.gScanInfo().Priority1 | f.m.gScanInfo().Priority2, 0);
}

TEST(ReferenceRepair, FixSignalCodeRefs) {
    Fixture f;
    CountingView view;
    f.app->view = &view;
    auto& two = f.m.gRadioData.Settings.TwoTone.Codes;
    auto& five = f.m.gRadioData.Settings.Tone5.Codes;
    for (auto& c : two) c.Empty = 1;
    for (auto& c : five) c.Empty = 1;
    two[2].Empty = 0;
    two[6].Empty = 0;
    f.Channels({1, 2, 3, 4});
    // OptSignal 2 is two-tone and 3 five-tone; only the code of the matching kind is checked. An
    // empty two-tone code becomes the first in use (2), one in use stays, a five-tone code with
    // none in use becomes 0, and a channel with other signalling keeps its code.
    f.m.gChannels[0].OptSignal = 2;
    f.m.gChannels[0].TwoToneCode = 5;   // empty entry: first in use
    f.m.gChannels[1].OptSignal = 2;
    f.m.gChannels[1].TwoToneCode = 6;   // in use: stays
    f.m.gChannels[2].OptSignal = 3;
    f.m.gChannels[2].FiveToneCode = 50;  // no five-tone code in use: 0
    f.m.gChannels[3].OptSignal = 1;
    f.m.gChannels[3].TwoToneCode = 9;   // not a two-tone channel: stays
    // The Limit record keeps code 9 although that two-tone entry is empty.
    f.m.gLimitChannels()[0].OptSignal = 2;
    f.m.gLimitChannels()[0].TwoToneCode = 9;
    FixSignalCodeRefs(*f.app);
    EXPECT_EQ(f.m.gChannels[0].TwoToneCode, 2);
    EXPECT_EQ(f.m.gChannels[1].TwoToneCode, 6);
    EXPECT_EQ(f.m.gChannels[2].FiveToneCode, 0);
    EXPECT_EQ(f.m.gChannels[3].TwoToneCode, 9);
    EXPECT_EQ(f.m.gLimitChannels()[0].TwoToneCode, 9);
    // The repair redraws the list once through the view.
    EXPECT_EQ(view.listRedraws, 1);

    f.app->view = nullptr;
    // With no view the repair must still run, without a redraw.
    FixSignalCodeRefs(*f.app);  // no window yet
}

// A file or the radio can hold any code number: one outside the code list counts as a
// code not in use and is never used as an index.
TEST(ReferenceRepair, FixSignalCodeRefsMovesCodeNumbersOutsideTheList) {
    Fixture f;
    auto& two = f.m.gRadioData.Settings.TwoTone.Codes;
    auto& five = f.m.gRadioData.Settings.Tone5.Codes;
    for (auto& c : two) c.Empty = 0;
    for (auto& c : five) c.Empty = 0;
    two[0].Empty = 1;
    five[0].Empty = 1;
    // With every code in use except index 0, each of these numbers outside the two-tone list moves
    // to the first used code, 1; for five-tone all but 24 lie outside the list too.
    const std::int16_t numbers[] = {24, 255, -1, 100, 32767, -32768};
    f.Channels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        // Even records are two-tone channels and odd ones five-tone, one pair per number.
        ChannelInfo& t = f.m.gChannels[2 * i];
        t.OptSignal = 2;
        t.TwoToneCode = numbers[i];
        ChannelInfo& v = f.m.gChannels[2 * i + 1];
        v.OptSignal = 3;
        v.FiveToneCode = numbers[i];
    }
    FixSignalCodeRefs(*f.app);
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        EXPECT_EQ(f.m.gChannels[2 * i].TwoToneCode, 1) << numbers[i];
        // 24 is a five-tone code in use.
        EXPECT_EQ(f.m.gChannels[2 * i + 1].FiveToneCode, numbers[i] == 24 ? 24 : 1) << numbers[i];
    }
}

TEST(ReferenceRepair, FixAlertSignalCodeRef) {
    Fixture f;
    auto& five = f.m.gRadioData.Settings.Tone5.Codes;
    for (auto& c : five) c.Empty = 1;
    five[4].Empty = 0;
    AlertInfo& a = f.m.gAlertInfo();
    // With IdType 1 the group is no five-tone reference and stays; with IdType 2 an empty code 9,
    // or 200 past the list, moves to the first five-tone code in use, 4.
    a.IdType = 1;
    a.IdGroup = 9;
    FixAlertSignalCodeRef(*f.app);
    EXPECT_EQ(a.IdGroup, 9);
    a.IdType = 2;
    FixAlertSignalCodeRef(*f.app);
    EXPECT_EQ(a.IdGroup, 4);
    a.IdGroup = 200;  // beyond the code list
    FixAlertSignalCodeRef(*f.app);
    EXPECT_EQ(a.IdGroup, 4);
}

}  // namespace
}  // namespace kt
