// Channel slots and flag nibbles of the configuration image.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "image/channel_codec.h"
#include "image_test_support.h"

namespace kt {
namespace {

using test::EncoderFault;
using test::ImageFixtureApp;

// Builds the smallest in-use record the codec cases start from. It takes the given channel number
// and RX text, a zero offset and a name of one NUL character. The one-NUL name is how an empty
// name is held, so it writes zero bytes into the slot's name field, as the Names case shows.
ChannelInfo Channel(int no, std::string_view rx) {
    ChannelInfo c;
    c.ChannelNo = static_cast<std::int16_t>(no);
    c.Used = 1;
    c.RxFreq = rx;
    c.Offset = "000000000";
    c.Name = std::string(1, '\0');
    return c;
}

// Appends at index gChannelCount and then bumps the count, so records sit in call order. The
// encoder places each one by its ChannelNo, not by this index: channel 5 added first still lands
// in the fifth slot. That is why duplicate and out-of-range numbers can be added here freely.
void AddChannel(App& app, const ChannelInfo& c) {
    app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount())] = c;
    ++app.model.gChannelCount();
}

// Every field non-zero and different from its neighbours.
ChannelInfo FullChannel() {
    // Channel 5, so its slot is the fifth 32-byte slot at 0x2000 + 32 * 4 and its flag is nibble
    // index 4.
    ChannelInfo c = Channel(5, "043512375");
    c.ScanSkip = 2;
    c.Offset = "000512340";
    c.Name = "KT38W";
    c.Step = 7;
    c.TxInhibit = 1;
    c.Reverse = 1;
    c.Bandwidth = 2;
    c.EnDcsInvert = 1;
    c.DeDcsInvert = 1;
    c.OffsetDir = 2;
    c.Power = 3;
    c.Modulation = 1;
    c.AmAuto = 1;
    c.Compander = 1;
    c.Talkaround = 1;
    c.En_CTC_Type = 1;
    c.De_CTC_Type = 2;
    c.DtmfCode = 9;
    c.En_CTCSS = 20;
    c.De_CTCSS = 51;
    // Both DCS codes exceed 0xFF, so each needs its ninth bit. 0x1A5 stores the byte 0xA5 and a
    // high bit of 1, and 0x1B3 gives 0xB3 and 1.
    c.En_CDCSS = 0x1A5;
    c.De_CDCSS = 0x1B3;
    c.BusyLock = 2;
    c.PttId = 3;
    c.SquelchMode = 4;
    c.OptSignal = 3;
    c.TwoToneCode = 23;
    c.FiveToneCode = 99;
    c.Scrambler = 11;
    // 2541 is 0x09ED and lands in the slot's last two bytes, low byte first, as ED 09.
    c.CustomCtcss = 2541;
    return c;
}

// Encodes one fully set channel and checks its slot byte by byte along with its flag nibble. It
// then decodes the image back and expects the same record, so any field the codec drops or moves
// fails the final comparison.
TEST(ChannelCodec, FullSlotBytes) {
    ImageFixtureApp f;
    AddChannel(*f.app, FullChannel());
    SetCommDataByFrequency(*f.app);
    ASSERT_TRUE(f.app->image.gEncodeOK);
    // Bytes 0 to 3 are the first eight RX digits "04351237" as packed BCD; the ninth, 10 Hz, digit
    // "5" is left out. Bytes 4 to 7 hold the offset the same way and byte 8 the step 7. Bytes 12
    // and 13 are the CTCSS indexes 20 and 51 in hex, and 14 and 15 the DCS low bytes. Byte 17 is
    // the band index 3, and bytes 18 to 22 are the values 4, 3, 23, 99 and 11 in hex. Bytes 23 to
    // 29 hold the name padded with blanks.
    EXPECT_EQ(f.Hex(0x2000 + 32 * 4, 32),
              "04 35 12 37 00 05 12 34 07 FB FE 99 14 33 A5 B3 "
              "32 03 04 03 17 63 0B 4B 54 33 38 57 20 20 ED 09");
    // The flag byte is 0x0100 plus half the flag index, and an even index takes the low nibble.
    // The high nibble, which belongs to the unused channel 6, reads 0xF.
    EXPECT_EQ(f.At(0x0102), 0xF2);  // flag index 4: low nibble, in band, in use, scan skip 2
    // The DCS high bits were worked out into the record.
    EXPECT_EQ(f.app->model.gChannels[0].EnDcsHigh, 1);
    EXPECT_EQ(f.app->model.gChannels[0].DeDcsHigh, 1);

    // Decoding the same image rebuilds the record. The RX text regains its final "5" because an
    // eighth digit of 7 maps to a 10 Hz digit of 5.
    SetFrequencyByCommData(*f.app);
    ASSERT_EQ(f.app->model.gChannelCount(), 1);
    ChannelInfo expected = FullChannel();
    expected.EnDcsHigh = 1;
    expected.DeDcsHigh = 1;
    expected.Name = "KT38W";
    // Comparing disk forms checks every field that form holds at once, rather than one assertion
    // per member.
    EXPECT_EQ(ToDisk(f.app->model.gChannels[0]), ToDisk(expected));
}

