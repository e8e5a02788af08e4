// The two-tone dialog's rules without a window: loading (also the printout's hidden load),
// the show repairs, the tone boxes, OK with its byte orders, Cancel, and the code list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/channel_ops.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "shipped_language_fixture.h"
#include "ui/signalling/frm_2tone_state.h"

namespace kt::ui {
namespace {

// Offsets of the two-tone block on disk.
constexpr std::size_t kPairTone1 = 0, kPairTone2 = 2, kPairIndex = 4, kPairCount1 = 5, kPairCount2 = 7,
                      kToneA = 12, kToneB = 14, kDuration3 = 22, kDelay = 23, kCodes = 24, kCodeSize = 17;

// Stands in for the main view so the dialog can ask for redraws without a window. Only list
// redraws are counted, because OK must redraw the channel list once and Cancel not at all.
class CountingView : public DataView {
public:
    void ReShowGrid() override {}
    void ReShowListByData() override { ++listRedraws; }
    void ReShowByBand() override {}
    // Number of ReShowListByData calls so far; it starts at zero in each test, since gtest builds
    // a new fixture for every test.
    int listRedraws = 0;
};

class Frm2ToneStateTest : public test::ShippedLanguageFixture {
protected:
    // Language 1 gives the English captions the tests expect. InitAllData resets the whole model
    // to its defaults, and the loops below call it again between cases because OK writes into the
    // model.
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        SetLanguage(app.texts, 1);
        InitAllData(app);
        // OK's redraw of the channel list reaches this counting view, so listRedraws can be
        // checked.
        app.view = &view;
    }

    // The block OK writes into. Tests change it before Loaded() to feed in odd stored values,
    // because the dialog edits a copy (Edit()) and leaves this block alone until OK.
    TwoToneBlock& Stored() { return app.model.gRadioData.Settings.TwoTone; }
    // Serialised through ToDisk, so the checks see the file's byte orders rather than the
    // in-memory fields.
    std::vector<std::uint8_t> StoredBytes() { return ToDisk(Stored()); }
    // Two bytes of the stored block at an offset.
    std::vector<int> At(std::size_t offset) {
        // Serialised again on each call, so the bytes show the block after the latest OK. For
        // example, PairTone1 3217 comes back as {12, 145}, since 12 * 256 + 145 = 3217.
        const auto b = StoredBytes();
        return {b[offset], b[offset + 1]};
    }
    std::vector<std::uint8_t> CodeBytes(int code) {
        const auto b = StoredBytes();
        // Codes start at byte 24 and take 17 bytes each, so code 5 spans bytes 109 to 125.
        const auto from = b.begin() + static_cast<long>(kCodes + kCodeSize * static_cast<std::size_t>(code));
        return {from, from + static_cast<long>(kCodeSize)};
    }

    Frm2ToneState& Loaded() {
        // Each call replaces any earlier state. A loop can reinitialise the data and load again
        // without an old dialog's edits carrying over.
        state = std::make_unique<Frm2ToneState>(app);
        state->Load();
        return *state;
    }
    // Types `text` into the open editor, as the user would.
    void Type(const char* editor, const std::string& text) { state->Text(editor).SetText(text); }

    // Declared before state, so the state is destroyed first and never outlives the view it
    // reports to.
    CountingView view;
    std::unique_ptr<Frm2ToneState> state;
};

TEST_F(Frm2ToneStateTest, HiddenLoadFillsEveryControlAndChangesNoWorkingData) {
    Stored().Codes[3].Empty = 0;
    Stored().Codes[3].Count1 = 600;
    Stored().Codes[3].Tone1 = 10000;
    Stored().Codes[3].Name = "AB";
    Stored().SideTone = 1;
    // Snapshot of the whole radio data. Loading, including the printout's hidden load, must leave
    // every byte as it was, even though it repairs values for display.
    const auto before = ToDisk(app.model.gRadioData);
    Frm2ToneState& s = Loaded();
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);

    EXPECT_EQ(s.Caption(), "2-Tone");
    EXPECT_EQ(s.TabCaption(0), "Encode");
    EXPECT_EQ(s.TabCaption(1), "Decode");
    EXPECT_EQ(s.Tab(), 0);
    EXPECT_EQ(s.Get("Label1_0").Caption(), "1st Tone Duration (s)");
    EXPECT_EQ(s.Get("Label1_3").Caption(), "Delay (ms)");
    EXPECT_EQ(s.Get("Label1_4").Caption(), "Reset Time (s)");
    EXPECT_EQ(s.Get("Label2_0").Caption(), "Decode Tone Pair");
    EXPECT_EQ(s.Get("Label2_1").Caption(), "Decode Response");
    EXPECT_EQ(s.Get("Label3_0").Caption(), "A Tone (Hz)");
    EXPECT_EQ(s.Get("Label3_3").Caption(), "D Tone (Hz)");
    EXPECT_EQ(s.Get("Check1").Caption(), "Side Tone");
    // A stored side tone of 1 shows ticked.
    EXPECT_EQ(s.Check("Check1").Value(), 1);
    EXPECT_EQ(s.Get("CommandOK").Caption(), "&OK");
    EXPECT_EQ(s.Get("CommandCancel").Caption(), "&Cancel");

