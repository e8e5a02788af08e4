// The five-tone dialog's rules without a window: load, show and store, standards, OK.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>

#include "core/app.h"
#include "core/channel_ops.h"
#include "five_tone_fixture.h"
#include "image/five_tone_codec.h"
#include "ui/fivetone/five_tone_rules.h"
#include "ui/fivetone/frm_5tone_state.h"

namespace kt::ui {
namespace {

class Frm5ToneStateTest : public test::FiveToneFixture {
protected:
    // Replaces any earlier state with a fresh one over the same app and runs Load, so a loop that
    // changes Tone5() between calls always shows the newest data; the returned reference stays
    // valid only until the next call.
    Frm5ToneState& Loaded() {
        state = std::make_unique<Frm5ToneState>(app);
        state->Load();
        return *state;
    }
    // Owned by the fixture, so tests that call Loaded() without keeping its result still reach the
    // loaded dialog through this pointer.
    std::unique_ptr<Frm5ToneState> state;
};

// Loads the dialog without showing it, then checks captions, every list, the first values shown
// and that loading neither changes the stored settings nor raises a prompt.
TEST_F(Frm5ToneStateTest, HiddenLoadFillsEveryCaptionListAndValueAndChangesNoData) {
    Tone5().OwnId = "54321";
    Tone5().PttIdEnd.Standard = 14;  // EIA
    // Snapshot of the stored settings, compared at the end to prove Load only reads.
    const auto before = SettingsBytes();
    Frm5ToneState& s = Loaded();

    EXPECT_EQ(s.Caption(), Opt(60052));
    EXPECT_EQ(s.Get("Label1_0").Caption(), Opt(60072));
    EXPECT_EQ(s.Get("Label1_1").Caption(), LangText(app, 3004));
    EXPECT_EQ(s.Get("Label1_12").Caption(), Opt(60316));
    EXPECT_EQ(s.Get("Frame1_1").Caption(), Opt(60303));
    EXPECT_EQ(s.Get("Command4").Caption(), LangText(app, 3104));
    EXPECT_EQ(s.Check("Check1").Caption(), Opt(60312));
    EXPECT_EQ(s.Grid().TextMatrix(0, 3), Opt(60061));
    // The grid has a heading row, so row r is labelled r - 1: row 100 shows "99", and the code
    // rows run 1 to 100.
    EXPECT_EQ(s.Grid().TextMatrix(100, 0), "99");
    EXPECT_EQ(s.Get("Frame3").Caption(), LangText(app, 3005) + "1");

    // A null first or last, or an empty entry function, skips that check, so lists whose entries
    // depend on language text only get the checks that apply.
    struct ListCase {
        const char* list;
        int count;
        const char* first;
        const char* last;
        std::function<std::string(int)> entry;  // every entry i, where the list is a range
    };
    // Entry i is from + step * i; for example n(10, 10) gives "10" at index 0 and "2550" at index
    // 254.
    const auto n = [](int from, int step) { return [=](int i) { return std::to_string(from + step * i); }; };
    // Tenths as text with one decimal: i = 5 gives "0.5" and i = 250 gives "25.0", the last of
    // Combo1_5's 251 entries.
    const auto tenths = [](int i) { return std::to_string(i / 10) + "." + std::to_string(i % 10); };
    // Combo1_7 starts with a language entry and then shows i + 4, so index 1 is "5" and index 71
    // is "75"; Combo1_10 and Combo7_0 are checked for their count only.
    const ListCase lists[] = {
        {"Combo1_3", 71, "30", "100", n(30, 1)},    {"Combo3", 71, "30", "100", n(30, 1)},
        {"Combo5_0", 71, "30", "100", n(30, 1)},    {"Combo5_1", 71, "30", "100", n(30, 1)},
        {"Combo1_5", 251, "0.0", "25.0", tenths},   {"Combo1_4", 255, "10", "2550", n(10, 10)},
        {"Combo1_6", 255, "10", "2550", n(10, 10)}, {"Combo1_8", 255, "10", "2550", n(10, 10)},
        {"Combo1_12", 251, "0", "2500", n(0, 10)},  {"Combo1_9", 256, "0", "2550", n(0, 10)},
        {"Combo1_7", 72, nullptr, "75", [this](int i) { return i == 0 ? LangText(app, 1755) : std::to_string(i + 4); }},
        {"Combo1_10", 5, nullptr, "F", {}},         {"Combo1_11", 201, "0", "2000", n(0, 10)},
        {"Combo6", 16, "1", "16", n(1, 1)},         {"Combo7_0", 8, nullptr, nullptr, {}},
    };
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.list);
        const auto& list = s.List(c.list);
        // ASSERT rather than EXPECT, so the Item calls below never index past a list that came out
        // short.
        ASSERT_EQ(list.Count(), c.count);
        if (c.first) {
            EXPECT_EQ(list.Item(0), c.first);
        }
        if (c.last) {
            EXPECT_EQ(list.Item(c.count - 1), c.last);
        }
        if (c.entry) {
            for (int i = 0; i < c.count; ++i) EXPECT_EQ(list.Item(i), c.entry(i)) << i;
        }
    }
    EXPECT_EQ(s.List("Combo1_7").Item(0), LangText(app, 1755));
    // Each standard list holds the 15 built-in names plus, at index 15, a language-text entry for
    // the user-defined table.
    for (const char* standards : {"Combo1_1", "Combo2", "Combo4_0", "Combo4_1"}) {
        EXPECT_EQ(s.List(standards).Count(), 16);
        EXPECT_EQ(s.List(standards).Item(10), "EURO SIGNAL");
        EXPECT_EQ(s.List(standards).Item(15), LangText(app, 3102));
    }

