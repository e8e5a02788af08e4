// The change check: what counts as a change the user may want to save, and what does not.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "image/change_detection.h"
#include "image/data_file_fixture.h"

namespace kt {
namespace {

using test::DataFileTest;

// The fixture sets up three channels and a set of codes whose stored digits run past their Len.
// The tests can then edit digits on both sides of the length. CopyDataToFileImage comes last, so
// this state becomes the file's, and IsDataSame holds before any edit.
class ChangeTest : public DataFileTest {
protected:
    ChangeTest() {
        SetChannels({1, 2, 3});
        RadioData& d = model().gRadioData;
        // With Len 3, only "123" is compared. Index 2 lies inside the length and index 4 beyond
        // it, and the rows below edit both.
        d.Settings.Dtmf.Codes[0].Code = "123456";
        d.Settings.Dtmf.Codes[0].Len = 3;
        d.Settings.Dtmf.KillCode.Code = "9876";
        d.Settings.Dtmf.KillCode.Len = 2;
        d.Settings.Tone5.OwnId = "12345";
        d.Settings.Tone5.OwnIdLen = 2;
        d.Settings.Tone5.Codes[4].Code = "ABCDEF";
        d.Settings.Tone5.Codes[4].Len = 4;
        d.Settings.Tone5.InfoCodes[1].Code = "77777";
        d.Settings.Tone5.InfoCodes[1].Len = 3;
        d.Book[2].Name = "BOB";
        // Stored as "12" and then blanks, so writing a NUL over index 2 changes the stored bytes
        // while reading the same.
        d.Settings.Dtmf.OwnId = "12";
        CopyDataToFileImage(*app);
    }
};

// Each row makes one edit to the live data and says whether IsDataModified must report it.
TEST_F(ChangeTest, OnlyTheComparedFieldsCount) {
    using Edit = std::function<void(RadioData&, ChannelTable&)>;
    struct Case {
        const char* what;
        Edit edit;
        bool changed;
    };
    // Swapping two channels is not a change but renumbering one is, because channels are paired
    // with the file's by number. The DCS high bits, band type, DTMF decode response, two-tone
    // tones and names, five-tone code names and empty flags, and book entry numbers are not
    // compared. A code digit counts only within its Len. An empty password equals the stored one
    // once trailing blanks are ignored.
    const Case cases[] = {
        // Channel table.
        {"channels reordered", [](RadioData&, ChannelTable& c) { std::swap(c[0], c[2]); }, false},
        {"channel name", [](RadioData&, ChannelTable& c) { c[1].Name = "AB"; }, true},
        {"channel power", [](RadioData&, ChannelTable& c) { c[1].Power = 1; }, true},
        {"channel DCS high bits", [](RadioData&, ChannelTable& c) { c[1].EnDcsHigh = 1; c[1].DeDcsHigh = 1; }, false},
        {"channel renumbered", [](RadioData&, ChannelTable& c) { c[1].ChannelNo = 9; }, true},
        {"channel count", [](RadioData& d, ChannelTable&) { d.ChannelCount = 2; }, true},
        // Limit channels and hyper records.
        {"limit channel number", [](RadioData& d, ChannelTable&) { d.LimitChannels[4].ChannelNo = 77; }, true},
        {"hyper panel word", [](RadioData& d, ChannelTable&) { d.Hyper[1].Settings.W20 = 3; }, true},
        {"hyper speaker mode", [](RadioData& d, ChannelTable&) { d.SpeakerMode[0] = 1; }, true},
        {"hyper upper slot", [](RadioData& d, ChannelTable&) { d.Hyper[0].UpperSlots[5].Power = 2; }, true},
        {"hyper lower slot DCS high", [](RadioData& d, ChannelTable&) { d.Hyper[0].LowerSlots[0].EnDcsHigh = 1; }, false},
        {"band type", [](RadioData& d, ChannelTable&) { d.BandType = 1; }, false},
        // Events.
        {"event last", [](RadioData& d, ChannelTable&) { d.NoteData.NoteLast = 3; }, true},
        {"event text", [](RadioData& d, ChannelTable&) { d.NoteData.Notes[2] = "X"; }, true},
        // DTMF.
        {"DTMF decode response", [](RadioData& d, ChannelTable&) { d.Settings.Dtmf.DecodeResponse = 1; }, false},
        {"DTMF digit beyond length", [](RadioData& d, ChannelTable&) { d.Settings.Dtmf.Codes[0].Code[4] = '0'; }, false},
        {"DTMF digit within length", [](RadioData& d, ChannelTable&) { d.Settings.Dtmf.Codes[0].Code[2] = '0'; }, true},
        {"kill digit beyond length", [](RadioData& d, ChannelTable&) { d.Settings.Dtmf.KillCode.Code[3] = '0'; }, false},
        {"kill length", [](RadioData& d, ChannelTable&) { d.Settings.Dtmf.KillCode.Len = 3; }, true},
        // The own ID counts as stored: "12" NUL reads like "12" blank but is a change.
        {"DTMF own ID blank to NUL", [](RadioData& d, ChannelTable&) { d.Settings.Dtmf.OwnId[2] = '\0'; }, true},
        {"DTMF side tone", [](RadioData& d, ChannelTable&) { d.Settings.Dtmf.SideTone = 1; }, true},
        // Two-tone.
        {"two-tone tone A", [](RadioData& d, ChannelTable&) { d.Settings.TwoTone.ToneA = 1000; }, false},
        {"two-tone pair tone", [](RadioData& d, ChannelTable&) { d.Settings.TwoTone.PairTone1 = 1000; }, false},
        {"two-tone code name", [](RadioData& d, ChannelTable&) { d.Settings.TwoTone.Codes[3].Name = "N"; }, false},
        {"two-tone code tone", [](RadioData& d, ChannelTable&) { d.Settings.TwoTone.Codes[3].Tone1 = 5; }, false},
        {"two-tone code count", [](RadioData& d, ChannelTable&) { d.Settings.TwoTone.Codes[3].Count2 = 5; }, true},
        {"two-tone pair count", [](RadioData& d, ChannelTable&) { d.Settings.TwoTone.PairCount1 = 5; }, true},
        // Five-tone.
        {"five-tone code name", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.Codes[4].Name = "N"; }, false},
        {"five-tone code empty flag", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.Codes[4].Empty = 0; }, false},
        {"five-tone digit beyond length", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.Codes[4].Code[5] = '0'; }, false},
        {"five-tone digit within length", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.Codes[4].Code[0] = '0'; }, true},
        {"five-tone tone length", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.Codes[4].ToneLength = 1; }, true},
        {"five-tone own ID beyond length", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.OwnId[3] = '0'; }, false},
        {"five-tone own ID within length", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.OwnId[1] = '0'; }, true},
        {"five-tone info name", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.InfoCodes[1].Name = "N"; }, true},
        {"five-tone info digit beyond length", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.InfoCodes[1].Code[4] = '0'; }, false},
        {"five-tone user frequency", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.UserFreqs[15] = 1; }, true},
        {"five-tone PTT-ID end standard", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.PttIdEnd.Standard = 1; }, true},
        {"five-tone radio byte", [](RadioData& d, ChannelTable&) { d.Settings.Tone5.RadioByte = 1; }, true},
        {"five-tone decode time", [](RadioData& d, ChannelTable&) { d.Tone5DecodeTime = 9; }, true},
        // Frequency list, options, book, scan, alert and the rest.
        {"frequency list flag", [](RadioData& d, ChannelTable&) { d.FreqList[10].Flag = 1; }, true},
        {"frequency list text", [](RadioData& d, ChannelTable&) { d.FreqList[10].Freq = "1"; }, true},
        {"power-on text case", [](RadioData& d, ChannelTable&) { d.Settings.Option.PowerOnText = "WELCOME"; }, true},
        {"password gains trailing blanks", [](RadioData& d, ChannelTable&) { d.Settings.Option.PassWord = ""; }, false},
        {"option scrambler", [](RadioData& d, ChannelTable&) { d.Settings.Option.Scrambler2 = 1; }, true},
        {"beep tone", [](RadioData& d, ChannelTable&) { d.BeepTone = 1; }, true},
        {"external speaker", [](RadioData& d, ChannelTable&) { d.ExtSpeaker = 1; }, true},
        {"book entry number", [](RadioData& d, ChannelTable&) { d.Book[2].Number = 50; }, false},
        {"book name", [](RadioData& d, ChannelTable&) { d.Book[2].Name = "BOBBY"; }, true},
        {"book call ID", [](RadioData& d, ChannelTable&) { d.Book[2].CallId = "1"; }, true},
        {"scan priority", [](RadioData& d, ChannelTable&) { d.Settings.Scan.Priority2 = 1; }, true},
        {"alert valid time", [](RadioData& d, ChannelTable&) { d.Settings.Alert.ValidTime = 1; }, true},
    };
    for (const Case& c : cases) {
        // Checked before every row, so a row that fails to restore the data shows up at the next
        // row.
        ASSERT_TRUE(IsDataSame(*app)) << "before " << c.what;
        // Copies of the live data, put back after the check so each row starts from the fixture's
        // state.
        const RadioData data = model().gRadioData;
        const ChannelTable channels = model().gChannels;
        c.edit(model().gRadioData, model().gChannels);
        // IsDataModified and IsDataSame are both checked, so they must always give opposite
        // answers.
        EXPECT_EQ(IsDataModified(*app), c.changed) << c.what;
        EXPECT_EQ(IsDataSame(*app), !c.changed) << c.what;
        model().gRadioData = data;
        model().gChannels = channels;
    }
}

