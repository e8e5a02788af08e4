/*
 * Checks that SetCommDataByDTMF copies the DTMF settings, own ID and codes from the model into
 * fixed image addresses, and that SetDTMFByCommData reads them back. The book codecs,
 * SetCommDataByDTMFCommuBook and SetDTMFCommuBookByCommData, are checked the same way. Each test
 * sets model fields through the fixture's Dtmf() or Book() and runs one direction. It then checks
 * image bytes through At or Bytes, or checks model fields after Put has written bytes. An unusable
 * value clears gEncodeOK and leaves one EncoderFault prompt naming the field, while many
 * out-of-range values are swapped for substitutes without failing.
 */
#include "codec_fixture.h"
#include "image/codecs.h"

namespace kt::test {
namespace {

// The constructor sets the own ID, separator and group code each test starts from; tests that
// replace app with a fresh App lose them and set OwnId again.
class DtmfCodecTest : public CodecTest {
protected:
    // The default settings, so that only the field under test is out of the ordinary.
    DtmfCodecTest() {
        Dtmf().OwnId = "000";
        Dtmf().Separator = 14;
        Dtmf().GroupCode = 10;
    }
};

TEST_F(DtmfCodecTest, SettingsAreSubstitutedWhenEncoded) {
    struct Case {
        const char* name;
        // Pointer to the int16 member the case changes, applied with .* so one loop serves every
        // field at its own address.
        std::int16_t DTMFBlock::*field;
        std::int16_t value;
        std::size_t address;
        std::uint8_t byte;
    };
    // In-range values travel as their own byte (250 as 0xFA). Out-of-range ones are replaced only
    // in the image: separator 9 goes out as 0x0E, group code 9 as 0xFF like the off value 255, and
    // decode response 3 and first-digit delay 251 as 0x00. None of them fails the encode.
    const Case cases[] = {
        {"separator in range", &DTMFBlock::Separator, 11, 0x02E0, 0x0B},
        {"separator 9", &DTMFBlock::Separator, 9, 0x02E0, 0x0E},
        {"group code off", &DTMFBlock::GroupCode, 255, 0x02E1, 0xFF},
        {"group code 9", &DTMFBlock::GroupCode, 9, 0x02E1, 0xFF},
        {"group code 15", &DTMFBlock::GroupCode, 15, 0x02E1, 0x0F},
        {"decode response 2", &DTMFBlock::DecodeResponse, 2, 0x02E2, 0x02},
        {"decode response 3", &DTMFBlock::DecodeResponse, 3, 0x02E2, 0x00},
        {"first digit delay 250", &DTMFBlock::FirstDigitDelay, 250, 0x02E4, 0xFA},
        {"first digit delay 251", &DTMFBlock::FirstDigitDelay, 251, 0x02E4, 0x00},
        {"reset time", &DTMFBlock::ResetTime, 200, 0x02E5, 0xC8},
        {"side tone", &DTMFBlock::SideTone, 1, 0x02ED, 0x01},
        {"post-send delay", &DTMFBlock::PostSendDelay, 20, 0x02EE, 0x14},
        {"pause time", &DTMFBlock::PauseTime, 10, 0x02EF, 0x0A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 0x77 fill marks bytes the encoder does not touch; fields set by earlier cases stay
        // set, because the model is not reset between cases.
        app.image.gCommData.fill(0x77);
        Dtmf().*c.field = c.value;
        SetCommDataByDTMF(app);
        EXPECT_TRUE(app.image.gEncodeOK);
        EXPECT_EQ(At(c.address), c.byte);
        EXPECT_EQ(Dtmf().*c.field, c.value);  // substitutes go to the image only
        // 0x02E3 and 0x02E6 lie inside the settings range but the encoder skips them, so they keep
        // the fill.
        EXPECT_EQ(At(0x02E3), 0x77);
        EXPECT_EQ(At(0x02E6), 0x77);
    }
}

TEST_F(DtmfCodecTest, SettingsAreSubstitutedWhenDecoded) {
    struct Case {
        std::size_t address;
        const char* byte;
        std::int16_t DTMFBlock::*field;
        std::int16_t value;
    };
    // Decode substitutes on its own rules: separator byte 0x20 reads as 14 while 0x0F stays 15,
    // and group code 0x09 reads as 255. Decode response 3 and first-digit delay 0xFB (251) read as
    // 0, and reset time 0xFF is taken as 255.
    for (const Case& c : {Case{0x02E0, "20", &DTMFBlock::Separator, 14},
                          Case{0x02E0, "0F", &DTMFBlock::Separator, 15},
                          Case{0x02E1, "0A", &DTMFBlock::GroupCode, 10},
                          Case{0x02E1, "FF", &DTMFBlock::GroupCode, 255},
                          Case{0x02E1, "09", &DTMFBlock::GroupCode, 255},
                          Case{0x02E2, "03", &DTMFBlock::DecodeResponse, 0},
                          Case{0x02E4, "FB", &DTMFBlock::FirstDigitDelay, 0},
                          Case{0x02E4, "FA", &DTMFBlock::FirstDigitDelay, 250},
                          Case{0x02E5, "FF", &DTMFBlock::ResetTime, 255}}) {
        SCOPED_TRACE(c.address);
        // Each case writes only its own byte; bytes from earlier cases stay in the image.
        Put(c.address, c.byte);
        SetDTMFByCommData(app);
        EXPECT_EQ(Dtmf().*c.field, c.value);
    }
}

TEST_F(DtmfCodecTest, OneByteFieldOutOfRangeFails) {
    // 256 is one past the largest byte, and PauseTime has no substitute, so the encode fails with
    // a prompt naming "DTMF, PauseTime".
    Dtmf().PauseTime = 256;
    SetCommDataByDTMF(app);
    EXPECT_FALSE(app.image.gEncodeOK);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{test::EncoderFault("SetCommDataByDTMFError", "DTMF, PauseTime", false)});
}

TEST_F(DtmfCodecTest, OwnIdIsPaddedToThreeDigits) {
    struct Case {
        const char* stored;
        bool ok;
        const char* working;
        const char* bytes;
    };
    // Short IDs are padded on the right with '0' in the model as well as in the image, one digit
    // per byte: "12" becomes "120" and 01 02 00. "1A" and "" both become "000" without failing,
    // while "1.5" fails and stays as stored.
    for (const Case& c : {Case{"12", true, "120", "01 02 00"}, Case{"7", true, "700", "07 00 00"},
                          Case{"", true, "000", "00 00 00"}, Case{"1A", true, "000", "00 00 00"},
                          Case{"987", true, "987", "09 08 07"},
                          Case{"1.5", false, "1.5", ""}}) {
        SCOPED_TRACE(c.stored);
        // A fresh App per case keeps one case's failure and bytes out of the next. It must be
        // pointed at the scripted prompts again, and the cleared list then holds only this case's
        // message.
        app = App{};
        app.prompts = &prompts;
        prompts.Clear();
        Dtmf().OwnId = c.stored;
        SetCommDataByDTMF(app);
        EXPECT_EQ(app.image.gEncodeOK, c.ok);
        EXPECT_EQ(Dtmf().OwnId.Trimmed(), c.working);
        if (c.ok) EXPECT_EQ(Bytes(0x02E7, 3), c.bytes);
        else EXPECT_EQ(prompts.texts(), std::vector<std::string>{test::EncoderFault("SetCommDataByDTMFError", "DTMF, OwnId", false)});
    }
}

TEST_F(DtmfCodecTest, OwnIdReadsBackAsDecimalDigits) {
    Put(0x02E7, "01 02 03");
    SetDTMFByCommData(app);
    EXPECT_EQ(Dtmf().OwnId.Raw(), "123");
    // A byte above 9 in any of the three positions makes decode give "000" for the whole ID rather
    // than a partial one.
    Put(0x02E7, "01 0A 03");
    SetDTMFByCommData(app);
    EXPECT_EQ(Dtmf().OwnId.Raw(), "000");
}

TEST_F(DtmfCodecTest, CodesArePackedFirstDigitHigh) {
    struct Case {
        const char* name;
        DTMFCode DTMFBlock::*code;
        const char* text;
        std::int16_t len;
        std::size_t digits, lengthByte;
        const char* bytes;  // the digit range and then the length byte
        std::uint8_t length;
    };
    // Digits pack two per byte, first digit in the high nibble: "12E4F" becomes 12 E4 F0. Text
    // shorter than Len is padded with zero nibbles ("9" with Len 4 gives 90 00). A longer text is
    // cut after Len rounded up to whole bytes ("ABCDEF" with Len 3 gives AB CD). Len 25, beyond
    // the 24 digits the 12-byte range holds, sends an empty code with length 0 and does not fail.
    const Case cases[] = {
        {"begin, odd length", &DTMFBlock::PttIdBegin, "12E4F", 5, 0x0340, 0x034C, "12 E4 F0 00", 5},
        {"begin, too long", &DTMFBlock::PttIdBegin, "12E4F", 25, 0x0340, 0x034C, "00 00 00 00", 0},
        {"end, shorter than its length", &DTMFBlock::PttIdEnd, "9", 4, 0x0350, 0x035C, "90 00 00 00", 4},
        {"end, longer than its length", &DTMFBlock::PttIdEnd, "ABCDEF", 3, 0x0350, 0x035C, "AB CD 00 00", 3},
        {"end, 24 digits", &DTMFBlock::PttIdEnd, "0123456789ABCDEF01234567", 24, 0x0350, 0x035C,
         "01 23 45", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app = App{};
        // App{} drops the fixture's settings, so the own ID is set back to the fixture's value.
        Dtmf().OwnId = "000";
        (Dtmf().*c.code).Code = c.text;
        (Dtmf().*c.code).Len = c.len;
        SetCommDataByDTMF(app);
        EXPECT_TRUE(app.image.gEncodeOK);
        const std::string expected = c.bytes;
        // Hex text has three characters per byte less the final space, so "12 E4 F0 00" (11
        // characters) gives (11 + 1) / 3 = 4 bytes to compare.
        EXPECT_EQ(Bytes(c.digits, (expected.size() + 1) / 3), expected);
        EXPECT_EQ(At(c.lengthByte), c.length);
    }
    // The last case's image is still in place after the loop, so the whole 12-byte range of the
    // 24-digit code is checked here.
    EXPECT_EQ(Bytes(0x0350, 12), "01 23 45 67 89 AB CD EF 01 23 45 67");
}

TEST_F(DtmfCodecTest, MemoriesAndRemoteCodes) {
    Dtmf().Codes[0].Code = "";
    Dtmf().Codes[0].Len = 0;
    Dtmf().Codes[15].Code = "E0F";
    Dtmf().Codes[15].Len = 3;
    Dtmf().KillCode.Code = "12345678901234";
    Dtmf().KillCode.Len = 14;
    Dtmf().StunCode.Code = "5";
    Dtmf().StunCode.Len = 2;  // made even by its "0"
    app.image.gCommData.fill(0x77);
    SetCommDataByDTMF(app);
    EXPECT_TRUE(app.image.gEncodeOK);
    // Memory slots are 16 bytes with the length byte at offset 12. Memory 1 is empty, so only that
    // length byte is written and its digit bytes keep the 0x77 fill.
    EXPECT_EQ(Bytes(0x0400, 16), "77 77 77 77 77 77 77 77 77 77 77 77 00 77 77 77");
    // Memory 16 lies 15 × 16 bytes on, at 0x04F0. "E0F" with Len 3 fills two digit bytes, the last
    // nibble padded with 0, and the other digit bytes keep the fill.
    EXPECT_EQ(Bytes(0x04F0, 16), "E0 F0 77 77 77 77 77 77 77 77 77 77 03 77 77 77");
    // Kill and stun codes have 7 digit bytes and a length byte at offset 7, so 14 digits fill the
    // range exactly and 0x0E follows.
    EXPECT_EQ(Bytes(0x02F0, 8), "12 34 56 78 90 12 34 0E");
    EXPECT_EQ(Bytes(0x02F8, 8), "50 77 77 77 77 77 77 02");
}

TEST_F(DtmfCodecTest, BadCodesFailTheEncode) {
    struct Case {
        const char* name;
        bool kill;  // kill code, else memory 3
        const char* text;
        std::int16_t len;
    };
    // A kill code shorter than its length fails here, where a PTT-ID code would be padded. The
    // memory cases use Codes[3], which the message names as M4.
    for (const Case& c : {Case{"kill code shorter than its length", true, "12", 4},
                          Case{"kill code odd and short", true, "123", 5},
                          Case{"kill code of 15", true, "123456789012345", 15},
                          Case{"memory with a non-digit", false, "12G4", 4},
                          Case{"memory with a negative length", false, "", -1}}) {
        SCOPED_TRACE(c.name);
        app = App{};
        app.prompts = &prompts;
        prompts.Clear();
        Dtmf().OwnId = "000";
        if (c.kill) {
            Dtmf().KillCode.Code = c.text;
            Dtmf().KillCode.Len = c.len;
        } else {
            Dtmf().Codes[3].Code = c.text;
            Dtmf().Codes[3].Len = c.len;
        }
        SetCommDataByDTMF(app);
        // Length 15 is one past the 14 digits a kill code holds; it is the one case expected to
        // succeed.
        if (c.len == 15) {
            // Beyond the maximum: sent as an empty code, which is no failure.
            EXPECT_TRUE(app.image.gEncodeOK);
            EXPECT_EQ(At(0x02F7), 0);
            continue;
        }
        EXPECT_FALSE(app.image.gEncodeOK);
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{test::EncoderFault(
                                       "SetCommDataByDTMFError", c.kill ? "DTMF, KillCode" : "DTMF memory M4, Code", false)});
    }
}

TEST_F(DtmfCodecTest, CodesReadBackCutToTheirLength) {
    Put(0x0340, "12 E4 F0");
    Put(0x034C, "05");
    Put(0x0350, "AB");
    Put(0x035C, "FF");   // beyond 24: empty
    Put(0x02F0, "12 34 56 78 90 12 34 0E");
    Put(0x02F8, "99 00 00 00 00 00 00 0F");  // beyond 14: empty
    // Twelve digit bytes are followed by a length byte of 0, so memory 2 reads back empty despite
    // its 0x12.
    Put(0x0410, "12 00 00 00 00 00 00 00 00 00 00 00 00");
    SetDTMFByCommData(app);
    EXPECT_EQ(Dtmf().PttIdBegin.Code.Trimmed(), "12E4F");
    // A code shorter than its field ends in a NUL right after its digits; the full 14-digit kill
    // code has none.
    EXPECT_EQ(Dtmf().PttIdBegin.Code.Raw().substr(0, 6), std::string_view("12E4F\0", 6));
    EXPECT_EQ(Dtmf().PttIdBegin.Len, 5);
    EXPECT_EQ(Dtmf().PttIdEnd.Code.Trimmed(), "");
    EXPECT_EQ(Dtmf().PttIdEnd.Len, 0);
    EXPECT_EQ(Dtmf().KillCode.Code.Raw(), "12345678901234");  // full: no NUL
    EXPECT_EQ(Dtmf().KillCode.Len, 14);
    EXPECT_EQ(Dtmf().StunCode.Len, 0);
    EXPECT_EQ(Dtmf().Codes[1].Code.Trimmed(), "");
    EXPECT_EQ(Dtmf().Codes[1].Len, 0);
}

TEST_F(DtmfCodecTest, AniAndPttIdModeAreKept) {
    Dtmf().Ani = 1;
    Dtmf().PttIdMode = 3;
    SetCommDataByDTMF(app);
    // Zeroing the image between encode and decode shows that decode does not take Ani or PttIdMode
    // from these bytes; had it read them, both would come back as 0.
    app.image.gCommData.fill(0);
    SetDTMFByCommData(app);
    EXPECT_EQ(Dtmf().Ani, 1);
    EXPECT_EQ(Dtmf().PttIdMode, 3);
}

class BookCodecTest : public CodecTest {
protected:
    BookCodecTest() {
        // Each entry starts numbered by its index, with an empty call ID and name given as a
        // single NUL; the encode test checks that sorting renumbers entries by their new position.
        for (std::size_t i = 0; i < kBookSize; ++i) {
            Book()[i].Number = static_cast<std::int16_t>(i);
            Book()[i].CallId = std::string_view("\0", 1);
            Book()[i].Name = std::string_view("\0", 1);
        }
    }
    BookTable& Book() { return app.model.gBook(); }
};

TEST_F(BookCodecTest, EntriesAreEncodedInSortedOrder) {
    Book()[5].CallId = "123";
    Book()[5].Name = "BOB";
    Book()[9].CallId = "12A";
    Book()[9].Name = "EVE";
    SetCommDataByDTMFCommuBook(app);
    EXPECT_TRUE(app.image.gEncodeOK);
    // Sort keys 0x123BB and 0x12ABB: "123" first.
    EXPECT_EQ(Bytes(0x1980, 8), "31 32 33 00 00 00 00 00");
    // Names are space-padded to 8 bytes while call IDs are zero-padded; slots lie 8 bytes apart,
    // from 0x1980 for call IDs and from 0x1CA0 for names.
    EXPECT_EQ(Bytes(0x1CA0, 8), "42 4F 42 20 20 20 20 20");
    EXPECT_EQ(Bytes(0x1988, 8), "00 00 00 00 00 00 00 00");  // not a number
    EXPECT_EQ(Bytes(0x1CA8, 8), "45 56 45 20 20 20 20 20");
    EXPECT_EQ(Bytes(0x1990, 8), "00 00 00 00 00 00 00 00");  // empty entries
    EXPECT_EQ(Bytes(0x1CB0, 8), "20 20 20 20 20 20 20 20");
    // The encode sorts the model's book in place, so "123" is now entry 0 and every Number equals
    // its new index.
    EXPECT_EQ(Book()[0].CallId.Trimmed(), "123");
    for (std::size_t n = 0; n < kBookSize; ++n) EXPECT_EQ(Book()[n].Number, n);

    app.model.gBook() = {};
    SetDTMFCommuBookByCommData(app);
    // Decode fills a 5-character call ID and a 7-character name, with a NUL after the text. Entry
    // 1's "12A" was never written, so its call ID reads back empty.
    EXPECT_EQ(Book()[0].CallId.Raw(), std::string_view("123\0 ", 5));
    EXPECT_EQ(Book()[0].Name.Raw(), std::string_view("BOB\0   ", 7));
    EXPECT_EQ(Book()[1].CallId.Trimmed(), "");
    EXPECT_EQ(Book()[1].Name.Trimmed(), "EVE");
    EXPECT_EQ(Book()[99].Number, 99);
}

TEST_F(BookCodecTest, UnsortableCallIdFailsAndLeavesTheBook) {
    Book()[7].CallId = "9";
    Book()[8].CallId = "1G";
    Book()[8].Number = 500;  // never taken as a position
    SetCommDataByDTMFCommuBook(app);
    EXPECT_FALSE(app.image.gEncodeOK);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{test::EncoderFault("SetCommDataByDTMFCommuBookError",
                                                                           "Communication book entry 8, Call ID", true)});
    // The failure leaves the book unsorted and unnumbered: entry 7 keeps "9", entry 8 keeps 500,
    // and no call ID reaches the image. The message names the entry by its index 8.
    EXPECT_EQ(Book()[7].CallId.Trimmed(), "9");
    EXPECT_EQ(Book()[8].Number, 500);
    EXPECT_EQ(Bytes(0x1980, 8), "00 00 00 00 00 00 00 00");
}

TEST_F(BookCodecTest, DecodeStopsAtTheFirstNonDigitAndReadsFiveDigits) {
    PutText(0x1980, "123456");
    PutText(0x1988, "12");
    Put(0x198A, "41 33");  // "A3": the ID ends at the letter
    PutText(0x1CA0, "ABCDEFGH");
    Put(0x1CA8, "41 FF 42");
    Put(0x1CB0, "FF FF FF FF FF FF FF FF");
    SetDTMFCommuBookByCommData(app);
    // Only five call-ID digits are read, so "123456" becomes "12345"; names take 7 of their 8
    // bytes, so "ABCDEFGH" loses its H.
    EXPECT_EQ(Book()[0].CallId.Raw(), "12345");
    EXPECT_EQ(Book()[1].CallId.Raw(), std::string_view("12\0  ", 5));
    EXPECT_EQ(Book()[0].Name.Raw(), "ABCDEFG");
    // 0xFF ends a name as a NUL does, so a name whose bytes are all 0xFF reads as empty.
    EXPECT_EQ(Book()[1].Name.Raw(), std::string_view("A\0     ", 7));
    EXPECT_EQ(Book()[2].Name.Trimmed(), "");
}

}  // namespace
}  // namespace kt::test