    // Combo1_0 lists tenths of a second from 0.5 to 10.0 (96 entries), Combo1_3 lists steps of 100
    // ms from 0 to 2000 (21 entries), and Combo1_4 lists tenths from 0.0 to 25.0 (251 entries).
    EXPECT_EQ(s.List("Combo1_0").Count(), 96);
    EXPECT_EQ(s.List("Combo1_0").Item(95), "10.0");
    EXPECT_EQ(s.List("Combo1_3").Count(), 21);
    EXPECT_EQ(s.List("Combo1_3").Item(20), "2000");
    EXPECT_EQ(s.List("Combo1_4").Count(), 251);
    EXPECT_EQ(s.List("Combo1_4").Item(250), "25.0");
    // Every entry of the time lists: seconds and tenths, or milliseconds.
    const auto tenths = [](int t) { return std::to_string(t / 10) + "." + std::to_string(t % 10); };
    for (int i = 0; i < 96; ++i) {
        // Entry i of each duration list is i + 5 tenths: i = 0 gives "0.5" and i = 95 gives
        // "10.0".
        for (const char* list : {"Combo1_0", "Combo1_1", "Combo1_2"}) EXPECT_EQ(s.List(list).Item(i), tenths(i + 5)) << list;
    }
    // Delay entry i is 100 * i ms, so entry 20 is "2000".
    for (int i = 0; i < 21; ++i) EXPECT_EQ(s.List("Combo1_3").Item(i), std::to_string(100 * i));
    for (int i = 0; i < 251; ++i) EXPECT_EQ(s.List("Combo1_4").Item(i), tenths(i));
    // Fifteen tone pairs, indexes 0 to 14, the last being "Long C". Index 15 is tested below as
    // lying beyond the list.
    EXPECT_EQ(s.List("Combo2_0").Count(), 15);
    EXPECT_EQ(s.List("Combo2_0").Item(14), "Long C");
    EXPECT_EQ(s.List("Combo2_1").Items(), (std::vector<std::string>{"None", "Alert Tone", "Alert + Transpond"}));
    // The defaults as the controls show them.
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"Combo1_0", "0.5"}, {"Combo1_1", "0.5"}, {"Combo1_2", "1.0"}, {"Combo1_3", "0"},
        {"Combo1_4", "0.0"}, {"Combo2_0", "A-B"}, {"Combo2_1", "None"}};
    // Some of these differ from the repair values: the delay shows "0" here, but a stored delay
    // outside its list shows "1000".
    for (const auto& [name, text] : shown) EXPECT_EQ(s.List(name).Text(), text) << name;
    const char* tones[] = {"321.7", "928.1", "626.5", "2043.8"};
    // Tone boxes show tenths of a hertz with one decimal, so a stored 3217 reads "321.7".
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Text(form::FormState::Indexed("Text2", i)).Text(), tones[i]);

    // One heading row plus 24 codes. Row r shows code r - 1, so row 24 holds code 23.
    EXPECT_EQ(s.Rows(), 25);
    EXPECT_EQ(s.Cols(), 4);
    EXPECT_EQ(s.TextMatrix(0, 0), "No.");
    EXPECT_EQ(s.TextMatrix(0, 1), "Tone 1 (Hz)");
    EXPECT_EQ(s.TextMatrix(0, 2), "Tone 2 (Hz)");
    EXPECT_EQ(s.TextMatrix(0, 3), "Name");
    // Code 0 is the default code; code 3 has no tone 2; the rest are not in use.
    EXPECT_EQ(s.TextArray(1 * 4 + 0), "0");
    EXPECT_EQ(s.TextArray(1 * 4 + 1), "321.7");
    EXPECT_EQ(s.TextArray(1 * 4 + 2), "928.1");
    EXPECT_EQ(s.TextArray(1 * 4 + 3), "");
    // Tone1 10000 tenths shows as "1000.0". That code's zero tone 2 shows empty, not "0.0".
    EXPECT_EQ(s.TextMatrix(4, 1), "1000.0");
    EXPECT_EQ(s.TextMatrix(4, 2), "");
    EXPECT_EQ(s.TextMatrix(4, 3), "AB");
    EXPECT_EQ(s.TextMatrix(24, 0), "23");
    EXPECT_EQ(s.TextMatrix(24, 1), "");
    // A row past the last returns empty text instead of failing.
    EXPECT_EQ(s.TextMatrix(25, 0), "");
    // Both cell editors stay hidden until a cell of the grid is entered.
    EXPECT_FALSE(s.Get("Text1").Visible());
    EXPECT_FALSE(s.Get("Text3").Visible());
    EXPECT_TRUE(s.Is2ToneLoaded());
}

TEST_F(Frm2ToneStateTest, ChineseCaptionsComeFromTheChineseFile) {
    // Language 2 is set before Loaded(), so the state takes its captions from the Chinese texts.
    SetLanguage(app.texts, 2);
    Frm2ToneState& s = Loaded();
    EXPECT_EQ(s.TabCaption(0), "编码");
    EXPECT_EQ(s.Get("Label3_1").Caption(), "B音(Hz)");
    EXPECT_EQ(s.List("Combo2_1").Item(2), "提示音+应答");
}

