/*
 * Tests batch editing of a channel table: ApplyBatch over a numbered range, and the helpers that
 * normalise the dialog's value boxes, step frequencies, tones and names, and draw random tones.
 * The fixture writes a language file, builds the tone list once, and gives that list to every
 * BatchInput as both the decode and the encode list. Each test fills app.model.gChannels through
 * AddChannels, builds an input with Input (selecting items by their number), and runs Apply. Apply
 * shares the fixture's BatchRandom, so a seed set beforehand decides the random draws. Results are
 * read back by channel number, not by table position.
 */
#include "core/batch_apply.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "band_fixture.h"
#include "core/channel_tables.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/fixed_text.h"

namespace kt {
namespace {

// Band type 0, with the tone texts of the tone list.
class BatchApplyTest : public test::BandFixture {
protected:
    // The language file must exist before BatchToneList runs: the expected texts of entries 0 and
    // 52, "None" and "Custom CTCSS (Hz)", are the values written here under keys 4070 and 4030.
    BatchApplyTest() {
        test::WriteFileText(dir.path() / "language" / "english.ini",
                            std::string("[OTHER]\n2001=") + test::kBandWarningText +
                                "\n4030=Custom CTCSS (Hz)\n4070=None\n");
        tones = BatchToneList(app);
    }

    // Existing channels numbered `numbers`, each at rxStored.
    void AddChannels(const std::vector<int>& numbers, const std::string& rxStored = "014500000") {
        // Each record is added with a fixed frequency text, then RxFreq is overwritten with the
        // raw nine-digit form, so a test can choose the stored value directly, e.g. "044000000".
        for (int no : numbers) {
            AddChannelRecord(app, static_cast<std::int16_t>(no), "145.0000", 0, 0);
            Channel(no).RxFreq = rxStored;
        }
    }

    // Searches by ChannelNo because Apply can append new records out of number order. On a miss it
    // records a non-fatal failure and returns a shared blank record, so the test goes on without
    // touching the table.
    ChannelInfo& Channel(int no) {
        for (int i = 0; i < app.model.gChannelCount(); ++i) {
            if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no)
                return app.model.gChannels[static_cast<std::size_t>(i)];
        }
        ADD_FAILURE() << "no channel " << no;
        static ChannelInfo none;
        return none;
    }

    // Channel numbers in table order; tests use it to check both which channels remain and the
    // order in which new records were appended.
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (int i = 0; i < app.model.gChannelCount(); ++i)
            out.push_back(app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo);
        return out;
    }

    // Only the given items selected, range first..last.
    BatchInput Input(std::initializer_list<int> items, int first, int last) {
        BatchInput in;
        // Item numbers are the dialog's items, and kBatchItemByte maps each one to its byte in
        // flags, so tests name items rather than byte positions; unselected bytes keep their
        // BatchInput default.
        for (int item : items) in.flags[static_cast<std::size_t>(kBatchItemByte[static_cast<std::size_t>(item)])] = 1;
        in.first = first;
        in.last = last;
        in.deTones = tones;
        in.enTones = tones;
        return in;
    }

    // Passing the fixture's generator means that calling random.Seed before Apply fixes the random
    // tones that get drawn.
    void Apply(const BatchInput& in) { ApplyBatch(app, in, random); }

    std::vector<std::string> tones;
    BatchRandom random;
};

// ---- Normalisation of the value boxes ----