// Channel 1 owns the first slot at 0x2000 and the low nibble of flag byte 0x0100.
TEST(ChannelCodec, FirstChannelExample) {
    ImageFixtureApp f;
    ChannelInfo c = Channel(1, "014501250");
    c.Step = 4;
    c.En_CTCSS = 20;
    c.Name = "ABC";
    c.CustomCtcss = 1511;
    c.ScanSkip = 1;
    AddChannel(*f.app, c);
    SetCommDataByFrequency(*f.app);
    // "014501250" packs its first eight digits into 01 45 01 25 and the zero offset into four zero
    // bytes, followed by the step 4.
    EXPECT_EQ(f.Hex(0x2000, 9), "01 45 01 25 00 00 00 00 04");
    // Byte 12 is the encode CTCSS index: 20 is 0x14.
    EXPECT_EQ(f.At(0x2000 + 12), 0x14);
    // "ABC" is padded with four blanks to seven bytes. The custom tone 1511 = 0x05E7 follows, low
    // byte first.
    EXPECT_EQ(f.Hex(0x2000 + 23, 9), "41 42 43 20 20 20 20 E7 05");
    // Low nibble 1 is scan skip 1 with bit 3 clear for an in-band frequency. The high nibble
    // belongs to channel 2, which is not yet in use.
    EXPECT_EQ(f.At(0x0100), 0xF1);

    ChannelInfo second = Channel(2, "014501250");
    second.ScanSkip = 2;
    AddChannel(*f.app, second);
    // Resets the image to its blank pattern, so the second encode starts from blank bytes rather
    // than the first encode's output.
    InitCommData(*f.app);
    SetCommDataByFrequency(*f.app);
    // Channel 2 puts its scan skip 2 in the high nibble and channel 1 keeps 1 in the low nibble,
    // giving 0x21.
    EXPECT_EQ(f.At(0x0100), 0x21);
}

// Only eight digits fit the four BCD bytes, so the decoder rebuilds the ninth, 10 Hz, digit from
// the eighth, 100 Hz, digit. An eighth digit of 2 or 7 gives 5, 3 gives 3, 6 gives 6, and every
// other digit gives 0. For example, "014500048" stores 01 45 00 04, and its eighth digit 4 makes
// it read back as "014500040".
TEST(ChannelCodec, TenHertzDigitIsRebuilt) {
    struct Case {
        const char* stored;
        const char* readBack;
    };
    // One case per 100 Hz digit.
    const Case cases[] = {
        {"014500101", "014500100"}, {"014500015", "014500010"}, {"014500625", "014500625"},
        {"011800833", "011800833"}, {"014500048", "014500040"}, {"014500059", "014500050"},
        {"014500666", "014500666"}, {"014501875", "014501875"}, {"014500083", "014500080"},
        {"014500099", "014500090"},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        ChannelInfo ch = Channel(3, c.stored);
        // The offset goes through the same packing and the same rebuild, so it must read back
        // exactly like the RX text.
        ch.Offset = c.stored;
        AddChannel(*f.app, ch);
        SetCommDataByFrequency(*f.app);
        SetFrequencyByCommData(*f.app);
        ASSERT_EQ(f.app->model.gChannelCount(), 1) << c.stored;
        EXPECT_EQ(f.app->model.gChannels[0].RxFreq.Raw(), c.readBack) << c.stored;
        EXPECT_EQ(f.app->model.gChannels[0].Offset.Raw(), c.readBack) << c.stored;
    }
}

