/*
 * Fills a fresh data model with default values and default channel records, then hands it to a
 * default-data loader. NewData resets the file state, runs the InitAllData initialisers, empties
 * the channel table, seeds the frequency list and appends one channel before the optional loader
 * call. That order matters because the loader replaces what the initialisers set. Every channel
 * record starts from DefaultRecord: AddChannelRecord places records by a target argument and
 * GetDefaultChannelRecord by gEditTarget. Embedded information is built from a date, and the
 * overload without one reads the local clock.
 */
#include "core/default_data.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "core/app.h"
#include "core/conversions.h"
#include "core/hyper_slots.h"
#include "platform/numbers.h"

namespace kt {

namespace {

// A text field that reads as empty because it starts with a NUL (the rest blanks).
constexpr std::string_view kNul{"\0", 1};

// Receive frequencies of hyper slots 1 to 6, and of slots 7 to 12.
constexpr std::array<std::string_view, 6> kLowerHyperFreqs = {"136", "220", "350",
                                                              "400", "136", "400"};
constexpr std::array<std::string_view, 6> kUpperHyperFreqs = {"108", "220", "350",
                                                              "400", "136", "400"};

// Sixteen values assigned as a whole to the five-tone block's user frequencies in Init5ToneData.
constexpr std::array<std::int16_t, 16> kUserFreqs = {24000, 10600, 11600, 12700, 14000, 15300,
                                                     16700, 18300, 20000, 22000, 28000, 8100,
                                                     9700,  8850,  26000, 9300};

// Two-tone defaults: tone A 321.7 Hz and tone B 928.1 Hz, with their counts.
constexpr std::uint16_t kToneA = 0x0C91;
constexpr std::uint16_t kToneB = 0x2441;
constexpr std::uint16_t kCountA = 0x3A48;
constexpr std::uint16_t kCountB = 0x1434;

constexpr std::int16_t kDefaultCtcssIndex = 20;   // 127.3 Hz
constexpr std::int16_t kDefaultCustomCtcss = 1511;  // 151.1 Hz

// The default record both channel recipes start from.
ChannelInfo DefaultRecord(std::int16_t no, const std::string& rxStored) {
    // Value-initialised, so every field not set below starts at zero or empty.
    ChannelInfo rec{};
    rec.ChannelNo = no;
    rec.Used = 1;
    rec.RxFreq = rxStored;
    // A zero offset in the nine-digit stored form, not the "FFFFFFFFF" form that means no offset.
    rec.Offset = "000000000";
    rec.Name = kNul;
    rec.CustomCtcss = kDefaultCustomCtcss;
    return rec;
}

// Keeps only the last two digits, zero-padded: 7 gives "07", 2024 gives "24".
std::string TwoDigits(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02u", v % 100);
    return buf;
}

}  // namespace

void NewData(App& app) {
    Model& m = app.model;
    m.gRadioKilled = 0;
    m.gRadioStunned = 0;
    m.gCopyFlags = {};
    m.gUntitled = true;
    m.gDataFileName = "new.dat";
    m.gBookFileName = "new.cb";
    InitAllData(app);
    // InitAllData only fills hyper slots, not the channel table; resetting the count here makes
    // AddDefaultChannel write the first row.
    m.gChannelCount() = 0;
    InitFreqListData(app);
    AddDefaultChannel(app);
    // The loader runs last because it replaces what the initialisers and AddDefaultChannel
    // produced.
    if (app.settings.gSkipInitData == 0) LoadInitDataFile(app);
}

void InitAllData(App& app) {
    InitDTMFData(app);
    Init2ToneData(app);
    Init5ToneData(app);
    InitOptionData(app);
    InitScanData(app);
    InitAlertData(app);
    InitBookData(app);
    InitLimitChannelData(app);
    InitHyperData(app);
    InitNoteData(app);
}

void InitDTMFData(App& app) {
    DTMFBlock& d = app.model.gRadioData.Settings.Dtmf;
    for (DTMFCode& c : d.Codes) {
        c.Code = "";
        c.Len = 0;
    }
    // The PTT-ID codes and the kill and stun codes are separate fields, so they are cleared apart
    // from the Codes table.
    for (DTMFCode* c : {&d.PttIdBegin, &d.PttIdEnd}) {
        c->Code = "";
        c->Len = 0;
    }
    for (DTMFRemoteCode* c : {&d.KillCode, &d.StunCode}) {
        c->Code = "";
        c->Len = 0;
    }
    d.Ani = 0;
    d.SendTime = 1;
    d.PttIdMode = 3;
    d.OwnId = "000";
    d.Separator = 14;
    d.GroupCode = 10;
    d.DecodeResponse = 0;
    d.FirstDigitDelay = 20;
    d.PreSendDelay = 1;
    d.ResetTime = 0;
    d.PostSendDelay = 20;
    d.PauseTime = 10;
    d.SideTone = 0;
}

void Init2ToneData(App& app) {
    TwoToneBlock& t = app.model.gRadioData.Settings.TwoTone;
    t.PairTone1 = kToneA;
    t.PairTone2 = kToneB;
    t.PairIndex = 0;
    t.PairCount1 = kCountA;
    t.PairCount2 = kCountB;
    t.ResetTime = 0;
    t.PairOption = 0;
    t.SideTone = 0;
    t.ToneA = kToneA;
    t.ToneB = kToneB;
    t.ToneC = 0x1879;  // 626.5 Hz
    t.ToneD = 0x4FD6;  // 2043.8 Hz
    t.Duration1 = 5;
    t.Duration2 = 5;
    t.Duration3 = 10;
    t.Delay = 0;
}

void Init5ToneData(App& app) {
    SettingsBlock& s = app.model.gRadioData.Settings;
    FiveToneBlock& f = s.Tone5;
    f.RadioByte = 0;
    f.OwnIdResponse = 0;
    f.Standard = 0;
    f.OwnIdLen = 0;
    f.ToneLength = 70;
    f.OwnId = kNul;
    f.ResetTime = 0;
    f.Delay1 = 20;
    f.Delay2 = 20;
    f.Interval = 10;
    f.FirstDigitDelay = 20;
    f.PauseTime = 20;
    f.FirstCodeDelay = 20;
    f.PauseDigit = 0;
    f.SideTone = 0;
    f.AniSeparator = 13;
    f.UserFreqs = kUserFreqs;
    for (Tone5InfoCode& c : f.InfoCodes) {  // names stay
        c.Function = 0;
        c.Response = 0;
        c.Len = 0;
        c.Code = kNul;
    }
    for (Tone5Code& c : f.Codes) {  // names stay
        c.Empty = 1;
        c.Spare = 0;
        c.Standard = 0;
        c.Len = 0;
        c.ToneLength = 70;
        c.Code = "";
    }
    // Every two-tone code is marked empty first, then entry 0 becomes the default pair with the
    // same tones and counts Init2ToneData gives the pair fields.
    for (TwoToneCode& c : s.TwoTone.Codes) {  // names stay
        c.Empty = 1;
        c.Count1 = c.Count2 = c.Tone1 = c.Tone2 = 0;
    }
    TwoToneCode& first = s.TwoTone.Codes[0];
    first.Empty = 0;
    first.Count1 = kCountA;
    first.Count2 = kCountB;
    first.Tone1 = kToneA;
    first.Tone2 = kToneB;
    app.model.gTone5DecodeTime() = 2;
}

void InitOptionData(App& app) {
    OptionInfo& o = app.model.gOptionInfo();
    // Resets every option field, so only the values set below differ from zero or empty.
    o = OptionInfo{};
    o.LongPressTime = 10;
    o.PassWord = kNul;
    o.PowerOnText = "Welcome";
    app.model.gBeepTone() = 0;
    app.model.gExtSpeaker() = 0;
}

void InitScanData(App& app) {
    ScanInfo& s = app.model.gScanInfo();
    s = ScanInfo{};
    s.LookBackA = 5;
    s.LookBackB = 5;
}

void InitAlertData(App& app) {
    AlertInfo& a = app.model.gAlertInfo();
    a = AlertInfo{};
    a.PreAlertTime = 1;
    a.ValidTime = 5;
}

void InitBookData(App& app) {
    auto& book = app.model.gBook();
    // Book entries are numbered from 0, while limit channels and frequency-list entries are
    // numbered from 1.
    for (std::size_t i = 0; i < book.size(); ++i) {
        book[i].Number = static_cast<std::int16_t>(i);
        book[i].CallId = kNul;
        book[i].Name = kNul;
    }
}

void InitLimitChannelData(App& app) {
    auto& limits = app.model.gLimitChannels();
    for (std::size_t i = 0; i < limits.size(); ++i) {
        limits[i].ChannelNo = static_cast<std::int16_t>(i + 1);
        limits[i].Used = 0;
    }
}

void InitHyperData(App& app) {
    // Hyper records 0 and 1 both get slots 1 to 6 (slot 1 at "136", slot 2 at "220" and so on).
    // Target 1 routes each record to SetHyperChannel.
    for (std::int16_t h = 0; h < 2; ++h)
        for (std::size_t i = 0; i < kLowerHyperFreqs.size(); ++i)
            AddChannelRecordAlias(app, static_cast<std::int16_t>(i + 1), kLowerHyperFreqs[i], 1, h);
    // The panel words are reset after the slot records and before slots 7 to 12 are filled.
    ClearHyperData(app, 0);
    ClearHyperData(app, 1);
    InitUpperHyperChannels(app);
}

void InitUpperHyperChannels(App& app) {
    for (std::int16_t h = 0; h < 2; ++h)
        for (std::size_t i = 0; i < kUpperHyperFreqs.size(); ++i)
            AddChannelRecordAlias(app, static_cast<std::int16_t>(i + 7), kUpperHyperFreqs[i], 1, h);
}

void ClearHyperData(App& app, int hyper) {
    // Any index other than 0 or 1 returns before the arrays are indexed.
    if (hyper < 0 || hyper > 1) return;
    HyperSettings& s = app.model.gHyperInfo()[static_cast<std::size_t>(hyper)].Settings;
    s = HyperSettings{};
    // Only W8 and W14 get non-zero values; the rest stay as HyperSettings{} sets them.
    s.W8 = 4;
    s.W14 = 1;
    app.model.gSpeakerMode()[static_cast<std::size_t>(hyper)] = 0;
}

void InitNoteData(App& app) {
    app.model.gNoteLast() = 0;
    for (auto& note : app.model.gNotes()) note = kNul;
}

void InitFreqListData(App& app) {
    auto& list = app.model.gFreqList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].Number = static_cast<std::int16_t>(i + 1);
        list[i].Flag = 0;
        list[i].Freq = "00000000";
    }
    // The last entry is the only one flagged 1; all others keep flag 0 and the all-zero frequency.
    list.back().Flag = 1;
    list.back().Freq = "01080000";  // the VFO entry at 108 MHz
}