// Fields of RadioData's disk form that are left out of the comparison on purpose; a byte
// changed in any other place must count as a change.
struct Skipped {
    // A region starts at first and spans size bytes. It repeats count times, each copy stride
    // bytes after the last. For example, {563, 7, 24, 17} covers 563-569, 580-586 and so on for 24
    // codes.
    const char* what;
    std::size_t first, size;
    std::size_t count = 1, stride = 0;
};
// Offsets are into ToDisk(RadioData) and agree with the regions in Where. For example, book entry
// numbers start at 6910 with stride 14, the start and entry size of Book. The five-tone own ID
// byte 971 is Tone5's start 961 plus 10.
const Skipped kNotCompared[] = {
    {"band type", 0, 2},
    {"DTMF decode response", 515, 2},
    {"two-tone pair tones", 529, 4},
    {"two-tone tones A to D", 541, 8},
    {"two-tone code empty flags", 553, 2, 24, 17},
    {"two-tone code tones", 559, 4, 24, 17},
    {"two-tone code names", 563, 7, 24, 17},
    {"five-tone own ID beyond five digits", 971, 1},
    {"five-tone PTT-ID empty flags", 1340, 2, 2, 53},
    {"five-tone PTT-ID digits beyond 22", 1368, 18, 2, 53},
    {"five-tone PTT-ID names", 1386, 7, 2, 53},
    {"five-tone code empty flags", 1446, 2, 100, 53},
    {"five-tone code names", 1492, 7, 100, 53},
    {"book entry numbers", 6910, 2, 100, 14},
    {"limit channel DCS high bits", 8354, 4, 10, 89},
    {"Hyper1 lower slot DCS high bits", 9244, 4, 6, 89},
    {"Hyper1 upper slot DCS high bits", 9820, 4, 6, 89},
    {"Hyper2 lower slot DCS high bits", 10354, 4, 6, 89},
    {"Hyper2 upper slot DCS high bits", 10930, 4, 6, 89},
};