TEST_F(Frm2ToneStateTest, OkStoresTheWorkedExampleInTheRecordsByteOrders) {
    Frm2ToneState& s = Loaded();
    s.List("Combo2_0").SetText("A-B");
    s.Text("Text2_0").SetText("321.7");
    s.Text("Text2_1").SetText("928.1");
    // OK both stores the block and closes the dialog, which Unloaded() reports.
    s.CommandOKClick();
    EXPECT_TRUE(s.Unloaded());
    // Pair tones and counts are stored high byte first: 3217 = 12 * 256 + 145.
    EXPECT_EQ(At(kPairTone1), (std::vector<int>{12, 145}));
    // 14920 = 58 * 256 + 72. It matches 4,800,000 / 321.7 = 14920.7 with the fraction dropped.
    EXPECT_EQ(At(kPairCount1), (std::vector<int>{58, 72}));      // 14920
    EXPECT_EQ(At(kPairTone2), (std::vector<int>{36, 65}));       // 9281
    EXPECT_EQ(At(kPairCount2), (std::vector<int>{20, 51}));      // 5171
    // The single A tone is kept low byte first, the reverse of the pair fields.
    EXPECT_EQ(At(kToneA), (std::vector<int>{145, 12}));          // 3217, low byte first
    EXPECT_EQ(At(kToneB), (std::vector<int>{65, 36}));
    // A-B is the first pair, index 0.
    EXPECT_EQ(StoredBytes()[kPairIndex], 0);
}

TEST_F(Frm2ToneStateTest, OkOnTheDefaultsRecomputesTheSecondPairCount) {
    // The default data hold 5172 where the dialog's formula gives 5171.
    ASSERT_EQ(Stored().PairCount2, 5172);
    auto expected = StoredBytes();
    // Pair counts are high byte first, so the low byte sits at offset + 1: 5171 = 20 * 256 + 51,
    // where 5172 ended in 52.
    expected[kPairCount2 + 1] = 51;
    Loaded().CommandOKClick();
    EXPECT_EQ(StoredBytes(), expected);
}

TEST_F(Frm2ToneStateTest, LongPairsStoreNoSecondTone) {
    struct Case {
        const char* pair;
        const char* box;
        const char* hz;
        std::uint16_t tone1, count1;
    };
    // Each long pair uses one tone box only. The counts match 4,800,000 / Hz with the fraction
    // dropped; for example, 4,800,000 / 626.5 = 7661.6 gives 7661.
    for (const Case& c : {Case{"Long B", "Text2_1", "928.1", 9281, 5171}, Case{"Long C", "Text2_2", "626.5", 6265, 7661},
                          Case{"Long A", "Text2_0", "3116", 31160, 1540}}) {
        // Each case starts from the defaults, because the previous case's OK wrote into the block.
        InitAllData(app);
        Frm2ToneState& s = Loaded();
        s.List("Combo2_0").SetText(c.pair);
        s.Text(c.box).SetText(c.hz);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.Get(form::FormState::Indexed("Text2", i)).Enabled(), s.Get(c.box).Name() ==
                                                                                   form::FormState::Indexed("Text2", i))
                << c.pair << i;
        s.CommandOKClick();
        EXPECT_EQ(Stored().PairTone1, c.tone1) << c.pair;
        EXPECT_EQ(Stored().PairCount1, c.count1) << c.pair;
        // With a single tone, the second pair tone and its count are stored as zero.
        EXPECT_EQ(Stored().PairTone2, 0) << c.pair;
        EXPECT_EQ(Stored().PairCount2, 0) << c.pair;
    }
}

TEST_F(Frm2ToneStateTest, PairChoiceEnablesItsToneBoxes) {
    Frm2ToneState& s = Loaded();
    struct Case {
        const char* pair;
        const char* enabled;  // boxes 0..3
    };
    // Each digit says whether box 0..3 (A to D) is enabled: "A-D" enables the A and D boxes, and
    // "Long A" enables only A.
    for (const Case& c : {Case{"A-B", "1100"}, Case{"A-D", "1001"}, Case{"C-B", "0110"}, Case{"D-C", "0011"},
                          Case{"Long A", "1000"}, Case{"Long C", "0010"}}) {
        // Captured before the change to show that picking a pair only enables or disables boxes
        // and never rewrites their text.
        const std::string before = s.Text("Text2_3").Text();
        s.List("Combo2_0").SetText(c.pair);
        std::string got;
        for (int i = 0; i < 4; ++i) got += s.Get(form::FormState::Indexed("Text2", i)).Enabled() ? '1' : '0';
        EXPECT_EQ(got, c.enabled) << c.pair;
        EXPECT_EQ(s.Text("Text2_3").Text(), before);  // the texts stay
    }
    // The response list's click changes nothing.
    s.List("Combo2_1").SetListIndex(2);
    // Text2_2 is still enabled from "Long C", the last pair picked, so the response click left the
    // boxes as they were.
    EXPECT_TRUE(s.Get("Text2_2").Enabled());
}