void AddChannelRecord(App& app, std::int16_t no, std::string_view freqText, std::int16_t target,
                      std::int16_t hyper) {
    // A text that does not parse as a number adds nothing.
    const auto mhz = platform::ParseDouble(freqText);
    if (!mhz) return;
    // Reformatted before conversion: "136" gives "136.0000" and then the stored "013600000".
    const std::string stored = FreTextToStored(platform::FormatNumber(*mhz, "000.0000"));
    if (stored.empty()) return;  // no frequency a channel can hold
    ChannelInfo rec = DefaultRecord(no, stored);
    // Only this recipe sets ScanSkip and the CTCSS indexes; GetDefaultChannelRecord leaves them
    // zero.
    rec.ScanSkip = 1;
    rec.En_CTCSS = kDefaultCtcssIndex;
    rec.De_CTCSS = kDefaultCtcssIndex;
    Model& m = app.model;
    if (target == 0) {
        // A full table, or a count outside 0 to kMaxChannels, drops the record and leaves the
        // count unchanged.
        if (m.gChannelCount() < 0 || m.gChannelCount() >= static_cast<int>(kMaxChannels)) return;
        m.gChannels[static_cast<std::size_t>(m.gChannelCount())] = rec;
        ++m.gChannelCount();
    } else if (target == 1) {
        SetHyperChannel(app, no, hyper, rec);
    }
}

