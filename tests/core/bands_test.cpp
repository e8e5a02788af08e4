/*
 * Checks the band tables against fixed expectations: limits and texts for band types 0 and 1 and
 * for an unknown type, band lookup from frequency text, fixed and table range tests, hyper slot
 * labels, edges and addresses, and reading and writing hyper channels. Slot or hyper indices out
 * of range must give empty results and leave the data untouched. Most tests use BandFixture, whose
 * scripted prompts count the band warnings shown.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "band_fixture.h"
#include "core/bands.h"
#include "core/hyper_slots.h"
#include "core/records.h"

namespace kt {
namespace {

using Bands = test::BandFixture;

// Each array holds one value per band index, 0 to 3.
struct Limits {
    std::array<double, 4> rxLow, rxHigh, txLow, txHigh;
};

void ExpectLimits(const App& app, const Limits& l) {
    EXPECT_EQ(app.bands.gRxBandLow, l.rxLow);
    EXPECT_EQ(app.bands.gRxBandHigh, l.rxHigh);
    EXPECT_EQ(app.bands.gTxBandLow, l.txLow);
    EXPECT_EQ(app.bands.gTxBandHigh, l.txHigh);
}

TEST_F(Bands, LimitsAndTextsOfEachBandType) {
    // For type 0, bands 1 and 2 take the transmit limits of band 0 (136 to 174), which is why
    // their texts pair another receive range with "Tx(136 - 174 MHz)".
    const Limits type0{{136, 220, 350, 400}, {174, 260, 399, 470}, {136, 136, 136, 400}, {174, 174, 174, 470}};
    const Limits type1{{144, 220, 350, 430}, {146, 260, 399, 440}, {144, 144, 144, 430}, {146, 146, 146, 440}};

    ExpectLimits(app, type0);
    EXPECT_EQ(app.bands.gBandTexts[1], "Rx(220 - 260 MHz) Tx(136 - 174 MHz)");
    EXPECT_EQ(app.bands.gRxBandTexts[1], "220 - 260 MHz");
    EXPECT_EQ(app.bands.gTxBandTexts[1], "136 - 174 MHz");

    UseBandType(1);
    ExpectLimits(app, type1);
    EXPECT_EQ(app.bands.gBandTexts[0], "Rx(144 - 146 MHz) Tx(144 - 146 MHz)");
    EXPECT_EQ(app.bands.gBandTexts[3], "Rx(430 - 440 MHz) Tx(430 - 440 MHz)");
    EXPECT_EQ(app.bands.gHyperBandTexts[4], "430 - 440 MHz");

    // Another band type: the type-0 bands, but the hyper bands of the type before.
    SetBandTypeTexts(app, 7);
    // Type 7 falls back to the type-0 limits and band texts, while the hyper label below still
    // carries type 1's "144".
    ExpectLimits(app, type0);
    EXPECT_EQ(app.bands.gBandTexts[0], "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_EQ(HyperSlotLabel(app, 1), "L-144");
}

// The band and hyper band tables of each band type, whole, as the model's tables give them.
TEST_F(Bands, EveryTextOfEachBandTypesTables) {
    using Texts4 = std::array<std::string, 4>;
    using Texts7 = std::array<std::string, 7>;  // hyper bands 1 to 6; element 0 unused
    struct Type {
        int type;
        Texts4 band, rx, tx;
        Texts7 hyper, hyperLow, hyperHigh;
    };
    // Hyper entries 5 and 6 repeat the lows and highs of bands 0 and 3, and entry 0 is always "".
    const Type types[] = {
        {0,
         {"Rx(136 - 174 MHz) Tx(136 - 174 MHz)", "Rx(220 - 260 MHz) Tx(136 - 174 MHz)",
          "Rx(350 - 399 MHz) Tx(136 - 174 MHz)", "Rx(400 - 470 MHz) Tx(400 - 470 MHz)"},
         {"136 - 174 MHz", "220 - 260 MHz", "350 - 399 MHz", "400 - 470 MHz"},
         {"136 - 174 MHz", "136 - 174 MHz", "136 - 174 MHz", "400 - 470 MHz"},
         {"", "136 - 174 MHz", "220 - 260 MHz", "350 - 399 MHz", "400 - 470 MHz", "136 - 174 MHz", "400 - 470 MHz"},
         {"", "136", "220", "350", "400", "136", "400"},
         {"", "174", "260", "399", "470", "174", "470"}},
        {1,
         {"Rx(144 - 146 MHz) Tx(144 - 146 MHz)", "Rx(220 - 260 MHz) Tx(144 - 146 MHz)",
          "Rx(350 - 399 MHz) Tx(144 - 146 MHz)", "Rx(430 - 440 MHz) Tx(430 - 440 MHz)"},
         {"144 - 146 MHz", "220 - 260 MHz", "350 - 399 MHz", "430 - 440 MHz"},
         {"144 - 146 MHz", "144 - 146 MHz", "144 - 146 MHz", "430 - 440 MHz"},
         {"", "144 - 146 MHz", "220 - 260 MHz", "350 - 399 MHz", "430 - 440 MHz", "144 - 146 MHz", "430 - 440 MHz"},
         {"", "144", "220", "350", "430", "144", "430"},
         {"", "146", "260", "399", "440", "146", "440"}},
    };
    for (const Type& t : types) {
        // Failures are tagged with the band type under test.
        SCOPED_TRACE("band type " + std::to_string(t.type));
        UseBandType(t.type);
        EXPECT_EQ(app.bands.gBandTexts, t.band);
        EXPECT_EQ(app.bands.gRxBandTexts, t.rx);
        EXPECT_EQ(app.bands.gTxBandTexts, t.tx);
        EXPECT_EQ(app.bands.gHyperBandTexts, t.hyper);
        EXPECT_EQ(app.bands.gHyperLow, t.hyperLow);
        EXPECT_EQ(app.bands.gHyperHigh, t.hyperHigh);
    }
}

TEST(BandTypeText, FourLinesJoinedByCrLf) {
    // Bands 1 and 2 lose their transmit part in this text, and the four lines are joined by CR LF.
    EXPECT_EQ(GetBandTypeText(0),
              "Rx(136 - 174 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
              "Rx(400 - 470 MHz) Tx(400 - 470 MHz)");
    EXPECT_EQ(GetBandTypeText(1),
              "Rx(144 - 146 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
              "Rx(430 - 440 MHz) Tx(430 - 440 MHz)");
    // A negative type gives the type-0 text.
    EXPECT_EQ(GetBandTypeText(-3), GetBandTypeText(0));
}

TEST_F(Bands, FindBandIndex) {
    struct Case {
        int type;
        std::string text;
        int band;
    } cases[] = {
        {0, "174", 0},       {0, "174.00001", kNoBand}, {0, "", kNoBand},   {0, "ABC", kNoBand},
        {0, "400", 3},       {0, "399", 2},             {0, "220", 1},      {0, "136", 0},
        {0, "135.99999", kNoBand},
        {0, std::string("145\0  ", 6), 0},  // a fixed text field: blanks, then cut at the NUL
        {0, "   ", kNoBand},
        {1, "145", 0},       {1, "150", kNoBand},       {1, "435", 3},      {1, "400", kNoBand},
    };
    for (const auto& c : cases) {
        UseBandType(c.type);
        EXPECT_EQ(FindBandIndex(app, c.text), c.band) << "type " << c.type << " '" << c.text << "'";
    }
}

TEST_F(Bands, FixedAndTableLookups) {
    // The fixed ranges 136..174 and 400..470 are inclusive; 399 and 230 lie outside.
    for (double f : {136.0, 174.0, 400.0, 470.0, 150.0}) EXPECT_TRUE(IsInVHFOrUHF(f)) << f;
    for (double f : {135.99, 175.0, 399.0, 470.01, 230.0}) EXPECT_FALSE(IsInVHFOrUHF(f)) << f;

    // Only the receive limits of bands 0 and 3 count: 230 lies in band 1 and 360 in band 2.
    EXPECT_TRUE(IsInRxBand0or3(app, 150));
    EXPECT_TRUE(IsInRxBand0or3(app, 470));
    EXPECT_FALSE(IsInRxBand0or3(app, 230));
    EXPECT_FALSE(IsInRxBand0or3(app, 360));
    UseBandType(1);
    EXPECT_TRUE(IsInRxBand0or3(app, 145));
    // Under type 1, band 0 ends at 146, so 150 falls outside.
    EXPECT_FALSE(IsInRxBand0or3(app, 150));
    EXPECT_FALSE(IsInVHFOrUHF(120));  // fixed limits, whatever the band type
    EXPECT_TRUE(IsInVHFOrUHF(450));
}

TEST_F(Bands, HyperSlotLabelsAndLowTexts) {
    const std::array<std::string, 12> type0 = {"L-136",  "L-220",  "L-350",  "L-400",  "R-136",  "R-400",
                                               "HL-136", "HL-220", "HL-350", "HL-400", "HR-136", "HR-400"};
    const std::array<std::string, 12> type1 = {"L-144",  "L-220",  "L-350",  "L-430",  "R-144",  "R-430",
                                               "HL-144", "HL-220", "HL-350", "HL-430", "HR-144", "HR-430"};
    // Slots 1 to 6 take "L"/"R" prefixes and slots 7 to 12 the "H" forms, each followed by its
    // band's low edge.
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(HyperSlotLabel(app, slot), type0[slot - 1]) << slot;
    // Slots 4 and 12 fall on hyper bands 4 and 6, which both start at 400.
    EXPECT_EQ(HyperBandLowText(app, 4), "400 MHz");
    EXPECT_EQ(HyperBandLowText(app, 12), "400 MHz");
    UseBandType(1);
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(HyperSlotLabel(app, slot), type1[slot - 1]) << slot;
    EXPECT_EQ(HyperBandLowText(app, 5), "144 MHz");

    // Slots fold as (slot − 1) % 6 + 1: slot 13 gives 12 % 6 + 1 = 1.
    EXPECT_EQ(HyperBandIndex(7), 1);
    EXPECT_EQ(HyperBandIndex(12), 6);
    EXPECT_EQ(HyperBandIndex(13), 1);  // folds back onto the six bands
    // Below slot 1 there is no band (the lookups would otherwise index before the table).
    for (int slot : {0, -1, -5}) {
        EXPECT_EQ(HyperBandIndex(slot), 0) << slot;
        EXPECT_EQ(HyperSlotLabel(app, slot), "") << slot;
        EXPECT_EQ(HyperBandLowText(app, slot), "") << slot;
        EXPECT_FALSE(IsInHyperBand(app, 150, slot)) << slot;
    }
}

TEST_F(Bands, HyperBandEdges) {
    EXPECT_TRUE(IsInHyperBand(app, 136, 1));
    // Slot 7 uses the same band as slot 1, and 174 is its inclusive top.
    EXPECT_TRUE(IsInHyperBand(app, 174, 7));
    EXPECT_FALSE(IsInHyperBand(app, 174.5, 1));
    EXPECT_TRUE(IsInHyperBand(app, 470, 12));
    EXPECT_FALSE(IsInHyperBand(app, 200, 2));

    struct Case {
        double f;
        int slot;
        double edge;
    } cases[] = {
        {155, 1, 174},  // half-way: the high edge
        {140, 1, 136},
        {180, 2, 220},
        {300, 8, 260},
        {500, 6, 470},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestHyperBandEdge(app, c.f, true, c.slot), c.edge) << c.f;
        // With the flag true the move shows one warning; with it false the edge is the same and no
        // warning is shown.
        EXPECT_EQ(TakeBandWarnings(), 1u) << c.f;
        EXPECT_EQ(NearestHyperBandEdge(app, c.f, false, c.slot), c.edge) << c.f;
        EXPECT_EQ(TakeBandWarnings(), 0u) << c.f;
    }
    // No band below slot 1: nothing to move to, nothing to warn about.
    EXPECT_EQ(NearestHyperBandEdge(app, 180, true, 0), 180);
    EXPECT_EQ(TakeBandWarnings(), 0u);
}

TEST_F(Bands, HyperSlotAddresses) {
    struct Case {
        int slot, hyper;
        std::int32_t address;
    } cases[] = {
        {1, 0, 0x540}, {6, 0, 0x5E0}, {1, 1, 0x600}, {6, 1, 0x6A0}, {7, 0, 0x6C0},
        {12, 0, 0x760}, {7, 1, 0x780}, {12, 1, 0x820}, {13, 0, -1},  {0, 0, -1},
        {-1, 1, -1},    {1, 2, -1},     {1, -1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(GetHyperChannelAddress(c.slot, c.hyper), c.address) << c.slot << "/" << c.hyper;
}

TEST_F(Bands, HyperSlotAccess) {
    ChannelInfo rec{};
    rec.Used = 1;
    rec.RxFreq = "014500000";
    for (int hyper : {0, 1}) {
        for (int slot = 1; slot <= 12; ++slot) {
            // Channel numbers hyper * 100 + slot tell each stored record apart, such as 106 for
            // hyper 1, slot 6.
            rec.ChannelNo = static_cast<std::int16_t>(hyper * 100 + slot);
            SetHyperChannel(app, slot, hyper, rec);
        }
    }
    const auto& h2 = app.model.gRadioData.Hyper[1];
    EXPECT_EQ(h2.LowerSlots[5].ChannelNo, 106);  // slot 6 ends the first half
    EXPECT_EQ(h2.UpperSlots[0].ChannelNo, 107);  // slot 7 follows the panel settings
    EXPECT_EQ(GetHyperChannel(app, 12, 0).ChannelNo, 12);
    EXPECT_EQ(GetHyperChannel(app, 12, 0).RxFreq, rec.RxFreq);
    EXPECT_TRUE(IsHyperChannelUsed(app, 9, 1));

    app.model.gRadioData.Hyper[0].LowerSlots[2].Used = 2;
    // Used = 2 does not count as used.
    EXPECT_FALSE(IsHyperChannelUsed(app, 3, 0));  // only 1 counts as used

    const ChannelInfo zero{};
    // Every invalid slot or hyper index reads back as an all-zero record.
    for (auto [slot, hyper] : {std::pair{0, 0}, {13, 0}, {1, 2}, {1, -1}}) {
        const ChannelInfo got = GetHyperChannel(app, slot, hyper);
        EXPECT_EQ(got.ChannelNo, 0);
        EXPECT_EQ(got.Used, 0);
        EXPECT_EQ(got.RxFreq, zero.RxFreq);  // NUL characters
        EXPECT_FALSE(IsHyperChannelUsed(app, slot, hyper));
        EXPECT_FALSE(IsHyperChannelValid(slot, hyper));
    }

    // A snapshot taken before writing to invalid slots shows that those writes change none of the
    // 24 valid slots.
    const RadioData before = app.model.gRadioData;
    rec.ChannelNo = 999;
    SetHyperChannel(app, 13, 0, rec);
    SetHyperChannel(app, 0, 1, rec);
    SetHyperChannel(app, 1, 2, rec);
    for (int hyper : {0, 1}) {
        for (int slot = 1; slot <= 12; ++slot) {
            EXPECT_EQ(GetHyperChannel(app, slot, hyper).ChannelNo,
                      slot <= 6 ? before.Hyper[hyper].LowerSlots[slot - 1].ChannelNo
                                : before.Hyper[hyper].UpperSlots[slot - 7].ChannelNo);
        }
    }
}

}  // namespace
}  // namespace kt