// Bit 3 of the flag nibble marks a frequency outside fixed limits that both band types share: 136
// to 174 MHz and 400 to 470 MHz, ends included, keep it clear. The band index at slot byte 17
// instead follows the chosen type's band tables. So under type 1, 150 MHz has bit 3 clear yet gets
// index 4, the index 180 MHz gets under either type.
TEST(ChannelCodec, FlagBitThreeUsesFixedLimitsAndBandIndexTheBandType) {
    struct Case {
        int bandType;
        const char* rx;
        std::uint8_t nibble;
        std::uint8_t band;
    };
    const Case cases[] = {
        {0, "018000000", 0x8, 4}, {1, "018000000", 0x8, 4}, {0, "013600000", 0x0, 0},
        {0, "017400000", 0x0, 0}, {0, "017400001", 0x8, 4}, {0, "039900000", 0x8, 2},
        {0, "040000000", 0x0, 3}, {0, "047000000", 0x0, 3}, {0, "023000000", 0x8, 1},
        {1, "015000000", 0x0, 4}, {1, "014500000", 0x0, 0}, {1, "043500000", 0x0, 3},
        {1, "045000000", 0x0, 4},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        // The band tables must be set before encoding, because the band index written into the
        // slot is looked up in them.
        SetBandTypeTexts(*f.app, c.bandType);
        AddChannel(*f.app, Channel(1, c.rx));
        SetCommDataByFrequency(*f.app);
        EXPECT_EQ(f.At(0x0100) & 0x0F, c.nibble) << c.rx << " band type " << c.bandType;
        EXPECT_EQ(f.At(0x2000 + 17), c.band) << c.rx << " band type " << c.bandType;
    }
}

// An all-F RX text and an empty one both store the FF frequency pattern. An empty offset stores
// four zero bytes, just like "000000000".
TEST(ChannelCodec, EmptyFrequencySlots) {
    ImageFixtureApp f;
    ChannelInfo none = Channel(1, "FFFFFFFFF");
    ChannelInfo blank = Channel(2, "");
    blank.Offset = "";
    AddChannel(*f.app, none);
    AddChannel(*f.app, blank);
    SetCommDataByFrequency(*f.app);
    ASSERT_TRUE(f.app->image.gEncodeOK);
    EXPECT_EQ(f.Hex(0x2000, 8), "FF FF FF FF 00 00 00 00");
    EXPECT_EQ(f.Hex(0x2020, 8), "FF FF FF FF 00 00 00 00");
    // Index 4 is what a frequency in no band gets.
    EXPECT_EQ(f.At(0x2000 + 17), 4);
    EXPECT_EQ(f.At(0x0100), 0x88);  // outside every band, in use
    // The radio reads such a slot as no channel.
    SetFrequencyByCommData(*f.app);
    EXPECT_EQ(f.app->model.gChannelCount(), 0);
}

// Each 9-bit DCS code is split on encode into a low byte, at slot bytes 14 and 15, and a high bit
// kept among the flags of byte 9. Decode joins them again.
TEST(ChannelCodec, DcsCodeSplitsIntoByteAndHighBit) {
    ImageFixtureApp f;
    ChannelInfo c = Channel(1, "014500000");
    c.En_CDCSS = 0x1A5;
    c.EnDcsHigh = 0;  // stale: worked out again on encode
    c.De_CDCSS = 0x0FF;
    // Also stale: 0x0FF / 256 is 0, so the encoder clears it.
    c.DeDcsHigh = 1;
    AddChannel(*f.app, c);
    SetCommDataByFrequency(*f.app);
    EXPECT_EQ(f.At(0x2000 + 14), 0xA5);
    EXPECT_EQ(f.At(0x2000 + 15), 0xFF);
    // Only the encode high bit is set, and the bare record leaves byte 9's other flags at zero, so
    // the byte reads 0x40.
    EXPECT_EQ(f.At(0x2000 + 9), 0x40);
    EXPECT_EQ(f.app->model.gChannels[0].EnDcsHigh, 1);
    EXPECT_EQ(f.app->model.gChannels[0].DeDcsHigh, 0);
    SetFrequencyByCommData(*f.app);
    EXPECT_EQ(f.app->model.gChannels[0].En_CDCSS, 0x1A5);
    EXPECT_EQ(f.app->model.gChannels[0].De_CDCSS, 0x0FF);
}

// Names take slot bytes 23 to 29, seven bytes with no terminator. A seven-character name fills
// them exactly.
TEST(ChannelCodec, Names) {
    ImageFixtureApp f;
    ChannelInfo seven = Channel(1, "014500000");
    seven.Name = "ABCDEFG";
    AddChannel(*f.app, seven);
    AddChannel(*f.app, Channel(2, "014500000"));  // empty name
    SetCommDataByFrequency(*f.app);
    EXPECT_EQ(f.Hex(0x2000 + 23, 7), "41 42 43 44 45 46 47");
    // The one-NUL empty name writes seven zero bytes.
    EXPECT_EQ(f.Hex(0x2020 + 23, 7), "00 00 00 00 00 00 00");
    SetFrequencyByCommData(*f.app);
    EXPECT_EQ(f.app->model.gChannels[0].Name.Raw(), "ABCDEFG");
    // An all-zero name field reads back as one NUL followed by six blanks.
    EXPECT_EQ(f.app->model.gChannels[1].Name.Raw(), std::string("\0      ", 7));
    // A name ended by 0xFF in the image reads up to it.
    f.At(0x2000 + 25) = 0xFF;
    SetFrequencyByCommData(*f.app);
    // Byte 25 is the third name byte, so decoding keeps "AB" and fills the rest with a NUL and
    // blanks.
    EXPECT_EQ(f.app->model.gChannels[0].Name.Raw(), std::string("AB\0    ", 7));
}