// Forwards its arguments unchanged to AddChannelRecord.
void AddChannelRecordAlias(App& app, std::int16_t no, std::string_view freqText,
                           std::int16_t target, std::int16_t hyper) {
    AddChannelRecord(app, no, freqText, target, hyper);
}

void AddDefaultChannel(App& app) {
    // "430.0000" becomes the stored "043000000" as channel 1 in the next free row.
    AddChannelRecord(app, 1, platform::FormatNumber(430, "000.0000"), 0, 0);
}

void GetDefaultChannelRecord(App& app, std::int16_t no) {
    const BandState& b = app.bands;
    // The midpoint of receive band 0. For example, a band from 136 to 174 MHz gives 155, so the
    // record holds "015500000".
    const double mid = (b.gRxBandLow[0] + b.gRxBandHigh[0]) / 2;
    const ChannelInfo rec = DefaultRecord(no, FreTextToStored(platform::FormatNumber(mid, "000.0000")));
    Model& m = app.model;
    switch (m.gEditTarget) {
        case 0:
            if (m.gChannelCount() < 0 || m.gChannelCount() >= static_cast<int>(kMaxChannels)) return;
            m.gChannels[static_cast<std::size_t>(m.gChannelCount())] = rec;
            ++m.gChannelCount();
            break;
        case 1:
            // The slot number is 1-based, so record no goes to index no - 1; any no outside the
            // table is ignored.
            if (no >= 1 && no <= static_cast<int>(kLimitChannelCount))
                m.gLimitChannels()[static_cast<std::size_t>(no - 1)] = rec;
            break;
        case 2:
        case 3: {
            // Edit targets 2 and 3 map to hyper records 0 and 1; slots that IsHyperChannelValid
            // rejects are left alone.
            const std::int16_t hyper = static_cast<std::int16_t>(m.gEditTarget - 2);
            if (IsHyperChannelValid(no, hyper)) SetHyperChannel(app, no, hyper, rec);
            break;
        }
        default:
            break;
    }
}