TEST_F(Frm2ToneStateTest, StoredValuesOutsideTheListsShowTheirDefaultsAndOkStoresThem) {
    struct Case {
        const char* what;
        void (*set)(TwoToneBlock&);
        const char* control;
        const char* shown;
        int (*stored)(const TwoToneBlock&);
        int expected;
    };
    // Each case puts one value outside its list; the load shows a repair value and OK stores that
    // value. Durations below 5 or above 100 tenths show "0.5", and Duration3 0 shows "1.0". A
    // delay of 30 (3000 ms, past 2000) shows "1000". A reset time of 251 shows "0.0", while 250
    // stays. Response 3 shows "None", while 2 stays.
    const std::vector<Case> cases = {
        {"Time2 0", [](TwoToneBlock& t) { t.Duration3 = 0; }, "Combo1_2", "1.0",
         [](const TwoToneBlock& t) { return int{t.Duration3}; }, 10},
        {"Time0 4", [](TwoToneBlock& t) { t.Duration1 = 4; }, "Combo1_0", "0.5",
         [](const TwoToneBlock& t) { return int{t.Duration1}; }, 5},
        {"Time1 101", [](TwoToneBlock& t) { t.Duration2 = 101; }, "Combo1_1", "0.5",
         [](const TwoToneBlock& t) { return int{t.Duration2}; }, 5},
        {"Time3 30", [](TwoToneBlock& t) { t.Delay = 30; }, "Combo1_3", "1000",
         [](const TwoToneBlock& t) { return int{t.Delay}; }, 10},
        {"Time4 251", [](TwoToneBlock& t) { t.ResetTime = 251; }, "Combo1_4", "0.0",
         [](const TwoToneBlock& t) { return int{t.ResetTime}; }, 0},
        {"Response 3", [](TwoToneBlock& t) { t.PairOption = 3; }, "Combo2_1", "None",
         [](const TwoToneBlock& t) { return int{t.PairOption}; }, 0},
        {"Response 2", [](TwoToneBlock& t) { t.PairOption = 2; }, "Combo2_1", "Alert + Transpond",
         [](const TwoToneBlock& t) { return int{t.PairOption}; }, 2},
        {"Time4 250", [](TwoToneBlock& t) { t.ResetTime = 250; }, "Combo1_4", "25.0",
         [](const TwoToneBlock& t) { return int{t.ResetTime}; }, 250},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each case, so only the one value set next is out of range.
        InitAllData(app);
        c.set(Stored());
        Frm2ToneState& s = Loaded();
        EXPECT_EQ(s.List(c.control).Text(), c.shown) << c.what;
        s.CommandOKClick();
        EXPECT_EQ(c.stored(Stored()), c.expected) << c.what;
    }
}

TEST_F(Frm2ToneStateTest, SideToneAboveOneShowsUntickedAndStoresZero) {
    Stored().SideTone = 2;
    Frm2ToneState& s = Loaded();
    // A stored 2 shows unticked.
    EXPECT_EQ(s.Check("Check1").Value(), 0);
    EXPECT_EQ(Stored().SideTone, 2);  // repaired in the copy only
    // Edit() is the dialog's working copy. It holds the repaired value until OK copies it into the
    // block.
    EXPECT_EQ(s.Edit().SideTone, 0);
    s.CommandOKClick();
    EXPECT_EQ(Stored().SideTone, 0);
}

TEST_F(Frm2ToneStateTest, PairIndexBeyondTheListShowsAbWithEveryToneBoxDisabled) {
    // Fifteen pairs means indexes 0 to 14, so 15 has no entry.
    Stored().PairIndex = 15;
    Frm2ToneState& s = Loaded();
    EXPECT_EQ(s.List("Combo2_0").Text(), "A-B");
    // The list shows "A-B", yet none of the tone boxes is enabled the way a pick of A-B would
    // enable them.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.Get(form::FormState::Indexed("Text2", i)).Enabled()) << i;
    s.CommandOKClick();
    // OK stores the pair as shown, with the tones of the A and B boxes, 3217 and 9281.
    EXPECT_EQ(Stored().PairIndex, 0);
    EXPECT_EQ(Stored().PairTone1, 3217);
    EXPECT_EQ(Stored().PairTone2, 9281);
}

TEST_F(Frm2ToneStateTest, UnsetTonesShowTheirDefaultsAndUnvisitedTonesAreCheckedAtOk) {
    struct Case {
        std::uint16_t TwoToneBlock::*tone;
        std::uint16_t stored;
        const char* box;
        const char* shown;
        std::uint16_t afterOk;
    };
    // 0, 65535 and 65280 are taken as unset and show the default tone. Other values show as
    // stored, so 256 shows "25.6". At OK a tone below 280 Hz is raised to 280 and one above 3116
    // Hz is lowered to 3116, while 285 Hz lies between and stays.
    const std::vector<Case> cases = {
        {&TwoToneBlock::ToneC, 0, "Text2_2", "626.5", 6265},
        {&TwoToneBlock::ToneA, 65535, "Text2_0", "321.7", 3217},
        {&TwoToneBlock::ToneD, 65280, "Text2_3", "2043.8", 20438},
        {&TwoToneBlock::ToneB, 0, "Text2_1", "928.1", 9281},
        {&TwoToneBlock::ToneB, 256, "Text2_1", "25.6", 2800},     // raised to 280 Hz at OK
        {&TwoToneBlock::ToneB, 2850, "Text2_1", "285.0", 2850},   // 280 to 288 Hz stays
        {&TwoToneBlock::ToneC, 65279, "Text2_2", "6527.9", 31160},  // lowered to 3116 Hz
    };
    for (const Case& c : cases) {
        InitAllData(app);
        // A pointer to member picks which of the four tones a case sets.
        Stored().*c.tone = c.stored;
        Frm2ToneState& s = Loaded();
        EXPECT_EQ(s.Text(c.box).Text(), c.shown) << c.box << c.stored;
        s.CommandOKClick();
        // OK checks the boxes the user never left, since no lost-focus call happens in this test.
        EXPECT_EQ(Stored().*c.tone, c.afterOk) << c.box << c.stored;
    }
}