// Each case breaks one record among good ones: the encode stops there with one message that
// names the channel and the field, and the signalling ranges stay blank.
TEST(ChannelCodec, ValuesThatDoNotFitFailTheEncode) {
    struct Case {
        const char* what;
        // Applied to channel 2 only, which sits between two good records.
        void (*spoil)(ChannelInfo&);
        const char* field;  // as the message names it without a language file
    };
    const Case cases[] = {
        {"scan skip 4", [](ChannelInfo& c) { c.ScanSkip = 4; }, "ScanSkip"},
        {"scan skip -1", [](ChannelInfo& c) { c.ScanSkip = -1; }, "ScanSkip"},
        {"step 256", [](ChannelInfo& c) { c.Step = 256; }, "Step"},
        {"bandwidth 4", [](ChannelInfo& c) { c.Bandwidth = 4; }, "Bandwidth"},
        {"DTMF code 16", [](ChannelInfo& c) { c.DtmfCode = 16; }, "DtmfCode"},
        {"DCS 512", [](ChannelInfo& c) { c.En_CDCSS = 512; }, "En_CDCSS"},
        {"DCS -1", [](ChannelInfo& c) { c.De_CDCSS = -1; }, "De_CDCSS"},
        {"scrambler -1", [](ChannelInfo& c) { c.Scrambler = -1; }, "Scrambler"},
        {"blank inside", [](ChannelInfo& c) { c.RxFreq = "0145 0000"; }, "RxFreq"},
        {"letters", [](ChannelInfo& c) { c.RxFreq = "01450000A"; }, "RxFreq"},
        {"offset not digits", [](ChannelInfo& c) { c.Offset = "0006 0000"; }, "Offset"},
        {"offset with a sign", [](ChannelInfo& c) { c.Offset = "-60000"; }, "Offset"},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        // Gives the two-tone encoder a code to store. The FF still found at 0x038D therefore shows
        // that encoder was never reached.
        f.app->model.gRadioData.Settings.TwoTone.Codes[0].Empty = 0;
        AddChannel(*f.app, Channel(1, "014500000"));
        ChannelInfo bad = Channel(2, "014500000");
        c.spoil(bad);
        AddChannel(*f.app, bad);
        AddChannel(*f.app, Channel(3, "014500000"));
        // Encode-all runs the channel encoder before the signalling encoders and stops at its
        // first refusal, as the checks below confirm.
        SetCommDataByAllData(*f.app);
        EXPECT_FALSE(f.app->image.gEncodeOK) << c.what;
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{EncoderFault(
                                         "SetCommDataByFrequencyError", std::string("Channel 2, ") + c.field, false)})
            << c.what;
        // Channel 1 writes 0 into the low nibble (in band, scan skip 0). Channel 2's high nibble
        // stays F because the refused record writes nothing.
        EXPECT_EQ(f.At(0x0100), 0xF0) << c.what;               // channel 1 only
        EXPECT_EQ(f.Hex(0x2020, 4), "00 00 00 00") << c.what;  // the bad one wrote nothing
        EXPECT_EQ(f.Hex(0x2040, 4), "00 00 00 00") << c.what;  // nor anything after it
        EXPECT_EQ(f.At(0x038D), 0xFF) << c.what;               // two-tone not encoded
    }
}

// The message names a Limit record or hyper slot by its own number.
TEST(ChannelCodec, FailureNamesTheTableAndNumberOfTheRecord) {
    // The accessor returns a reference into the model, so the edit below lands in the real record.
    struct Case {
        const char* where;
        ChannelInfo& (*record)(App&);
    };
    // Each table numbers from one. Limit index 3 is channel 4, and a lower hyper slot at index 1
    // is channel 2. Upper slots count on from 7, so upper index 2 is channel 9.
    const Case cases[] = {
        {"Limit channel 4, Step", [](App& a) -> ChannelInfo& { return a.model.gLimitChannels()[3]; }},
        {"Hyper1 channel 2, Step", [](App& a) -> ChannelInfo& { return a.model.gHyperInfo()[0].LowerSlots[1]; }},
        {"Hyper2 channel 9, Step", [](App& a) -> ChannelInfo& { return a.model.gHyperInfo()[1].UpperSlots[2]; }},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        // NewData fills the model first. Then one record is forced in use and given a step of 256,
        // which the encoder refuses.
        NewData(*f.app);
        ChannelInfo& rec = c.record(*f.app);
        rec.Used = 1;
        rec.Step = 256;
        SetCommDataByFrequency(*f.app);
        EXPECT_EQ(f.prompts.texts(),
                  std::vector<std::string>{EncoderFault("SetCommDataByFrequencyError", c.where, false)})
            << c.where;
    }
}

