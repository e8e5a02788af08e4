// Five-tone settings, information codes, PTT-ID codes and code list in the image.
#include <gtest/gtest.h>

#include <random>

#include "core/disk_form.h"
#include "image/five_tone_codec.h"
#include "image_test_support.h"

namespace kt {
namespace {

using test::ImageFixtureApp;

// Shortcut to the five-tone block inside the radio settings.
FiveToneBlock& Tone5(App& app) { return app.model.gRadioData.Settings.Tone5; }

// Encodes and decodes the five-tone records alone; false when the encode failed.
bool RoundTrip(ImageFixtureApp& f) {
    // Decode runs only after a successful encode, so a failed encode never reads back a partly
    // written image.
    SetCommDataBy5Tone(*f.app);
    if (!f.app->image.gEncodeOK) return false;
    Set5ToneByCommData(*f.app);
    return true;
}

TEST(FiveToneCodec, OwnId) {
    ImageFixtureApp f;
    Tone5(*f.app).OwnId = "12345";
    Tone5(*f.app).OwnIdLen = 5;
    SetCommDataBy5Tone(*f.app);
    // Own ID digits go one per byte from 0x0325.
    EXPECT_EQ(f.Hex(0x0325, 5), "01 02 03 04 05");
    Set5ToneByCommData(*f.app);
    EXPECT_EQ(Tone5(*f.app).OwnId.Raw(), std::string("12345\0", 6));

    Tone5(*f.app).OwnId = "12345";
    Tone5(*f.app).OwnIdLen = 3;
    SetCommDataBy5Tone(*f.app);
    // OwnIdLen 3 writes three digits and zeros the other two bytes; decode then gives "123"
    // followed by a NUL.
    EXPECT_EQ(f.Hex(0x0325, 5), "01 02 03 00 00");
    Set5ToneByCommData(*f.app);
    EXPECT_EQ(Tone5(*f.app).OwnId.Raw(), std::string("123\0  ", 6));

    // The radio keeps five digit bytes, whatever length it reports.
    f.At(0x0323) = 9;
    Set5ToneByCommData(*f.app);
    // Length 9 is beyond five, so decode takes all five bytes, reading the zeros as '0', and sets
    // OwnIdLen to 5.
    EXPECT_EQ(Tone5(*f.app).OwnId.Raw(), std::string("12300\0", 6));
    EXPECT_EQ(Tone5(*f.app).OwnIdLen, 5);
}

TEST(FiveToneCodec, CodeDigitsArePackedAndPaddedWithTheRepeatTone) {
    ImageFixtureApp f;
    Tone5Code& code = Tone5(*f.app).Codes[0];
    code.Code = "123";
    code.Len = 5;
    code.ToneLength = 40;
    Tone5InfoCode& info = Tone5(*f.app).InfoCodes[0];
    info.Code = "ABC";
    info.Len = 3;
    SetCommDataBy5Tone(*f.app);
    // Code-list entry 1 lies at 0x0D00. From offset 2 it holds Len 5, tone length 0x28 (40), then
    // digits two per byte: "123" padded to five digits with E, the spare nibble also E.
    // Information codes at 0x0900 keep one digit per byte after their length, so "ABC" is 0A 0B
    // 0C.
    EXPECT_EQ(f.Hex(0x0D00 + 1, 6), "00 05 28 12 3E EE");
    EXPECT_EQ(f.Hex(0x0900 + 2, 5), "03 0A 0B 0C 00");
    Set5ToneByCommData(*f.app);
    // The padding digits become part of the decoded code.
    EXPECT_EQ(code.Code.Trimmed(), "123EE");
    EXPECT_EQ(info.Code.Trimmed(), "ABC");

    // A longer text is cut after Len digits.
    code.Code = "0123456789";
    code.Len = 4;
    SetCommDataBy5Tone(*f.app);
    // Len 4 takes only "0123", and the unused digit byte holds EE.
    EXPECT_EQ(f.Hex(0x0D00 + 4, 3), "01 23 EE");
}

TEST(FiveToneCodec, ToneLengthOutsideItsRangeTravelsAs70) {
    ImageFixtureApp f;
    Tone5(*f.app).PttIdBegin.ToneLength = 25;
    Tone5(*f.app).Codes[3].ToneLength = 101;
    SetCommDataBy5Tone(*f.app);
    // 25 and 101 lie outside the range and go out as 70. Entries are 32 bytes apart, so 0x0D00 +
    // 32 × 3 is code-list entry 4.
    EXPECT_EQ(f.At(0x0360 + 3), 70);
    EXPECT_EQ(f.At(0x0D00 + 32 * 3 + 3), 70);
    EXPECT_EQ(Tone5(*f.app).PttIdBegin.ToneLength, 25);  // the working data keep theirs
    f.At(0x0370 + 3) = 25;
    f.At(0x0D00 + 3) = 100;
    Set5ToneByCommData(*f.app);
    // On decode, 25 also reads as 70, while 100 is in range and kept.
    EXPECT_EQ(Tone5(*f.app).PttIdEnd.ToneLength, 70);
    EXPECT_EQ(Tone5(*f.app).Codes[0].ToneLength, 100);
}

TEST(FiveToneCodec, UsedBitmap) {
    struct Case {
        int inUse;  // entry number 1-100
        const char* bitmap;
    };
    // Entry k owns bit (k - 1) % 8 of byte (k - 1) / 8 from 0x0380, cleared when in use. For entry
    // 100, 99 gives byte 12, bit 3, so 0xFF becomes 0xF7; bits past entry 100 stay set.
    const Case cases[] = {
        {1, "FE FF FF FF FF FF FF FF FF FF FF FF FF"},
        {100, "FF FF FF FF FF FF FF FF FF FF FF FF F7"},
        {9, "FF FE FF FF FF FF FF FF FF FF FF FF FF"},
        {97, "FF FF FF FF FF FF FF FF FF FF FF FF FE"},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        for (Tone5Code& code : Tone5(*f.app).Codes) code.Empty = 1;
        Tone5(*f.app).Codes[static_cast<std::size_t>(c.inUse - 1)].Empty = 0;
        SetCommDataBy5Tone(*f.app);
        EXPECT_EQ(f.Hex(0x0380, 13), c.bitmap) << c.inUse;
        EXPECT_EQ(f.At(0x038D), 0xFF) << c.inUse;  // the two-tone bitmap beside it
        // Every entry is marked in use before decode, so only the bitmap can set Empty back to 1.
        for (Tone5Code& code : Tone5(*f.app).Codes) code.Empty = 0;
        Set5ToneByCommData(*f.app);
        for (int k = 1; k <= 100; ++k) {
            EXPECT_EQ(Tone5(*f.app).Codes[static_cast<std::size_t>(k - 1)].Empty, k == c.inUse ? 0 : 1);
        }
    }
}

TEST(FiveToneCodec, Names) {
    ImageFixtureApp f;
    Tone5(*f.app).Codes[0].Name = "AB";
    Tone5(*f.app).InfoCodes[0].Name = "AB";
    Tone5(*f.app).Codes[1].Name = std::string(1, '\0');
    SetCommDataBy5Tone(*f.app);
    // Code-list names pad with spaces, information-code names with zeros; both take 7 bytes.
    EXPECT_EQ(f.Hex(0x0D00 + 24, 7), "41 42 20 20 20 20 20");
    EXPECT_EQ(f.Hex(0x0900 + 16, 7), "41 42 00 00 00 00 00");
    // A name of one NUL goes out as zeros and reads back as a NUL plus six spaces.
    EXPECT_EQ(f.Hex(0x0D20 + 24, 7), "00 00 00 00 00 00 00");
    Set5ToneByCommData(*f.app);
    EXPECT_EQ(Tone5(*f.app).Codes[0].Name.Trimmed(), "AB");
    EXPECT_EQ(Tone5(*f.app).InfoCodes[0].Name.Trimmed(), "AB");
    EXPECT_EQ(Tone5(*f.app).Codes[1].Name.Raw(), std::string("\0      ", 7));

    // A name whose first byte is 0x00 or 0xFF reads as empty, even with a letter after it.
    for (const std::uint8_t first : {0x00, 0xFF}) {
        f.At(0x0920 + 16) = first;
        f.At(0x0920 + 17) = 'X';
        Set5ToneByCommData(*f.app);
        EXPECT_EQ(Tone5(*f.app).InfoCodes[1].Name.Trimmed(), "");
    }
}

TEST(FiveToneCodec, SettingsBytesAndUserFrequencies) {
    ImageFixtureApp f;
    FiveToneBlock& t = Tone5(*f.app);
    t.RadioByte = 0xA1;
    t.OwnIdResponse = 2;
    t.Standard = 15;
    t.OwnIdLen = 0;
    t.ToneLength = 33;
    t.Delay1 = 4;
    t.Delay2 = 5;
    t.Interval = 6;
    t.ResetTime = 7;
    t.FirstDigitDelay = 8;
    t.SideTone = 9;
    t.AniSeparator = 10;
    t.PauseDigit = 11;
    t.PauseTime = 12;
    f.app->model.gTone5DecodeTime() = 200;
    t.FirstCodeDelay = 255;
    t.UserFreqs[0] = 24000;
    t.UserFreqs[15] = -1;  // the bit pattern travels
    SetCommDataBy5Tone(*f.app);
    // Settings start at 0x0320 in field order. 0x21 is tone length 33, and the six zeros after it
    // include the own-ID digits, empty with OwnIdLen 0. 0xC8 is the decode time 200, which is held
    // in the model outside the block.
    EXPECT_EQ(f.Hex(0x0320, 22),
              "A1 02 0F 00 21 00 00 00 00 00 00 04 05 06 07 08 09 0A 0B 0C C8 FF");
    // User frequencies are 16-bit little-endian from 0x03C0: 24000 is 0x5DC0, sent as C0 5D. Entry
    // 15 lies at 0x03C0 + 15 × 2 = 0x03DE.
    EXPECT_EQ(f.Hex(0x03C0, 2), "C0 5D");
    EXPECT_EQ(f.Hex(0x03DE, 2), "FF FF");

    const FiveToneBlock before = t;
    // Blanking the block and the decode time shows that every checked value comes from the image.
    t = FiveToneBlock{};
    f.app->model.gTone5DecodeTime() = 0;
    Set5ToneByCommData(*f.app);
    EXPECT_EQ(f.app->model.gTone5DecodeTime(), 200);
    EXPECT_EQ(t.FirstCodeDelay, 255);
    EXPECT_EQ(t.UserFreqs[0], 24000);
    EXPECT_EQ(t.UserFreqs[15], -1);
    EXPECT_EQ(t.RadioByte, before.RadioByte);
    EXPECT_EQ(t.PauseTime, before.PauseTime);
    EXPECT_EQ(t.ResetTime, before.ResetTime);
}

// Lengths above what a slot holds would run into the next slot or the used-bitmap.
TEST(FiveToneCodec, LengthsAreCappedOnDecode) {
    ImageFixtureApp f;
    f.At(0x0900 + 2) = 200;  // information code 1
    f.At(0x0920 + 2) = 0xFF;  // information code 2: 255 reads as 0
    f.At(0x0D00 + 2) = 41;    // code-list entry 1
    f.At(0x0360 + 2) = 25;    // PTT-ID begin
    Set5ToneByCommData(*f.app);
    const FiveToneBlock& t = Tone5(*f.app);
    // 200 is capped to 12, and the twelve zero digit bytes read as '0' characters.
    EXPECT_EQ(t.InfoCodes[0].Len, 12);
    EXPECT_EQ(t.InfoCodes[0].Code.Trimmed(), "000000000000");
    EXPECT_EQ(t.InfoCodes[1].Len, 0);
    // 41 is capped to 40 for a code-list entry, and 25 to 24 for a PTT-ID code.
    EXPECT_EQ(t.Codes[0].Len, 40);
    EXPECT_EQ(t.Codes[0].Code.Trimmed().size(), 40u);
    EXPECT_EQ(t.PttIdBegin.Len, 24);
    EXPECT_EQ(t.PttIdBegin.Code.Trimmed().size(), 24u);
}

TEST(FiveToneCodec, EncodeFailures) {
    struct Case {
        const char* what;
        void (*spoil)(FiveToneBlock&);
        const char* where;  // the entry and field the message names
    };
    // The expected texts name information codes by index + 1 and code-list entries by the index
    // itself: InfoCodes[2] is "information code 3", Codes[4] is "code 4".
    const Case cases[] = {
        {"own ID letter", [](FiveToneBlock& t) { t.OwnId = "12A45"; t.OwnIdLen = 5; }, "OwnId"},
        {"code letter", [](FiveToneBlock& t) { t.Codes[4].Code = "12G"; t.Codes[4].Len = 3; }, "5-Tone code 4, Code"},
        {"info code letter", [](FiveToneBlock& t) { t.InfoCodes[2].Code = "Z"; t.InfoCodes[2].Len = 1; },
         "5-Tone information code 3, Code"},
        {"side tone 256", [](FiveToneBlock& t) { t.SideTone = 256; }, "SideTone"},
        {"first code delay -1", [](FiveToneBlock& t) { t.FirstCodeDelay = -1; }, "FirstCodeDelay"},
        {"info code Len 13", [](FiveToneBlock& t) { t.InfoCodes[15].Len = 13; }, "5-Tone information code 16, Code"},
        {"code Len 41", [](FiveToneBlock& t) { t.Codes[99].Len = 41; }, "5-Tone code 99, Code"},
        {"PTT-ID Len 25", [](FiveToneBlock& t) { t.PttIdEnd.Len = 25; }, "PttIdEnd"},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        // A two-tone entry in use would clear a bit at 0x038D if two-tone were encoded, so that
        // byte keeping 0xFF shows the five-tone failure stopped SetCommDataBySignal first.
        f.app->model.gRadioData.Settings.TwoTone.Codes[0].Empty = 0;
        c.spoil(Tone5(*f.app));
        SetCommDataBySignal(*f.app);
        EXPECT_FALSE(f.app->image.gEncodeOK) << c.what;
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{test::EncoderFault("SetCommDataBy5ToneError", c.where, false)})
            << c.what;
        EXPECT_EQ(f.At(0x038D), 0xFF) << c.what;  // two-tone not encoded
    }
}

TEST(FiveToneCodec, TooLongLengthsWriteNothingBeyondTheirSlot) {
    ImageFixtureApp f;
    FiveToneBlock& t = Tone5(*f.app);
    t.PttIdEnd.Len = 26;
    t.PttIdEnd.Code = std::string(26, '1');
    SetCommDataBy5Tone(*f.app);
    // Len 26 exceeds the 24 digits a PTT-ID slot holds; the slot stays zero and the bitmap byte
    // after it keeps 0xFF.
    EXPECT_EQ(f.Hex(0x0370, 16), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(f.At(0x0380), 0xFF);

    ImageFixtureApp g;
    Tone5(*g.app).InfoCodes[0].Len = 30;
    Tone5(*g.app).InfoCodes[0].Code = "123456789012";
    SetCommDataBy5Tone(*g.app);
    // Information codes 1 and 2 occupy 0x0900 to 0x093F; Len 30 must leave both zero.
    for (std::size_t a = 0x0900; a < 0x0940; ++a) ASSERT_EQ(g.At(a), 0) << a;
}

// ---- Random round trip -------------------------------------------------------------------

std::string RandomDigits(std::mt19937& rng, std::size_t n, int base) {
    std::string s;
    // The base picks from the first base characters of the digit string, so 10 gives decimal
    // digits and 16 hex.
    for (std::size_t i = 0; i < n; ++i) s.push_back("0123456789ABCDEF"[rng() % static_cast<unsigned>(base)]);
    return s;
}

std::string RandomName(std::mt19937& rng) {
    std::string s;
    const std::size_t n = rng() % 8;
    // '0' + 0 to 42 covers '0' to 'Z', and at most 7 characters fit a name.
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + rng() % 43));
    return s;
}