TEST_F(Frm2ToneStateTest, ToneBoxesKeepTheirRangeWhenLeftAndAtOk) {
    Frm2ToneState& s = Loaded();
    struct Case {
        const char* typed;
        const char* left;  // after leaving the box
    };
    // Leaving a box keeps it within 288 to 3116 Hz. 100 becomes 288; 5000 and 3116.1 become 3116;
    // empty or non-number text such as "." or "1.2.3" becomes 288; and "321.70" is rewritten as
    // "321.7".
    for (const Case& c : {Case{"100", "288"}, Case{"5000", "3116"}, Case{"", "288"}, Case{"321.70", "321.7"},
                          Case{".", "288"}, Case{"1.2.3", "288"}, Case{"288", "288"}, Case{"3116.1", "3116"}}) {
        s.Text("Text2_2").SetText(c.typed);
        // Called directly in place of the focus leaving box 2, the C tone.
        s.Text2LostFocus(2);
        EXPECT_EQ(s.Text("Text2_2").Text(), c.left) << c.typed;
    }
    // OK lets 280 Hz through and shows "2000" for a text that is no number.
    s.Text("Text2_0").SetText("280");
    s.Text("Text2_1").SetText(".");
    s.Text("Text2_3").SetText("12");
    // OK uses a lower bound of 280, not the 288 used when leaving a box: "12" becomes 280, while
    // "280" in box A stays.
    s.CommandOKClick();
    // A non-number at OK becomes "2000", stored as 20000 tenths. The same value feeds the A-B
    // pair's second tone, with count 4,800,000 / 2000 = 2400.
    EXPECT_EQ(s.Text("Text2_1").Text(), "2000");
    EXPECT_EQ(s.Text("Text2_3").Text(), "280");
    EXPECT_EQ(Stored().ToneA, 2800);
    EXPECT_EQ(Stored().ToneB, 20000);
    EXPECT_EQ(Stored().PairTone2, 20000);
    EXPECT_EQ(Stored().PairCount2, 2400);
    EXPECT_EQ(Stored().ToneD, 2800);
}

TEST_F(Frm2ToneStateTest, OkStoresTheListsAndTheSideTone) {
    Frm2ToneState& s = Loaded();
    // Each list text maps to its stored unit: "10.0" s is 100 tenths, "2000" ms is 20 steps of 100
    // ms, and "12.3" s is 123.
    s.List("Combo1_0").SetText("10.0");
    s.List("Combo1_1").SetText("0.6");
    s.List("Combo1_2").SetText("2.5");
    s.List("Combo1_3").SetText("2000");
    s.List("Combo1_4").SetText("12.3");
    // The response is stored by list index, so index 1 ("Alert Tone") stores 1.
    s.List("Combo2_1").SetListIndex(1);
    s.Check("Check1").SetValue(1);
    s.CommandOKClick();
    const TwoToneBlock& t = Stored();
    EXPECT_EQ(t.Duration1, 100);
    EXPECT_EQ(t.Duration2, 6);
    EXPECT_EQ(t.Duration3, 25);
    EXPECT_EQ(t.Delay, 20);
    EXPECT_EQ(t.ResetTime, 123);
    EXPECT_EQ(t.PairOption, 1);
    EXPECT_EQ(t.SideTone, 1);
    // Duration3 and Delay take one byte each, at offsets 22 and 23.
    EXPECT_EQ(StoredBytes()[kDuration3], 25);
    EXPECT_EQ(StoredBytes()[kDelay], 20);
    // OK redraws the channel list exactly once.
    EXPECT_EQ(view.listRedraws, 1);
}

TEST_F(Frm2ToneStateTest, CancelLeavesTheSettingsAndChannelsByteIdentical) {
    // A channel set up as in the code-list tests, where OK moves channels off a freed code; Cancel
    // must leave it on code 0.
    app.model.gChannelCount() = 1;
    app.model.gChannels[0].OptSignal = 2;
    app.model.gChannels[0].TwoToneCode = 0;
    const auto settings = ToDisk(app.model.gRadioData);
    const auto channel = ToDisk(app.model.gChannels[0]);
    Frm2ToneState& s = Loaded();
    s.List("Combo2_0").SetText("Long C");
    s.Text("Text2_2").SetText("999");
    // After loading, the current cell is row 1, column 1, so Click opens its editor.
    s.MSHFlexGrid1.Click();  // the current cell, tone 1 of code 0
    Type("Text1", "");
    // EnterKey returns true when the grid takes the key.
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());  // frees code 0
    s.MSHFlexGrid1.SetCurrentCell(5, 1);
    Type("Text1", "500");
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());
    // Cancel discards the pair, the tone box and both grid edits. Nothing reaches the model and no
    // redraw is asked for.
    s.CommandCancelClick();
    EXPECT_TRUE(s.Unloaded());
    EXPECT_EQ(ToDisk(app.model.gRadioData), settings);
    EXPECT_EQ(ToDisk(app.model.gChannels[0]), channel);
    EXPECT_EQ(view.listRedraws, 0);
}

// ---- Code list ----

TEST_F(Frm2ToneStateTest, ToneOneAndEnterPutsACodeInUseAndOpensItsToneTwo) {
    Frm2ToneState& s = Loaded();
    // Row 6 is code 5, because row 0 holds the headings.
    s.MSHFlexGrid1.SetCurrentCell(6, 1);  // code 5
    EXPECT_TRUE(s.Get("Text1").Visible());
    // The tone 1 and tone 2 columns carry different help contexts, 3411 and 3412.
    EXPECT_EQ(s.Text1HelpContext(), 3411);
    Type("Text1", "1000");
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());
    // Enter commits the tone, which puts the free code in use, then moves to tone 2 of the same
    // row with an empty editor.
    EXPECT_EQ(s.TextMatrix(6, 1), "1000.0");
    EXPECT_EQ(s.MSHFlexGrid1.Row(), 6);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 2);
    EXPECT_EQ(s.CurTone2Col(), 2);
    EXPECT_TRUE(s.Get("Text1").Visible());
    EXPECT_EQ(s.Text("Text1").Text(), "");
    EXPECT_EQ(s.Text1HelpContext(), 3412);
    s.CommandOKClick();
    // Empty 0, Count1 600 (2, 88), Count2 0, Tone1 10000 (39, 16), Tone2 0, name untouched.
    const auto code = CodeBytes(5);
    // Bytes 2 to 3 hold Count1 600 = 2 * 256 + 88, which fits 600,000 / 1000 Hz. Bytes 6 to 7 hold
    // Tone1 10000 = 39 * 256 + 16.
    EXPECT_EQ(std::vector<std::uint8_t>(code.begin(), code.begin() + 10),
              (std::vector<std::uint8_t>{0, 0, 2, 88, 0, 0, 39, 16, 0, 0}));
}