// A stored frequency or offset is read by one rule: trailing blanks do not count, and a
// shorter digit text is the leading digits of the nine (the batch's offset "0" is 0).
TEST(ChannelCodec, ShorterDigitTextsAreTheLeadingDigits) {
    ImageFixtureApp f;
    ChannelInfo ch = Channel(1, "01450125");  // 145.0125 MHz without its 10 Hz digit
    ch.Offset = "0";
    AddChannel(*f.app, ch);
    ch = Channel(2, "014500000");
    ch.Offset = "00006";  // 0.6 MHz
    AddChannel(*f.app, ch);
    SetCommDataByFrequency(*f.app);
    // The short texts pass without any message.
    EXPECT_TRUE(f.prompts.texts().empty());
    // "01450125" already has its eight stored digits. The offset "0" counts as "000000000" and
    // packs to four zero bytes.
    EXPECT_EQ(f.Hex(0x2000, 8), "01 45 01 25 00 00 00 00");
    // "00006" is read as "000060000", whose first eight digits pack to 00 00 60 00.
    EXPECT_EQ(f.Hex(0x2020, 8), "01 45 00 00 00 00 60 00");
    EXPECT_EQ(f.At(0x0100), 0x00);  // both in band and in use
}

// With no prompt sink the encoder has nowhere to show its message. The refusal of "XYZ" must still
// clear gEncodeOK so the caller can tell the encode did not complete.
TEST(ChannelCodec, FailureWithoutPromptsStillClearsTheFlag) {
    ImageFixtureApp f;
    f.app->prompts = nullptr;
    ChannelInfo bad = Channel(1, "XYZ");
    AddChannel(*f.app, bad);
    SetCommDataByFrequency(*f.app);
    EXPECT_FALSE(f.app->image.gEncodeOK);
}

TEST(ChannelCodec, DuplicateAndOutOfRangeNumbers) {
    ImageFixtureApp f;
    ChannelInfo first = Channel(7, "014500000");
    first.Name = "FIRST";
    ChannelInfo second = Channel(7, "043000000");
    second.Name = "SECOND";
    second.ScanSkip = 2;
    AddChannel(*f.app, first);
    AddChannel(*f.app, second);
    AddChannel(*f.app, Channel(759, "014500000"));  // no such channel: passed over
    // Channel number 0 has no slot either. The checks at the end show that neither it nor 759
    // spilled into the Limit area.
    AddChannel(*f.app, Channel(0, "014500000"));
    SetCommDataByFrequency(*f.app);
    ASSERT_TRUE(f.app->image.gEncodeOK);
    // Slot 6 belongs to channel 7 and holds the first record's 145 MHz and its name. Of two
    // records with one number, the earlier one is written.
    EXPECT_EQ(f.Hex(0x2000 + 32 * 6, 4), "01 45 00 00");
    EXPECT_EQ(f.Hex(0x2000 + 32 * 6 + 23, 7), "46 49 52 53 54 20 20");
    EXPECT_EQ(f.At(0x0103), 0xF0);  // flag index 6 only; index 7 still blank
    // Flag index 758 is the first Limit record, so normal channel numbers end at 758. Number 759
    // would map onto that index.
    EXPECT_EQ(f.At(0x0100 + 758 / 2), 0xFF);  // first Limit record untouched
    // 0x7EC0 is the first Limit slot.
    EXPECT_EQ(f.Hex(0x7EC0, 4), "00 00 00 00");
}

