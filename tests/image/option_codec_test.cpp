/*
 * Tests the option and hyper codecs: SetCommDataByOption and SetCommDataByHyper write model values
 * into fixed image bytes, and SetOptionByCommData and SetHyperByCommData read them back. In the
 * option tests an encode stops at the first value that does not fit: it clears gEncodeOK, leaves
 * one EncoderFault prompt naming the field and writes no later byte. Several tests replace app
 * with a fresh App and point it at the scripted prompts again, so each case starts clean.
 */
#include "codec_fixture.h"
#include "image/codecs.h"

namespace kt::test {
namespace {

class OptionCodecTest : public CodecTest {};

TEST_F(OptionCodecTest, LongPressTimeIsSentInHundredths) {
    struct Case {
        int value;
        bool ok;
        std::uint8_t byte;
    };
    // The value is sent times ten: 15 gives 150 (0x96) and 25 gives 250 (0xFA). 26 would need 260
    // and -1 is negative, so both fail.
    for (const Case c : {Case{15, true, 0x96}, Case{25, true, 0xFA}, Case{26, false, 0},
                         Case{-1, false, 0}}) {
        SCOPED_TRACE(c.value);
        app = App{};
        app.prompts = &prompts;
        prompts.Clear();
        app.model.gOptionInfo().KeyLight = 3;
        app.model.gOptionInfo().LongPressTime = static_cast<std::int16_t>(c.value);
        app.model.gOptionInfo().SubChannelMute = 7;
        SetCommDataByOption(app);
        EXPECT_EQ(app.image.gEncodeOK, c.ok);
        if (c.ok) {
            EXPECT_EQ(At(0x028E), c.byte);
            EXPECT_TRUE(prompts.texts().empty());
        } else {
            EXPECT_EQ(prompts.texts(),
                      std::vector<std::string>{test::EncoderFault("SetCommDataByOptionError", "LongPressTime", false)});
            // The bytes before the failing one are in place, the ones after it are not.
            EXPECT_EQ(At(0x028D), 0x03);
            EXPECT_EQ(At(0x028F), 0x00);
        }
    }
}

TEST_F(OptionCodecTest, LongPressTimeReadsBackInTenths) {
    // 155 / 10 truncates to 15.
    Put(0x028E, "9B");  // 155
    SetOptionByCommData(app);
    EXPECT_EQ(app.model.gOptionInfo().LongPressTime, 15);
}

TEST_F(OptionCodecTest, BitBytesCarryBeepToneAndExternalSpeaker) {
    app.model.gBeepTone() = 1;
    app.model.gExtSpeaker() = 1;
    SetCommDataByOption(app);
    // Beep tone and external speaker each set bit 4 (0x10) of one of the two bit bytes.
    EXPECT_EQ(Bytes(0x0290, 2), "10 10");

    app.model.gBeepTone() = 0;
    app.model.gExtSpeaker() = 0;
    SetCommDataByOption(app);
    EXPECT_EQ(Bytes(0x0290, 2), "00 00");

    auto& o = app.model.gOptionInfo();
    o.TxSpread = o.SetupLock = o.MicLock = o.ClearMemLock = o.KeyLock = o.DisplaySub = 1;
    o.SqlKey = o.TailNoSignal = o.Beep = o.RightBandKey = o.ClkShift = o.Arts = 1;
    SetCommDataByOption(app);
    // Each byte carries six option flags in bits 0 to 3, 5 and 7, which with bit 4 clear gives
    // 0xAF.
    EXPECT_EQ(Bytes(0x0290, 2), "AF AF");  // bit 6 is never set

    app = App{};
    Put(0x0290, "FF 10");
    SetOptionByCommData(app);
    const auto& r = app.model.gOptionInfo();
    // Decoding FF 10 sets all six flags of the first byte and, from bit 4 of each byte, both beep
    // tone and external speaker; the second byte's six flags stay 0.
    EXPECT_EQ(r.TxSpread + r.SetupLock + r.MicLock + r.ClearMemLock + r.KeyLock + r.DisplaySub, 6);
    EXPECT_EQ(app.model.gBeepTone(), 1);
    EXPECT_EQ(app.model.gExtSpeaker(), 1);
    EXPECT_EQ(r.SqlKey + r.TailNoSignal + r.Beep + r.RightBandKey + r.ClkShift + r.Arts, 0);
}

TEST_F(OptionCodecTest, DtmfTimesTravelWithTheOptions) {
    Dtmf().PreSendDelay = 3;
    Dtmf().SendTime = 6;
    SetCommDataByOption(app);
    // The DTMF pre-send delay and send time sit in the option record, at 0x0292 and 0x0293.
    EXPECT_EQ(Bytes(0x0292, 2), "03 06");

    app = App{};
    Put(0x0292, "04 02");
    SetOptionByCommData(app);
    EXPECT_EQ(Dtmf().PreSendDelay, 4);
    EXPECT_EQ(Dtmf().SendTime, 2);
}

TEST_F(OptionCodecTest, ScramblersAreSixteenBitValues) {
    struct Case {
        std::int32_t first, second;
        bool ok;
        const char* bytes;
    };
    // Scramblers are 16-bit little-endian: 4660 is 0x1234, sent as 34 12. 65536 and -1 fall
    // outside 0 to 65535 and fail; in those cases the bytes field holds the field name the message
    // uses.
    for (const Case c : {Case{4660, 0, true, "34 12 00 00"}, Case{0, 65535, true, "00 00 FF FF"},
                         Case{65536, 0, false, "Scrambler1"}, Case{0, -1, false, "Scrambler2"}}) {
        SCOPED_TRACE(c.first);
        app = App{};
        app.prompts = &prompts;
        prompts.Clear();
        app.model.gOptionInfo().Scrambler1 = c.first;
        app.model.gOptionInfo().Scrambler2 = c.second;
        SetCommDataByOption(app);
        EXPECT_EQ(app.image.gEncodeOK, c.ok);
        if (c.ok) {
            EXPECT_EQ(Bytes(0x029C, 4), c.bytes);
        } else {
            EXPECT_EQ(prompts.texts(),
                      std::vector<std::string>{test::EncoderFault("SetCommDataByOptionError", c.bytes, false)});
        }
    }
    app = App{};
    Put(0x029C, "34 12 FF FF");
    SetOptionByCommData(app);
    EXPECT_EQ(app.model.gOptionInfo().Scrambler1, 4660);
    EXPECT_EQ(app.model.gOptionInfo().Scrambler2, 65535);
}

TEST_F(OptionCodecTest, AnyOptionByteOutsideOneByteFails) {
    app.model.gOptionInfo().KeyPC = 5;
    app.model.gOptionInfo().KeyPD = 256;
    app.model.gOptionInfo().PassWordOn = 1;
    SetCommDataByOption(app);
    EXPECT_FALSE(app.image.gEncodeOK);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{test::EncoderFault("SetCommDataByOptionError", "KeyPD", false)});
    // KeyPC's 05 is written before KeyPD fails, and PassWordOn at 0x0299 is never reached.
    EXPECT_EQ(Bytes(0x0297, 3), "05 00 00");
}

TEST_F(OptionCodecTest, FailureWithoutMessageBoxesStillClearsTheFlag) {
    app.prompts = nullptr;
    app.model.gOptionInfo().Tot = -3;
    SetCommDataByOption(app);
    // The flag is cleared even when there is nowhere to send a prompt.
    EXPECT_FALSE(app.image.gEncodeOK);
}

TEST_F(OptionCodecTest, PasswordAndPowerOnText) {
    auto& o = app.model.gOptionInfo();
    o.PassWord = "1234";
    o.PowerOnText = "Welcome";
    SetCommDataByOption(app);
    // The password takes 7 bytes and the power-on text 14, each zero-padded after its ASCII text.
    EXPECT_EQ(Bytes(0x02D0, 7), "31 32 33 34 00 00 00");
    EXPECT_EQ(Bytes(0x03E0, 14), "57 65 6C 63 6F 6D 65 00 00 00 00 00 00 00");

    app.model.gOptionInfo() = {};
    SetOptionByCommData(app);
    EXPECT_EQ(o.PassWord.Raw(), std::string_view("1234\0  ", 7));
    EXPECT_EQ(o.PowerOnText.Trimmed(), "Welcome");

    o.PassWord = "7654321";
    SetCommDataByOption(app);
    EXPECT_EQ(Bytes(0x02D0, 7), "37 36 35 34 33 32 31");
    o.PassWord = "";
    SetOptionByCommData(app);
    // Seven characters fill the field, so it reads back with no NUL, replacing the empty model
    // value.
    EXPECT_EQ(o.PassWord.Raw(), "7654321");

    Put(0x02D0, "31 FF 33 00 00 00 00");  // an erased byte ends the text too
    SetOptionByCommData(app);
    EXPECT_EQ(o.PassWord.Raw(), std::string_view("1\0     ", 7));
}

TEST_F(OptionCodecTest, AmIsNeitherSentNorRead) {
    app.model.gOptionInfo().Am = 1;
    SetCommDataByOption(app);
    SetOptionByCommData(app);
    // Am keeps 1 through an encode and a decode, so neither codec touches it.
    EXPECT_EQ(app.model.gOptionInfo().Am, 1);
}

class HyperCodecTest : public CodecTest {};

TEST_F(HyperCodecTest, WordsAndBitPacks) {
    auto& w = app.model.gHyperInfo()[0].Settings;
    w.W0 = 1;
    w.W1 = 2;
    w.W2 = 3;
    w.W9 = 4;
    w.W3 = 300;
    w.W4 = 757;
    w.W7 = 5;
    w.W8 = 6;
    w.W10 = w.W12 = w.W14 = 1;
    w.W16 = w.W19 = 1;
    w.W5 = w.W6 = 99;
    app.model.gSpeakerMode()[0] = 2;
    SetCommDataByHyper(app, 1);
    EXPECT_TRUE(app.image.gEncodeOK);
    // Hyper 1 sits at 0x02B0: W0, W1, W2 and W9 take one byte each, then W3 300 = 0x012C as 2C 01
    // and W4 757 = 0x02F5 as F5 02. Speaker mode 2, W7 and W8 follow, then the flag packs 54 0C
    // from W10, W12, W14 and W16, W19. W5 and W6 are not sent, and hyper 2's record at 0x02C0
    // stays zero.
    EXPECT_EQ(Bytes(0x02B0, 16), "01 02 03 04 2C 01 F5 02 00 02 05 06 00 54 0C 00");
    EXPECT_EQ(Bytes(0x02C0, 16), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    app.model.gHyperInfo()[0].Settings = {};
    app.model.gHyperInfo()[0].Settings.W5 = 7;
    app.model.gSpeakerMode()[0] = 0;
    SetHyperByCommData(app, 1);
    const auto& r = app.model.gHyperInfo()[0].Settings;
    EXPECT_EQ(r.W3, 300);
    EXPECT_EQ(r.W4, 757);
    EXPECT_EQ(r.W5, 7);  // not part of the record: kept
    EXPECT_EQ(r.W10 + r.W12 + r.W14 + r.W16 + r.W19, 5);
    EXPECT_EQ(r.W11 + r.W13 + r.W15 + r.W17 + r.W18 + r.W20, 0);
    // Speaker mode comes back from the record, although the model was set to 0.
    EXPECT_EQ(app.model.gSpeakerMode()[0], 2);

    Put(0x02CD, "7E 1F");
    SetHyperByCommData(app, 2);
    const auto& all = app.model.gHyperInfo()[1].Settings;
    // 7E sets bits 1 to 6 for W10 to W15, and 1F sets bits 0 to 4 for W16 to W20, in hyper 2's
    // record at 0x02C0.
    for (int k = 10; k <= 20; ++k) EXPECT_EQ(all.Word(k), 1) << k;
}

TEST_F(HyperCodecTest, NoteLastGoesWithTheDisplayManner) {
    app.model.gOptionInfo().DisplayManner = 1;
    app.model.gNoteLast() = 9;
    SetCommDataByHyper(app, 1);
    SetCommDataByHyper(app, 2);
    // With DisplayManner 1, NoteLast 9 goes into hyper 2's byte 8 and hyper 1's gets 0.
    EXPECT_EQ(At(0x02B8), 0x00);
    EXPECT_EQ(At(0x02C8), 0x09);

    Put(0x02B8, "03");
    Put(0x02C8, "0C");
    Put(0x0283, "00");
    SetOptionByCommData(app);
    SetHyperByCommData(app, 1);
    SetHyperByCommData(app, 2);
    // After the option decode reads 00 at 0x0283, decode takes NoteLast from hyper 1's 0x02B8, not
    // 0x0C from hyper 2.
    EXPECT_EQ(app.model.gNoteLast(), 3);
}

TEST_F(HyperCodecTest, WordThatDoesNotFitItsByteFailsTheEncode) {
    app.model.gHyperInfo()[1].Settings.W8 = 256;
    SetCommDataByHyper(app, 2);
    EXPECT_FALSE(app.image.gEncodeOK);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{test::EncoderFault("SetCommDataByHyperError", "Hyper2, W8", false)});

    // After an earlier failure of the same write, no second message.
    prompts.Clear();
    SetCommDataByHyper(app, 2);
    EXPECT_TRUE(prompts.texts().empty());

    // The flag is set back so the bit-pack failure shows on its own.
    app.image.gEncodeOK = true;
    app.model.gHyperInfo()[1].Settings.W8 = 4;
    app.model.gHyperInfo()[1].Settings.W13 = 40;  // a bit pack beyond its byte
    SetCommDataByHyper(app, 2);
    EXPECT_FALSE(app.image.gEncodeOK);
}

TEST_F(HyperCodecTest, OtherHyperNumbersAreIgnored) {
    app.model.gHyperInfo()[0].Settings.W0 = 1;
    SetCommDataByHyper(app, 0);
    SetCommDataByHyper(app, 3);
    SetHyperByCommData(app, 3);
    EXPECT_TRUE(app.image.gEncodeOK);
    // Numbers 0 and 3 write no bytes, read nothing and leave gEncodeOK set.
    EXPECT_EQ(At(0x02B0), 0x00);
    EXPECT_EQ(app.model.gHyperInfo()[0].Settings.W0, 1);
}

}  // namespace
}  // namespace kt::test