TEST_F(BatchApplyTest, ValueBoxesNormaliseToTheGrid) {
    struct Case {
        int box;
        std::string text;
        std::string expected;
        std::string idText = "";
    };
    // The expectations show frequency boxes 0, 2 and 3 rounding down onto a 0.0025 multiple
    // (145.003 gives 145.00250, 145.0013 gives 145.00000) and pulling out-of-band values to a band
    // edge. Boxes 1 and 4 round down to a multiple of 2.5 (8.75 gives 7.5). Boxes 9 and 11, given
    // a two-character idText, keep two characters (123 gives 12).
    const Case cases[] = {
        {0, "145.0013", "145.00000"}, {0, "145.00625", "145.00625"}, {0, "145.003", "145.00250"},
        {0, "100", "136.00000"},      {0, "180", "174.00000"},       {0, "399.5", "399.00000"},
        {0, "", "136.00000"},         {3, "450.3", "450.30000"},     {3, "180", "174.00000"},
        {3, "300", "400.00000"},      {3, "", "136.00000"},          {1, "12.5", "12.5"},
        {1, "6.25", "6.25"},          {4, "7", "5"},                 {1, "8.75", "7.5"},
        {1, "1", "0"},                {4, "3.125", "2.5"},           {1, "", "0"},
        {1, "1000", "1000"},          {2, "0.6", "0.60000"},         {2, "5.0031", "5.00250"},
        {2, "0.0013", "0.00000"},     {2, "", "0.00000"},            {5, "", "0"},
        {6, "07", "07"},              {8, "001", "001"},             {9, "123", "12", "01"},
        {9, "", "0", "01"},           {10, "5", "000"},              {10, "1234", "1234"},
        {11, "4567", "45", "12"},     {7, "any text", "any text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeBatchBox(app, c.box, c.text, c.idText), c.expected) << c.box << " '" << c.text << "'";
    }
    // Out-of-range text is replaced without raising the band warning, so the count taken from the
    // fixture stays zero.
    EXPECT_EQ(TakeBandWarnings(), 0u);  // the boxes repair silently
}

TEST_F(BatchApplyTest, TransmitStartUsesTheTransmitBandsAndReceiveTheReceiveBands) {
    // 230 lies in a receive-only band: kept on the receive side, moved on the transmit side.
    EXPECT_DOUBLE_EQ(StepDataFre(app, 230.0, true), 230.0);
    // On the transmit side 230 is moved to 136.0, and 430.0123 is rounded down onto the 0.0025
    // grid, giving 430.0100.
    EXPECT_DOUBLE_EQ(StepDataFre(app, 230.0, false), 136.0);
    EXPECT_DOUBLE_EQ(StepDataFre(app, 430.0123, false), 430.01);
}

// ---- Stepping ----

TEST_F(BatchApplyTest, ToneStepWrapsIntoTheList) {
    struct Case {
        int selected, interval;
        bool up;
        int d, expected;
    };
    // Indices run 0..1076. 1075 + 1 x 2 = 1077 wraps to 0, 1 - 1 x 2 = -1 wraps to 1076, and
    // interval 0 leaves the index in place. For the large cases 74943 = 69 x 1077 + 630, so
    // stepping down from 0 lands on 1077 - 630 = 447.
    const Case cases[] = {
        {1075, 1, true, 1, 1076}, {1075, 1, true, 2, 0},  {1075, 1, true, 3, 1},
        {1, 1, false, 1, 0},      {1, 1, false, 2, 1076}, {5, 0, true, 700, 5},
        // 99 x 757 passes 16 bits; the rule i + v x d brought into 0..1076 still holds.
        {0, 99, true, 757, 74943 % 1077},
        {1076, 99, true, 757, (1076 + 74943) % 1077},
        {0, 99, false, 757, 1077 - 74943 % 1077},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BatchToneStep(c.selected, c.interval, c.up, c.d, kBatchToneCount), c.expected)
            << c.selected << (c.up ? " + " : " - ") << c.interval << " x " << c.d;
    }
}

TEST_F(BatchApplyTest, NumberedNamesWrapInTheirDigits) {
    struct Case {
        std::string prefix, start;
        double step;
        bool up;
        std::vector<std::string> names;  // for d = 0, 1, ...
    };
    // Names are held to seven characters: the prefix is cut first (ABCDEFG + 001 gives ABCD001)
    // and dropped once the number alone fills them. The counter wraps within its own digit count:
    // X05 stepping down by 2 reaches X99 after X01, and a one-digit 9 plus 3 gives 2.
    const Case cases[] = {
        {"CH", "01", 1, true, {"CH01", "CH02", "CH03"}},
        {"ABCDEFG", "001", 1, true, {"ABCD001", "ABCD002"}},
        {"ABC", "1234567", 1, true, {"1234567", "1234568"}},
        {"X", "05", 2, false, {"X05", "X03", "X01", "X99", "X97"}},
        {"", "9", 3, true, {"9", "2", "5"}},
    };
    for (const Case& c : cases) {
        for (std::size_t d = 0; d < c.names.size(); ++d)
            EXPECT_EQ(BatchNumberedName(c.prefix, c.start, c.step, c.up, static_cast<int>(d)), c.names[d])
                << c.prefix << c.start << " d=" << d;
    }
    // 1 + 98 = 99 still fits in two digits; 1 + 99 = 100 keeps only its last two, 00.
    EXPECT_EQ(BatchNumberedName("CH", "01", 1, true, 98), "CH99");
    EXPECT_EQ(BatchNumberedName("CH", "01", 1, true, 99), "CH00");
}