// Scans every repeat of every region. For example, offset 580 falls in the second two-tone code
// name (580-586) and returns true, while offset 570 is in no region and returns false.
bool IsNotCompared(std::size_t offset) {
    for (const Skipped& s : kNotCompared)
        for (std::size_t k = 0; k < s.count; ++k)
            if (offset >= s.first + k * s.stride && offset < s.first + k * s.stride + s.size) return true;
    return false;
}

// Where a byte of RadioData's disk form lies, for failure messages.
std::string Where(std::size_t offset) {
    // Each region has its start offset and the size of one element, so an offset can be split into
    // an element index and a byte within it.
    struct Region {
        const char* name;
        std::size_t first, elementSize;
    };
    const Region regions[] = {
        {"BandType", 0, 2},          {"Dtmf", 2, 527},           {"TwoTone", 529, 432},
        {"Tone5", 961, 5817},        {"Option", 6778, 103},      {"Scan", 6881, 14},
        {"Alert", 6895, 13},         {"ChannelCount", 6908, 2},  {"Book", 6910, 14},
        {"Tone5DecodeTime", 8310, 1}, {"LimitChannels", 8311, 89}, {"Hyper", 9201, 1110},
        {"FreqList", 11421, 12},     {"NoteData", 12969, 130},   {"SpeakerMode", 13099, 2},
        {"BeepTone", 13103, 2},      {"ExtSpeaker", 13105, 2},
    };
    // The regions are in ascending order, so the last region starting at or before the offset
    // contains it. The initial value covers offset 0.
    const Region* at = &regions[0];
    for (const Region& r : regions)
        if (r.first <= offset) at = &r;
    // For example, offset 6938 falls in Book with into = 28, which gives "Book[2] + 0".
    const std::size_t into = offset - at->first;
    return "byte " + std::to_string(offset) + ", " + at->name + "[" + std::to_string(into / at->elementSize) +
           "] + " + std::to_string(into % at->elementSize);
}