// Limit records and hyper slots are placed by their array position, whatever ChannelNo they carry.
TEST(ChannelCodec, LimitAndHyperSlotsGoByTheirPlace) {
    ImageFixtureApp f;
    Model& m = f.app->model;
    ChannelInfo limit = Channel(9, "043000000");  // damaged number, place 1
    limit.ScanSkip = 1;
    // Put first in the array, so it goes to the first Limit slot at 0x7EC0 even though it claims
    // number 9.
    m.gLimitChannels()[0] = limit;
    m.gLimitChannels()[9] = Channel(10, "044000000");
    m.gLimitChannels()[5] = Channel(6, "045000000");
    // A Limit record with Used 0 leaves its slot as zero bytes.
    m.gLimitChannels()[5].Used = 0;
    ChannelInfo hyper = Channel(12, "022000000");  // damaged number, Hyper2 slot 2
    m.gHyperInfo()[1].LowerSlots[1] = hyper;
    m.gHyperInfo()[0].UpperSlots[5] = Channel(12, "047000000");  // Hyper1 slot 12
    SetCommDataByFrequency(*f.app);
    ASSERT_TRUE(f.app->image.gEncodeOK);
    EXPECT_EQ(f.Hex(0x7EC0, 4), "04 30 00 00");
    // Place 9 stays zero, so the number 9 the first record carries was not used for placement.
    EXPECT_EQ(f.Hex(0x7EC0 + 32 * 8, 4), "00 00 00 00");
    EXPECT_EQ(f.Hex(0x7EC0 + 32 * 9, 4), "04 40 00 00");
    EXPECT_EQ(f.Hex(0x7EC0 + 32 * 5, 4), "00 00 00 00");  // not in use
    EXPECT_EQ(f.At(0x0100 + 379), 0xF1);  // flag index 758: limit record 1
    EXPECT_EQ(f.At(0x0100 + 383), 0x0F);  // 767 high nibble: limit record 10
    // Hyper2's lower slots start at 0x0600, so its second slot sits 32 bytes on.
    EXPECT_EQ(f.Hex(0x0600 + 32, 4), "02 20 00 00");
    // Hyper1's upper slots start at 0x06C0, so the sixth, slot 12, is at 0x06C0 + 32 * 5 = 0x0760.
    EXPECT_EQ(f.Hex(0x0760, 4), "04 70 00 00");
    // Hyper2's upper slots follow at 0x0780. The sixth was not set here and stays zero.
    EXPECT_EQ(f.Hex(0x0780 + 32 * 5, 4), "00 00 00 00");
    // Only the 768 flag nibbles exist: hyper slots leave them alone.
    for (std::size_t a = 0x0100; a < 0x0100 + 379; ++a) ASSERT_EQ(f.At(a), 0xFF) << a;
}

// -2 as a 16-bit two's-complement value is 0xFFFE, stored low byte first as FE FF. It decodes back
// to -2, so a negative custom tone keeps its sign through the image.
TEST(ChannelCodec, CustomToneKeepsItsBitPattern) {
    ImageFixtureApp f;
    ChannelInfo c = Channel(1, "014500000");
    c.CustomCtcss = -2;
    AddChannel(*f.app, c);
    SetCommDataByFrequency(*f.app);
    EXPECT_EQ(f.Hex(0x2000 + 30, 2), "FE FF");
    SetFrequencyByCommData(*f.app);
    EXPECT_EQ(f.app->model.gChannels[0].CustomCtcss, -2);
}

TEST(ChannelCodec, DecodeRules) {
    ImageFixtureApp f;
    Model& m = f.app->model;
    // Limit record 3 from the data is kept but marked unused when its flag says so.
    m.gLimitChannels()[2] = Channel(3, "043500000");
    m.gLimitChannels()[2].Name = "OLD";
    // Normal channel 2 has a valid slot but its flag says not in use.
    f.At(0x2020) = 0x01;
    f.At(0x2021) = 0x45;
    // Normal channel 4 is flagged in use, but its frequency is not BCD.
    f.At(0x0101) = 0x0F;
    // 0x1A is no BCD pair because its low nibble, ten, is not a decimal digit. Flag byte 0x0101
    // marks index 3 (channel 4) in use through its high nibble 0 and index 2 unused through its
    // low nibble F.
    f.At(0x2060) = 0x1A;
    // Normal channel 1 flagged in use with scan skip 2.
    f.At(0x0100) = 0xF2;
    f.At(0x2000) = 0x04;
    f.At(0x2001) = 0x35;
    // Offset bytes that are not BCD read as zero.
    f.At(0x2004) = 0xAB;
    SetFrequencyByCommData(*f.app);

    // Only channel 1 survives: channel 2 is dropped by its flag and channel 4 by its frequency.
    ASSERT_EQ(m.gChannelCount(), 1);
    EXPECT_EQ(m.gChannels[0].ChannelNo, 1);
    EXPECT_EQ(m.gChannels[0].ScanSkip, 2);
    EXPECT_EQ(m.gChannels[0].RxFreq.Raw(), "043500000");
    // Byte 4 is not BCD, so the whole offset reads as zero.
    EXPECT_EQ(m.gChannels[0].Offset.Raw(), "000000000");
    // For the Limit record only Used changes. Its frequency and name from before the decode stay
    // in the record.
    EXPECT_EQ(m.gLimitChannels()[2].Used, 0);
    EXPECT_EQ(m.gLimitChannels()[2].RxFreq.Raw(), "043500000");
    EXPECT_EQ(m.gLimitChannels()[2].Name.Trimmed(), "OLD");
    // Blank hyper slots hold 00 bytes: a channel at "000000000", always scan skip 1.
    for (const HyperInfo& h : m.gHyperInfo()) {
        for (const ChannelInfo& s : h.LowerSlots) {
            EXPECT_EQ(s.Used, 1);
            EXPECT_EQ(s.ScanSkip, 1);
            EXPECT_EQ(s.RxFreq.Raw(), "000000000");
        }
    }
    // Upper slots are numbered 7 to 12 whatever the image holds, so the sixth upper slot of Hyper2
    // is 12.
    EXPECT_EQ(m.gHyperInfo()[1].UpperSlots[5].ChannelNo, 12);
}