TEST_F(BatchApplyTest, ToneListHasItsEntriesInPlace) {
    // One none entry, 51 CTCSS tones, one custom entry and 512 DCS codes twice (D000N at 53 to
    // D777N at 564, then the inverted block) add up to 1077.
    ASSERT_EQ(tones.size(), 1077u);
    const std::pair<int, std::string> entries[] = {{0, "None"},    {1, "62.5"},     {51, "254.1"},
                                                   {52, "Custom CTCSS (Hz)"},       {53, "D000N"},
                                                   {61, "D010N"},  {564, "D777N"},  {565, "D000I"},
                                                   {1076, "D777I"}};
    for (const auto& [i, text] : entries) EXPECT_EQ(tones[static_cast<std::size_t>(i)], text) << i;
    // Every entry: the CTCSS tones in their order, then each DCS code with "N", then with "I".
    for (std::size_t c = 0; c < kCtcssTones.size(); ++c) EXPECT_EQ(tones[1 + c], kCtcssTones[c]) << c;
    for (int code = 0; code < kDcsCodeCount; ++code) {
        // DCS codes run in numeric order from 0, with the normal block at 53 and the inverted
        // block kDcsCodeCount entries later.
        const std::size_t at = 53 + static_cast<std::size_t>(code);
        EXPECT_EQ(tones[at], DcsText(static_cast<std::int16_t>(code), 0)) << at;
        EXPECT_EQ(tones[at + kDcsCodeCount], DcsText(static_cast<std::int16_t>(code), 1)) << at + kDcsCodeCount;
    }
}

// ---- Apply: receive frequency ----

TEST_F(BatchApplyTest, ReceiveFrequencyStepsOverTheRangeOnOldAndNewChannels) {
    struct Case {
        double start, step;
        bool up;
        std::vector<std::string> stored;  // channels 1 to 4
    };
    // The step is in kHz and is added d times to the start: 145.0 + 3 x 12.5 kHz = 145.0375,
    // stored as 014503750. Stepping down from 136.0 is held at 136.0 on every channel.
    const Case cases[] = {
        {145.0, 12.5, true, {"014500000", "014501250", "014502500", "014503750"}},
        {145.00625, 2.5, true, {"014500625", "014500750", "014501000", "014501250"}},
        {145.5, 0, true, {"014550000", "014550000", "014550000", "014550000"}},
        {136.0, 12.5, false, {"013600000", "013600000", "013600000", "013600000"}},
        // Between 174 and 220 MHz: the nearer edge, the lower one on a tie.
        {196.0, 1000, true, {"017400000", "017400000", "022000000", "022000000"}},
    };
    // Both branches must give the same frequencies. Existing records at 440 MHz are overwritten,
    // and with an empty table Apply creates channels 1 to 4 because the receive frequency item is
    // selected.
    for (bool existing : {true, false}) {
        for (const Case& c : cases) {
            // Assigning to gChannelCount() empties the table between cases.
            app.model.gChannelCount() = 0;
            if (existing) AddChannels({1, 2, 3, 4}, "044000000");
            BatchInput in = Input({0}, 1, 4);
            in.rxStart = c.start;
            in.rxStep = c.step;
            in.rxUp = c.up;
            Apply(in);
            ASSERT_EQ(app.model.gChannelCount(), 4);
            for (int no = 1; no <= 4; ++no) {
                EXPECT_EQ(std::string(Channel(no).RxFreq.Raw()), c.stored[static_cast<std::size_t>(no - 1)])
                    << c.start << " channel " << no << (existing ? " existing" : " new");
            }
        }
    }
    EXPECT_EQ(TakeBandWarnings(), 0u);
}