// Every byte a capital letter, so each text counts in full and a one-bit change never turns a
// byte into a blank or a NUL.
std::vector<std::uint8_t> Letters(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>('A' + i % 26);
    return bytes;
}

// Letters everywhere, and every code at its longest so that all its digits count.
RadioData LetterRadioData(std::int16_t channelCount) {
    RadioData d{};
    // ASSERT cannot be used in a function that returns a value, so EXPECT records a failure and
    // still returns the data.
    EXPECT_TRUE(FromDisk(Letters(kDiskSize<RadioData>), d));
    // The letters would decode to some arbitrary count, so the fixture's count is put back to keep
    // it matching the three channels in the table.
    d.ChannelCount = channelCount;
    DTMFBlock& dtmf = d.Settings.Dtmf;
    // Every length is set to the longest the test uses, so all digit positions are compared.
    // kNotCompared then needs regions only for bytes beyond these, such as the five-tone PTT-ID
    // digits past 22.
    for (DTMFCode& c : dtmf.Codes) c.Len = 24;
    dtmf.PttIdBegin.Len = dtmf.PttIdEnd.Len = 24;
    dtmf.KillCode.Len = dtmf.StunCode.Len = 14;
    FiveToneBlock& t5 = d.Settings.Tone5;
    t5.OwnIdLen = 5;
    t5.PttIdBegin.Len = t5.PttIdEnd.Len = 22;
    for (Tone5InfoCode& c : t5.InfoCodes) c.Len = 12;
    for (Tone5Code& c : t5.Codes) c.Len = 40;
    return d;
}

