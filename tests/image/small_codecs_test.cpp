/*
 * Tests the small image codecs one record at a time: notes, the alert record, the scan record and
 * the embedded information block. Most tests follow one path: set fields in the model, call the
 * SetCommDataBy… encoder to write into app.image.gCommData, check the bytes, then clear the model
 * and call the matching …ByCommData decoder to read them back. The embedded information block is
 * only decoded here, so its tests write the image by hand through the fixture's Put and PutText.
 */
#include "codec_fixture.h"
#include "image/codecs.h"

namespace kt::test {
namespace {

class SmallCodecsTest : public CodecTest {};

// Letters encode as 0x0A upward and digits as 0x00–0x09. A character without a code, such as '-'
// or lowercase 'z', becomes the 0x24 filler. The filler also ends the text on reading, so "A-B"
// reads back as "A" and "z9" as nothing. Eight letters fill all eight bytes but read back as
// seven.
TEST_F(SmallCodecsTest, NotesUseTheRadiosCharacterCodes) {
    struct Case {
        const char* text;
        const char* bytes;
        const char* readBack;
    };
    for (const Case& c : {Case{"AB12", "0A 0B 01 02 24 24 24 24", "AB12"},
                          Case{"ABCDEFGH", "0A 0B 0C 0D 0E 0F 10 11", "ABCDEFG"},
                          Case{"A-B", "0A 24 0B 24 24 24 24 24", "A"},
                          Case{"z9", "24 09 24 24 24 24 24 24", ""},
                          Case{"", "24 24 24 24 24 24 24 24", ""}}) {
        SCOPED_TRACE(c.text);
        app.model.gNotes()[5] = c.text;
        SetCommDataByNote(app);
        EXPECT_EQ(Bytes(0x0C80 + 5 * 8, 8), c.bytes);
        // Overwriting the note before the decode shows that the read replaces all eight characters
        // rather than leaving old ones.
        app.model.gNotes()[5] = "XXXXXXXX";
        SetNoteByCommData(app);
        EXPECT_EQ(app.model.gNotes()[5].Trimmed(), c.readBack);
    }
    // Notes 0 and 15 were never set, yet each still encodes as eight filler bytes.
    EXPECT_EQ(Bytes(0x0C80, 8), "24 24 24 24 24 24 24 24");  // a NUL note
    EXPECT_EQ(Bytes(0x0CF8, 8), "24 24 24 24 24 24 24 24");
}

// The first note stops at the 0x24 in its third byte, so the 0x01 bytes after it are not read. The
// rest of the note holds two NULs and four blanks. In the second note the eighth byte is a valid
// code but still reads as NUL.
TEST_F(SmallCodecsTest, NoteReadBackHoldsItsTextThenNulsAndBlanks) {
    Put(0x0C80, "23 00 24 01 01 01 01 01");
    Put(0x0C88, "00 01 02 03 04 05 06 07");
    SetNoteByCommData(app);
    EXPECT_EQ(app.model.gNotes()[0].Raw(), std::string_view("Z0\0\0    ", 8));
    EXPECT_EQ(app.model.gNotes()[1].Raw(), std::string_view("0123456\0", 8));
}

// EmergencyChannel 300 = 0x012C is stored low byte first at 0x03A7. ValidTime 255 fits its single
// byte as 0xFF. The fourteenth byte stays 0, so the record is thirteen bytes long.
TEST_F(SmallCodecsTest, AlertRecordBothWays) {
    auto& a = app.model.gAlertInfo();
    a.AlarmType = 1;
    a.IdType = 2;
    a.IdGroup = 3;
    a.AlarmTime = 4;
    a.TxTime = 5;
    a.RxTime = 6;
    a.ChannelChoice = 7;
    a.EmergencyChannel = 300;
    a.Cycle = 8;
    a.LoneWorkerDetect = 9;
    a.PreAlertTime = 10;
    a.ValidTime = 255;
    SetCommDataByAlert(app);
    EXPECT_EQ(Bytes(0x03A0, 14), "01 02 03 04 05 06 07 2C 01 08 09 0A FF 00");

    a = {};
    SetAlertByCommData(app);
    EXPECT_EQ(a.EmergencyChannel, 300);
    EXPECT_EQ(a.ValidTime, 255);
    EXPECT_EQ(a.AlarmType, 1);
}

// The 16-bit fields hold negative values as two's complement, low byte first: -1 is FF FF and -2
// is FE FF. Both decode back to the same negative numbers.
TEST_F(SmallCodecsTest, NegativeChannelReferencesSurviveAsTwosComplement) {
    app.model.gAlertInfo().EmergencyChannel = -1;
    app.model.gScanInfo().Priority2 = -2;
    SetCommDataByAlert(app);
    SetCommDataByScan(app);
    EXPECT_EQ(Bytes(0x03A7, 2), "FF FF");
    EXPECT_EQ(Bytes(0x03BC, 2), "FE FF");
    app.model.gAlertInfo() = {};
    app.model.gScanInfo() = {};
    SetAlertByCommData(app);
    SetScanByCommData(app);
    EXPECT_EQ(app.model.gAlertInfo().EmergencyChannel, -1);
    EXPECT_EQ(app.model.gScanInfo().Priority2, -2);
}

// Priority1 757 = 0x02F5 is stored as F5 02 at 0x03BA, and Priority2 follows it low byte first.
TEST_F(SmallCodecsTest, ScanRecordBothWays) {
    auto& s = app.model.gScanInfo();
    s.ScanMode = 1;
    s.PriorityMode = 2;
    s.RevertChannel = 3;
    s.LookBackA = 5;
    s.LookBackB = 6;
    s.RxResume = 7;
    s.TxResume = 8;
    s.ScanType = 9;
    s.EntryTone = 10;
    s.WaitTime = 11;
    s.Priority1 = 757;
    s.Priority2 = 1;
    SetCommDataByScan(app);
    EXPECT_EQ(Bytes(0x03B0, 16), "01 02 03 05 06 07 08 09 0A 0B F5 02 01 00 00 00");
    s = {};
    SetScanByCommData(app);
    EXPECT_EQ(s.Priority1, 757);
    EXPECT_EQ(s.WaitTime, 11);
}

// Filling with 0xFF first makes every byte not written below read as erased. Each text field takes
// its bytes up to a 0x00 or up to its full width. The programming password at 0x006C lies between
// CustomerCode and RepairDate, and the loop below checks that no field picked it up.
TEST_F(SmallCodecsTest, EmbeddedInformation) {
    app.image.gCommData.fill(0xFF);
    Put(0x0029, "01");
    PutText(0x002A, "86");
    Put(0x002C, "00 41");        // the area code ends at 0x00
    // Serial number stays erased: sixteen 0xFF bytes are text like any other.
    PutText(0x0050, "2026-12-01");
    Put(0x005A, "00");
    PutText(0x0060, "12-1-E-1");  // fills its 8 bytes
    PutText(0x0068, "001A");
    PutText(0x0070, "2026  ");
    Put(0x0076, "00");
    PutText(0x0080, "DEALER9876543210");  // 16 bytes, no 0x00
    PutText(0x0090, "ABCD");
    Put(0x0094, "00 45 46");              // stops at the fifth byte
    Put(0x00A0, "00");
    PutText(0x00B0, "SELLER");
    Put(0x00B6, "00");
    PutText(0x00C0, "REASON REASON REASON REASON REAS");
    Put(0x006C, "31 32 33 34");           // the programming password: never shown
    SetEmbeddedInfoByCommData(app);

    const auto& e = app.model.gEmbeddedInfo;
    EXPECT_EQ(e.Band, 1);
    EXPECT_EQ(e.AreaCode, "86");
    EXPECT_EQ(e.SerialNo.Raw(), std::string(16, '\xFF'));
    EXPECT_EQ(e.MadeDate.Trimmed(), "2026-12-01");
    EXPECT_EQ(e.Batch.Raw(), "12-1-E-1");
    EXPECT_EQ(e.CustomerCode.Raw(), "001A");
    // The blanks after "2026" do not survive in the raw field, which holds a NUL at index 4.
    EXPECT_EQ(e.RepairDate.Raw().substr(0, 5), std::string_view("2026\0", 5));
    EXPECT_EQ(e.DealerCode.Raw(), "DEALER9876543210");
    EXPECT_EQ(e.StockDate.Trimmed(), "ABCD");
    EXPECT_EQ(e.SellDate.Trimmed(), "");
    EXPECT_EQ(e.Seller.Trimmed(), "SELLER");
    EXPECT_EQ(e.RepairReason.Trimmed(), "REASON REASON REASON REASON REAS");
    for (const auto* field : {&e.SerialNo, &e.MadeDate, &e.RepairDate, &e.DealerCode,
                              &e.StockDate, &e.SellDate, &e.Seller})
        EXPECT_EQ(field->Raw().find("1234"), std::string_view::npos);

    // Unlike the serial number, an area code of erased bytes decodes as empty.
    Put(0x002A, "FF FF FF FF");
    SetEmbeddedInfoByCommData(app);
    EXPECT_EQ(app.model.gEmbeddedInfo.AreaCode, "");
}

// The decode fills neither Version nor Model. AreaCode takes at most four bytes, "AAAA", and Band
// takes its byte raw.
TEST_F(SmallCodecsTest, EmbeddedInformationKeepsVersionAndModel) {
    app.model.gEmbeddedInfo.Version = "V1.01";
    app.model.gEmbeddedInfo.Model = "KT-38W";
    app.image.gCommData.fill(0x41);
    SetEmbeddedInfoByCommData(app);
    EXPECT_EQ(app.model.gEmbeddedInfo.Version, "V1.01");
    EXPECT_EQ(app.model.gEmbeddedInfo.Model, "KT-38W");
    EXPECT_EQ(app.model.gEmbeddedInfo.AreaCode, "AAAA");
    EXPECT_EQ(app.model.gEmbeddedInfo.Band, 0x41);
}

}  // namespace
}  // namespace kt::test
