// Disk forms of the records: sizes, field offsets, byte orders and byte-exact round trips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "common/test_support.h"
#include "core/disk_form.h"
#include "core/records.h"

namespace kt {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::FromHex;
using test::ToHex;

// Deterministic bytes that are rarely zero, so a skipped or misplaced field shows up.
Bytes Pattern(std::size_t size, unsigned seed) {
    // With a fixed seed the bytes are the same on every run. gen() % 255 + 1 stays within 1 to
    // 255, so no byte is zero.
    std::mt19937 gen(seed);
    Bytes out(size);
    for (auto& b : out) b = static_cast<std::uint8_t>(gen() % 255 + 1);
    return out;
}

// ---- Sizes and round trips of every record ----------------------------------------------

template <class R>
class RecordDiskForm : public ::testing::Test {};

// Pairs a record type with the exact byte size its disk form must have.
template <class R, std::size_t Size>
struct Case {
    using Record = R;
    static constexpr std::size_t kSize = Size;
};

using AllRecords = ::testing::Types<
    Case<RadioData, 13107>, Case<SettingsBlock, 6906>, Case<DTMFBlock, 527>,
    Case<DTMFCode, 26>, Case<DTMFRemoteCode, 16>, Case<TwoToneBlock, 432>,
    Case<TwoToneCode, 17>, Case<FiveToneBlock, 5817>, Case<Tone5Code, 53>,
    Case<Tone5InfoCode, 22>, Case<OptionInfo, 103>, Case<ScanInfo, 14>, Case<AlertInfo, 13>,
    Case<ChannelInfo, 89>, Case<HyperInfo, 1110>, Case<HyperSettings, 42>,
    Case<BookEntry, 14>, Case<FreqListEntry, 12>, Case<NoteInfo, 130>>;
// Each typed test below runs once for every one of the 19 records. For example, TwoToneBlock's 432
// bytes are a 24-byte header plus 24 codes of 17 bytes.
TYPED_TEST_SUITE(RecordDiskForm, AllRecords);

TYPED_TEST(RecordDiskForm, FreshRecordIsAllZeroBytesOfItsSize) {
    using R = typename TypeParam::Record;
    // A value-initialised record must write exactly kSize bytes, all zero.
    const Bytes bytes = ToDisk(R{});
    ASSERT_EQ(bytes.size(), TypeParam::kSize);
    EXPECT_EQ(bytes, Bytes(TypeParam::kSize, 0));
}

TYPED_TEST(RecordDiskForm, ArbitraryBytesRoundTripExactly) {
    using R = typename TypeParam::Record;
    // Two seeds vary every byte. Reading them in and writing them back must give identical bytes,
    // with no padding and no value normalised.
    for (unsigned seed : {1u, 2u}) {
        const Bytes original = Pattern(TypeParam::kSize, seed);
        R record;
        ASSERT_TRUE(FromDisk(original, record));
        EXPECT_EQ(ToDisk(record), original);

        // A copy of the record writes the same bytes: nothing lives outside the fields.
        const R copy = record;
        EXPECT_EQ(ToDisk(copy), original);
    }
}

TYPED_TEST(RecordDiskForm, WrongSizeIsRefusedAndLeavesRecordAlone) {
    using R = typename TypeParam::Record;
    // Loads known bytes first, so the test can show that refused loads leave them untouched.
    const Bytes good = Pattern(TypeParam::kSize, 3);
    R record;
    ASSERT_TRUE(FromDisk(good, record));
    // Empty input, one byte short and one byte over are each refused.
    for (std::size_t size : {std::size_t{0}, TypeParam::kSize - 1, TypeParam::kSize + 1}) {
        EXPECT_FALSE(FromDisk(Pattern(size, 4), record)) << size;
        EXPECT_EQ(ToDisk(record), good);
    }
}

// ---- Field offsets ----------------------------------------------------------------------

// One field set on a fresh record must show as exactly these bytes at this offset, every
// other byte zero.
template <class R>
struct FieldCase {
    // Shown in failure messages.
    const char* name;
    // Sets one field on a fresh record.
    std::function<void(R&)> set;
    // Byte offset where the field's bytes must start.
    std::size_t offset;
    // Expected bytes in ToHex form, parsed with FromHex.
    const char* hex;
};

template <class R>
void ExpectOnlyBytes(const FieldCase<R>& c) {
    R record;
    c.set(record);
    const Bytes bytes = ToDisk(record);
    const Bytes want = FromHex(c.hex);
    // Stops before taking a window that would run past the end of the bytes.
    ASSERT_LE(c.offset + want.size(), bytes.size()) << c.name;
    const Bytes at(bytes.begin() + static_cast<std::ptrdiff_t>(c.offset),
                   bytes.begin() + static_cast<std::ptrdiff_t>(c.offset + want.size()));
    EXPECT_EQ(ToHex(at), ToHex(want)) << c.name << " at " << c.offset;
    // Reports only the first stray byte, so one misplaced field gives one failure.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i >= c.offset && i < c.offset + want.size()) continue;
        if (bytes[i] != 0) {
            ADD_FAILURE() << c.name << ": stray byte " << int(bytes[i]) << " at " << i;
            break;
        }
    }
}

