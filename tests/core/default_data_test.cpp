// Record defaults, new data, default channel records and the default data file choice.
#include <gtest/gtest.h>

#include <memory>

#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/hyper_slots.h"

namespace kt {
namespace {

using test::FromHex;
using test::TempDir;
using test::ToHex;

// Builds an App with band type texts set for band type 0. Tests that need band type 1 call
// SetBandTypeTexts again, as GetDefaultChannelRecordByEditTarget does; the default frequency it
// expects depends on that choice.
std::unique_ptr<App> MakeApp() {
    auto app = std::make_unique<App>();
    SetBandTypeTexts(*app, 0);
    return app;
}

template <class T>
std::string Hex(const T& record) {
    // Expected strings hold two hex digits per byte, separated by single spaces. So the first n
    // bytes are the first 3n-1 characters, which is why the checks use substr(0, 3 * n - 1). For
    // example, 10 bytes take 29 characters.
    return ToHex(ToDisk(record));
}

// Fills every settings record with non-zero bytes, so defaults that are left out show.
void Scribble(App& app) {
    // Fills exactly kDiskSize<RadioData> bytes, since FromDisk accepts only that size. A failed
    // ASSERT here ends only this helper, not the calling test.
    std::vector<std::uint8_t> junk(kDiskSize<RadioData>, 0x5A);
    ASSERT_TRUE(FromDisk(junk, app.model.gRadioData));
}

// Settings are scribbled first, so every expected zero below proves that NewData wrote it and did
// not just leave a fresh record.
TEST(NewData, SettingsBlocksHoldTheirDefaultBytes) {
    auto app = MakeApp();
    Scribble(*app);
    NewData(*app);
    const SettingsBlock& s = app->model.gRadioData.Settings;

    // Two-tone header: pair tones and counts high byte first, tones A to D low byte first.
    const auto twoTone = ToDisk(s.TwoTone);
    // Takes the 24 header bytes that come before Codes. The pair tone 3217 appears as "0C 91" at
    // the start and as "91 0C" at offset 12. This is the same value in the two byte orders.
    EXPECT_EQ(ToHex(std::vector<std::uint8_t>(twoTone.begin(), twoTone.begin() + 24)),
              "0C 91 24 41 00 3A 48 14 34 00 00 00 91 0C 41 24 79 18 D6 4F 05 05 0A 00");
    // First code in use with tones A and B; the other 23 empty with zero values.
    EXPECT_EQ(Hex(s.TwoTone.Codes[0]).substr(0, 3 * 10 - 1), "00 00 3A 48 14 34 0C 91 24 41");
    // Code 0 is checked above; this covers the remaining 23 of the 24 codes.
    for (std::size_t i = 1; i < 24; ++i) {
        EXPECT_EQ(s.TwoTone.Codes[i].Empty, 1) << i;
        // ORing the four fields is zero only if each one is zero.
        EXPECT_EQ(s.TwoTone.Codes[i].Count1 | s.TwoTone.Codes[i].Count2 | s.TwoTone.Codes[i].Tone1 |
                      s.TwoTone.Codes[i].Tone2,
                  0)
            << i;
    }

    // Options: 35 words zero but LongPressTime 10, password NUL, power-on text "Welcome".
    std::string option = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                         "00 00 00 00 0A 00";
    // The first string holds 15 two-byte words, with word 14 = 0x000A written low byte first.
    // Words 15 to 34 bring the total to 35 words, or 70 bytes. This is why PassWord sits at Option
    // offset 70 in the disk form test.
    for (int i = 15; i < 35; ++i) option += " 00 00";
    // Seven bytes, a NUL followed by six blanks, at offsets 70 to 76.
    option += " 00 20 20 20 20 20 20";                           // PassWord
    // Twelve zero bytes at offsets 77 to 88. The disk form test puts Scrambler2 at 85 inside this
    // span.
    option += " 00 00 00 00 00 00 00 00 00 00 00 00";            // RF squelch, scramblers
    // Fourteen bytes at 89 to 102, which ends OptionInfo at its 103-byte size.
    option += " 57 65 6C 63 6F 6D 65 20 20 20 20 20 20 20";      // "Welcome" and blanks
    EXPECT_EQ(Hex(s.Option), option);
    // Raw keeps the trailing blanks, so all 14 characters are compared.
    EXPECT_EQ(s.Option.PowerOnText.Raw(), "Welcome       ");

    // These two strings match the disk sizes of ScanInfo (14 bytes) and AlertInfo (13 bytes).
    EXPECT_EQ(Hex(s.Scan), "00 00 00 05 05 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(s.Alert), "00 00 00 00 00 00 00 00 00 00 00 01 05");

    const DTMFBlock& d = s.Dtmf;
    // Every DTMF code becomes 24 blanks with Len 0.
    for (const DTMFCode& code : d.Codes) {
        EXPECT_EQ(code.Code.Raw(), std::string(24, ' '));
        EXPECT_EQ(code.Len, 0);
    }
    EXPECT_EQ(d.PttIdBegin.Code.Raw(), std::string(24, ' '));
    EXPECT_EQ(d.PttIdBegin.Len, 0);
    EXPECT_EQ(d.StunCode.Code.Raw(), std::string(14, ' '));
    EXPECT_EQ(d.StunCode.Len, 0);
    EXPECT_EQ(d.KillCode.Code.Raw(), std::string(14, ' '));
    EXPECT_EQ(d.PttIdEnd.Len, 0);
    EXPECT_EQ(d.OwnId.Raw(), "000");
    // The twelve words are gathered in field order so that one comparison reports them all
    // together.
    const std::vector<std::int16_t> dtmfWords = {d.Ani, d.SendTime, d.PttIdMode, d.Separator,
                                                 d.GroupCode, d.DecodeResponse, d.FirstDigitDelay,
                                                 d.PreSendDelay, d.ResetTime, d.PostSendDelay,
                                                 d.PauseTime, d.SideTone};
    EXPECT_EQ(dtmfWords, (std::vector<std::int16_t>{0, 1, 3, 14, 10, 0, 20, 1, 0, 20, 10, 0}));

    const FiveToneBlock& f = s.Tone5;
    const auto fiveTone = ToDisk(f);
    // The first 27 bytes of the five-tone block. The 0x46 in the fifth byte is 70.
    EXPECT_EQ(ToHex(std::vector<std::uint8_t>(fiveTone.begin(), fiveTone.begin() + 27)),
              "00 00 00 00 46 00 20 20 20 20 20 00 14 14 0A 14 00 14 00 00 00 14 00 00 00 0D 00");
    // The user-defined standard, digits 0 to F in tenths of a hertz.
    EXPECT_EQ(f.UserFreqs, (std::array<std::int16_t, 16>{24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                                          20000, 22000, 28000, 8100, 9700, 8850, 26000, 9300}));
    // Each info code ends up with zero function, response and length, and a code of one NUL
    // followed by 11 blanks.
    for (const Tone5InfoCode& info : f.InfoCodes) {
        EXPECT_EQ(info.Function | info.Response | info.Len, 0);
        EXPECT_EQ(info.Code.Raw(), std::string("\0", 1) + std::string(11, ' '));
    }
    // Every code free, standard 0, length 0, tone length 70, blank code.
    for (const Tone5Code& code : f.Codes) {
        // The first six bytes of each code. Byte 5 holds tone length 70 (0x46), matching the
        // Tone5.Codes[0].ToneLength offset in the disk form test.
        EXPECT_EQ(Hex(code).substr(0, 3 * 6 - 1), "01 00 00 00 00 46");
        EXPECT_EQ(code.Code.Raw(), std::string(40, ' '));
    }
    // Tone5DecodeTime lives outside Settings, at RadioData offset 8310, so it is checked through
    // the model accessor.
    EXPECT_EQ(app->model.gTone5DecodeTime(), 2);
}

// NewData leaves exactly one main channel, and it fills the hyper, limit, book, frequency-list and
// note tables.
TEST(NewData, TablesAndDefaultChannel) {
    auto app = MakeApp();
    Scribble(*app);
    NewData(*app);
    const Model& m = app->model;

    ASSERT_EQ(m.gChannelCount(), 1);
    const ChannelInfo& c = m.gChannels[0];
    EXPECT_EQ(c.ChannelNo, 1);
    EXPECT_EQ(c.Used, 1);
    // Unlike the records from GetDefaultChannelRecord, which have ScanSkip 0, this channel is
    // marked skipped.
    EXPECT_EQ(c.ScanSkip, 1);
    EXPECT_EQ(c.RxFreq.Raw(), "043000000");
    EXPECT_EQ(c.Offset.Raw(), "000000000");
    // The name is seven characters: a NUL followed by six blanks.
    EXPECT_EQ(c.Name.Raw(), std::string("\0", 1) + "      ");
    EXPECT_EQ(c.En_CTCSS, 20);
    EXPECT_EQ(c.De_CTCSS, 20);
    EXPECT_EQ(c.CustomCtcss, 1511);
    EXPECT_EQ(c.OffsetDir | c.Step | c.Power | c.OptSignal | c.En_CTC_Type, 0);

    // Expected frequencies for slots 1 to 6. Both hyper sets share this table, so only h changes
    // between the passes.
    const char* lower[] = {"013600000", "022000000", "035000000", "040000000", "013600000", "040000000"};
    // Slots 7 to 12 are indexed as s - 7. For example, slot 7 expects 010800000.
    const char* upper[] = {"010800000", "022000000", "035000000", "040000000", "013600000", "040000000"};
    for (int h = 0; h < 2; ++h) {
        for (int s = 1; s <= 12; ++s) {
            // GetHyperChannel takes a 1-based slot from 1 to 12 and a hyper index of 0 or 1.
            const ChannelInfo hc = GetHyperChannel(*app, s, h);
            EXPECT_EQ(hc.RxFreq.Raw(), s <= 6 ? lower[s - 1] : upper[s - 7]) << h << "/" << s;
            EXPECT_EQ(hc.ChannelNo, s);
            EXPECT_EQ(hc.Used, 1);
            EXPECT_EQ(hc.En_CTCSS, 20);
        }
        const HyperSettings& w = m.gHyperInfo()[static_cast<std::size_t>(h)].Settings;
        for (int k = 0; k < HyperSettings::kWordCount; ++k)
            EXPECT_EQ(w.Word(k), k == 8 ? 4 : k == 14 ? 1 : 0) << k;
        EXPECT_EQ(m.gSpeakerMode()[static_cast<std::size_t>(h)], 0);
    }

    // The ten limit channels are numbered 1 to 10 and left unused.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(m.gLimitChannels()[i].ChannelNo, static_cast<int>(i + 1));
        EXPECT_EQ(m.gLimitChannels()[i].Used, 0);
    }
    // Entry 37 starts with its number written low byte first ("25 00"). Skipping 6 characters,
    // which is 2 bytes, leaves the tail that every entry shares.
    EXPECT_EQ(Hex(m.gBook()[37]), "25 00 00 20 20 20 20 00 20 20 20 20 20 20");
    for (std::size_t i = 0; i < m.gBook().size(); ++i) {
        EXPECT_EQ(m.gBook()[i].Number, static_cast<int>(i));
        EXPECT_EQ(Hex(m.gBook()[i]).substr(6), "00 20 20 20 20 00 20 20 20 20 20 20") << i;
    }
    EXPECT_EQ(m.gFreqList()[0].Number, 1);
    EXPECT_EQ(m.gFreqList()[127].Freq.Raw(), "00000000");
    // Only entry 128 has flag 1 and a frequency. Its number 0x81 = 129 continues the 1-based
    // numbering of entries 0 to 127.
    EXPECT_EQ(Hex(m.gFreqList()[128]), "81 00 01 00 30 31 30 38 30 30 30 30");
    for (std::size_t i = 0; i < 128; ++i) {
        EXPECT_EQ(m.gFreqList()[i].Number, static_cast<int>(i + 1));
        EXPECT_EQ(m.gFreqList()[i].Flag, 0) << i;
        EXPECT_EQ(m.gFreqList()[i].Freq.Raw(), "00000000") << i;
    }
    EXPECT_EQ(m.gNoteLast(), 0);
    // Each note is a NUL followed by seven blanks.
    for (const auto& note : m.gNotes()) EXPECT_EQ(note.Raw(), std::string("\0", 1) + "       ");
    EXPECT_EQ(m.gBeepTone(), 0);
    EXPECT_EQ(m.gExtSpeaker(), 0);

    // New data is untitled and is given the names new.dat and new.cb.
    EXPECT_TRUE(m.gUntitled);
    EXPECT_EQ(m.gDataFileName, "new.dat");
    EXPECT_EQ(m.gBookFileName, "new.cb");
    // Without default data files the built-in defaults are the file copy: unchanged data.
    EXPECT_EQ(ToDisk(m.gFileRadioData), ToDisk(m.gRadioData));
    EXPECT_EQ(ToDisk(m.gFileChannels), ToDisk(m.gChannels));
}

// NewData keeps code names and five-tone PTT IDs. It clears DTMF codes, and it marks limit
// channels unused while keeping their frequency.
TEST(NewData, KeepsCodeNamesAndFiveTonePttIds) {
    auto app = MakeApp();
    // The reference points into the model, which NewData changes in place, so it still shows the
    // result afterwards.
    SettingsBlock& s = app->model.gRadioData.Settings;
    s.Tone5.InfoCodes[3].Name = "INFO";
    s.Tone5.Codes[42].Name = "CODE";
    s.TwoTone.Codes[7].Name = "TWO";
    s.Tone5.PttIdBegin.Code = "12345";
    s.Tone5.PttIdEnd.Len = 3;
    s.Dtmf.Codes[2].Code = "123";
    app->model.gLimitChannels()[4].RxFreq = "014500000";
    app->model.gLimitChannels()[4].Used = 1;
    NewData(*app);
    EXPECT_EQ(s.Tone5.InfoCodes[3].Name.Trimmed(), "INFO");
    EXPECT_EQ(s.Tone5.Codes[42].Name.Trimmed(), "CODE");
    EXPECT_EQ(s.TwoTone.Codes[7].Name.Trimmed(), "TWO");
    EXPECT_EQ(s.Tone5.PttIdBegin.Code.Trimmed(), "12345");
    EXPECT_EQ(s.Tone5.PttIdEnd.Len, 3);
    EXPECT_EQ(s.Dtmf.Codes[2].Code.Trimmed(), "");
    EXPECT_EQ(app->model.gLimitChannels()[4].RxFreq.Raw(), "014500000");
    EXPECT_EQ(app->model.gLimitChannels()[4].Used, 0);
}

TEST(NewData, ResetsRunFlags) {
    auto app = MakeApp();
    Model& m = app->model;
    m.gRadioKilled = 1;
    m.gRadioStunned = 1;
    m.gCopyFlags = {1, 1, 1};
    // A count of 300 is reset to 1, the single default channel.
    m.gChannelCount() = 300;
    NewData(*app);
    EXPECT_EQ(m.gRadioKilled, 0);
    EXPECT_EQ(m.gRadioStunned, 0);
    EXPECT_EQ(m.gCopyFlags, (std::array<std::int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(m.gChannelCount(), 1);
}

TEST(DefaultChannel, AddChannelRecordStopsAtAFullTable) {
    auto app = MakeApp();
    // 758 channels is a full table. Neither call below may add a channel or overwrite the last
    // one, which is compared byte for byte.
    app->model.gChannelCount() = 758;
    const ChannelInfo last = app->model.gChannels[757];
    AddChannelRecord(*app, 5, "430", 0, 0);
    AddDefaultChannel(*app);
    EXPECT_EQ(app->model.gChannelCount(), 758);
    EXPECT_EQ(ToDisk(app->model.gChannels[757]), ToDisk(last));
}

TEST(DefaultChannel, AddChannelRecordTargets) {
    auto app = MakeApp();
    // With a fourth argument of 1, the fifth chooses the hyper set. The text "145.5" is stored as
    // the 9-digit "014550000".
    AddChannelRecord(*app, 3, "145.5", 1, 1);   // hyper slot 3 of Hyper2
    AddChannelRecord(*app, 13, "145.5", 1, 0);  // no such slot
    AddChannelRecord(*app, 2, "145.5", 2, 0);   // no such target
    EXPECT_EQ(GetHyperChannel(*app, 3, 1).RxFreq.Raw(), "014550000");
    EXPECT_EQ(GetHyperChannel(*app, 3, 0).Used, 0);
    // A fresh App has no main channels, and none of these calls targets the main table, so the
    // count stays 0.
    EXPECT_EQ(app->model.gChannelCount(), 0);
}

TEST(DefaultChannel, GetDefaultChannelRecordByEditTarget) {
    struct Case {
        std::int16_t target;
        int bandType;
        std::int16_t no;
    };
    // Target 0 is the main table, 1 is limit channel no, and 2 and 3 are hyper sets 0 and 1 at
    // slot no. Band type 1 changes the default frequency to 014500000.
    for (const Case c : {Case{0, 0, 12}, Case{0, 1, 12}, Case{1, 0, 10}, Case{2, 0, 12},
                         Case{3, 0, 1}}) {
        auto app = MakeApp();
        SetBandTypeTexts(*app, c.bandType);
        app->model.gEditTarget = c.target;
        GetDefaultChannelRecord(*app, c.no);
        ChannelInfo rec;
        if (c.target == 0) {
            ASSERT_EQ(app->model.gChannelCount(), 1);
            rec = app->model.gChannels[0];
        } else if (c.target == 1) {
            // Limit channels are numbered from 1, so channel no is stored at index no - 1.
            rec = app->model.gLimitChannels()[static_cast<std::size_t>(c.no - 1)];
        } else {
            // Edit targets 2 and 3 map to hyper indexes 0 and 1.
            rec = GetHyperChannel(*app, c.no, c.target - 2);
        }
        EXPECT_EQ(rec.ChannelNo, c.no);
        EXPECT_EQ(rec.Used, 1);
        EXPECT_EQ(rec.ScanSkip, 0);
        EXPECT_EQ(rec.RxFreq.Raw(), c.bandType == 1 ? "014500000" : "015500000");
        EXPECT_EQ(rec.Offset.Raw(), "000000000");
        EXPECT_EQ(rec.En_CTCSS, 0);
        EXPECT_EQ(rec.De_CTCSS, 0);
        EXPECT_EQ(rec.CustomCtcss, 1511);
    }
}

// Covers refusals for a full main table, limit number 11, hyper slot 13, unknown target 4, and
// number 0 for every target.
TEST(DefaultChannel, GetDefaultChannelRecordRefusals) {
    auto app = MakeApp();
    app->model.gEditTarget = 0;
    app->model.gChannelCount() = 758;
    GetDefaultChannelRecord(*app, 1);
    EXPECT_EQ(app->model.gChannelCount(), 758);

    const auto before = ToDisk(app->model.gRadioData);
    // The loop asks for number 11 on the limit table and slot 13 on the others, and number 0 on
    // every target.
    for (std::int16_t target : {1, 2, 4}) {
        app->model.gEditTarget = target;
        GetDefaultChannelRecord(*app, target == 1 ? 11 : 13);
        GetDefaultChannelRecord(*app, 0);
    }
    // Comparing all RadioData bytes proves that none of the refused calls wrote anything.
    EXPECT_EQ(ToDisk(app->model.gRadioData), before);
}

// Records which default data file was asked for.
class FakeLoader : public InitDataLoader {
public:
    void LoadInitFile(App&, const std::filesystem::path& file) override { calls.push_back("init " + file.string()); }
    void LoadDefaultFile(App&, const std::filesystem::path& file) override {
        calls.push_back("default " + file.string());
    }
    std::vector<std::string> calls;
};

TEST(DefaultDataFile, ModelFileWhenPresentOtherwiseGeneralFile) {
    TempDir dir;
    auto app = MakeApp();
    app->paths.programDir = dir.path();
    FakeLoader loader;
    app->initDataLoader = &loader;
    // The expected strings join paths with '/'.
    const std::string init = (dir.path() / "Init").string();

    // The call order checks three cases. With no model file, LoadDefaultFile gets the KT-38W_1.dat
    // path. Once KT-38W_0.dat exists for band type 0, it goes to LoadInitFile. With band type 1
    // and no KT-38W_1.dat, LoadDefaultFile is called again.
    LoadInitDataFile(*app);
    std::filesystem::create_directories(dir / "Init");
    // The content does not matter, because FakeLoader never reads the file.
    test::WriteFileBytes(dir / "Init" / "KT-38W_0.dat", {1});
    LoadInitDataFile(*app);
    app->bands.gBandType = 1;
    LoadInitDataFile(*app);
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"default " + init + "/KT-38W_1.dat",
                                                      "init " + init + "/KT-38W_0.dat",
                                                      "default " + init + "/KT-38W_1.dat"}));
}

// Plain names up to 7 characters are kept, such as "AB_12-x". An empty name, 8 characters, "..", a
// space or a slash falls back to KT-38W.
TEST(DefaultDataFile, RadioModelNameOnlyWhenSafe) {
    const std::pair<const char*, const char*> cases[] = {
        {"KT-38W", "KT-38W"}, {"AB_12-x", "AB_12-x"}, {"X", "X"},
        {"", "KT-38W"},       {"ABCDEFGH", "KT-38W"}, {"../x", "KT-38W"},
        {"A B", "KT-38W"},    {"A/B", "KT-38W"}};
    for (const auto& [in, want] : cases) EXPECT_EQ(DefaultFileModelName(in), want) << in;
    // The length is given explicitly so the embedded NUL stays in the input, and that input is
    // refused.
    EXPECT_EQ(DefaultFileModelName(std::string_view("A\0B", 3)), "KT-38W");

    auto app = MakeApp();
    app->paths.programDir = "/opt/kt";
    // A name that climbs out of the directory falls back, so the path stays under programDir/Init.
    app->settings.gModelName = "../../etc";
    EXPECT_EQ(InitDataFilePath(*app), std::filesystem::path("/opt/kt/Init/KT-38W_0.dat"));
    app->settings.gModelName = "KT-8R";
    app->bands.gBandType = 1;
    // The path form is programDir/Init/<model>_<band type>.dat.
    EXPECT_EQ(InitDataFilePath(*app), std::filesystem::path("/opt/kt/Init/KT-8R_1.dat"));
}

TEST(EmbeddedInfo, DefaultsFromTheDate) {
    auto app = MakeApp();
    using namespace std::chrono;
    // The date is passed in, so the expected texts do not depend on the clock.
    InitEmbeddedInfo(*app, year_month_day{year{2026}, December, day{4}});
    const EmbeddedInfo& e = app->model.gEmbeddedInfo;
    EXPECT_EQ(e.Band, 0);
    // The serial is yyyymmdd followed by the 8-digit count 00000001.
    EXPECT_EQ(e.SerialNo.Raw(), "2026120400000001");
    // Batch starts with the two-digit month: December gives "12" and January gives "01".
    EXPECT_EQ(e.Batch.Raw(), "12-1-E-1");
    EXPECT_EQ(e.MadeDate.Trimmed(), "2026-12-04");
    // SellDate is the 10-character date, then a NUL, then five blanks.
    EXPECT_EQ(e.SellDate.Raw(), std::string("2026-12-04") + std::string("\0", 1) + "     ");
    EXPECT_EQ(e.CustomerCode.Raw(), "001A");
    EXPECT_EQ(e.DealerCode.Trimmed(), "");
    EXPECT_EQ(e.RepairReason.Raw()[0], '\0');
    EXPECT_EQ(e.Version, "V1.01");
    EXPECT_EQ(e.AreaCode, "");
    EXPECT_EQ(e.Model, "KT-38W");

    // A second call overwrites the fields derived from the date.
    InitEmbeddedInfo(*app, year_month_day{year{2027}, January, day{31}});
    EXPECT_EQ(e.Batch.Raw(), "01-1-E-1");
    EXPECT_EQ(e.SerialNo.Raw(), "2027013100000001");
}

// The accepted range is 62.5 to 254.1 inclusive. Anything outside it, or any text that does not
// parse, becomes "151.1". Valid values are trimmed and given one decimal, so "100" becomes "100.0"
// and "88.56" rounds to "88.6".
TEST(SmallChecks, CheckCtcssText) {
    const std::pair<const char*, const char*> cases[] = {
        {"62.5", "62.5"},   {"254.1", "254.1"}, {"254.2", "151.1"}, {"62.4", "151.1"},
        {"abc", "151.1"},   {"", "151.1"},      {"100", "100.0"},   {"88.56", "88.6"},
        {" 123.4 ", "123.4"}};
    for (const auto& [in, want] : cases) EXPECT_EQ(CheckCtcssText(in), want) << in;
}

// An index in range returns that item. Otherwise the default index is used if it is in range, else
// the result is "". For example, -1 with default 0 gives "a", and 5 with default 7 gives "".
TEST(SmallChecks, ListItemOrDefault) {
    const std::vector<std::string> items = {"a", "b", "c"};
    EXPECT_EQ(ListItemOrDefault(1, items, 0), "b");
    EXPECT_EQ(ListItemOrDefault(3, items, 2), "c");
    EXPECT_EQ(ListItemOrDefault(-1, items, 0), "a");
    EXPECT_EQ(ListItemOrDefault(5, items, 7), "");
    EXPECT_EQ(ListItemOrDefault(0, {}, 0), "");
}

}  // namespace
}  // namespace kt