TEST_F(BatchApplyTest, NewChannelsGetTheDefaultsThenTheOtherItems) {
    // Channel 2 already exists, so only 1 and 3 are created and appended after it, which is why
    // Numbers reads 2, 1, 3.
    AddChannels({2});
    BatchInput in = Input({0, 5, 16}, 1, 3);
    in.rxStart = 145.0;
    in.step = 4;
    in.scanSkip = 2;
    Apply(in);
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 1, 3}));
    for (int no : {1, 3}) {
        const ChannelInfo& c = Channel(no);
        EXPECT_EQ(c.Used, 1);
        // New records get these tone defaults, while Step and ScanSkip carry the values of the
        // selected items 5 and 16.
        EXPECT_EQ(c.De_CTCSS, 20);
        EXPECT_EQ(c.En_CTCSS, 20);
        EXPECT_EQ(c.CustomCtcss, 1511);
        EXPECT_EQ(c.Step, 4);
        EXPECT_EQ(c.ScanSkip, 2);
    }

    // Without the receive frequency a missing number stays missing.
    BatchInput noRx = Input({5}, 1, 10);
    Apply(noRx);
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 1, 3}));
}

TEST_F(BatchApplyTest, AFullTableIsNeverOverrun) {
    // A damaged table: 758 records, one of them numbered 0, so number 758 has none and no room.
    for (int no = 0; no < 758; ++no) AddChannelRecord(app, static_cast<std::int16_t>(no), "150.0000", 0, 0);
    ASSERT_EQ(app.model.gChannelCount(), 758);
    const auto damaged = ToDisk(app.model.gChannels[0]);
    BatchInput in = Input({0, 4}, 757, 758);
    in.rxStart = 145.0;
    in.namePrefix = "NEW";
    Apply(in);
    // Channel 758 is skipped rather than appended: the count stays 758, 757 is renamed in place,
    // and record 0 stays byte-for-byte unchanged in disk form.
    EXPECT_EQ(app.model.gChannelCount(), 758);
    EXPECT_EQ(Channel(757).Name.Trimmed(), "NEW");
    EXPECT_EQ(app.model.gChannels[757].ChannelNo, 757);
    EXPECT_EQ(app.model.gChannels[757].Name.Trimmed(), "NEW");
    EXPECT_EQ(ToDisk(app.model.gChannels[0]), damaged);
}

// ---- Apply: transmit frequency ----

TEST_F(BatchApplyTest, TransmitModesStoreDirectionAndOffset) {
    struct Case {
        const char* name;
        std::string rxStored;
        int mode;
        double offset;
        bool plus;
        double txStart;
        int dir;
        std::string offsetStored;
    };
    // Mode 0 clears the direction. Mode 1 gives direction 2 for plus and 1 for minus. Mode 2 takes
    // txStart minus the receive frequency: 146.2 - 145.6 = 0.6 up, and 145.6 - 136 = 9.6 down,
    // stored as 000960000. A receive-only band gives direction 1 with a zero offset.
    const Case cases[] = {
        {"same as receive", "014560000", 0, 0, true, 0, 0, "0        "},
        {"plus 0.6", "014560000", 1, 0.6, true, 0, 2, "000060000"},
        {"minus 0.6", "014560000", 1, 0.6, false, 0, 1, "000060000"},
        {"receive-only band", "023000000", 1, 0.6, true, 0, 1, "000000000"},
        {"start in band", "014560000", 2, 0, true, 146.2, 2, "000060000"},
        {"start equal", "014560000", 2, 0, true, 145.6, 0, "000000000"},
        // 450.3 lies outside the transmit range of 145.6's band: its low edge 136 is taken.
        {"start in another band", "014560000", 2, 0, true, 450.3, 1, "000960000"},
    };
    for (const Case& c : cases) {
        app.model.gChannelCount() = 0;
        AddChannels({1}, c.rxStored);
        // Starting from a non-zero direction and offset shows that each case overwrote them.
        Channel(1).OffsetDir = 2;
        Channel(1).Offset = "000500000";
        BatchInput in = Input({1}, 1, 1);
        in.txMode = c.mode;
        in.offset = c.offset;
        in.offsetPlus = c.plus;
        in.txStart = c.txStart;
        Apply(in);
        EXPECT_EQ(Channel(1).OffsetDir, c.dir) << c.name;
        EXPECT_EQ(std::string(Channel(1).Offset.Raw()), c.offsetStored) << c.name;
        // Only the transmit side changes; the receive frequency stays as stored.
        EXPECT_EQ(std::string(Channel(1).RxFreq.Raw()), c.rxStored) << c.name;
    }
    EXPECT_EQ(TakeBandWarnings(), 0u);
}