TEST(RadioDataDiskForm, FieldsLandAtTheirOffsets) {
    // The offsets follow from the sizes. Settings spans 2 to 6907, Book starts at 6910 with 100
    // entries of 14 bytes, LimitChannels takes 10 × 89 from 8311, and Hyper starts at 9201. Each
    // HyperInfo is 1110 bytes with Settings at 534 = 6 × 89, so FreqList starts at 11421. Its 129
    // entries of 12 bytes end at 12969, where NoteData begins; NoteData is 16 notes of 8 bytes
    // plus NoteLast. ExtSpeaker then ends at 13107.
    const std::vector<FieldCase<RadioData>> cases = {
        {"BandType", [](RadioData& r) { r.BandType = 1; }, 0, "01 00"},
        {"first DTMF code", [](RadioData& r) { r.Settings.Dtmf.Codes[0].Code[0] = '1'; }, 2, "31"},
        {"Alert.ValidTime ends the settings",
         [](RadioData& r) { r.Settings.Alert.ValidTime = 0x99; }, 6907, "99"},
        {"ChannelCount", [](RadioData& r) { r.ChannelCount = 0x02F6; }, 6908, "F6 02"},
        {"Book[99].Name", [](RadioData& r) { r.Book[99].Name[6] = 'Z'; }, 8309, "5A"},
        {"Tone5DecodeTime", [](RadioData& r) { r.Tone5DecodeTime = 2; }, 8310, "02"},
        {"LimitChannels[0].ChannelNo", [](RadioData& r) { r.LimitChannels[0].ChannelNo = 1; },
         8311, "01 00"},
        {"Hyper[0] slot 1", [](RadioData& r) { r.Hyper[0].LowerSlots[0].ChannelNo = 1; }, 9201,
         "01 00"},
        {"Hyper[1].Settings.W20", [](RadioData& r) { r.Hyper[1].Settings.W20 = -2; },
         9201 + 1110 + 534 + 40, "FE FF"},
        {"FreqList[128].Freq", [](RadioData& r) { r.FreqList[128].Freq[0] = 'F'; },
         11421 + 128 * 12 + 4, "46"},
        {"Notes[15]", [](RadioData& r) { r.NoteData.Notes[15][7] = 'Q'; }, 12969 + 127, "51"},
        {"NoteLast", [](RadioData& r) { r.NoteData.NoteLast = 15; }, 13097, "0F 00"},
        {"SpeakerMode[1]", [](RadioData& r) { r.SpeakerMode[1] = 2; }, 13101, "02 00"},
        {"BeepTone", [](RadioData& r) { r.BeepTone = 0x0102; }, 13103, "02 01"},
        {"ExtSpeaker", [](RadioData& r) { r.ExtSpeaker = 1; }, 13105, "01 00"},
    };
    for (const auto& c : cases) ExpectOnlyBytes(c);
}