    // Values of the new data.
    EXPECT_EQ(s.Text("Text2").Text(), "54321");
    EXPECT_EQ(s.List("Combo1_1").Text(), "ZVEI1");
    EXPECT_EQ(s.List("Combo1_3").Text(), "70");
    // Delay 1 is shown times ten: the stored 20 appears as "200", and OK later turns "500" into
    // 50.
    EXPECT_EQ(s.List("Combo1_4").Text(), "200");
    EXPECT_EQ(s.List("Combo1_5").Text(), "0.0");
    EXPECT_EQ(s.List("Combo1_7").Text(), "10");
    EXPECT_EQ(s.List("Combo1_10").ListIndex(), 0);
    // With no pause digit chosen (index 0), the pause time list stays disabled.
    EXPECT_FALSE(s.Get("Combo1_9").Enabled());
    // The decode time is also shown times ten; OK later stores "100" as 10.
    EXPECT_EQ(s.List("Combo1_11").Text(), "20");
    EXPECT_EQ(s.CurInfoCodeID, 1);
    EXPECT_TRUE(s.Is5ToneLoaded());
    // These editors stay hidden until a grid cell is chosen; selecting row 1, column 3 makes
    // Combo2 visible.
    for (const char* editor : {"Text3", "Combo2", "Combo3", "Text6"}) EXPECT_FALSE(s.Get(editor).Visible()) << editor;
    // The last standard list shown is the PTT-ID end code's.
    EXPECT_EQ(test::CrLfLines(s.Text("Text1").Text()).front(), "EIA");
    EXPECT_EQ(s.List("Combo5_1").Text(), "70");  // the stored tone length, not EIA's 33

    // Load left every stored byte as it was.
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_TRUE(prompts.shown().empty());
}