TEST_F(BatchApplyTest, TransmitStartStepsWithTheChannel) {
    AddChannels({1, 2, 3}, "014500000");
    BatchInput in = Input({1}, 1, 3);
    in.txMode = 2;
    // txStep is in kHz, so the channels transmit on 145.0, 145.6 and 146.2 against a receive of
    // 145.0, giving offsets of 0, 0.6 and 1.2 MHz.
    in.txStart = 145.0;
    in.txStep = 600;
    Apply(in);
    EXPECT_EQ(Channel(1).OffsetDir, 0);
    EXPECT_EQ(std::string(Channel(2).Offset.Raw()), "000060000");
    EXPECT_EQ(Channel(2).OffsetDir, 2);
    EXPECT_EQ(std::string(Channel(3).Offset.Raw()), "000120000");
}

// ---- Apply: tones ----

TEST_F(BatchApplyTest, DecodeToneStepsAndWrapsAfterTheLastEntry) {
    AddChannels({1, 2, 3, 4});
    BatchInput in = Input({2, 3}, 1, 4);
    // 1075 is entry 565 + 510, inverted code 510. Channel 2 gets 1076, channel 3 wraps to entry 0,
    // and channel 4 gets entry 1, the first CTCSS tone, at index 0.
    in.deIndex = 1075;
    in.deInterval = 1;
    Apply(in);
    struct Tone {
        int type, ctcss, dcs, invert;
    };
    // Entry 0 writes only the type, a CTCSS entry only type and index: the rest stays.
    const Tone expected[] = {{2, 20, 510, 1}, {2, 20, 511, 1}, {0, 20, 0, 0}, {1, 0, 0, 0}};
    for (int no = 1; no <= 4; ++no) {
        const ChannelInfo& c = Channel(no);
        const Tone& t = expected[no - 1];
        EXPECT_EQ(c.De_CTC_Type, t.type) << no;
        EXPECT_EQ(c.De_CTCSS, t.ctcss) << no;
        EXPECT_EQ(c.De_CDCSS, t.dcs) << no;
        EXPECT_EQ(c.DeDcsInvert, t.invert) << no;
        // Encode the same as decode (the dialog's default).
        EXPECT_EQ(c.En_CTC_Type, c.De_CTC_Type) << no;
        EXPECT_EQ(c.En_CDCSS, c.De_CDCSS) << no;
        EXPECT_EQ(c.EnDcsInvert, c.DeDcsInvert) << no;
    }
}

TEST_F(BatchApplyTest, ToneIntervalOf99CoversTheFullRange) {
    BatchInput in = Input({0, 2, 3}, 1, 758);
    in.rxStart = 145.0;
    in.deInterval = 99;
    in.enSame = false;
    in.enIndex = 52;  // custom tone, stepping down
    in.enInterval = 99;
    in.enUp = false;
    Apply(in);
    ASSERT_EQ(app.model.gChannelCount(), 758);
    // 99 x 757 = 74943 = 69 x 1077 + 630: entry 630 is D101I.
    EXPECT_EQ(Channel(758).De_CTC_Type, 2);
    // 0101 and 0676 are octal literals, so they read like the DCS text: entry 630 - 565 = 65 =
    // octal 101, and entry 499 - 53 = 446 = octal 676.
    EXPECT_EQ(Channel(758).De_CDCSS, 0101);
    EXPECT_EQ(Channel(758).DeDcsInvert, 1);
    // 52 - 74943 wraps to 52 - 630 + 1077 = 499: D676N.
    EXPECT_EQ(Channel(758).En_CTC_Type, 2);
    EXPECT_EQ(Channel(758).En_CDCSS, 0676);
    EXPECT_EQ(Channel(758).EnDcsInvert, 0);
    // Channel 1 takes entry 52 itself, the custom tone, which is stored as CTCSS type with index
    // 51.
    EXPECT_EQ(Channel(1).En_CTC_Type, 1);
    EXPECT_EQ(Channel(1).En_CTCSS, 51);
}