TEST(SettingsBlockDiskForm, FieldsLandAtTheirOffsets) {
    // Settings puts Dtmf at 0 (527 bytes), TwoTone at 527 (432 bytes), Tone5 at 959 (5817 bytes),
    // Option at 6776 (103 bytes), Scan at 6879 (14 bytes) and Alert at 6893 (13 bytes). The total
    // is 6906.
    const std::vector<FieldCase<SettingsBlock>> cases = {
        {"Dtmf.OwnId", [](SettingsBlock& s) { s.Dtmf.OwnId = "123"; }, 506, "31 32 33"},
        {"Dtmf.SideTone", [](SettingsBlock& s) { s.Dtmf.SideTone = 1; }, 525, "01 00"},
        {"Dtmf.StunCode.Len", [](SettingsBlock& s) { s.Dtmf.StunCode.Len = 3; }, 498, "03 00"},
        // 321.7 Hz: high byte first for the pair, low byte first for tones A to D.
        {"TwoTone.PairTone1", [](SettingsBlock& s) { s.TwoTone.PairTone1 = 3217; }, 527,
         "0C 91"},
        {"TwoTone.PairCount2", [](SettingsBlock& s) { s.TwoTone.PairCount2 = 0x1234; },
         527 + 7, "12 34"},
        {"TwoTone.ToneA", [](SettingsBlock& s) { s.TwoTone.ToneA = 3217; }, 527 + 12, "91 0C"},
        {"TwoTone.ToneD", [](SettingsBlock& s) { s.TwoTone.ToneD = 0x0102; }, 527 + 18, "02 01"},
        {"TwoTone.Delay", [](SettingsBlock& s) { s.TwoTone.Delay = 20; }, 527 + 23, "14"},
        {"TwoTone.Codes[0].Empty", [](SettingsBlock& s) { s.TwoTone.Codes[0].Empty = 1; },
         527 + 24, "01 00"},
        {"TwoTone.Codes[23].Tone2", [](SettingsBlock& s) { s.TwoTone.Codes[23].Tone2 = 3217; },
         527 + 24 + 23 * 17 + 8, "0C 91"},
        {"Tone5.AniSeparator", [](SettingsBlock& s) { s.Tone5.AniSeparator = 15; }, 959 + 25,
         "0F 00"},
        {"Tone5.PttIdBegin.Empty", [](SettingsBlock& s) { s.Tone5.PttIdBegin.Empty = 1; },
         959 + 379, "01 00"},
        {"Tone5.Codes[0].ToneLength", [](SettingsBlock& s) { s.Tone5.Codes[0].ToneLength = 70; },
         959 + 485 + 5, "46"},
        {"Tone5.UserFreqs[15]", [](SettingsBlock& s) { s.Tone5.UserFreqs[15] = 0x0A0B; },
         959 + 5785 + 30, "0B 0A"},
        {"Option.PassWord", [](SettingsBlock& s) { s.Option.PassWord[0] = '9'; }, 6776 + 70,
         "39"},
        {"Option.Scrambler2", [](SettingsBlock& s) { s.Option.Scrambler2 = 0x01020304; },
         6776 + 85, "04 03 02 01"},
        {"Option.PowerOnText", [](SettingsBlock& s) { s.Option.PowerOnText[13] = 'X'; },
         6776 + 102, "58"},
        {"Scan.Priority2", [](SettingsBlock& s) { s.Scan.Priority2 = -1; }, 6879 + 12, "FF FF"},
        {"Alert.EmergencyChannel", [](SettingsBlock& s) { s.Alert.EmergencyChannel = 757; },
         6893 + 7, "F5 02"},
        {"Alert.Cycle", [](SettingsBlock& s) { s.Alert.Cycle = 255; }, 6893 + 9, "FF"},
    };
    for (const auto& c : cases) ExpectOnlyBytes(c);
}

TEST(ChannelInfoDiskForm, FieldsLandAtTheirOffsets) {
    // CustomCtcss at 87 takes the last two of the record's 89 bytes.
    const std::vector<FieldCase<ChannelInfo>> cases = {
        {"RxFreq", [](ChannelInfo& c) { c.RxFreq = "014560000"; }, 6,
         "30 31 34 35 36 30 30 30 30"},
        {"Name", [](ChannelInfo& c) { c.Name = "CH1"; }, 24, "43 48 31 20 20 20 20"},
        {"Step", [](ChannelInfo& c) { c.Step = 9; }, 31, "09 00"},
        {"OffsetDir", [](ChannelInfo& c) { c.OffsetDir = 2; }, 47, "02 00"},
        {"En_CTCSS", [](ChannelInfo& c) { c.En_CTCSS = 51; }, 65, "33 00"},
        {"De_CDCSS", [](ChannelInfo& c) { c.De_CDCSS = 511; }, 71, "FF 01"},
        {"Scrambler", [](ChannelInfo& c) { c.Scrambler = 11; }, 85, "0B 00"},
        {"CustomCtcss", [](ChannelInfo& c) { c.CustomCtcss = 1511; }, 87, "E7 05"},
    };
    for (const auto& c : cases) ExpectOnlyBytes(c);
}