// An App without a language file leaves the headings empty, so each expected line holds only the
// fixed text; the block supplies the user frequencies.
TEST(FiveToneStandards, SideTextOfEveryKindOfStandard) {
    App app;  // no language file: the fixed parts of each line only
    FiveToneBlock block{};
    // User frequencies in tenths of a hertz: a name that matches no built-in standard exactly
    // ("Defined", "", even "zvei1") shows these, so digit F gives 9300 -> "930.0" and digit 0
    // gives 24000 -> "2400.0".
    block.UserFreqs = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850, 26000, 9300};
    struct Case {
        const char* name;
        // Layout of the 21 lines: 0 the name, 1 the Hz heading, 2 to 17 digits 0 to F, 18 the tone
        // length, 19 and 20 the two closing lines.
        int line;  // 0-based
        const char* text;
    };
    const Case cases[] = {
        {"ZVEI3", 13, "B "},        {"ZVEI3", 14, "C "},      {"ZVEI3", 15, "D "},       {"ZVEI3", 17, "F "},
        {"ZVEI3", 12, "A 885"},     {"ZVEI3", 16, "E 2400"},  {"ZVEI3", 18, "(ms) 70"},  {"DZVEI", 12, "A 825/885"},
        {"PDZVEI", 13, "B 886"},    {"PDZVEI", 15, "D 856"},  {"CCITT", 17, "F 0.0"},    {"EURO SIGNAL", 2, "0 979.8"},
        {"EURO SIGNAL", 12, "A "},  {"EIA", 18, "(ms) 33"},   {"MODAT", 18, "(ms) 40"},  {"CCIR1", 18, "(ms) 100"},
        {"zvei1", 2, "0 2400.0"},   {"Defined", 17, "F 930.0"}, {"", 16, "E 2600.0"},   {"", 0, ""},
        {"Defined", 18, "(ms) 70"}, {"ZVEI1", 19, " A"},      {"ZVEI1", 20, " E"},       {"ZVEI1", 1, "(Hz)"},
    };
    for (const Case& c : cases) {
        const std::string text = StandardTableText(app, block, c.name);
        const auto lines = test::CrLfLines(text);
        // Exactly 21 lines, and the text must end with CR LF.
        ASSERT_EQ(lines.size(), 21u) << c.name;
        EXPECT_TRUE(text.ends_with("\r\n"));
        EXPECT_EQ(lines[static_cast<std::size_t>(c.line)], c.text) << c.name << " line " << c.line + 1;
    }
    // No zero comes before the point: 0 gives ".0" and -1 gives "-.1".
    EXPECT_EQ(TenthsText(2885), "288.5");
    EXPECT_EQ(TenthsText(0), ".0");
    EXPECT_EQ(TenthsText(-1), "-.1");
}

// The built-in standards, whole: the name at each index, its tone length and the frequency
// text of each digit 0 to F ("" where the standard has none).
struct StandardRow {
    const char* name;
    int toneLength;
    std::array<const char*, 16> freqs;
};
// Array index equals list index; index 15 of the lists, the user-defined entry, has no row here.
const StandardRow kStandards[15] = {
    {"ZVEI1", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"}},
    {"ZVEI2", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"}},
    {"ZVEI3", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""}},
    {"PZVEI", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"}},
    {"DZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"}},
    {"PDZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""}},
    {"CCIR1", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}},
    {"CCIR2", 70, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}},
    {"PCCIR", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""}},
    {"EEA", 40, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"}},
    {"EURO SIGNAL", 100, {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""}},
    {"NATEL", 70, {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"}},
    {"MODAT", 40, {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""}},
    {"CCITT", 70, {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}},
    {"EIA", 33, {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}},
};

// Loads once and, for each built-in standard, checks its position in all four lists, its default
// tone length and its whole side table.
TEST_F(Frm5ToneStateTest, EveryBuiltInStandardInItsPlaceWithItsTable) {
    Frm5ToneState& s = Loaded();
    for (int i = 0; i < 15; ++i) {
        const StandardRow& row = kStandards[i];
        SCOPED_TRACE(row.name);
        for (const char* list : {"Combo1_1", "Combo2", "Combo4_0", "Combo4_1"}) EXPECT_EQ(s.List(list).Item(i), row.name) << list;
        EXPECT_EQ(DefaultToneLength(row.name), row.toneLength);
        // Built-in rows ignore the block's user frequencies, so the working copy serves as the
        // block.
        const auto lines = test::CrLfLines(StandardTableText(app, Edit(), row.name));
        ASSERT_EQ(lines.size(), 21u);
        for (int d = 0; d < 16; ++d)
            EXPECT_EQ(lines[static_cast<std::size_t>(2 + d)], std::string(1, "0123456789ABCDEF"[d]) + " " + row.freqs[static_cast<std::size_t>(d)]);
        EXPECT_EQ(lines[18], Opt(60086) + "(ms) " + std::to_string(row.toneLength));
    }
}

// Each entry of each standard list stores its own index, with the tone length it presets.
TEST_F(Frm5ToneStateTest, EveryStandardEntryStoresItsIndexAndPresetToneLength) {
    // Gives code 0 digits before each load; grid row 1, which shows code 0, is edited below.
    SetCode(Tone5().Codes[0], "123");
    for (int i = 0; i <= 15; ++i) {
        // Index 15, the user-defined entry, presets 70.
        const int length = i < 15 ? kStandards[i].toneLength : 70;
        SCOPED_TRACE(i);
        // A five-digit own ID is set every round so CommandOK gets past its own-ID check.
        Tone5().OwnId = "54321";
        Frm5ToneState& s = Loaded();
        s.List("Combo1_1").SetListIndex(i);
        s.List("Combo4_0").SetListIndex(i);
        s.List("Combo4_1").SetListIndex(i);
        // Row 1, column 3 is code 0's standard; choosing that cell shows Combo2.
        s.Grid().SetCurrentCell(1, 3);
        ASSERT_TRUE(s.Get("Combo2").Visible());
        s.List("Combo2").SetListIndex(i);
        // After the scroll, Combo2's choice is expected to reach code 0, which the checks below
        // read from the stored data.
        s.Grid().Scroll();
        // CommandOK copies the working data into Tone5(), so the checks read the stored block.
        ASSERT_TRUE(s.CommandOK());
        const FiveToneBlock& b = Tone5();
        // The same index and preset length are expected in all four places.
        for (const auto& [what, standard, tone] :
             {std::tuple{"settings", int{b.Standard}, int{b.ToneLength}},
              std::tuple{"PTT-ID begin", int{b.PttIdBegin.Standard}, int{b.PttIdBegin.ToneLength}},
              std::tuple{"PTT-ID end", int{b.PttIdEnd.Standard}, int{b.PttIdEnd.ToneLength}},
              std::tuple{"code 0", int{b.Codes[0].Standard}, int{b.Codes[0].ToneLength}}}) {
            EXPECT_EQ(standard, i) << what;
            EXPECT_EQ(tone, length) << what;
        }
    }
}

TEST_F(Frm5ToneStateTest, SideTextTakesTheLanguageHeadings) {
    Frm5ToneState& s = Loaded();
    s.List("Combo1_1").SetText("ZVEI3");
    const auto lines = test::CrLfLines(s.Text("Text1").Text());
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "ZVEI3");
    EXPECT_EQ(lines[1], Opt(60085) + "(Hz)");
    // ZVEI3 has no frequency for B, C, D or F, so those lines hold just the digit and a space.
    for (int i : {13, 14, 15, 17}) EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 2u) << lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(lines[13], "B ");
    EXPECT_EQ(lines[18], Opt(60086) + "(ms) 70");
    EXPECT_EQ(lines[20], Opt(60088) + " E");
    // Index 15 takes its frequencies from the data, which puts 930.0 on the F line here.
    s.List("Combo1_1").SetListIndex(15);
    EXPECT_EQ(test::CrLfLines(s.Text("Text1").Text())[17], "F 930.0");
}