// Each byte of each record's disk form changed alone: a field dropped from the comparison, or
// one added to it without being listed above, fails here.
TEST_F(ChangeTest, EveryComparedByteChangedAloneIsAChange) {
    const RadioData base = LetterRadioData(model().gChannelCount());
    const std::vector<std::uint8_t> data = ToDisk(base);
    // The file image equals the base, so after each flip the only difference is the single changed
    // byte.
    model().gFileRadioData = base;
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::vector<std::uint8_t> changed = data;
        // Flipping the low bit of a letter gives another printable byte, such as 'A' to '@'. The
        // expected answer is a change unless the offset lies in kNotCompared, and Where names the
        // byte on failure.
        changed[i] ^= 0x01;
        ASSERT_TRUE(FromDisk(changed, model().gRadioData));
        EXPECT_EQ(IsDataModified(*app), !IsNotCompared(i)) << Where(i);
    }
    // Puts the base back and confirms it matches, so the channel part starts with identical radio
    // data.
    model().gRadioData = base;
    ASSERT_TRUE(IsDataSame(*app));

    // A channel of the table: all but the DCS high bits. A changed number no longer pairs
    // with the file's channel.
    const std::vector<std::uint8_t> channel = Letters(kDiskSize<ChannelInfo>);
    // Channel 1 is filled with letters and then copied to the file image, so a single flip is the
    // only difference.
    ASSERT_TRUE(FromDisk(channel, model().gChannels[1]));
    model().gFileChannels = model().gChannels;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        std::vector<std::uint8_t> changed = channel;
        changed[i] ^= 0x01;
        ASSERT_TRUE(FromDisk(changed, model().gChannels[1]));
        // Bytes 43 to 46 of a channel are the DCS high bits, the only channel bytes not compared.
        // A flip in the channel number also counts, because the channel then no longer pairs with
        // the file's.
        const bool dcsHigh = i >= 43 && i < 47;
        EXPECT_EQ(IsDataModified(*app), !dcsHigh) << "channel byte " << i;
    }
    model().gChannels = model().gFileChannels;

    // The factory test data count only in the factory mode.
    for (bool factory : {false, true}) {
        // Test data count as a change only while gTestMode is on. With it off, every flipped byte
        // must go unreported.
        app->settings.gTestMode = factory;
        for (std::size_t i = 0; i < model().gTestData.size(); ++i) {
            // Resets to the file's copy before each flip, so only one byte differs at a time.
            model().gTestData = model().gFileTestData;
            model().gTestData[i] ^= 0x01;
            EXPECT_EQ(IsDataModified(*app), factory) << "test data byte " << i;
        }
    }
}

// Texts are compared as read: the text ends at the first NUL, and trailing blanks and bytes after
// the NUL are ignored. The DTMF own ID is the exception, being compared as stored.
TEST_F(ChangeTest, TextsReadAsShownIgnoreTrailingBlanksAndNul) {
    // Stored "AB" + blanks against "AB" + NUL + junk + blanks.
    model().gChannels[1].Name = "AB";
    model().gNotes()[0] = "NOTE";
    // Records the names padded with blanks as the file's state.
    CopyDataToFileImage(*app);
    model().gChannels[1].Name = std::string_view("AB\0xy", 5);
    model().gNotes()[0] = std::string_view("NOTE\0", 5);
    EXPECT_FALSE(IsDataModified(*app));
    // Case matters, so "ab" against the stored "AB" is a change.
    model().gChannels[1].Name = "ab";
    EXPECT_TRUE(IsDataModified(*app));
}

// FindChannelIndex searches the first gChannelCount channels for a number and returns the first
// index holding it, or -1 if none does.
TEST_F(ChangeTest, FindChannelIndexGivesTheFirstMatch) {
    SetChannels({4, 7, 4});
    // Channel number 4 sits at indices 0 and 2, and the first match, 0, is returned.
    EXPECT_EQ(FindChannelIndex(*app, 4), 0);
    EXPECT_EQ(FindChannelIndex(*app, 7), 1);
    EXPECT_EQ(FindChannelIndex(*app, 5), -1);
    // With a count of 0 or below, nothing is searched, so -1 comes back even though the table
    // still holds number 4.
    model().gChannelCount() = 0;
    EXPECT_EQ(FindChannelIndex(*app, 4), -1);
    model().gChannelCount() = -3;
    EXPECT_EQ(FindChannelIndex(*app, 4), -1);
}

}  // namespace
}  // namespace kt