TEST_F(Frm2ToneStateTest, CodeTonesAreBoundedBeforeTheirCounts) {
    struct Case {
        const char* typed;
        const char* shown;
        std::uint16_t tone, count;
    };
    // The tone is bounded to 288 to 3116 Hz before the count is taken, and the count comes from
    // the typed value, not the rounded one. 300.25 Hz shows "300.3" and stores 3002, but 600,000 /
    // 300.25 = 1998.3 gives 1998. 300.75 gives 600,000 / 300.75 = 1995.0. 100 Hz counts as 288:
    // 600,000 / 288 = 2083.3.
    for (const Case& c : {Case{"100", "288.0", 2880, 2083}, Case{"5000", "3116.0", 31160, 192},
                          Case{"300.25", "300.3", 3002, 1998}, Case{"300.75", "300.8", 3008, 1995}}) {
        InitAllData(app);
        Frm2ToneState& s = Loaded();
        s.MSHFlexGrid1.SetCurrentCell(2, 1);
        Type("Text1", c.typed);
        // Moving to another cell commits what the editor holds; the last move commits tone 2.
        s.MSHFlexGrid1.SetCurrentCell(2, 2);
        Type("Text1", c.typed);
        s.MSHFlexGrid1.SetCurrentCell(3, 1);
        EXPECT_EQ(s.TextMatrix(2, 1), c.shown) << c.typed;
        EXPECT_EQ(s.TextMatrix(2, 2), c.shown) << c.typed;
        // Codes[1] is row 2, read from the working copy before any OK.
        const TwoToneCode& code = s.Edit().Codes[1];
        EXPECT_EQ(code.Empty, 0);
        EXPECT_EQ(code.Tone1, c.tone) << c.typed;
        EXPECT_EQ(code.Count1, c.count) << c.typed;
        EXPECT_EQ(code.Tone2, c.tone) << c.typed;
        EXPECT_EQ(code.Count2, c.count) << c.typed;
    }
}

TEST_F(Frm2ToneStateTest, ToneTwoAndNameOfACodeWithoutToneOneOpenItsToneOne) {
    Frm2ToneState& s = Loaded();
    // Code 0 is in use by default, so its name column opens its own editor.
    s.MSHFlexGrid1.SetCurrentCell(1, 3);  // code 0 is in use: its name opens
    EXPECT_TRUE(s.Get("Text3").Visible());
    Type("Text3", "ZZ");
    for (int col : {2, 3}) {
        const auto opens = s.MSHFlexGrid1.OpenCount();
        // A free code's tone 2 and name both redirect to its tone 1, opening exactly one editor.
        s.MSHFlexGrid1.SetCurrentCell(8, col);  // code 7 is free
        EXPECT_EQ(s.MSHFlexGrid1.OpenCount(), opens + 1);  // one editor opened, no more
        EXPECT_EQ(s.MSHFlexGrid1.Col(), 1) << col;
        EXPECT_EQ(s.CurTone2Row(), 8);
        EXPECT_EQ(s.CurTone2Col(), 1);
        EXPECT_TRUE(s.Get("Text1").Visible());
        EXPECT_FALSE(s.Get("Text3").Visible());
        // Row 8 is left untyped, so code 7 stays free for the next column's case.
        s.MSHFlexGrid1.SetCurrentCell(9, 1);
    }
    EXPECT_EQ(s.TextMatrix(1, 3), "ZZ");  // the name left behind was committed once
    // Names are kept as seven characters padded with spaces.
    EXPECT_EQ(s.Edit().Codes[0].Name.Raw(), "ZZ     ");

    // Tone 1 being typed in the same row lets the name open and is committed first.
    s.MSHFlexGrid1.SetCurrentCell(10, 1);
    // Typed but not committed. The click on the name in the same row commits it first, putting
    // code 9 in use, so the name opens.
    Type("Text1", "600");
    s.MSHFlexGrid1.SetCurrentCell(10, 3);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 3);
    EXPECT_TRUE(s.Get("Text3").Visible());
    EXPECT_EQ(s.TextMatrix(10, 1), "600.0");
    EXPECT_EQ(s.Edit().Codes[9].Empty, 0);

    // From another row, a typed number does not open the free code's name.
    s.MSHFlexGrid1.SetCurrentCell(12, 1);
    Type("Text1", "700");
    // Row 12's tone is committed on leaving, but code 12 in row 13 stays free, so its name sends
    // the editor back to tone 1.
    s.MSHFlexGrid1.SetCurrentCell(13, 3);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 1);
    EXPECT_EQ(s.TextMatrix(12, 1), "700.0");
    EXPECT_EQ(s.TextMatrix(13, 1), "");

    // Text that is no number in tone 1 of a free code: Enter clears it and comes back to it,
    // and so does a click on its name.
    Type("Text1", "x");
    // "x" is no number. The click on the free code's name clears it and stays on column 1.
    s.MSHFlexGrid1.SetCurrentCell(13, 3);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 1);
    EXPECT_EQ(s.Text("Text1").Text(), "");
    Type("Text1", ".");
    // "." is no number either. Enter clears it and keeps row 13, column 1, and code 12 stays free.
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());
    EXPECT_EQ(s.MSHFlexGrid1.Row(), 13);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 1);
    EXPECT_EQ(s.Edit().Codes[12].Empty, 1);
    EXPECT_EQ(s.Text("Text1").Text(), "");
    EXPECT_TRUE(s.Get("Text1").Visible());
}