TEST_F(Frm5ToneStateTest, ChoosingAStandardPresetsItsToneLength) {
    Frm5ToneState& s = Loaded();
    const std::pair<const char*, const char*> cases[] = {
        {"EIA", "33"}, {"CCIR1", "100"}, {"MODAT", "40"}, {"CCIR2", "70"}, {"EURO SIGNAL", "100"}};
    for (const auto& [name, length] : cases) {
        s.List("Combo1_1").SetText(name);
        EXPECT_EQ(s.List("Combo1_3").Text(), length) << name;
        // substr drops the language heading, leaving only "(ms) " and the length.
        EXPECT_EQ(test::CrLfLines(s.Text("Text1").Text())[18].substr(Opt(60086).size()), std::string("(ms) ") + length);
    }
    // The user-defined entry presets 70.
    s.List("Combo1_1").SetListIndex(15);
    EXPECT_EQ(s.List("Combo1_3").Text(), "70");
    // The PTT-ID lists preset their own tone length.
    s.List("Combo4_0").SetText("MODAT");
    EXPECT_EQ(s.List("Combo5_0").Text(), "40");
    EXPECT_EQ(s.List("Combo1_3").Text(), "70");
}

// Combo1_9, the pause time, is enabled only while Combo1_10 holds an entry other than index 0.
TEST_F(Frm5ToneStateTest, PauseDigitSwitchesThePauseTime) {
    Frm5ToneState& s = Loaded();
    for (int i : {1, 2, 3, 4, 0}) {
        s.List("Combo1_10").SetListIndex(i);
        EXPECT_EQ(s.Get("Combo1_9").Enabled(), i != 0) << i;
    }
}

