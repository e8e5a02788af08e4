/*
 * Tests the conversions between stored digit texts and the MHz texts a user sees, the snapping of
 * typed frequencies to the channel grid, the moving of out-of-band values to band edges, and
 * offset and direction arithmetic. The band fixture supplies app, its scripted prompts,
 * UseBandType to load a band type's edges and TakeBandWarnings to read the band warnings raised
 * since it was last called. Damaged digits raise "Not IsNumeric" prompts, gathered into one per
 * DigitErrorBatch, while band moves count as warnings only when the warn flag is true. The last
 * test repeats key conversions under a decimal-comma locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "band_fixture.h"
#include "common/comma_locale.h"
#include "core/conversions.h"

namespace kt {
namespace {

using Conversions = test::BandFixture;

TEST_F(Conversions, StoredAndShownTextForms) {
    struct Case {
        std::string (*fn)(const App&, std::string_view);
        std::string in, out;
    } cases[] = {
        {StoredToFreText, "014561250", "145.61250"},
        {StoredToFreText, "004550000", "045.50000"},
        {StoredToFreText, "043000000", "430.00000"},
        {StoredToFreText, "FFFFFFFFF", ""},
        {StoredToFreText, "", ""},
        {StoredToOffsetText, "000060000", "0.60000"},
        {StoredToOffsetText, "001250000", "12.50000"},
        {StoredToOffsetText, "000000000", "0.00000"},
        {StoredToOffsetText, "FFFFFFFFF", "0.00000"},
        {StoredToOffsetText, "", "0.00000"},
        // A field is read through its trailing blanks; shorter digits lead the nine.
        {StoredToOffsetText, "0        ", "0.00000"},
        {StoredToOffsetText, "00006    ", "0.60000"},
        {StoredToFreText, "01450125 ", "145.01250"},
        {StoredToFreText, std::string("014561250", 9), "145.61250"},
        {StoredToFreText, std::string("0145\0    ", 9), "145.00000"},
        {Stored8ToFreText, "01080000", "108.0000"},
        {Stored8ToFreText, "00100000", "10.0000"},
        {Stored8ToFreText, "108.5", "108.5"},  // already a list text: unchanged
        {Stored8ToFreText, "108", "108.0000"},
        {Stored8ToFreText, "FFFFFFFF", ""},
        {Stored8ToFreText, "", ""},
    };
    // Every case is digits or a no-value marker, so no prompt appears.
    for (const auto& c : cases) EXPECT_EQ(c.fn(app, c.in), c.out) << c.in;
    EXPECT_TRUE(prompts.shown().empty());

    // The reverse direction: MHz text to nine digits with five decimals, 145 to 014500000 and 1450
    // to 145000000. Non-numbers, negatives and values from 10000 up give "", since nine digits top
    // out at 9999.99999; the eight-digit form marks a non-number with all F instead.
    struct TextCase {
        std::string (*fn)(std::string_view);
        std::string in, out;
    } textCases[] = {
        {FreTextToStored, "145.6125", "014561250"},
        {FreTextToStored, "0.6", "000060000"},
        {FreTextToStored, "000.60000", "000060000"},
        {FreTextToStored, "145", "014500000"},  // whole MHz
        {FreTextToStored, "1450", "145000000"},
        {FreTextToStored, "", ""},
        {FreTextToStored, "abc", ""},
        // Refused, as no 9-digit text holds them: the caller keeps its value.
        {FreTextToStored, "-000.60000", ""},
        {FreTextToStored, "-0.6", ""},
        {FreTextToStored, "-12", ""},
        {FreTextToStored, "12345", ""},
        {FreTextToStored, "10000.00000", ""},
        {FreTextToStored, "9999.99999", "999999999"},
        {FreTextToStored8, "108.0000", "01080000"},
        {FreTextToStored8, "145.6131", "01456131"},
        {FreTextToStored8, "abc", "FFFFFFFF"},
        {FreTextToStored8, "", ""},
    };
    for (const auto& c : textCases) EXPECT_EQ(c.fn(c.in), c.out) << c.in;
}

TEST_F(Conversions, RefusedStoredTextKeepsTheField) {
    FixedText<9> field;
    field = "000060000";
    // StoreFreText writes only when the text converts and returns false otherwise, so a refused
    // text leaves the earlier value.
    EXPECT_FALSE(StoreFreText(field, "-000.60000"));
    EXPECT_FALSE(StoreFreText(field, "12345"));
    EXPECT_EQ(field.Raw(), "000060000");
    EXPECT_TRUE(StoreFreText(field, "001.25000"));
    EXPECT_EQ(field.Raw(), "000125000");
}

// Within a redraw the damaged values of a whole view give one message.
TEST_F(Conversions, DigitErrorsOfABatchShowOnce) {
    {
        // Batches nest; damaged values inside report nothing until the outermost batch ends, which
        // then shows one "Not IsNumeric" for all six.
        const DigitErrorBatch outer(app);
        {
            const DigitErrorBatch inner(app);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(StoredToFreText(app, "01A561250"), "136");
            EXPECT_EQ(StoredToOffsetText(app, "0000x0000"), "0.00000");
        }
        EXPECT_TRUE(prompts.shown().empty());
    }
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Not IsNumeric"});
    prompts.Clear();
    { const DigitErrorBatch clean(app); }
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(StoredToFreText(app, "01A561250"), "136");
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(Conversions, DamagedDigitTextsGiveAFixedValueAndAMessage) {
    struct Case {
        std::string (*fn)(const App&, std::string_view);
        std::string in, out;
    } cases[] = {
        {StoredToFreText, "01A561250", "136"},
        {StoredToOffsetText, "0000x0000", "0.00000"},
        {StoredToOffsetText, "0006 0000", "0.00000"},
        {StoredToFreText, " 14500000", "136"},
        {StoredToFreText, "-14500000", "136"},
        {Stored8ToFreText, "0108ZZ00", "10.0000"},
    };
    // A damaged stored value comes back as a fixed text with one OK-only prompt without an icon. A
    // leading blank or minus counts as damage, unlike trailing blanks, and so does a blank inside
    // the digits.
    for (const auto& c : cases) {
        EXPECT_EQ(c.fn(app, c.in), c.out) << c.in;
        ASSERT_EQ(prompts.shown().size(), 1u) << c.in;
        EXPECT_EQ(prompts.shown()[0].text, "Not IsNumeric");
        EXPECT_EQ(prompts.shown()[0].icon, platform::PromptIcon::None);
        EXPECT_EQ(prompts.shown()[0].buttons, platform::PromptButtons::Ok);
        prompts.Clear();
    }
    // The fixed frequency follows the band type: 136 under type 0, 144 under type 1.
    UseBandType(1);
    EXPECT_EQ(StoredToFreText(app, "garbage"), "144");
}

// Rounding goes down onto the 2.5 kHz grid unless the value already lies on the 6.25 kHz grid:
// 136.007 becomes 136.005 although 136.00625 lies between them, since 136.007 is not itself on a
// 6.25 kHz point. Receive and transmit snap alike.
TEST_F(Conversions, SnapsToTheGridOfTheBand) {
    struct Case {
        double in, out;
    } cases[] = {
        {145.6130, 145.6125},  // 50 past the 2.5 kHz grid, off the 6.25 kHz grid
        {136.00625, 136.00625},  // on the 6.25 kHz grid
        {136.0075, 136.0075},    // on the 2.5 kHz grid
        {136.007, 136.005},
        {438.5437, 438.5425},
        {145.61251, 145.6125},  // never up
        {136, 136},
        {174, 174},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SnapRxFreToStep(app, c.in), c.out) << c.in;
        EXPECT_EQ(SnapTxFreToStep(app, c.in), c.out) << c.in;
        // Inside the band a check only snaps; formatting then gives five decimals, for each target
        // tried.
        EXPECT_EQ(CheckRxFre(app, c.in, true, kTargetChannels, 0), c.out) << c.in;
    }
    EXPECT_EQ(FormatRxFre(app, "145.6130", true, kTargetChannels, 0), "145.61250");
    EXPECT_EQ(FormatRxFre(app, "136.00625", true, kTargetLimit, 0), "136.00625");
    EXPECT_EQ(FormatRxFre(app, "145.613", true, kTargetHyper1, 1), "145.61250");
    EXPECT_EQ(TakeBandWarnings(), 0u);  // snapping never warns
}

// A value outside the band moves to the closest edge, the lower on a tie: 197 is 23 from both 174
// and 220, and 399.5 is 0.5 from 399 and 400. Hyper targets use the band of their slot.
TEST_F(Conversions, OutOfBandMovesToTheNearestEdgeWithOneWarning) {
    struct Case {
        int type;
        bool rx;
        int target, slot;
        double in, out;
    } cases[] = {
        {0, true, kTargetChannels, 0, 180, 174},
        {0, true, kTargetChannels, 0, 197, 174},  // tie between 174 and 220: the earlier edge
        {0, true, kTargetLimit, 0, 300, 260},
        {0, true, kTargetChannels, 0, 399.5, 399},  // tie between 399 and 400
        {0, true, kTargetChannels, 0, 100, 136},
        {0, true, kTargetChannels, 0, 500, 470},
        {0, false, kTargetChannels, 0, 200, 174},
        {0, false, kTargetChannels, 0, 300, 400},
        {1, true, kTargetChannels, 0, 150, 146},
        {1, false, kTargetChannels, 0, 250, 146},
        {1, false, kTargetChannels, 0, 420, 430},
        {0, true, kTargetHyper1, 2, 180, 220},   // the slot's own band
        {0, true, kTargetHyper2, 8, 180, 220},
        {0, false, kTargetHyper1, 1, 155, 155},  // inside the slot's band: stays
        {0, true, kTargetHyper2, 1, 230, 174},
        {0, false, kTargetHyper2, 4, 155, 400},  // below the band: its low edge
    };
    for (const auto& c : cases) {
        UseBandType(c.type);
        auto check = c.rx ? CheckRxFre : CheckTxFre;
        const bool moved = c.in != c.out;
        EXPECT_EQ(check(app, c.in, true, c.target, c.slot), c.out) << c.in;
        EXPECT_EQ(TakeBandWarnings(), moved ? 1u : 0u) << c.in;
        // The same check with warn false gives the same value and no warning, so a warning is
        // counted only for a moved value with warn true.
        EXPECT_EQ(check(app, c.in, false, c.target, c.slot), c.out) << c.in;
        EXPECT_EQ(TakeBandWarnings(), 0u) << c.in;
    }
    UseBandType(0);
    // Targets outside the known ones give 0 and no warning.
    EXPECT_EQ(CheckRxFre(app, 180, true, 4, 0), 0);  // no such edit target
    EXPECT_EQ(CheckTxFre(app, 180, true, -1, 0), 0);
    EXPECT_EQ(TakeBandWarnings(), 0u);
}

TEST_F(Conversions, FormatsTypedFrequencies) {
    struct Case {
        bool rx;
        std::string in;
        int target, slot;
        std::string out;
        std::size_t warnings;
    } cases[] = {
        {true, "145.6130", kTargetChannels, 0, "145.61250", 0},
        {true, "180", kTargetChannels, 0, "174.00000", 1},
        {true, "abc", kTargetChannels, 0, "136.00000", 1},
        {true, "", kTargetLimit, 0, "136.00000", 1},
        {true, "abc", kTargetHyper1, 3, "350.00000", 1},
        {true, "abc", 7, 0, "000.00000", 1},
        {false, "abc", kTargetChannels, 0, "136.00000", 1},
        {false, "abc", kTargetHyper2, 6, "400.00000", 1},
        {false, "465.0031", kTargetChannels, 0, "465.00250", 0},
        {true, "145,6125", kTargetChannels, 0, "136.00000", 1},  // a comma is no decimal point
    };
    // A non-number or empty text gives the edge value shown for its target and slot, with one
    // warning, and 000.00000 with a warning for the unknown target 7. A comma is not read as a
    // decimal point.
    for (const auto& c : cases) {
        const auto text = c.rx ? FormatRxFre(app, std::string_view(c.in), true, c.target, c.slot)
                               : FormatTxFre(app, std::string_view(c.in), true, c.target, c.slot);
        EXPECT_EQ(text, c.out) << c.in;
        EXPECT_EQ(TakeBandWarnings(), c.warnings) << c.in;
    }
    // The double overloads and FormatFreByFlag, whose first flag picks receive (true) or transmit,
    // move values the same way; with warnings off none are counted.
    EXPECT_EQ(FormatRxFre(app, 180.0, false, kTargetChannels, 0), "174.00000");
    EXPECT_EQ(FormatTxFre(app, 45.5, false, kTargetChannels, 0), "136.00000");
    EXPECT_EQ(FormatFreByFlag(app, "197", true, false), "174.00000");
    EXPECT_EQ(FormatFreByFlag(app, "300", false, false), "400.00000");
    EXPECT_EQ(TakeBandWarnings(), 0u);
}

TEST_F(Conversions, OffsetAndDirectionFollowTheBand) {
    struct Case {
        std::string offset, rx;
        std::int16_t dirIn;
        std::string out;
        std::int16_t dirOut;
        std::size_t warnings;
    } cases[] = {
        {"0.6", "145.0", 1, "000.60000", 1, 0},
        {"0.6", "145.0", 2, "000.60000", 2, 0},
        {"0.6", "145.0", 0, "000.60000", 0, 0},  // no direction keeps the typed offset
        {"0", "145.0", 2, "000.00000", 0, 0},
        {"0.6", "230.0", 1, "000.00000", 1, 1},  // band 1 sends in band 0: no offset
        {"0.6", "360.0", 2, "000.00000", 2, 1},
        {"5", "170", 2, "004.00000", 2, 1},      // 175 is brought back to 174
        {"120", "170", 2, "034.00000", 1, 1},    // 290 goes to 400, outside band 0: its low edge
        {"5", "450", 1, "005.00000", 1, 0},
        {"50", "420", 1, "020.00000", 1, 1},     // 370 goes to 400
        {"0.6", "145.0", 7, "000.60000", 0, 0},  // an unknown direction counts as none
        {"abc", "145.0", 2, "000.00000", 2, 0},
        {"0.6", "", 1, "000.00000", 1, 0},
    };
    // The transmit frequency is receive plus or minus the offset, pulled back into band when
    // needed, and the offset is recomputed from where it lands: 170 + 5 = 175 returns to 174,
    // offset 4; 170 + 120 = 290 goes to 400, outside band 0 where 170 lies, so that band's low
    // edge 136 is used: 170 - 136 = 34, direction 1. A zero offset clears the direction and an
    // unknown direction counts as none.
    for (const auto& c : cases) {
        std::int16_t dir = c.dirIn;
        EXPECT_EQ(CalcOffsetText(app, c.offset, c.rx, dir, true, kTargetChannels, 0), c.out) << c.offset << "/" << c.rx;
        // A non-number offset gives 0 and keeps the direction, and an empty receive text gives 0;
        // neither warns, while 230 and 360 MHz, which send in another band, give 0 with a warning.
        EXPECT_EQ(dir, c.dirOut) << c.offset << "/" << c.rx;
        EXPECT_EQ(TakeBandWarnings(), c.warnings) << c.offset << "/" << c.rx;
        dir = c.dirIn;
        CalcOffsetText(app, c.offset, c.rx, dir, false, kTargetChannels, 0);
        EXPECT_EQ(TakeBandWarnings(), 0u);
    }
    std::int16_t dir = 1;
    // In slot 5 of Hyper2, 145 plus 0.6 stays in band and keeps direction 1.
    EXPECT_EQ(CalcOffsetText(app, "0.6", "145.0", dir, true, kTargetHyper2, 5), "000.60000");
    EXPECT_EQ(dir, 1);
}

TEST_F(Conversions, ListFrequenciesAreClampedNotSnapped) {
    struct Case {
        std::string in, out;
        std::size_t warnings;
    } cases[] = {
        {"5", "10.0000", 1},     {"1000", "999.0000", 1}, {"abc", "10.0000", 1}, {"", "10.0000", 1},
        {"108", "108.0000", 0}, {"10", "10.0000", 0},    {"999", "999.0000", 0}, {"145.6131", "145.6131", 0},
    };
    // List frequencies are kept within 10 to 999 MHz with a warning, non-numbers and empty text
    // going to 10, and are shown with four decimals but never snapped: 145.6131 stays.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatListFreText(app, c.in), c.out) << c.in;
        EXPECT_EQ(TakeBandWarnings(), c.warnings) << c.in;
    }
}

TEST_F(Conversions, DecimalCommaLocaleChangesNothing) {
    // Switches the C locale to one with a decimal comma; the test is skipped if the machine has
    // none.
    test::CommaLocale locale;
    if (locale.name().empty()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    // Loading band types under this locale still reads edges with a point: 399 for the high
    // receive edge at index 2 and the label HR-400 for slot 12.
    UseBandType(1);
    UseBandType(0);
    EXPECT_EQ(app.bands.gRxBandHigh[2], 399);
    EXPECT_EQ(HyperSlotLabel(app, 12), "HR-400");
    EXPECT_EQ(FindBandIndex(app, "145.5"), 0);
    // Each conversion parses and prints with a point as before, and no prompt shows.
    EXPECT_EQ(FreTextToStored("145.6125"), "014561250");
    EXPECT_EQ(StoredToFreText(app, "014561250"), "145.61250");
    EXPECT_EQ(StoredToOffsetText(app, "000060000"), "0.60000");
    EXPECT_EQ(Stored8ToFreText(app, "01080000"), "108.0000");
    EXPECT_EQ(FormatRxFre(app, "145.6130", false, kTargetChannels, 0), "145.61250");
    EXPECT_EQ(FormatRxFre(app, "399.5", false, kTargetChannels, 0), "399.00000");
    std::int16_t dir = 1;
    EXPECT_EQ(CalcOffsetText(app, "0.6", "145.0", dir, false, kTargetChannels, 0), "000.60000");
    EXPECT_EQ(FormatListFreText(app, "108.5"), "108.5000");
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
}  // namespace kt