TEST_F(Frm2ToneStateTest, ClearingToneOneFreesTheCodeAndOkMovesItsChannels) {
    InitAllData(app);
    auto& codes = Stored().Codes;
    for (int i : {2, 4}) {
        codes[static_cast<std::size_t>(i)].Empty = 0;
        codes[static_cast<std::size_t>(i)].Count1 = 600;
        codes[static_cast<std::size_t>(i)].Tone1 = 10000;
        codes[static_cast<std::size_t>(i)].Count2 = 300;
        codes[static_cast<std::size_t>(i)].Tone2 = 20000;
        codes[static_cast<std::size_t>(i)].Name = "NAME";
    }
    codes[0].Empty = 1;  // code 2 is the first in use once code 0 is free
    app.model.gChannelCount() = 3;
    // All three channels have OptSignal 2. Two point at code 4, which the test frees, and one at
    // code 2.
    for (int i = 0; i < 3; ++i) app.model.gChannels[static_cast<std::size_t>(i)].OptSignal = 2;
    app.model.gChannels[0].TwoToneCode = 4;
    app.model.gChannels[1].TwoToneCode = 2;
    app.model.gChannels[2].TwoToneCode = 4;

    Frm2ToneState& s = Loaded();
    // Both an empty text and a non-number free the code once the editor leaves the cell.
    for (const char* cleared : {"", "abc"}) {  // empty, or no number
        s.MSHFlexGrid1.SetCurrentCell(5, 1);
        Type("Text1", cleared);
        s.MSHFlexGrid1.SetCurrentCell(7, 1);
        EXPECT_EQ(s.TextMatrix(5, 1), "") << cleared;
        EXPECT_EQ(s.TextMatrix(5, 2), "");
        EXPECT_EQ(s.TextMatrix(5, 3), "");
        const TwoToneCode& code = s.Edit().Codes[4];
        EXPECT_EQ(code.Empty, 1);
        // A freed code loses its counts and tones, and its name becomes seven spaces.
        EXPECT_EQ(code.Count1 | code.Count2 | code.Tone1 | code.Tone2, 0);
        EXPECT_EQ(code.Name.Raw(), "       ");
    }
    s.CommandOKClick();
    const auto bytes = CodeBytes(4);
    // On disk the freed code matches what the grid showed: Empty set to 1, zero counts and tones,
    // and a name of seven spaces.
    EXPECT_EQ(bytes, test::FromHex("01 00 00 00 00 00 00 00 00 00 20 20 20 20 20 20 20"));
    // OK moves channels on the freed code 4 to code 2, the first code still in use once code 0 is
    // free. Channel 1 was already on code 2.
    EXPECT_EQ(app.model.gChannels[0].TwoToneCode, 2);
    EXPECT_EQ(app.model.gChannels[1].TwoToneCode, 2);
    EXPECT_EQ(app.model.gChannels[2].TwoToneCode, 2);
    EXPECT_EQ(view.listRedraws, 1);
}

TEST_F(Frm2ToneStateTest, EnterOnAnEmptyToneOneFreesTheCodeAndMovesDown) {
    Frm2ToneState& s = Loaded();
    // Click opens the current cell, tone 1 of code 0.
    s.MSHFlexGrid1.Click();
    Type("Text1", "");
    // Enter on an empty tone 1 frees the code and moves down to the next row's tone 1.
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());
    EXPECT_EQ(s.MSHFlexGrid1.Row(), 2);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 1);
    EXPECT_EQ(s.Edit().Codes[0].Empty, 1);
    s.MSHFlexGrid1.SetCurrentCell(24, 1);
    Type("Text1", "");
    // From the last row, 24, Enter wraps to row 1.
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());
    EXPECT_EQ(s.MSHFlexGrid1.Row(), 1);  // wraps to code 0
}

TEST_F(Frm2ToneStateTest, ClearingToneTwoAloneKeepsTheRest) {
    Stored().Codes[0].Name = "KEEP";
    Frm2ToneState& s = Loaded();
    // Tone 2 of code 0, which is in use.
    s.MSHFlexGrid1.SetCurrentCell(1, 2);
    Type("Text1", "");
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());  // on to the name, committing tone 2
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 3);
    const TwoToneCode& code = s.Edit().Codes[0];
    EXPECT_EQ(s.TextMatrix(1, 2), "");
    EXPECT_EQ(s.TextMatrix(1, 1), "321.7");
    EXPECT_EQ(code.Empty, 0);
    EXPECT_EQ(code.Tone1, 3217);
    // Only tone 2 and its count are cleared. The code stays in use with its tone 1 and name.
    EXPECT_EQ(code.Count2 | code.Tone2, 0);
    EXPECT_EQ(code.Name.Raw(), "KEEP   ");
}