// Each pause digit stores the value of its hexadecimal digit; the first entry, none, 0.
TEST_F(Frm5ToneStateTest, EveryPauseDigitEntryStoresItsDigit) {
    // The list offers none, B, C, D and F only; E and the digits 0 to A are absent.
    const std::pair<std::string, int> entries[] = {{LangText(app, 1755), 0}, {"B", 11}, {"C", 12}, {"D", 13}, {"F", 15}};
    Frm5ToneState& s = Loaded();
    ASSERT_EQ(s.List("Combo1_10").Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& [text, digit] = entries[i];
        s.List("Combo1_10").SetListIndex(i);
        EXPECT_EQ(s.List("Combo1_10").Text(), text);
        // Save5ToneData stores into the working copy (Edit()), not into Tone5().
        s.Save5ToneData();
        EXPECT_EQ(Edit().PauseDigit, digit) << text;
    }
}

// Values from a file or the radio that the lists cannot show: each shows a defined entry and
// the next store keeps what is shown.
TEST_F(Frm5ToneStateTest, OutOfRangeSettingsShowADefinedEntryAndStoreIt) {
    // set changes the data before the load, shownIndex is the entry expected on show, and stored
    // reads the working copy after a store.
    struct Case {
        const char* what;
        std::function<void(FiveToneBlock&)> set;
        const char* list;
        int shownIndex;
        std::function<int(const FiveToneBlock&)> stored;
        int expected;
    };
    // Worked cases: tone length 20 is off the 30-100 list and shows index 40 ("70"); interval 75
    // is index 71; delay 1 of 0 shows "10" and stores 1; a first code delay of 300 would be
    // "3000", past 2500, so index 0 and 0 are stored.
    const Case cases[] = {
        {"pause digit E", [](FiveToneBlock& b) { b.PauseDigit = 14; }, "Combo1_10", 0,
         [](const FiveToneBlock& b) { return b.PauseDigit; }, 0},
        {"pause digit D", [](FiveToneBlock& b) { b.PauseDigit = 13; }, "Combo1_10", 3,
         [](const FiveToneBlock& b) { return b.PauseDigit; }, 13},
        {"interval 80", [](FiveToneBlock& b) { b.Interval = 80; }, "Combo1_7", 0,
         [](const FiveToneBlock& b) { return b.Interval; }, 0},
        {"interval 75", [](FiveToneBlock& b) { b.Interval = 75; }, "Combo1_7", 71,
         [](const FiveToneBlock& b) { return b.Interval; }, 75},
        {"tone length 20", [](FiveToneBlock& b) { b.ToneLength = 20; }, "Combo1_3", 40,
         [](const FiveToneBlock& b) { return b.ToneLength; }, 70},
        {"standard 16", [](FiveToneBlock& b) { b.Standard = 16; }, "Combo1_1", 15,
         [](const FiveToneBlock& b) { return b.Standard; }, 15},
        {"standard 255", [](FiveToneBlock& b) { b.Standard = 255; }, "Combo1_1", 15,
         [](const FiveToneBlock& b) { return b.Standard; }, 15},
        {"own-ID response 5", [](FiveToneBlock& b) { b.OwnIdResponse = 5; }, "Combo1_2", 0,
         [](const FiveToneBlock& b) { return b.OwnIdResponse; }, 0},
        {"reset time 251", [](FiveToneBlock& b) { b.ResetTime = 251; }, "Combo1_5", 0,
         [](const FiveToneBlock& b) { return b.ResetTime; }, 0},
        {"reset time 5", [](FiveToneBlock& b) { b.ResetTime = 5; }, "Combo1_5", 5,
         [](const FiveToneBlock& b) { return b.ResetTime; }, 5},
        {"delay 1 of 0", [](FiveToneBlock& b) { b.Delay1 = 0; }, "Combo1_4", 0,
         [](const FiveToneBlock& b) { return b.Delay1; }, 1},
        {"first code delay 300", [](FiveToneBlock& b) { b.FirstCodeDelay = 300; }, "Combo1_12", 0,
         [](const FiveToneBlock& b) { return b.FirstCodeDelay; }, 0},
        {"side tone 2", [](FiveToneBlock& b) { b.SideTone = 2; }, nullptr, 0,
         [](const FiveToneBlock& b) { return b.SideTone; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh data for each case, so no earlier case's value carries over.
        NewData(app);
        Tone5().OwnId = "12345";
        c.set(Tone5());
        Frm5ToneState& s = Loaded();
        if (c.list) {
            EXPECT_EQ(s.List(c.list).ListIndex(), c.shownIndex);
        }
        s.Save5ToneData();
        EXPECT_EQ(c.stored(Edit()), c.expected);
    }

    // The interval below 5 is repaired in the working copy at once, before any store.
    NewData(app);
    // Interval 3 lies below the list's smallest number, 5.
    Tone5().Interval = 3;
    Loaded();
    // Load repaired the working copy at once, while Tone5() still holds 3, so Load works on a copy
    // of the stored block.
    EXPECT_EQ(Edit().Interval, 0);
    EXPECT_EQ(state->List("Combo1_7").ListIndex(), 0);
    EXPECT_EQ(Tone5().Interval, 3);

    // A decode time beyond the list shows "0" and the next store writes 0 into the data.
    NewData(app);
    // 250 would show as "2500", beyond the list's last entry "2000".
    app.model.gTone5DecodeTime() = 250;
    Loaded();
    EXPECT_EQ(state->List("Combo1_11").Text(), "0");
    state->Save5ToneData();
    // The decode time is written straight into the model, not into the working copy.
    EXPECT_EQ(app.model.gTone5DecodeTime(), 0);
}

// Grid row r shows code r - 1, with type, code, standard, tone length and name in columns 1 to 5.
TEST_F(Frm5ToneStateTest, CodeListRowsShowTheirKindAndStoreTheSentForm) {
    Tone5().OwnId = "54321";
    auto& codes = Tone5().Codes;
    SetCode(codes[0], "E123456E48454C4C4F");
    SetCode(codes[1], "23456B54321");
    SetCode(codes[2], "2345654321");
    SetCode(codes[3], "E612345");
    SetCode(codes[4], "23456SelfID");
    SetCode(codes[5], "123");
    // Length 5 with three digits shows "123EE".
    codes[5].Len = 5;  // shorter than its length: padded with E
    SetCode(codes[6], "123");
    // Length 45 shows an empty code, and Load sets the working copy's length to 0.
    codes[6].Len = 45;  // beyond the slot: nothing
    codes[6].ToneLength = 120;
    codes[6].Name = "NAME";
    codes[7].ToneLength = 20;
    SetCode(codes[7], "7");
    // The expected row 9 shows these bytes as characters U+E001 and U+E007.
    SetCode(codes[8], "E123456E0107");  // decodes to control bytes
    // A free entry: shown with the first standard, 70 and no name, yet its stored values survive
    // the store.
    codes[9].Empty = 1;
    codes[9].Standard = 7;
    codes[9].ToneLength = 100;
    codes[9].Name = "FREE";
    Frm5ToneState& s = Loaded();
    const auto& g = s.Grid();

    struct Row {
        int row;
        std::string type;
        std::string code;
        const char* standard;
        const char* length;
    };
    const Row rows[] = {
        {1, Opt(60073), "23456" + std::string(8, ' ') + Opt(60084) + "HELLO", "ZVEI1", "70"},
        {2, "ANI", "23456B", "ZVEI1", "70"},
        {3, "ANI", "23456", "ZVEI1", "70"},
        {4, "PTTID", "", "ZVEI1", "70"},
        {5, "ANI", "23456", "ZVEI1", "70"},
        {6, "", "123EE", "ZVEI1", "70"},
        {7, "", "", "ZVEI1", "70"},
        {8, "", "7", "ZVEI1", "70"},
        {9, Opt(60073), "23456" + std::string(8, ' ') + Opt(60084) + "\uE001\uE007", "ZVEI1", "70"},
        {10, "", "", "ZVEI1", "70"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(g.TextMatrix(r.row, 1), r.type);
        EXPECT_EQ(g.TextMatrix(r.row, 2), r.code);
        EXPECT_EQ(g.TextMatrix(r.row, 3), r.standard);
        EXPECT_EQ(g.TextMatrix(r.row, 4), r.length);
    }
    EXPECT_EQ(g.TextMatrix(7, 5), "NAME");
    EXPECT_EQ(g.TextMatrix(10, 5), "");
    EXPECT_EQ(Edit().Codes[6].Len, 0);

    s.Save5ToneData();
    // The PTT-ID code is stored with the current own ID, 54321, in place of the 12345 it held.
    EXPECT_EQ(Edit().Codes[3].Code.Trimmed(), "E654321");
    // "SelfID" is stored as the own ID, which brings the length to 10.
    EXPECT_EQ(Edit().Codes[4].Code.Trimmed(), "2345654321");
    EXPECT_EQ(Edit().Codes[4].Len, 10);
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "E123456E48454C4C4F");
    // The tone length of 120, shown as 70, is stored as 70.
    EXPECT_EQ(Edit().Codes[6].ToneLength, 70);
    // A free entry shows the first standard, 70 and no name, but keeps its own.
    EXPECT_EQ(Edit().Codes[9].Standard, 7);
    EXPECT_EQ(Edit().Codes[9].ToneLength, 100);
    EXPECT_EQ(Edit().Codes[9].Name.Trimmed(), "FREE");
    EXPECT_EQ(Edit().Codes[9].Empty, 1);
}

// PTT-ID begin and end codes are shown in their own boxes and lists and stored back on
// Save5ToneData.
TEST_F(Frm5ToneStateTest, PttIdCodesShowAndStore) {
    Tone5().OwnId = "54321";
    SetCode(Tone5().PttIdBegin, "123");
    Tone5().PttIdBegin.Len = 5;
    // Standard 20 is beyond the list; this list shows index 0 for it.
    Tone5().PttIdBegin.Standard = 20;
    Tone5().PttIdBegin.ToneLength = 200;
    SetCode(Tone5().PttIdEnd, "E654321");
    Tone5().PttIdEnd.Standard = 6;
    Tone5().PttIdEnd.ToneLength = 90;
    Frm5ToneState& s = Loaded();
    // Length 5 with three digits pads to "123EE", as in the grid.
    EXPECT_EQ(s.Text("Text4_0").Text(), "123EE");
    EXPECT_EQ(s.List("Combo4_0").ListIndex(), 0);
    EXPECT_EQ(s.List("Combo5_0").Text(), "70");
    EXPECT_EQ(Edit().PttIdBegin.ToneLength, 200);  // shown as 70, not repaired
    EXPECT_EQ(s.List("Combo4_1").Text(), "CCIR1");
    EXPECT_EQ(s.List("Combo5_1").Text(), "90");

    // A digit repeating the one before is stored as E: "11223" becomes "1E2E3".
    s.Text("Text4_0").SetText("11223");
    s.List("Combo5_0").SetText("45");
    s.Save5ToneData();
    EXPECT_EQ(Edit().PttIdBegin.Code.Trimmed(), "1E2E3");
    EXPECT_EQ(Edit().PttIdBegin.Len, 5);
    EXPECT_EQ(Edit().PttIdBegin.ToneLength, 45);
    EXPECT_EQ(Edit().PttIdEnd.Code.Trimmed(), "E654321");
    EXPECT_EQ(Edit().PttIdEnd.Standard, 6);
}

// A PTT-ID slot holds fewer digits than a list code: a longer stored length (from a data file)
// is repaired on show as a list code's length beyond 40 is, so OK stores what the radio takes.
TEST_F(Frm5ToneStateTest, ACodeLengthBeyondItsSlotShowsNothingAndIsStoredEmpty) {
    // Forty code digits, so every length tried can be filled.
    const std::string digits = "1234567890ABCDF1234567890ABCDF1234567890";
    struct Case {
        int len;
        std::size_t shown;  // characters of the code shown and stored
    };
    // Length 24 shows and stores all 24 digits; 25 and 40 show nothing and store length 0.
    const Case cases[] = {{24, 24}, {25, 0}, {40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.len);
        NewData(app);
        Tone5().OwnId = "12345";
        SetCode(Tone5().PttIdBegin, digits);
        Tone5().PttIdBegin.Len = static_cast<std::uint8_t>(c.len);
        Frm5ToneState& s = Loaded();
        EXPECT_EQ(s.Text("Text4_0").Text(), digits.substr(0, c.shown));
        ASSERT_TRUE(s.CommandOK());
        EXPECT_EQ(Tone5().PttIdBegin.Len, c.shown);
        EXPECT_EQ(Tone5().PttIdBegin.Code.Trimmed(), digits.substr(0, c.shown));
        // The stored code is then accepted for writing at the PTT-ID begin address.
        EXPECT_TRUE(SetCommDataBy5ToneCode(app, Tone5().PttIdBegin, k5TonePttIdBeginAddress, false));
    }

    // The same for an information code's length beyond its field, on a code never shown.
    NewData(app);
    Tone5().OwnId = "12345";
    Tone5().InfoCodes[4].Code = "123456789012";
    Tone5().InfoCodes[4].Len = 20;
    ASSERT_TRUE(Loaded().CommandOK());
    EXPECT_EQ(Tone5().InfoCodes[4].Len, 0);
    // Information code 4 starts at the base address plus four slot sizes.
    EXPECT_TRUE(SetCommDataBy5ToneInfoCode(app, Tone5().InfoCodes[4], k5ToneInfoCodesAddress + 4 * k5ToneCodeSlotSize));
}

// OK stores the edited lists and moves channel and alert references that name an unused code entry
// onto 3, the entry given digits here.
TEST_F(Frm5ToneStateTest, OkCommitsAndRepairsCodeReferences) {
    Tone5().OwnId = "12345";
    SetCode(Tone5().Codes[3], "123");
    // Channel 1 names entry 5, not in use; references beyond 0..99 count as not in use.
    app.model.gChannels[0].OptSignal = 3;
    app.model.gChannels[0].FiveToneCode = 5;
    app.model.gRadioData.Settings.Alert.IdType = 2;
    // A group of 200 lies beyond 0 to 99, so it counts as not in use.
    app.model.gRadioData.Settings.Alert.IdGroup = 200;
    Frm5ToneState& s = Loaded();
    // "500" is stored as a delay 1 of 50, and "100" as a decode time of 10.
    s.List("Combo1_4").SetText("500");
    s.List("Combo1_11").SetText("100");
    ASSERT_TRUE(s.CommandOK());
    EXPECT_EQ(Tone5().Delay1, 50);
    EXPECT_EQ(app.model.gTone5DecodeTime(), 10);
    EXPECT_EQ(app.model.gChannels[0].FiveToneCode, 3);
    EXPECT_EQ(app.model.gRadioData.Settings.Alert.IdGroup, 3);

    // FixSignalCodeRefs alone, without the dialog, maps each out-of-range reference to 3.
    for (int ref : {-1, 100, 150, 32767}) {
        app.model.gChannels[0].FiveToneCode = static_cast<std::int16_t>(ref);
        FixSignalCodeRefs(app);
        EXPECT_EQ(app.model.gChannels[0].FiveToneCode, 3) << ref;
    }
}

// A four-digit own ID makes OK fail before anything is written.
TEST_F(Frm5ToneStateTest, OkRefusesAShortOwnIdAndStoresNothing) {
    Tone5().OwnId = "1234";
    const auto before = SettingsBytes();
    const auto decodeTime = app.model.gTone5DecodeTime();
    Frm5ToneState& s = Loaded();
    std::vector<std::string> focus;
    // Records each control the dialog asks to focus.
    s.onFocus = [&](const std::string& name) { focus.push_back(name); };
    // The decode time change is not stored either when the own-ID check fails.
    s.List("Combo1_11").SetText("500");
    EXPECT_FALSE(s.CommandOK());
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(app, "900C")});
    // Focus goes to Text2, the box that shows the own ID.
    EXPECT_EQ(focus, std::vector<std::string>{"Text2"});
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_EQ(app.model.gTone5DecodeTime(), decodeTime);
}

// A failure in a later check has already written the decode time but not the block; a second OK
// after the fix stores everything.
TEST_F(Frm5ToneStateTest, AFailedCheckStoresTheDecodeTimeAndALaterOkCommitsEverything) {
    Tone5().OwnId = "12345";
    Frm5ToneState& s = Loaded();
    s.List("Combo1_11").SetText("300");
    s.List("Combo1_4").SetText("100");
    s.List("Combo7_0").SetListIndex(3);  // a kill code without wake-up code
    // Text5 given a value before OK.
    s.Text("Text5").SetText("999");
    EXPECT_FALSE(s.CommandOK());
    EXPECT_EQ(Messages(), std::vector<std::string>{Opt(60300)});
    // "300" stored as 30 despite the failed OK, while delay 1 keeps its old 20.
    EXPECT_EQ(app.model.gTone5DecodeTime(), 30);
    EXPECT_EQ(Tone5().Delay1, 20);
    // Clearing the kill code lets the same OK pass; the "100" typed earlier is then stored as a
    // delay 1 of 10.
    s.List("Combo7_0").SetListIndex(0);
    EXPECT_TRUE(s.CommandOK());
    EXPECT_EQ(Tone5().Delay1, 10);
}

}  // namespace
}  // namespace kt::ui