// A blank image holds no in-use channel. The count drops to 0 and every Limit record is marked
// unused, whatever was set before.
TEST(ChannelCodec, BlankImageDecodesToNoChannels) {
    ImageFixtureApp f;
    f.app->model.gChannelCount() = 5;
    for (ChannelInfo& l : f.app->model.gLimitChannels()) l.Used = 1;
    SetFrequencyByCommData(*f.app);
    EXPECT_EQ(f.app->model.gChannelCount(), 0);
    for (const ChannelInfo& l : f.app->model.gLimitChannels()) EXPECT_EQ(l.Used, 0);
}

// For file version "V100" the decoder ignores the image's upper hyper slots, 0x06C0 up to 0x0840.
// It loads instead the defaults that InitUpperHyperChannels builds for band type 0.
TEST(ChannelCodec, V100RadioGetsDefaultUpperHyperSlots) {
    ImageFixtureApp f;
    for (std::size_t a = 0x06C0; a < 0x0840; ++a) f.At(a) = 0x11;  // any bytes
    f.app->settings.gFileVersion = "V100";
    SetFrequencyByCommData(*f.app);

    auto expected = std::make_unique<App>();
    SetBandTypeTexts(*expected, 0);
    // The expected defaults are built the same way on a fresh App.
    InitUpperHyperChannels(*expected);
    for (std::size_t h = 0; h < 2; ++h) {
        EXPECT_EQ(ToDisk(f.app->model.gHyperInfo()[h].UpperSlots),
                  ToDisk(expected->model.gHyperInfo()[h].UpperSlots));
    }

    // Any other version reads the upper slots from the image. Four 0x11 bytes give "11111111", and
    // the eighth digit 1 rebuilds a 10 Hz digit of 0.
    f.app->settings.gFileVersion = "V101";
    SetFrequencyByCommData(*f.app);
    EXPECT_EQ(f.app->model.gHyperInfo()[0].UpperSlots[0].RxFreq.Raw(), "111111110");
}

// ---- Random round trip -------------------------------------------------------------------

std::string RandomStoredFreq(std::mt19937& rng) {
    // The last two digits come as pairs the decoder rebuilds exactly: an eighth digit of 0, 2, 3,
    // 6 or 7 restores 0, 5, 3, 6 or 5. So any text made here survives a round trip unchanged.
    static const char kLast[] = {'0', '2', '3', '6', '7'};
    static const char kTen[] = {'0', '5', '3', '6', '5'};
    std::string s;
    for (int i = 0; i < 7; ++i) s.push_back(static_cast<char>('0' + rng() % 10));
    const std::size_t k = rng() % 5;
    s.push_back(kLast[k]);
    s.push_back(kTen[k]);
    return s;
}

ChannelInfo RandomChannel(std::mt19937& rng, int no) {
    // Draws 0 to n - 1; each bound below is one past the largest value drawn. The round trip
    // relies on the encoder accepting every value in these ranges.
    auto pick = [&](int n) { return static_cast<std::int16_t>(rng() % static_cast<unsigned>(n)); };
    ChannelInfo c;
    c.ChannelNo = static_cast<std::int16_t>(no);
    c.Used = 1;
    c.ScanSkip = pick(3);
    c.RxFreq = RandomStoredFreq(rng);
    c.Offset = RandomStoredFreq(rng);
    std::string name;
    const int len = pick(8);
    for (int i = 0; i < len; ++i) name.push_back(static_cast<char>('A' + rng() % 26));
    // The radio holds no NUL after a name: only an empty one reads back as NUL and blanks.
    c.Name = name.empty() ? std::string(1, '\0') : name;
    c.Step = pick(10);
    c.TxInhibit = pick(2);
    c.Reverse = pick(2);
    c.Bandwidth = pick(3);
    c.EnDcsInvert = pick(2);
    c.DeDcsInvert = pick(2);
    c.OffsetDir = pick(3);
    c.Power = pick(4);
    c.Modulation = pick(2);
    c.AmAuto = pick(2);
    c.Compander = pick(2);
    c.Talkaround = pick(2);
    c.En_CTC_Type = pick(3);
    c.De_CTC_Type = pick(3);
    c.DtmfCode = pick(16);
    c.En_CTCSS = pick(52);
    c.De_CTCSS = pick(52);
    c.En_CDCSS = pick(512);
    c.De_CDCSS = pick(512);
    // The high bits are set as the encoder derives them, code / 256, so the decoded records can
    // match these exactly.
    c.EnDcsHigh = static_cast<std::int16_t>(c.En_CDCSS / 256);
    c.DeDcsHigh = static_cast<std::int16_t>(c.De_CDCSS / 256);
    c.BusyLock = pick(3);
    c.PttId = pick(4);
    c.SquelchMode = pick(5);
    c.OptSignal = pick(4);
    c.TwoToneCode = pick(24);
    c.FiveToneCode = pick(100);
    c.Scrambler = pick(12);
    // Custom tones from 625 up to 625 + 1916 = 2541.
    c.CustomCtcss = static_cast<std::int16_t>(625 + rng() % 1917);
    return c;
}