TEST_F(Frm2ToneStateTest, NamesAreTrimmedAtTheEndAndEnterGoesToTheNextToneOne) {
    // Code 23 is put in use so that its name in row 24, the last row, can open.
    Stored().Codes[23].Empty = 0;
    Stored().Codes[23].Count1 = 600;
    Stored().Codes[23].Tone1 = 10000;
    Frm2ToneState& s = Loaded();
    s.MSHFlexGrid1.SetCurrentCell(24, 3);
    EXPECT_TRUE(s.Get("Text3").Visible());
    // Leading spaces stay and only trailing ones are removed; the name is then padded back to
    // seven characters.
    Type("Text3", " AB  ");
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());
    // Enter from the last row's name wraps to tone 1 of row 1, whose editor opens showing code 0's
    // tone.
    EXPECT_EQ(s.MSHFlexGrid1.Row(), 1);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 1);
    EXPECT_TRUE(s.Get("Text1").Visible());
    EXPECT_EQ(s.Text("Text1").Text(), "321.7");
    EXPECT_EQ(s.TextMatrix(24, 3), " AB");
    EXPECT_EQ(s.Edit().Codes[23].Name.Raw(), " AB    ");

    // Enter from a name onto a free code's row lands on its tone 1 too.
    s.MSHFlexGrid1.SetCurrentCell(1, 3);
    // Seven characters fill the name exactly.
    Type("Text3", "1234567");
    EXPECT_TRUE(s.MSHFlexGrid1.EnterKey());
    // Row 2 is code 1, free by default, and Enter still lands on its tone 1.
    EXPECT_EQ(s.MSHFlexGrid1.Row(), 2);
    EXPECT_EQ(s.MSHFlexGrid1.Col(), 1);
    EXPECT_EQ(s.Edit().Codes[0].Name.Raw(), "1234567");
}

TEST_F(Frm2ToneStateTest, ACodeInUseWithoutACountShowsEmptyAndStaysUnlessCommitted) {
    Stored().Codes[6].Empty = 0;
    // The code is in use, but with Count1 0 its row shows empty.
    Stored().Codes[6].Count1 = 0;
    Stored().Codes[6].Tone1 = 10000;
    Stored().Codes[6].Name = "HIDDEN";
    // Captured before loading, so the check below proves the hidden values survive the load, moves
    // to other cells and OK.
    const auto before = CodeBytes(6);
    Frm2ToneState& s = Loaded();
    EXPECT_EQ(s.TextMatrix(7, 1), "");
    EXPECT_EQ(s.TextMatrix(7, 3), "");
    // Only cells of other rows are visited, so row 7 is never committed.
    s.MSHFlexGrid1.SetCurrentCell(3, 1);
    s.MSHFlexGrid1.SetCurrentCell(4, 1);
    s.CommandOKClick();
    EXPECT_EQ(CodeBytes(6), before);
}

TEST_F(Frm2ToneStateTest, ScrollCommitsTheToneAndHidesTheToneEditor) {
    Frm2ToneState& s = Loaded();
    s.MSHFlexGrid1.SetCurrentCell(3, 1);
    Type("Text1", "750");
    // Scrolling commits the open editor, so 750 Hz is stored as 7500 tenths.
    s.MSHFlexGrid1.Scroll();
    EXPECT_FALSE(s.Get("Text1").Visible());
    EXPECT_EQ(s.TextMatrix(3, 1), "750.0");
    EXPECT_EQ(s.Edit().Codes[2].Tone1, 7500);
    // A name is committed too; the grid closes every editor on a scroll.
    s.MSHFlexGrid1.SetCurrentCell(3, 3);
    Type("Text3", "N3");
    // A scroll commits and hides the name editor as well, and CurTone2Row goes back to 0.
    s.MSHFlexGrid1.Scroll();
    EXPECT_FALSE(s.Get("Text3").Visible());
    EXPECT_EQ(s.Edit().Codes[2].Name.Raw(), "N3     ");
    EXPECT_EQ(s.CurTone2Row(), 0);
}

TEST_F(Frm2ToneStateTest, ClickReopensTheCurrentCellAndNothingEntersBeforeLoading) {
    // Built without Load, so neither grid nor data is filled yet.
    Frm2ToneState s(app);
    s.MSHFlexGrid1.SetCurrentCell(2, 1);
    s.MSHFlexGrid1.Click();
    // Before Load, a click opens no editor.
    EXPECT_FALSE(s.Get("Text1").Visible());
    Frm2ToneState& loaded = Loaded();
    loaded.MSHFlexGrid1.Click();  // the first cell is current after loading
    EXPECT_EQ(loaded.CurTone2Row(), 1);
    EXPECT_EQ(loaded.CurTone2Col(), 1);
    EXPECT_TRUE(loaded.Get("Text1").Visible());
    // The editor opens with the cell's current value, code 0's tone 1.
    EXPECT_EQ(loaded.Text("Text1").Text(), "321.7");
}

TEST_F(Frm2ToneStateTest, OkCommitsTheCellStillBeingEdited) {
    Frm2ToneState& s = Loaded();
    s.MSHFlexGrid1.SetCurrentCell(2, 1);
    // Typed, but never committed by a cell move.
    Type("Text1", "1000");
    // OK commits the open cell first, so code 1 is put in use with 1000 Hz stored as 10000.
    s.CommandOKClick();
    EXPECT_EQ(Stored().Codes[1].Empty, 0);
    EXPECT_EQ(Stored().Codes[1].Tone1, 10000);
}

}  // namespace
}  // namespace kt::ui