std::string DefaultFileModelName(std::string_view modelName) {
    const auto safeChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    };
    // The name must have 1 to 7 characters, each a letter, digit, "-" or "_". "AB/12" fails on "/"
    // and falls back to kProgramModelName.
    bool ok = !modelName.empty() && modelName.size() <= 7;
    for (char c : modelName) ok = ok && safeChar(c);
    return std::string(ok ? modelName : kProgramModelName);
}

std::filesystem::path InitDataFilePath(const App& app) {
    // For example, model "KT-38W" with band type 1 gives programDir/Init/KT-38W_1.dat, the same
    // name as the general default file.
    return app.paths.programDir / "Init" /
           (DefaultFileModelName(app.settings.gModelName) + "_" +
            std::to_string(app.bands.gBandType) + ".dat");
}

void LoadInitDataFile(App& app) {
    // Without a loader, the built-in defaults are copied over as the file copy.
    if (app.initDataLoader == nullptr) {
        // Nothing to read the files with: the built-in defaults are the new data.
        app.model.gFileRadioData = app.model.gRadioData;
        app.model.gFileChannels = app.model.gChannels;
        return;
    }
    const std::filesystem::path own = InitDataFilePath(app);
    std::error_code ec;
    // The error_code overload does not throw; a failed check counts as no file, so the general
    // default file is loaded instead.
    if (std::filesystem::is_regular_file(own, ec))
        app.initDataLoader->LoadInitFile(app, own);
    else
        app.initDataLoader->LoadDefaultFile(app, app.paths.programDir / "Init" /
                                                     std::string(kGeneralDefaultFile));
}

void InitEmbeddedInfo(App& app, std::chrono::year_month_day today) {
    // Taking the year modulo 10000 keeps it to at most four digits, so "%04u" always fits the
    // 8-byte buffer.
    const unsigned year = static_cast<unsigned>(static_cast<int>(today.year())) % 10000;
    const unsigned month = static_cast<unsigned>(today.month());
    const unsigned day = static_cast<unsigned>(today.day());
    char yearText[8];
    std::snprintf(yearText, sizeof yearText, "%04u", year);
    const std::string date = std::string(yearText) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
    // Each date field gets the text "YYYY-MM-DD" followed by a NUL.
    const std::string dateNul = date + std::string(kNul);

    EmbeddedInfo& e = app.model.gEmbeddedInfo;
    e.Band = 0;
    // The serial is the date digits without dashes, then "00000001", which makes 16 characters.
    e.SerialNo = std::string(yearText) + TwoDigits(month) + TwoDigits(day) + "00000001";
    e.MadeDate = dateNul;
    e.RepairDate = dateNul;
    e.StockDate = dateNul;
    e.SellDate = dateNul;
    // The batch text starts with the two-digit month.
    e.Batch = TwoDigits(month) + "-1-E-1";
    e.CustomerCode = "001A";
    e.DealerCode = kNul;
    e.Seller = kNul;
    e.RepairReason = kNul;
    e.Version = "V1.01";
    e.AreaCode = "";
    e.Model = std::string(kProgramModelName);
}

void InitEmbeddedInfo(App& app) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives the local calendar date; tm_year counts from 1900 and tm_mon from 0, hence
    // the corrections below.
    localtime_r(&now, &local);
    InitEmbeddedInfo(app, std::chrono::year_month_day{
                              std::chrono::year{local.tm_year + 1900},
                              std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                              std::chrono::day{static_cast<unsigned>(local.tm_mday)}});
}

// The index is tried first, then defaultIndex, each checked against the list size.
std::string ListItemOrDefault(int index, const std::vector<std::string>& items, int defaultIndex) {
    const auto inList = [&](int i) { return i >= 0 && i < static_cast<int>(items.size()); };
    if (inList(index)) return items[static_cast<std::size_t>(index)];
    if (inList(defaultIndex)) return items[static_cast<std::size_t>(defaultIndex)];
    return "";
}

std::string CheckCtcssText(std::string_view text) {
    const auto hz = platform::ParseDouble(text);
    // The range is inclusive. A missing number or one outside 62.5 to 254.1 gives "151.1", the
    // same tone as kDefaultCustomCtcss. "100" passes and becomes "100.0", while "300" becomes
    // "151.1".
    if (!hz || *hz < 62.5 || *hz > 254.1) return "151.1";
    return platform::FormatNumber(*hz, "#.0");
}

}  // namespace kt