TEST(ChannelCodec, RandomModelsRoundTrip) {
    // The fixed seed 38 makes every run draw the same eight models.
    std::mt19937 rng(38);
    for (int round = 0; round < 8; ++round) {
        ImageFixtureApp f;
        Model& m = f.app->model;
        std::vector<int> numbers(kMaxChannels);
        for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i + 1);
        std::shuffle(numbers.begin(), numbers.end(), rng);
        // Numbers 1 to kMaxChannels are shuffled, then cut to a random count from 0 to
        // kMaxChannels. This gives distinct numbers in random order, including the empty and the
        // full case.
        numbers.resize(rng() % (kMaxChannels + 1));
        std::vector<ChannelInfo> channels;
        for (const int no : numbers) {
            channels.push_back(RandomChannel(rng, no));
            AddChannel(*f.app, channels.back());
        }
        for (std::size_t k = 0; k < kLimitChannelCount; ++k) {
            m.gLimitChannels()[k] = RandomChannel(rng, static_cast<int>(k + 1));
            // Used is 0 or 1 at random, so both the written and the skipped Limit path are taken.
            m.gLimitChannels()[k].Used = static_cast<std::int16_t>(rng() % 2);
        }
        for (HyperInfo& h : m.gHyperInfo()) {
            for (std::size_t s = 0; s < 6; ++s) {
                h.LowerSlots[s] = RandomChannel(rng, static_cast<int>(s + 1));
                // Scan skip is forced to 1 because a hyper slot always decodes with scan skip 1.
                h.LowerSlots[s].ScanSkip = 1;
                // Upper slots carry numbers 7 to 12, the numbers the decoder assigns them.
                h.UpperSlots[s] = RandomChannel(rng, static_cast<int>(s + 7));
                h.UpperSlots[s].ScanSkip = 1;
            }
        }
        // Snapshot before the encode. Limit and hyper records are compared to it after the decode
        // has rewritten the model.
        const RadioData before = m.gRadioData;

        SetCommDataByFrequency(*f.app);
        ASSERT_TRUE(f.app->image.gEncodeOK);
        // Decode into a model whose records hold other data.
        for (ChannelInfo& c : m.gChannels) c = RandomChannel(rng, 1);
        for (ChannelInfo& l : m.gLimitChannels()) l.Name = "STALE";
        SetFrequencyByCommData(*f.app);

        // The decoder yields channels in channel-number order, so the expected list is sorted to
        // match.
        std::sort(channels.begin(), channels.end(),
                  [](const ChannelInfo& a, const ChannelInfo& b) { return a.ChannelNo < b.ChannelNo; });
        ASSERT_EQ(m.gChannelCount(), static_cast<int>(channels.size()));
        for (std::size_t i = 0; i < channels.size(); ++i) {
            ASSERT_EQ(ToDisk(m.gChannels[i]), ToDisk(channels[i])) << "channel " << channels[i].ChannelNo;
        }
        for (std::size_t k = 0; k < kLimitChannelCount; ++k) {
            const ChannelInfo& was = before.LimitChannels[k];
            // A used Limit record must come back whole. An unused one only needs Used 0, because
            // the decoder leaves its other fields as they were.
            if (was.Used == 1) {
                EXPECT_EQ(ToDisk(m.gLimitChannels()[k]), ToDisk(was)) << "limit " << k + 1;
            } else {
                EXPECT_EQ(m.gLimitChannels()[k].Used, 0);
            }
        }
        for (std::size_t h = 0; h < 2; ++h) {
            EXPECT_EQ(ToDisk(m.gHyperInfo()[h].LowerSlots), ToDisk(before.Hyper[h].LowerSlots));
            EXPECT_EQ(ToDisk(m.gHyperInfo()[h].UpperSlots), ToDisk(before.Hyper[h].UpperSlots));
        }
    }
}

}  // namespace
}  // namespace kt
