// The change check: what counts as a change the user may want to save, and what does not.
#include <functional>

#include "image/change_detection.h"
#include "image/data_file_fixture.h"

namespace kt {
namespace {

using test::DataFileTest;

class ChangeTest : public DataFileTest {
protected:
    ChangeTest() {
        SetChannels({1, 2, 3});
        RadioData& d = model().gRadioData;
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
        d.Settings.Dtmf.OwnId = "12";
        CopyDataToFileImage(*app);
    }
};

TEST_F(ChangeTest, OnlyTheComparedFieldsCount) {
    using Edit = std::function<void(RadioData&, ChannelTable&)>;
    struct Case {
        const char* what;
        Edit edit;
        bool changed;
    };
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
        ASSERT_TRUE(IsDataSame(*app)) << "before " << c.what;
        const RadioData data = model().gRadioData;
        const ChannelTable channels = model().gChannels;
        c.edit(model().gRadioData, model().gChannels);
        EXPECT_EQ(IsDataModified(*app), c.changed) << c.what;
        EXPECT_EQ(IsDataSame(*app), !c.changed) << c.what;
        model().gRadioData = data;
        model().gChannels = channels;
    }
}

TEST_F(ChangeTest, TextsReadAsShownIgnoreTrailingBlanksAndNul) {
    // Stored "AB" + blanks against "AB" + NUL + junk + blanks.
    model().gChannels[1].Name = "AB";
    model().gNotes()[0] = "NOTE";
    CopyDataToFileImage(*app);
    model().gChannels[1].Name = std::string_view("AB\0xy", 5);
    model().gNotes()[0] = std::string_view("NOTE\0", 5);
    EXPECT_FALSE(IsDataModified(*app));
    model().gChannels[1].Name = "ab";
    EXPECT_TRUE(IsDataModified(*app));
}

TEST_F(ChangeTest, FindChannelIndexGivesTheFirstMatch) {
    SetChannels({4, 7, 4});
    EXPECT_EQ(FindChannelIndex(*app, 4), 0);
    EXPECT_EQ(FindChannelIndex(*app, 7), 1);
    EXPECT_EQ(FindChannelIndex(*app, 5), -1);
    model().gChannelCount() = 0;
    EXPECT_EQ(FindChannelIndex(*app, 4), -1);
    model().gChannelCount() = -3;
    EXPECT_EQ(FindChannelIndex(*app, 4), -1);
}

}  // namespace
}  // namespace kt