void RandomCode(std::mt19937& rng, Tone5Code& c, int maxLen) {
    c.Standard = static_cast<std::uint8_t>(rng() % 16);
    // Len stays within maxLen and the tone length within 30 to 100, so no decode cap or substitute
    // changes a value.
    c.Len = static_cast<std::uint8_t>(rng() % (static_cast<unsigned>(maxLen) + 1));
    c.ToneLength = static_cast<std::uint8_t>(30 + rng() % 71);
    c.Code = RandomDigits(rng, c.Len, 16);
    c.Empty = static_cast<std::int16_t>(rng() % 2);
    c.Spare = static_cast<std::uint8_t>(rng());
}

TEST(FiveToneCodec, RandomModelsRoundTrip) {
    // The fixed seed makes a failing round repeat on every run.
    std::mt19937 rng(5);
    for (int round = 0; round < 20; ++round) {
        ImageFixtureApp f;
        FiveToneBlock& t = Tone5(*f.app);
        auto byte = [&] { return static_cast<std::uint8_t>(rng()); };
        t.RadioByte = byte();
        t.OwnIdResponse = byte();
        t.Standard = byte();
        t.OwnIdLen = static_cast<std::uint8_t>(rng() % 6);
        t.ToneLength = byte();
        // The own ID carries a NUL after its digits, as decode gives it.
        t.OwnId = RandomDigits(rng, t.OwnIdLen, 10) + '\0';
        t.ResetTime = byte();
        t.Delay1 = byte();
        t.Delay2 = byte();
        t.Interval = byte();
        t.FirstDigitDelay = byte();
        t.PauseTime = byte();
        t.PauseDigit = byte();
        t.FirstCodeDelay = byte();
        t.SideTone = byte();
        t.AniSeparator = byte();
        for (Tone5InfoCode& i : t.InfoCodes) {
            i.Function = static_cast<std::uint8_t>(rng() % 255);
            i.Response = static_cast<std::uint8_t>(rng() % 255);
            i.Len = static_cast<std::uint8_t>(rng() % 13);
            i.Code = RandomDigits(rng, i.Len, 16);
            i.Name = RandomName(rng);
        }
        RandomCode(rng, t.PttIdBegin, 24);
        RandomCode(rng, t.PttIdEnd, 24);
        for (Tone5Code& c : t.Codes) {
            RandomCode(rng, c, 40);
            const std::string name = RandomName(rng);
            // An empty name is stored as one NUL, the form Codes[1] takes in the Names test.
            c.Name = name.empty() ? std::string(1, '\0') : name;
        }
        for (std::int16_t& u : t.UserFreqs) u = static_cast<std::int16_t>(rng());
        f.app->model.gTone5DecodeTime() = byte();
        const FiveToneBlock before = t;
        const std::uint8_t decodeTime = f.app->model.gTone5DecodeTime();

        ASSERT_TRUE(RoundTrip(f));
        // The blocks are compared through ToDisk rather than field by field.
        EXPECT_EQ(ToDisk(t), ToDisk(before)) << "round " << round;
        EXPECT_EQ(f.app->model.gTone5DecodeTime(), decodeTime);
    }
}

}  // namespace
}  // namespace kt
