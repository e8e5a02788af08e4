// Two-tone header and code list in the image.
#include <gtest/gtest.h>

#include <random>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "image/two_tone_codec.h"
#include "image_test_support.h"

namespace kt {
namespace {

using test::ImageFixtureApp;

// Returns a reference into the model, so edits here change the block that both codecs use.
TwoToneBlock& TwoTone(App& app) { return app.model.gRadioData.Settings.TwoTone; }

// Pair tones and counts are stored low byte first: 3217 = 0x0C91 is written as 91 0C. Tones A to D
// are written high byte first, as 0C 91.
TEST(TwoToneCodec, DefaultHeaderInImageOrder) {
    ImageFixtureApp f;
    Init2ToneData(*f.app);
    SetCommDataBy2Tone(*f.app);
    ASSERT_TRUE(f.app->image.gEncodeOK);
    // Pair tones and counts low byte first, tones A to D high byte first.
    EXPECT_EQ(f.Hex(0x0300, 24),
              "91 0C 41 24 48 3A 34 14 00 05 05 0A 00 00 00 00 0C 91 24 41 18 79 4F D6");
    const TwoToneBlock before = TwoTone(*f.app);
    // Clearing the block before the decode makes any field that the decode skips show up as a
    // mismatch in the comparison.
    TwoTone(*f.app) = TwoToneBlock{};
    Set2ToneByCommData(*f.app);
    TwoToneBlock header = TwoTone(*f.app);
    header.Codes = before.Codes;  // the code list is covered below
    EXPECT_EQ(ToDisk(header), ToDisk(before));
}

// In the three bitmap bytes at 0x038D, a set bit marks an empty entry. Entry n is bit (n-1)%8 of
// byte (n-1)/8, so entry 9 clears bit 0 of the second byte, giving FE.
TEST(TwoToneCodec, UsedBitmap) {
    struct Case {
        int inUse;  // entry number 1-24
        const char* bitmap;
    };
    const Case cases[] = {{1, "FE FF FF"}, {24, "FF FF 7F"}, {9, "FF FE FF"}};
    for (const Case& c : cases) {
        ImageFixtureApp f;
        for (TwoToneCode& code : TwoTone(*f.app).Codes) code.Empty = 1;
        TwoTone(*f.app).Codes[static_cast<std::size_t>(c.inUse - 1)].Empty = 0;
        SetCommDataBy2Tone(*f.app);
        EXPECT_EQ(f.Hex(0x038D, 3), c.bitmap) << c.inUse;
        EXPECT_EQ(f.At(0x038C), 0xFF) << c.inUse;  // the five-tone bitmap beside it
        Set2ToneByCommData(*f.app);
        for (int e = 1; e <= 24; ++e) {
            EXPECT_EQ(TwoTone(*f.app).Codes[static_cast<std::size_t>(e - 1)].Empty, e == c.inUse ? 0 : 1);
        }
    }
}

// Entry n sits at 0x0B00 + 16(n-1), so Codes[1] is at 0x0B10. Its layout is Count1, Count2, Tone1
// and Tone2, all low byte first (9281 = 0x2441 becomes 41 24). A seven-byte name padded with 0x20
// follows, then a 0x00.
TEST(TwoToneCodec, EntryBytesAndNames) {
    ImageFixtureApp f;
    TwoToneCode& code = TwoTone(*f.app).Codes[1];
    code.Count1 = 0x1234;
    code.Count2 = 0xABCD;
    code.Tone1 = 3217;
    code.Tone2 = 9281;
    code.Name = "AB";
    // A name of a single NUL is written as seven 0x00 bytes, not as blanks.
    TwoTone(*f.app).Codes[2].Name = std::string(1, '\0');
    SetCommDataBy2Tone(*f.app);
    EXPECT_EQ(f.Hex(0x0B10, 16), "34 12 CD AB 91 0C 41 24 41 42 20 20 20 20 20 00");
    EXPECT_EQ(f.Hex(0x0B20 + 8, 7), "00 00 00 00 00 00 00");
    Set2ToneByCommData(*f.app);
    EXPECT_EQ(code.Name.Raw(), "AB     ");
    EXPECT_EQ(code.Count2, 0xABCD);
    EXPECT_EQ(TwoTone(*f.app).Codes[2].Name.Raw(), std::string("\0      ", 7));
    // A name ended by 0xFF in the image.
    f.At(0x0B10 + 9) = 0xFF;
    Set2ToneByCommData(*f.app);
    EXPECT_EQ(code.Name.Raw(), std::string("A\0     ", 7));
}

// The pair index lives at 0x030F. Values up to 14 are kept, and any larger value decodes as 0.
TEST(TwoToneCodec, PairIndexAbove14DecodesAs0) {
    ImageFixtureApp f;
    for (const int stored : {14, 15, 255}) {
        f.At(0x030F) = static_cast<std::uint8_t>(stored);
        Set2ToneByCommData(*f.app);
        EXPECT_EQ(TwoTone(*f.app).PairIndex, stored > 14 ? 0 : stored);
    }
}

// The decode takes every field from the image, so the old name and ToneB do not survive.
TEST(TwoToneCodec, DecodeKeepsNothingOfTheWorkingBlock) {
    ImageFixtureApp f;
    TwoTone(*f.app).Codes[5].Name = "OLD";
    TwoTone(*f.app).ToneB = 1234;
    Set2ToneByCommData(*f.app);
    EXPECT_EQ(TwoTone(*f.app).Codes[5].Name.Trimmed(), "");
    EXPECT_EQ(TwoTone(*f.app).ToneB, 0);
}

// A fixed seed keeps the rounds repeatable. PairIndex stays within 0–14 because larger values
// decode as 0. Names stay within seven letters, and an empty name is given as a single NUL, the
// same form the entry-bytes test reads back.
TEST(TwoToneCodec, RandomModelsRoundTrip) {
    std::mt19937 rng(2);
    for (int round = 0; round < 20; ++round) {
        ImageFixtureApp f;
        TwoToneBlock& t = TwoTone(*f.app);
        auto word = [&] { return static_cast<std::uint16_t>(rng()); };
        auto byte = [&] { return static_cast<std::uint8_t>(rng()); };
        t.PairTone1 = word();
        t.PairTone2 = word();
        t.PairIndex = static_cast<std::uint8_t>(rng() % 15);
        t.PairCount1 = word();
        t.PairCount2 = word();
        t.ResetTime = byte();
        t.PairOption = byte();
        t.SideTone = byte();
        t.ToneA = word();
        t.ToneB = word();
        t.ToneC = word();
        t.ToneD = word();
        t.Duration1 = byte();
        t.Duration2 = byte();
        t.Duration3 = byte();
        t.Delay = byte();
        for (TwoToneCode& c : t.Codes) {
            c.Empty = static_cast<std::int16_t>(rng() % 2);
            c.Count1 = word();
            c.Count2 = word();
            c.Tone1 = word();
            c.Tone2 = word();
            std::string name;
            for (std::size_t n = rng() % 8; n > 0; --n) name.push_back(static_cast<char>('A' + rng() % 26));
            c.Name = name.empty() ? std::string(1, '\0') : name;
        }
        const TwoToneBlock before = t;
        SetCommDataBy2Tone(*f.app);
        ASSERT_TRUE(f.app->image.gEncodeOK);
        Set2ToneByCommData(*f.app);
        EXPECT_EQ(ToDisk(t), ToDisk(before)) << "round " << round;
    }
}

}  // namespace
}  // namespace kt