TEST_F(BatchApplyTest, RandomTonesDrawFromTheWholeListAndFollowTheSeed) {
    BatchInput in = Input({0, 2, 3}, 1, 758);
    in.rxStart = 145.0;
    in.deRandom = true;
    in.enSame = false;
    in.enRandom = true;
    // Seeding the fixture's generator, which Apply hands to ApplyBatch, makes the 758 x 2 draws
    // repeatable across the two runs.
    random.Seed(1234);
    Apply(in);
    bool ctcss = false, normal = false, inverted = false;
    std::vector<int> drawn;
    for (int no = 1; no <= 758; ++no) {
        const ChannelInfo& c = Channel(no);
        ctcss |= c.De_CTC_Type == 1;
        normal |= c.De_CTC_Type == 2 && c.DeDcsInvert == 0;
        inverted |= c.De_CTC_Type == 2 && c.DeDcsInvert == 1;
        // Packs type, code and polarity into one int; 2 x 511 + 1 stays below 10000, so the type
        // never mixes with the code.
        drawn.push_back(c.De_CTC_Type * 10000 + c.De_CDCSS * 2 + c.DeDcsInvert);
        drawn.push_back(c.En_CTC_Type * 10000 + c.En_CDCSS * 2 + c.EnDcsInvert);
    }
    // Entry 0 and the custom tone are 1 in 1077 each: RandomEntryCoversTheEnds shows they
    // can be drawn.
    EXPECT_TRUE(ctcss);
    EXPECT_TRUE(normal);
    EXPECT_TRUE(inverted);

    // The same seed draws the same tones; decode and encode draw one number each per channel.
    random.Seed(1234);
    Apply(in);
    std::vector<int> again;
    for (int no = 1; no <= 758; ++no) {
        const ChannelInfo& c = Channel(no);
        again.push_back(c.De_CTC_Type * 10000 + c.De_CDCSS * 2 + c.DeDcsInvert);
        again.push_back(c.En_CTC_Type * 10000 + c.En_CDCSS * 2 + c.EnDcsInvert);
    }
    EXPECT_EQ(again, drawn);
}