TEST(HyperSettingsDiskForm, WordKIsAtOffsetTwoK) {
    for (int k = 0; k < HyperSettings::kWordCount; ++k) {
        const auto offset = static_cast<std::size_t>(2 * k);
        // Word k holds 0x0100 + k + 1, written low byte first. For k = 3 the bytes are "04 01".
        // The distinct low bytes expose a word written at the wrong index.
        ExpectOnlyBytes(FieldCase<HyperSettings>{
            "Word", [k](HyperSettings& h) { h.Word(k) = static_cast<std::int16_t>(0x0100 + k + 1); },
            offset, ToHex({static_cast<std::uint8_t>(k + 1), 0x01}).c_str()});
    }
}

TEST(DiskForm, ReadsAndWritesPiecesAtAnOffset) {
    // How a data file of an older layout is taken apart: one member at a time.
    const Bytes file = Pattern(13107, 5);
    RadioData whole;
    ASSERT_TRUE(FromDisk(file, whole));

    // Book is 1400 bytes, from offset 6910 up to 8310, where Tone5DecodeTime starts.
    std::array<BookEntry, kBookSize> book{};
    ASSERT_TRUE(ReadDisk(file, 6910, book));
    EXPECT_EQ(ToDisk(book), ToDisk(whole.Book));

    Bytes out(13107, 0);
    ASSERT_TRUE(WriteDisk(whole.Book, out, 6910));
    // Exactly those 1400 bytes are copied. The bytes on either side, at 6909 and 8310, stay zero.
    EXPECT_TRUE(std::equal(out.begin() + 6910, out.begin() + 8310, file.begin() + 6910));
    EXPECT_EQ(out[6909], 0);
    EXPECT_EQ(out[8310], 0);
}

TEST(DiskForm, PiecesThatDoNotFitAreRefused) {
    // Filled with 0xAA, so any partial write would show.
    Bytes buffer(100, 0xAA);
    ChannelInfo channel;
    channel.ChannelNo = 7;
    EXPECT_FALSE(WriteDisk(channel, buffer, 12));   // 12 + 89 > 100
    EXPECT_FALSE(WriteDisk(channel, buffer, 1000));  // offset past the end
    EXPECT_EQ(buffer, Bytes(100, 0xAA));
    // Offset 11 plus 89 bytes fills the buffer exactly.
    EXPECT_TRUE(WriteDisk(channel, buffer, 11));

    ChannelInfo read;
    read.ChannelNo = 3;
    EXPECT_FALSE(ReadDisk(buffer, 12, read));
    // SIZE_MAX plus 89 wraps in size_t arithmetic. The expected false shows the bounds check
    // refuses it anyway.
    EXPECT_FALSE(ReadDisk(buffer, SIZE_MAX, read));
    // Refused reads leave the record as it was.
    EXPECT_EQ(read.ChannelNo, 3);
    EXPECT_TRUE(ReadDisk(buffer, 11, read));
    EXPECT_EQ(read.ChannelNo, 7);
}

TEST(DiskForm, ValuesAndTextsSurviveARoundTrip) {
    RadioData data;
    data.BandType = 1;
    data.ChannelCount = 758;
    data.Settings.TwoTone.PairTone1 = 3217;
    data.Settings.TwoTone.ToneA = 3217;
    // A negative 32-bit value must survive the byte order round trip.
    data.Settings.Option.Scrambler1 = -123456;
    // Holds 17 characters, the last a NUL. Trimmed drops the NUL and the padding blanks on the way
    // back.
    data.Settings.Tone5.Codes[99].Code = std::string("0123456789ABCDEF\0", 17);
    data.Book[5].CallId = "12345";
    data.Hyper[1].UpperSlots[5].Name = "\xB0\xA1\xFF";  // raw bytes, not ASCII
    // A signed -1 must come back as -1.
    data.NoteData.NoteLast = -1;

    RadioData back;
    ASSERT_TRUE(FromDisk(ToDisk(data), back));
    EXPECT_EQ(back.BandType, 1);
    EXPECT_EQ(back.ChannelCount, 758);
    EXPECT_EQ(back.Settings.TwoTone.PairTone1, 3217);
    EXPECT_EQ(back.Settings.TwoTone.ToneA, 3217);
    EXPECT_EQ(back.Settings.Option.Scrambler1, -123456);
    EXPECT_EQ(back.Settings.Tone5.Codes[99].Code.Trimmed(), "0123456789ABCDEF");
    EXPECT_EQ(back.Book[5].CallId.Raw(), "12345");
    // The three raw bytes come back as written, padded with four blanks to seven characters.
    EXPECT_EQ(back.Hyper[1].UpperSlots[5].Name.Raw(), std::string_view("\xB0\xA1\xFF    "));
    EXPECT_EQ(back.NoteData.NoteLast, -1);
}

}  // namespace
}  // namespace kt