TEST_F(BatchApplyTest, RandomEntryCoversTheEnds) {
    // x is scaled by the list size and rounded down: 52.5 / 1077 maps to 52, and the largest
    // double below 1 maps to 1076, never 1077.
    EXPECT_EQ(BatchRandomEntry(0.0, 1077), 0);
    EXPECT_EQ(BatchRandomEntry(52.5 / 1077, 1077), 52);
    EXPECT_EQ(BatchRandomEntry(0.9999999999999999, 1077), 1076);
    BatchRandom r;
    r.Seed(7);
    for (int i = 0; i < 1000; ++i) {
        const double x = r.Next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

// ---- Apply: names, copied values, repairs ----

TEST_F(BatchApplyTest, NumericNamesOverAHundredChannels) {
    // 101 channels make the two-digit counter pass 99 and wrap; Raw shows the name padded with
    // spaces to seven characters.
    BatchInput in = Input({0, 4}, 1, 101);
    in.rxStart = 145.0;
    in.nameNumbered = true;
    in.namePrefix = "CH";
    in.nameStart = "01";
    in.nameStep = 1;
    Apply(in);
    EXPECT_EQ(std::string(Channel(1).Name.Raw()), "CH01   ");
    EXPECT_EQ(Channel(99).Name.Trimmed(), "CH99");
    EXPECT_EQ(Channel(100).Name.Trimmed(), "CH00");
    EXPECT_EQ(Channel(101).Name.Trimmed(), "CH01");

    // Without nameNumbered, the prefix alone becomes the name.
    BatchInput fixed = Input({4}, 1, 2);
    fixed.namePrefix = "SAME";
    Apply(fixed);
    EXPECT_EQ(std::string(Channel(2).Name.Raw()), "SAME   ");
}

TEST_F(BatchApplyTest, SquelchModeIsRepairedByTheReceiveToneAndSignalling) {
    struct Case {
        int mode, deType, enType, reverse, signal, expected;
    };
    // Each row gives the requested mode, the tone types, reverse and signalling set on the
    // channel, and the mode left after the repair. Every failing row drops to 0; for example, mode
    // 3 with signalling 2 survives only with decode type 2.
    const Case cases[] = {
        {1, 0, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 1}, {1, 0, 1, 1, 0, 1},  // reverse: encode tone decides
        {1, 1, 0, 1, 0, 0}, {2, 1, 1, 0, 0, 0}, {2, 0, 0, 0, 1, 2}, {3, 1, 1, 0, 0, 0},
        {3, 0, 0, 0, 2, 0}, {3, 2, 0, 0, 2, 3}, {4, 1, 0, 0, 3, 4}, {4, 0, 0, 0, 3, 0},
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        app.model.gChannelCount() = 0;
        AddChannels({1});
        ChannelInfo& ch = Channel(1);
        ch.De_CTC_Type = static_cast<std::int16_t>(c.deType);
        ch.En_CTC_Type = static_cast<std::int16_t>(c.enType);
        ch.Reverse = static_cast<std::int16_t>(c.reverse);
        ch.OptSignal = static_cast<std::int16_t>(c.signal);
        BatchInput in = Input({9}, 1, 1);
        in.squelchMode = c.mode;
        Apply(in);
        EXPECT_EQ(Channel(1).SquelchMode, c.expected)
            << "mode " << c.mode << " de " << c.deType << " en " << c.enType << " rev " << c.reverse << " sig "
            << c.signal;
    }

    // The repair sees the signalling and reverse of the same pass.
    app.model.gChannelCount() = 0;
    AddChannels({1});
    // Items 8, 9 and 17 are applied in one pass, and mode 4 is checked against the signalling and
    // reverse written in that same pass. DtmfCode 11 is one below the 12 left once the M is
    // stripped.
    BatchInput in = Input({8, 9, 17}, 1, 1);
    in.squelchMode = 4;
    in.optSignal = 1;
    in.dtmfText = "M12";
    in.reverse = 1;
    Channel(1).En_CTC_Type = 1;
    Apply(in);
    EXPECT_EQ(Channel(1).SquelchMode, 4);
    EXPECT_EQ(Channel(1).DtmfCode, 11);
}

TEST_F(BatchApplyTest, ReverseClearsTalkaroundOnlyWhenSet) {
    for (int reverse : {0, 1}) {
        app.model.gChannelCount() = 0;
        AddChannels({1});
        Channel(1).Talkaround = 1;
        BatchInput in = Input({17, 18}, 1, 1);
        in.reverse = reverse;
        Apply(in);
        EXPECT_EQ(Channel(1).Reverse, reverse);
        // Talkaround is cleared only when reverse is 1; reverse 0 leaves the preset 1.
        EXPECT_EQ(Channel(1).Talkaround, reverse == 1 ? 0 : 1);
    }
}

TEST_F(BatchApplyTest, EveryItemWritesItsOwnField) {
    AddChannels({1});
    const ChannelInfo before = Channel(1);
    // ToDisk compares the whole record, so the check also proves that no unselected field changed.
    BatchInput in = Input({5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 19, 20}, 1, 1);
    in.step = 9;
    in.bandwidth = 2;
    in.power = 3;
    in.optSignal = 2;
    in.dtmfText = "";
    in.twoToneText = "7";
    in.fiveToneText = "42";
    in.pttId = 3;
    in.modulation = 1;
    in.scrambler = 11;
    in.busyLock = 2;
    in.txInhibit = 1;
    in.compander = 1;
    in.scanSkip = 0;
    in.amAuto = 1;
    // Custom tones are stored in tenths: 67.0 becomes 670 and 151.1 becomes 1511.
    in.customCtcss = "67.0";
    Apply(in);
    ChannelInfo expected = before;
    expected.Step = 9;
    expected.Bandwidth = 2;
    expected.Power = 3;
    expected.OptSignal = 2;
    expected.DtmfCode = 0;
    expected.TwoToneCode = 7;
    expected.FiveToneCode = 42;
    expected.PttId = 3;
    expected.Modulation = 1;
    expected.Scrambler = 11;
    expected.BusyLock = 2;
    expected.TxInhibit = 1;
    expected.Compander = 1;
    expected.ScanSkip = 0;
    expected.AmAuto = 1;
    expected.CustomCtcss = 670;
    const ChannelInfo& after = Channel(1);
    EXPECT_EQ(ToDisk(after), ToDisk(expected));

    in = Input({20}, 1, 1);
    in.customCtcss = "151.1";
    Apply(in);
    EXPECT_EQ(Channel(1).CustomCtcss, 1511);
}

// ---- Apply: range and deletion ----

TEST_F(BatchApplyTest, DeleteOutsideTheRangeOnlyDeletes) {
    // The numbers are added out of order to check that deletion keeps the survivors in their table
    // order.
    AddChannels({5, 10, 700, 30, 50, 51, 1});
    const ChannelInfo ten = Channel(10);
    BatchInput in = Input({}, 10, 50);
    in.deleteOutside = true;
    Apply(in);
    EXPECT_EQ(Numbers(), (std::vector<int>{10, 30, 50}));
    // Kept channels come through byte-for-byte in disk form, since no items are selected.
    EXPECT_EQ(ToDisk(Channel(10)), ToDisk(ten));

    // Without the box nothing changes, with or without items.
    const auto table = app.model.gChannels;
    // Range 1 to 5 would exclude every channel, so the unchanged table shows that only
    // deleteOutside removes records.
    Apply(Input({}, 1, 5));
    EXPECT_EQ(Numbers(), (std::vector<int>{10, 30, 50}));
    EXPECT_EQ(ToDisk(table), ToDisk(app.model.gChannels));
}

// What referred to a deleted channel moves on, as after the channel dialog's delete; an Apply
// that deletes nothing and writes no receive frequency leaves the references alone.
TEST_F(BatchApplyTest, DeletingOutsideTheRangeRePointsTheReferences) {
    struct Case {
        const char* what;
        bool deleteOutside;
        int emergency, priority1, priority2, w3, w4;  // channel numbers after the Apply
    };
    const Case cases[] = {
        {"deleted", true, 50, 50, 30, 50, 50},
        {"kept", false, 700, 5, 30, 700, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.model.gChannelCount() = 0;
        AddChannels({5, 10, 30, 50, 700});
        // The references hold zero-based positions, the channel number minus 1.
        app.model.gAlertInfo().EmergencyChannel = 700 - 1;
        app.model.gScanInfo().Priority1 = 5 - 1;
        app.model.gScanInfo().Priority2 = 30 - 1;
        for (HyperInfo& h : app.model.gHyperInfo()) {
            h.Settings.W3 = 700 - 1;
            h.Settings.W4 = 5 - 1;
        }
        // Item 5 without the receive frequency creates nothing, so only deleteOutside decides
        // whether 5 and 700 go.
        BatchInput in = Input({5}, 10, 50);
        in.deleteOutside = c.deleteOutside;
        Apply(in);
        // In the deleted case every reference to 5 or 700 lands on 50, while the one to 30 stays.
        EXPECT_EQ(app.model.gAlertInfo().EmergencyChannel, c.emergency - 1);
        EXPECT_EQ(app.model.gScanInfo().Priority1, c.priority1 - 1);
        EXPECT_EQ(app.model.gScanInfo().Priority2, c.priority2 - 1);
        for (const HyperInfo& h : app.model.gHyperInfo()) {
            EXPECT_EQ(h.Settings.W3, c.w3 - 1);
            EXPECT_EQ(h.Settings.W4, c.w4 - 1);
        }
    }
}

TEST_F(BatchApplyTest, AReversedRangeCoversTheSameChannels) {
    BatchInput in = Input({0}, 50, 10);
    in.rxStart = 145.0;
    in.rxStep = 12.5;
    Apply(in);
    // 50 down to 10 yields the 41 channels 10 to 50, in ascending order.
    ASSERT_EQ(app.model.gChannelCount(), 41);
    EXPECT_EQ(Numbers().front(), 10);
    EXPECT_EQ(Numbers().back(), 50);
    EXPECT_EQ(std::string(Channel(10).RxFreq.Raw()), "014500000");  // d counts from 10
}

}  // namespace
}  // namespace kt
