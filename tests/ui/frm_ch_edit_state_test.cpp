// The channel edit dialog's rules without a window: load and show, the rules between its
// controls, and what OK stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "core/disk_form.h"
#include "core/channel_ops.h"
#include "core/channel_tables.h"
#include "core/hyper_slots.h"
#include "shipped_language_fixture.h"
#include "ui/channels/frm_ch_edit_state.h"

namespace kt::ui {
namespace {

using form::ListControl;
using platform::PromptIcon;

// Formats raw record bytes with test::ToHex, so stored names can be compared byte by byte, as in
// "41 01 5A 20 20 20 20".
std::string Hex(std::string_view bytes) {
    return test::ToHex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Builds a used main-table record. Frequencies are nine-digit strings with five decimals of MHz,
// so "014560000" shows as 145.60000 and "000060000" is an offset of 0.6 MHz. The direction
// defaults to 0, and the custom tone 1511 shows as "151.1".
ChannelInfo Channel(int no, std::string_view rx, std::string_view offset = "000000000", int dir = 0) {
    ChannelInfo ch{};
    ch.ChannelNo = static_cast<std::int16_t>(no);
    ch.Used = 1;
    ch.ScanSkip = 1;
    ch.RxFreq = rx;
    ch.Offset = offset;
    ch.OffsetDir = static_cast<std::int16_t>(dir);
    ch.Name = "CH" + std::to_string(no);
    ch.CustomCtcss = 1511;
    return ch;
}

// Records gEditChannelNo at each grid redraw, so tests can see which saves reached the grid and in
// what order; the other redraws do nothing.
class RecordingView : public DataView {
public:
    void ReShowGrid() override { rows.push_back(app->model.gEditChannelNo); }
    void ReShowListByData() override {}
    void ReShowByBand() override {}
    // Set in SetUp; ReShowGrid reads the model through it, so it must be set before any dialog can
    // redraw.
    App* app = nullptr;
    std::vector<int> rows;
};

class ChEditStateTest : public test::ShippedLanguageFixture {
protected:
    // Links view and app both ways before any dialog opens. Then it fills slots 1 to 12 of both
    // hyper tables, index 0 and 1, with new records, so no slot starts all-zero.
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        view.app = &app;
        app.view = &view;
        // Empty slots as new data have them.
        for (int h = 0; h < 2; ++h)
            for (int slot = 1; slot <= 12; ++slot) SetHyperChannel(app, slot, h, NewChannelRecord(static_cast<std::int16_t>(slot)));
    }

    // Appends each record at the current gChannelCount and bumps the count through the reference
    // gChannelCount() returns. Tests reset the count to 0 to start the table over.
    void AddChannels(std::initializer_list<ChannelInfo> channels) {
        for (const ChannelInfo& ch : channels)
            app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)] = ch;
    }

    // Searches the first gChannelCount entries by ChannelNo and returns the first match or
    // nullptr, so tests can check both saves and deletions.
    const ChannelInfo* Find(int no) const {
        for (int i = 0; i < app.model.gChannelCount(); ++i)
            if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no)
                return &app.model.gChannels[static_cast<std::size_t>(i)];
        return nullptr;
    }

    // A loaded dialog on record `no` of table `target`.
    FrmCHEditState& Open(int target, int no) {
        // Target and number go into the model before the state is built, since Load takes them
        // from there. Target 0 is the main table, 1 the limit table, and 2 and 3 the hyper tables
        // kept at index 0 and 1.
        app.model.gEditTarget = static_cast<std::int16_t>(target);
        app.model.gEditChannelNo = static_cast<std::int16_t>(no);
        // Each call replaces the previous dialog state, so references to the old state or its
        // controls must not be used after another Open.
        state = std::make_unique<FrmCHEditState>(app);
        // Installed before Load, so any focus request made while loading is recorded too.
        state->onSetFocus = [this](const std::string& name) { focused.push_back(name); };
        state->Load();
        return *state;
    }

    // Looks up text by id in the shipped language, the same texts the dialog's captions are
    // compared against.
    std::string T(int id) const { return LangText(app, id); }
    // These helpers read controls by name from the current state, so Open must have run first.
    std::vector<std::string> Items(const char* list) const { return state->List(list).Items(); }
    std::string Shown(const char* list) const { return state->List(list).Text(); }
    bool Visible(const char* name) const { return state->Get(name).Visible(); }
    bool Enabled(const char* name) const { return state->Get(name).Enabled(); }
    void Type(const char* box, const std::string& text) { state->Text(box).SetText(text); }
    std::vector<std::string> Squelch() const { return Items("Combo1_9"); }
    // Squelch mode m is captioned by text 4075 + m, so Modes({0, 2}) is the list offered when only
    // modes 0 and 2 apply.
    std::vector<std::string> Modes(std::initializer_list<int> modes) const {
        std::vector<std::string> out;
        for (int m : modes) out.push_back(T(4075 + m));
        return out;
    }

    RecordingView view;
    std::unique_ptr<FrmCHEditState> state;
    std::vector<std::string> focused;
};

// ---- Load and show ------------------------------------------------------------------------

TEST_F(ChEditStateTest, HiddenLoadFillsWhatThePrintoutReadsAndStoresNothing) {
    AddChannels({Channel(1, "014560000")});
    // Snapshots the model in disk form before loading, so the last checks can show that Load only
    // filled the working copy and the controls.
    const RadioData before = app.model.gRadioData;
    const auto channelsBefore = ToDisk(app.model.gChannels[0]);
    Open(0, 1);

    const std::pair<const char*, std::string> captions[] = {
        {"Label1_2", T(1103)},  {"Label2_4", T(1110)},  {"Label2_5", T(1107) + " " + T(1112)},
        {"Label2_6", T(4023)},  {"Label2_7", T(4021)},  {"Label2_9", T(4020)},
        {"Label2_10", T(1107) + " " + T(1113)},          {"Label2_13", T(4024)},
        {"Label2_16", T(1111)}, {"Check1", T(1105)},    {"Check4_0", T(1207)},
        {"Check4_1", T(1114)},  {"Check5", T(4026)},    {"Label1_0", T(1101)},
        {"Label1_3", T(1140)},  {"Label4", T(4030)},    {"CommandOK", T(101)},
        {"CommandCancel", T(102)}};
    // The empty check matters because a missing text on both sides would still compare equal.
    for (const auto& [name, caption] : captions) {
        EXPECT_FALSE(caption.empty()) << name;
        EXPECT_EQ(state->Get(name).Caption(), caption) << name;
    }
    EXPECT_EQ(state->Caption(), T(1300));

    using V = std::vector<std::string>;
    // Combo2 lists the offset directions in OffsetDir order: 0 none, 1 minus, 2 plus. The transmit
    // cases below bear this out.
    EXPECT_EQ(Items("Combo2"), (V{T(1210), "-", "+"}));
    EXPECT_EQ(Items("Combo1_0"), (V{"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"}));
    EXPECT_EQ(Items("Combo1_1"), (V{"25KHz", "20KHz", "12.5KHz"}));
    EXPECT_EQ(Items("Combo1_2"), (V{T(1204), T(1221) + "1", T(1221) + "2", T(1205)}));
    EXPECT_EQ(Items("Combo1_6"), (V{T(1755), "1", "2", "3", "4", "5", "6", "7", "8", "9", T(1115) + "1", T(1115) + "2"}));
    EXPECT_EQ(Items("Combo1_7"), (V{T(1755), T(4080), T(4081), T(4082)}));
    EXPECT_EQ(Items("Combo1_11"), Modes({0, 1, 2, 3, 4}));
    EXPECT_EQ(Items("Combo1_13"), (V{T(1755), "Repeater", "Busy"}));
    EXPECT_EQ(Items("Combo1_16"), (V{T(1755), "Skip", "P Scan"}));
    EXPECT_EQ(Items("Combo1_15"), (V{"FM", "AM"}));
    EXPECT_EQ(Items("Combo1_4"), (V{T(1206), "DTMF", "2Tone", "5Tone"}));
    EXPECT_EQ(Items("Combo1_5"), (V{T(1206), "CTCSS", "DCS"}));
    // The tone lists hold the standard tones and then one language text at index 51. A stored
    // De_CTCSS of 51 selects that text in a later test.
    const V tones = Items("Combo3_0");
    ASSERT_EQ(tones.size(), 52u);
    EXPECT_EQ(tones[0], "62.5");
    EXPECT_EQ(tones[50], "254.1");
    EXPECT_EQ(tones[51], T(4031));
    for (std::size_t i = 0; i < kCtcssTones.size(); ++i) EXPECT_EQ(tones[i], kCtcssTones[i]) << i;
    // The encode tone list must match the decode tone list entry for entry.
    EXPECT_EQ(Items("Combo3_1"), tones);
    const V dcs = Items("Combo3_3");
    // Holds 512 DCS codes, one per three-digit octal value. Index 19 is octal 23, so it reads
    // "023", and 511 reads "777".
    ASSERT_EQ(dcs.size(), 512u);
    EXPECT_EQ(dcs[19], "023");
    EXPECT_EQ(dcs[511], "777");
    // Every code as its three octal digits.
    for (std::size_t i = 0; i < dcs.size(); ++i) EXPECT_EQ("D" + dcs[i] + "N", DcsText(static_cast<std::int16_t>(i), 0)) << i;
    // The decode DCS list Combo3_2 carries exactly the entries of the encode list Combo3_3.
    EXPECT_EQ(Items("Combo3_2"), dcs);
    EXPECT_EQ(Items("Combo4_0").back(), "M16");

    // Only the working copy and the dialog's own controls changed.
    EXPECT_EQ(ToDisk(app.model.gChannels[0]), channelsBefore);
    // gRadioData must come through byte for byte unchanged, compared in disk form.
    EXPECT_EQ(ToDisk(app.model.gRadioData), ToDisk(before));
    EXPECT_EQ(ToDisk(app.model.gEditChannel), channelsBefore);
    EXPECT_TRUE(prompts.shown().empty());
}

// Number 5 has no record, so the dialog shows a blank one: empty boxes, no tone or code controls,
// and only mode 0 in the squelch list.
TEST_F(ChEditStateTest, NumberWithoutRecordShowsAnEmptyOne) {
    AddChannels({Channel(1, "014560000")});
    Open(0, 5);
    EXPECT_EQ(state->Text("Text1_0").Text(), "");
    EXPECT_EQ(state->Text("Text1_10").Text(), "");
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(state->Text(FrmCHEditState::Text1Name(i)).Text(), "") << i;
    // The scan list of a blank record shows index 1, "Skip", not its first entry.
    EXPECT_EQ(Shown("Combo1_16"), "Skip");
    EXPECT_EQ(Shown("Combo1_5"), T(1206));
    EXPECT_EQ(Shown("Combo1_10"), T(1206));
    EXPECT_EQ(Shown("Combo1_4"), T(1206));
    for (const char* hidden : {"Combo3_0", "Combo3_1", "Combo3_2", "Combo3_3", "Combo4_0", "Combo4_1", "Combo4_2",
                               "Check2_0", "Check2_1"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    EXPECT_EQ(Squelch(), Modes({0}));
    EXPECT_EQ(Shown("Combo1_9"), T(4075));
    EXPECT_EQ(state->Text("Text3").Text(), ".0");

    // With no receive frequency, only the receive box and the two buttons work. Every control that
    // needs a frequency starts disabled.
    EXPECT_TRUE(Enabled("Text1_0"));
    EXPECT_TRUE(Enabled("CommandOK"));
    EXPECT_TRUE(Enabled("CommandCancel"));
    for (const char* off : {"Text1_10", "Text1_2", "Text1_8", "Combo1_0", "Combo1_16", "Combo1_15", "Check1",
                            "Check4_0", "Check5", "Text3"})
        EXPECT_FALSE(Enabled(off)) << off;

    // Typing a digit brings them back.
    Type("Text1_0", "1");
    // A single digit is enough to enable the frequency-dependent controls again.
    for (const char* on : {"Text1_10", "Text1_2", "Combo1_0", "Check1", "Text3"}) EXPECT_TRUE(Enabled(on)) << on;
    EXPECT_FALSE(Enabled("Combo1_15"));  // 1 MHz: FM only
}

TEST_F(ChEditStateTest, OutOfRangeNumbersOfSmallTablesShowTheirFirstRecord) {
    // Limit record 1 and slot 1 of hyper table index 1 are set before any dialog opens.
    ChannelInfo limit1 = Channel(1, "014500000");
    app.model.gLimitChannels()[0] = limit1;
    ChannelInfo slot1 = Channel(1, "014400000");
    slot1.Name = "HYP";
    SetHyperChannel(app, 1, 1, slot1);

    // Limit number 11 lies past the table's end, so Load takes record 1 and writes 1 back into
    // gEditChannelNo.
    Open(1, 11);
    EXPECT_EQ(app.model.gEditChannelNo, 1);
    EXPECT_EQ(state->Text("Text1_0").Text(), "145.00000");
    EXPECT_TRUE(Visible("Text1_2"));

    app.model.gLimitChannels()[1] = Channel(2, "014600000");
    app.model.gLimitChannels()[1].Used = 0;
    // An unused limit record loads blank, yet the working copy still carries the number asked for.
    Open(1, 2);
    EXPECT_EQ(state->Text("Text1_0").Text(), "");
    EXPECT_EQ(app.model.gEditChannel.ChannelNo, 2);

    // Hyper number 13 also falls back to slot 1. That dialog hides the name label and the seven
    // name boxes Text1_2 to Text1_8.
    Open(3, 13);
    EXPECT_EQ(app.model.gEditChannelNo, 1);
    EXPECT_EQ(state->Text("Text1_0").Text(), "144.00000");
    EXPECT_FALSE(Visible("Label1_2"));
    for (int i = 2; i <= 8; ++i) EXPECT_FALSE(state->Get(FrmCHEditState::Text1Name(i)).Visible()) << i;
    // Each name box holds one character, so "HYP" leaves only "H" in the first box.
    EXPECT_EQ(state->Text("Text1_2").Text(), "H");  // hidden, still carrying the name
}

TEST_F(ChEditStateTest, ShowStepRepairsThePowerOfTheWorkingCopyOnly) {
    ChannelInfo ch = Channel(1, "014560000");
    ch.Power = 5;
    ch.Reverse = 1;
    ch.Talkaround = 1;
    AddChannels({ch});
    Open(0, 1);
    // Power 5 has no list entry, so the list shows its first entry. The working copy is set to 0,
    // while the record in gChannels keeps 5.
    EXPECT_EQ(Shown("Combo1_2"), T(1204));
    EXPECT_EQ(app.model.gEditChannel.Power, 0);
    EXPECT_EQ(Find(1)->Power, 5);
    EXPECT_EQ(state->Check("Check4_0").Value(), 0);  // Talkaround, set last, wins
    EXPECT_EQ(state->Check("Check4_1").Value(), 1);
}

// Transmit is receive moved by the offset. Direction 1 subtracts (145.6 − 0.6 = 145.0), direction
// 2 adds (438.55 + 7.6 = 446.15), and direction 0 shows receive itself.
TEST_F(ChEditStateTest, TransmitBoxFollowsReceiveOffsetAndDirection) {
    struct Case {
        const char* rx;
        const char* offset;
        int dir;
        const char* tx;
    };
    const Case cases[] = {
        {"014560000", "000060000", 1, "145.00000"},
        {"043855000", "000760000", 2, "446.15000"},
        {"014560000", "000060000", 0, "145.60000"},
        {"023000000", "000000000", 0, ""},  // receive only
        {"014560000", "000060000", 7, "145.60000"},  // a damaged direction shows as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rx);
        // Each case restarts the table at count 0, so the new channel 1 is the only record.
        app.model.gChannelCount() = 0;
        AddChannels({Channel(1, c.rx, c.offset, c.dir)});
        Open(0, 1);
        EXPECT_EQ(state->Text("Text1_10").Text(), c.tx);
    }
}

TEST_F(ChEditStateTest, ToneAndCodeListsShowTheStoredValues) {
    // Marks two-tone codes 0, 1 and 3 in use and every 5-tone code empty, which decides what the
    // code lists offer.
    auto& codes = app.model.gRadioData.Settings.TwoTone.Codes;
    for (auto& code : codes) code.Empty = 1;
    for (int i : {0, 1, 3}) codes[static_cast<std::size_t>(i)].Empty = 0;
    for (auto& code : app.model.gRadioData.Settings.Tone5.Codes) code.Empty = 1;

    ChannelInfo ch = Channel(1, "014560000");
    ch.De_CTC_Type = 1;
    ch.De_CTCSS = 51;
    ch.En_CTC_Type = 1;
    ch.En_CTCSS = 20;
    ch.OptSignal = 2;
    ch.TwoToneCode = 3;
    ChannelInfo dcs = Channel(2, "014560000");
    dcs.De_CTC_Type = 2;
    dcs.De_CDCSS = 19;
    dcs.DeDcsInvert = 1;
    dcs.OptSignal = 2;
    dcs.TwoToneCode = 2;  // not in use
    ChannelInfo five = Channel(3, "014560000");
    five.OptSignal = 3;
    five.FiveToneCode = 4;
    AddChannels({ch, dcs, five});

    // Decode tone 51 selects the text after the standard tones, and encode tone 20 selects
    // "127.3". The two-tone list offers only the codes in use, by number, and shows stored code 3.
    Open(0, 1);
    EXPECT_TRUE(Visible("Combo3_0"));
    EXPECT_EQ(Shown("Combo3_0"), T(4031));
    EXPECT_EQ(Shown("Combo3_1"), "127.3");
    EXPECT_EQ(Items("Combo4_1"), (std::vector<std::string>{"0", "1", "3"}));
    EXPECT_TRUE(Visible("Combo4_1"));
    EXPECT_EQ(Shown("Combo4_1"), "3");

    // Decode type 2 swaps the tone list for the DCS list and shows the invert box. Stored two-tone
    // code 2 is not offered, so the list shows its first entry, "0".
    Open(0, 2);
    EXPECT_TRUE(Visible("Combo3_2"));
    EXPECT_FALSE(Visible("Combo3_0"));
    EXPECT_EQ(Shown("Combo3_2"), "023");
    EXPECT_TRUE(Visible("Check2_0"));
    EXPECT_EQ(state->Check("Check2_0").Value(), 1);
    EXPECT_EQ(Shown("Combo4_1"), "0");

    // With every 5-tone code empty, the list is empty and nothing is selected, so the index is −1.
    Open(0, 3);
    EXPECT_TRUE(Visible("Combo4_2"));
    EXPECT_TRUE(Items("Combo4_2").empty());
    EXPECT_EQ(state->List("Combo4_2").ListIndex(), -1);
}

TEST_F(ChEditStateTest, SquelchListFollowsToneSignallingAndReverse) {
    struct Case {
        const char* what;
        int deType, enType, signal, reverse, mode;
        std::vector<int> modes;
        int shown;
    };
    // Mode 0 is offered in every case. A tone type adds 1, signalling adds 2, and both together
    // add 3 and 4. A stored mode that is not offered shows as mode 0.
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 3, {0}, 0},
        {"tone only, mode 3 not offered", 1, 0, 0, 0, 3, {0, 1}, 0},
        {"tone only", 2, 0, 0, 0, 1, {0, 1}, 1},
        {"signalling only", 0, 0, 1, 0, 2, {0, 2}, 2},
        {"tone and signalling", 1, 0, 3, 0, 4, {0, 1, 2, 3, 4}, 4},
        // The stored mode is looked up before Reverse is ticked, when the list follows the
        // decode type; the rebuild after Reverse keeps mode 0.
        {"reverse follows encode", 0, 1, 0, 1, 1, {0, 1}, 0},
        {"reverse greyed", 1, 1, 1, 2, 1, {0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.model.gChannelCount() = 0;
        ChannelInfo ch = Channel(1, "014560000");
        ch.De_CTC_Type = static_cast<std::int16_t>(c.deType);
        ch.En_CTC_Type = static_cast<std::int16_t>(c.enType);
        ch.OptSignal = static_cast<std::int16_t>(c.signal);
        ch.Reverse = static_cast<std::int16_t>(c.reverse);
        ch.SquelchMode = static_cast<std::int16_t>(c.mode);
        AddChannels({ch});
        Open(0, 1);
        std::vector<std::string> expected;
        for (int m : c.modes) expected.push_back(T(4075 + m));
        EXPECT_EQ(Squelch(), expected);
        // A case expecting −1 has nothing selected, so the shown text is empty.
        EXPECT_EQ(Shown("Combo1_9"), c.shown < 0 ? "" : T(4075 + c.shown));
    }
}

TEST_F(ChEditStateTest, ChangingATypeResetsWhatStandsBesideIt) {
    // Two-tone codes 4 and 6 are in use. The record starts on decode DCS 100 inverted, two-tone
    // code 6 and Reverse ticked.
    auto& codes = app.model.gRadioData.Settings.TwoTone.Codes;
    for (auto& code : codes) code.Empty = 1;
    codes[4].Empty = 0;
    codes[6].Empty = 0;
    ChannelInfo ch = Channel(1, "014560000");
    ch.De_CTC_Type = 2;
    ch.De_CDCSS = 100;
    ch.DeDcsInvert = 1;
    ch.OptSignal = 2;
    ch.TwoToneCode = 6;
    ch.Reverse = 1;
    AddChannels({ch});
    Open(0, 1);

    ListControl& de = state->List("Combo1_5");
    // Switching decode to tone hides the DCS list and invert box and selects the first tone, not a
    // stored value.
    de.SetListIndex(1);
    EXPECT_TRUE(Visible("Combo3_0"));
    EXPECT_FALSE(Visible("Combo3_2"));
    EXPECT_FALSE(Visible("Check2_0"));
    EXPECT_EQ(Shown("Combo3_0"), "62.5");
    // Back on DCS, the code and invert box start over at "000" and unticked, not at the stored 100
    // and invert.
    de.SetListIndex(2);
    EXPECT_EQ(Shown("Combo3_2"), "000");
    EXPECT_EQ(state->Check("Check2_0").Value(), 0);

    ListControl& signal = state->List("Combo1_4");
    // Signalling 1 brings up Combo4_0 in place of the two-tone list.
    signal.SetListIndex(1);
    EXPECT_TRUE(Visible("Combo4_0"));
    EXPECT_FALSE(Visible("Combo4_1"));
    signal.SetListIndex(2);
    EXPECT_EQ(Shown("Combo4_1"), "4");  // the first code in use, not the stored one

    // Encode type 2 shows the encode DCS list and its invert box.
    state->List("Combo1_10").SetListIndex(2);
    EXPECT_TRUE(Visible("Combo3_3"));
    EXPECT_TRUE(Visible("Check2_1"));

    // Talkaround clears Reverse and the list follows the decode type again.
    state->List("Combo1_5").SetListIndex(0);
    EXPECT_EQ(Squelch(), Modes({0, 1, 2, 3, 4}));  // Reverse: the encode type counts
    // Ticking Check4_1 clears Check4_0, so the squelch list is rebuilt from decode type none plus
    // signalling.
    state->Check("Check4_1").SetValue(1);
    EXPECT_EQ(state->Check("Check4_0").Value(), 0);
    EXPECT_EQ(Squelch(), Modes({0, 2}));
    // Unticking Check4_1 leaves Check4_0 cleared.
    state->Check("Check4_1").SetValue(0);
    EXPECT_EQ(state->Check("Check4_0").Value(), 0);
}

TEST_F(ChEditStateTest, ModulationOnlyBetween100And200MHz) {
    // A stored AM channel at 145.6 MHz shows AM, with Check7 disabled.
    ChannelInfo ch = Channel(1, "014560000");
    ch.Modulation = 1;
    ch.AmAuto = 1;
    AddChannels({ch});
    Open(0, 1);
    EXPECT_EQ(Shown("Combo1_15"), "AM");
    EXPECT_FALSE(Enabled("Check7"));

    // At 9 MHz modulation is forced to FM and locked, and Check7 becomes available.
    Type("Text1_0", "9");
    EXPECT_EQ(Shown("Combo1_15"), "FM");
    EXPECT_FALSE(Enabled("Combo1_15"));
    EXPECT_TRUE(Enabled("Check7"));
    // Typing a frequency back inside the range unlocks the list but leaves the forced FM in place.
    Type("Text1_0", "145");
    EXPECT_TRUE(Enabled("Combo1_15"));
    EXPECT_EQ(Shown("Combo1_15"), "FM");

    // The focus-lost rule judges the text as it stands.
    state->Text("Text1_0").SetText("440");  // the change rule already ran
    // AM is picked after the box already reads 440, so only the lost-focus check can undo it.
    state->List("Combo1_15").SetListIndex(1);
    state->Text1_LostFocus(0);
    EXPECT_EQ(Shown("Combo1_15"), "FM");
}

// ---- OK -----------------------------------------------------------------------------------

TEST_F(ChEditStateTest, OkStoresReceiveOffsetAndDirection) {
    // Each case opens number 7, either as a new record or on one at 144.0 MHz with offset 0.6
    // plus. It types the receive text and, unless tx is nullptr, the transmit text, then checks
    // what OK stored and how many warnings appeared.
    struct Case {
        const char* what;
        bool existing;
        const char* rx;
        const char* tx;  // nullptr: leave the box as shown
        const char* storedRx;
        const char* offset;
        int dir;
        int warnings;
    };
    // A new channel with an empty transmit box gets a 0.6 MHz offset from 145.6 to 145.7875 MHz
    // and 7.6 MHz from 438.55 to 439.425, both with direction 0. Just outside those ranges the
    // offset is 0. 145.6130 is stored as 145.6125, while 136.00625 stays as typed.
    const Case cases[] = {
        {"repeater 2 m", false, "145.65", "", "014565000", "000060000", 0, 0},
        {"2 m low end", false, "145.6", "", "014560000", "000060000", 0, 0},
        {"2 m high end", false, "145.7875", "", "014578750", "000060000", 0, 0},
        {"below 2 m repeaters", false, "145.5875", "", "014558750", "000000000", 0, 0},
        {"above 2 m repeaters", false, "145.8", "", "014580000", "000000000", 0, 0},
        {"70 cm low end", false, "438.55", "", "043855000", "000760000", 0, 0},
        {"70 cm high end", false, "439.425", "", "043942500", "000760000", 0, 0},
        {"own transmit", false, "145.7", "145.1", "014570000", "000060000", 1, 0},
        {"changed channel", true, "145.7", "", "014570000", "000000000", 0, 0},
        {"changed channel keeps the shown transmit", true, "145.7", nullptr, "014570000", "000110000", 1, 0},
        {"receive only", false, "230", "150", "023000000", "000000000", 1, 0},
        {"transmit in another band", false, "145", "435", "014500000", "000900000", 1, 0},
        {"transmit letters", false, "145", "ABC", "014500000", "000900000", 1, 1},
        {"snapped to 2.5 kHz", false, "145.6130", "", "014561250", "000060000", 0, 0},
        {"on the 6.25 kHz grid", false, "136.00625", "", "013600625", "000000000", 0, 0},
        {"no band", false, "50", "", "013600000", "000000000", 0, 1},
    };
    // In the shown-transmit case the box still reads 144.6, so 145.7 − 144.6 gives 1.1 MHz minus.
    // Letters and a transmit in another band both store 9 MHz minus, which is 136 MHz. That is
    // also where the bandless 50 MHz receive ends up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.model.gChannelCount() = 0;
        prompts.Clear();
        if (c.existing) AddChannels({Channel(7, "014400000", "000060000", 2)});
        Open(0, 7);
        Type("Text1_0", c.rx);
        if (c.tx) Type("Text1_10", c.tx);
        // OK returns true only when it stored and the dialog may close. Every case here must save,
        // even those that warn.
        ASSERT_TRUE(state->CommandOK_Click());
        const ChannelInfo* ch = Find(7);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->RxFreq.Raw(), c.storedRx);
        EXPECT_EQ(ch->Offset.Raw(), c.offset);
        EXPECT_EQ(ch->OffsetDir, c.dir);
        EXPECT_EQ(ch->Used, 1);
        // New or changed, number 7 ends as the only record in the table, marked used.
        EXPECT_EQ(app.model.gChannelCount(), 1);
        // Every warning raised is text 2001 with the warning icon.
        ASSERT_EQ(static_cast<int>(prompts.shown().size()), c.warnings);
        for (const auto& shown : prompts.shown()) {
            EXPECT_EQ(shown.text, T(2001));
            EXPECT_EQ(shown.icon, PromptIcon::Warning);
        }
    }
}

TEST_F(ChEditStateTest, HyperAndLimitChannelsUseTheirTables) {
    // Slot 2 lies in 220 to 260 MHz; the transmit placeholder of a receive-only band is no
    // value the user typed, so it is not warned about.
    Open(2, 2);
    Type("Text1_0", "230");
    ASSERT_TRUE(state->CommandOK_Click());
    // Target 2 writes slot 2 of hyper table index 0 and leaves the main table count at 0. The
    // receive-only band stores no offset and direction 1.
    ChannelInfo slot = GetHyperChannel(app, 2, 0);
    EXPECT_EQ(slot.Used, 1);
    EXPECT_EQ(slot.ChannelNo, 2);
    EXPECT_EQ(slot.RxFreq.Raw(), "023000000");
    EXPECT_EQ(slot.Offset.Raw(), "000000000");
    EXPECT_EQ(slot.OffsetDir, 1);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(app.model.gChannelCount(), 0);

    // A slot's receive frequency stays within the slot's band.
    Open(3, 1);
    // Slot 1 of hyper table index 1 stores a typed 300 MHz as 174 MHz and raises one warning.
    Type("Text1_0", "300");
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(GetHyperChannel(app, 1, 1).RxFreq.Raw(), "017400000");
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{T(2001)});

    // Limit number 10 is stored at index 9, and 438.6 MHz gets the 7.6 MHz offset as in the main
    // table.
    Open(1, 10);
    Type("Text1_0", "438.6");
    ASSERT_TRUE(state->CommandOK_Click());
    const ChannelInfo& limit = app.model.gLimitChannels()[9];
    EXPECT_EQ(limit.ChannelNo, 10);
    EXPECT_EQ(limit.RxFreq.Raw(), "043860000");
    EXPECT_EQ(limit.Offset.Raw(), "000760000");
    // Each save redraws the grid once with the number just saved.
    EXPECT_EQ(view.rows, (std::vector<int>{2, 1, 10}));
}

TEST_F(ChEditStateTest, ClearedReceiveBoxDeletesWhereTheTableAllows) {
    // Main channel 1 sits second in the table, between 3 and 2, and emergency setting 0 points at
    // it.
    AddChannels({Channel(3, "014500000"), Channel(1, "014510000"), Channel(2, "014520000")});
    app.model.gLimitChannels()[4] = Channel(5, "014530000");
    SetHyperChannel(app, 4, 0, Channel(4, "043000000"));
    app.model.gAlertInfo().EmergencyChannel = 0;  // channel 1

    Open(0, 1);
    Type("Text1_0", "");
    // Clearing the receive box of a main channel deletes its record and closes the gap, keeping
    // the others in order.
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(app.model.gChannelCount(), 2);
    EXPECT_EQ(app.model.gChannels[0].ChannelNo, 3);
    EXPECT_EQ(app.model.gChannels[1].ChannelNo, 2);
    EXPECT_EQ(app.model.gAlertInfo().EmergencyChannel, 1);  // re-pointed at channel 2, the last

    // A limit record is only marked unused; its frequency stays.
    Open(1, 5);
    Type("Text1_0", "");
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(app.model.gLimitChannels()[4].Used, 0);
    EXPECT_EQ(app.model.gLimitChannels()[4].RxFreq.Raw(), "014530000");

    const auto slotBefore = ToDisk(GetHyperChannel(app, 4, 0));
    // A hyper slot is left exactly as it was.
    Open(2, 4);
    Type("Text1_0", "");
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(ToDisk(GetHyperChannel(app, 4, 0)), slotBefore);

    // Nothing to delete.
    Open(0, 9);
    // OK on a number with no record and an empty box deletes nothing, yet still succeeds and
    // redraws.
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(app.model.gChannelCount(), 2);
    // The grid is redrawn once per OK, in the order 1, 5, 4, 9, and no prompt appears.
    EXPECT_EQ(view.rows, (std::vector<int>{1, 5, 4, 9}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ChEditStateTest, MistypedReceiveFrequencyKeepsTheDialogOpen) {
    // Text with two points cannot be read. OK returns false, warns, puts focus back on the receive
    // box, and leaves the record, the count and the grid untouched.
    AddChannels({Channel(1, "014510000")});
    const auto before = ToDisk(app.model.gChannels[0]);
    Open(0, 1);
    Type("Text1_0", "145..6");
    EXPECT_FALSE(state->CommandOK_Click());
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{T(2001)});
    EXPECT_EQ(focused, std::vector<std::string>{"Text1_0"});
    EXPECT_EQ(app.model.gChannelCount(), 1);
    EXPECT_EQ(ToDisk(app.model.gChannels[0]), before);
    EXPECT_TRUE(view.rows.empty());
}

TEST_F(ChEditStateTest, NumberOutsideItsTableIsRefused) {
    struct Case {
        int target;
        int no;
    };
    // These numbers are refused at OK with focus on the receive box: 0 and 759 for the main table,
    // 0 for the limit table and hyper index 0, and −1 for hyper index 1.
    for (const Case c : {Case{0, 0}, Case{0, 759}, Case{1, 0}, Case{2, 0}, Case{3, -1}}) {
        SCOPED_TRACE(testing::Message() << c.target << "/" << c.no);
        prompts.Clear();
        focused.clear();
        Open(c.target, c.no);
        prompts.Clear();  // an all-zero hyper record reads as a damaged frequency
        Type("Text1_0", "145.5");
        EXPECT_FALSE(state->CommandOK_Click());
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Channel ID Error!"});
        EXPECT_EQ(focused, std::vector<std::string>{"Text1_0"});
        // Nothing is stored, neither in the main table nor in limit record 1.
        EXPECT_EQ(app.model.gChannelCount(), 0);
        EXPECT_EQ(app.model.gLimitChannels()[0].Used, 0);
    }
    // No redraw happened in any of the five cases.
    EXPECT_TRUE(view.rows.empty());
}

TEST_F(ChEditStateTest, NameCustomToneAndListsAreStored) {
    struct ToneCase {
        const char* typed;
        int stored;
        const char* shown;
    };
    // Custom tone text is stored in tenths of Hz, so 100 becomes 1000 and shows as "100.0". For
    // 62.4, 300 and an empty box, 1511 is stored and shown back as "151.1".
    const ToneCase tones[] = {
        {"62.4", 1511, "151.1"}, {"300", 1511, "151.1"}, {"", 1511, "151.1"},
        {"254.1", 2541, "254.1"}, {"100", 1000, "100.0"}, {"62.5", 625, "62.5"},
    };
    for (const ToneCase& c : tones) {
        SCOPED_TRACE(c.typed);
        app.model.gChannelCount() = 0;
        // Number 3 is new in each round, since the count is reset first.
        Open(0, 3);
        Type("Text1_0", "145.5");
        Type("Text3", c.typed);
        ASSERT_TRUE(state->CommandOK_Click());
        EXPECT_EQ(state->Text("Text3").Text(), c.shown);
        EXPECT_EQ(Find(3)->CustomCtcss, c.stored);
    }

    Open(0, 3);
    Type("Text1_0", "145.5");
    // Blanks all seven name boxes, then types into the first and third. The stored name holds
    // their two characters, with byte 20 in each empty position.
    for (int i = 2; i <= 8; ++i) Type(FrmCHEditState::Text1Name(i).c_str(), "");
    Type("Text1_2", "A");
    Type("Text1_4", "C");
    // Each list index is stored as the field's value: PTT-ID 2, step 4, scan skip 2, signalling 1,
    // DTMF code 15. Ticking Check5 stores Compander 1.
    state->List("Combo1_7").SetListIndex(2);
    state->List("Combo1_0").SetListIndex(4);
    state->List("Combo1_16").SetListIndex(2);
    state->List("Combo1_4").SetListIndex(1);
    state->List("Combo4_0").SetListIndex(15);
    state->Check("Check5").SetValue(1);
    ASSERT_TRUE(state->CommandOK_Click());
    const ChannelInfo* ch = Find(3);
    EXPECT_EQ(Hex(ch->Name.Raw()), "41 20 43 20 20 20 20");
    EXPECT_EQ(ch->PttId, 2);
    EXPECT_EQ(ch->Step, 4);
    EXPECT_EQ(ch->ScanSkip, 2);
    EXPECT_EQ(ch->OptSignal, 1);
    EXPECT_EQ(ch->DtmfCode, 15);
    EXPECT_EQ(ch->Compander, 1);

    // A new channel gets the PTT-ID as well.
    Open(0, 4);
    Type("Text1_0", "145.5");
    state->List("Combo1_7").SetListIndex(3);
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(Find(4)->PttId, 3);
}

TEST_F(ChEditStateTest, ChangedChannelKeepsWhatTheDialogDoesNotShow) {
    // EnDcsHigh and DeDcsHigh have no control, so a changed record keeps them. The name's byte 01
    // shows as the private-use character U+E001 and is written back as the same byte.
    ChannelInfo ch = Channel(6, "014560000");
    ch.EnDcsHigh = 1;
    ch.DeDcsHigh = 1;
    ch.Name = std::string("A\x01Z", 3);
    AddChannels({ch});
    Open(0, 6);
    EXPECT_EQ(state->Text("Text1_3").Text(), "\uE001");
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(Find(6)->EnDcsHigh, 1);
    EXPECT_EQ(Find(6)->DeDcsHigh, 1);
    EXPECT_EQ(Hex(Find(6)->Name.Raw()), "41 01 5A 20 20 20 20");

    // A new record takes the dialog's number, and its hidden fields come out 0.
    Open(0, 8);
    Type("Text1_0", "145.5");
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(Find(8)->EnDcsHigh, 0);
    EXPECT_EQ(Find(8)->ChannelNo, 8);
}

TEST_F(ChEditStateTest, DamagedValuesShowTheFirstEntryAndOkStoresWhatIsShown) {
    // Out-of-range stored values make each list show its first entry. OK then stores index 0 for
    // each field, as the checks below expect.
    ChannelInfo ch = Channel(2, "014560000");
    ch.Step = 12;
    ch.Bandwidth = -1;
    ch.De_CTC_Type = 7;
    ch.En_CTC_Type = 1;
    ch.En_CTCSS = 60;
    ch.PttId = 9;
    ch.OptSignal = 1;
    ch.DtmfCode = 20;
    ch.Scrambler = -3;
    ch.BusyLock = 4;
    ch.ScanSkip = 3;
    ch.SquelchMode = 9;
    ch.Compander = 5;
    AddChannels({ch});
    ChannelInfo dcs = Channel(3, "014560000");
    // DCS code 600 lies past the 512 list entries.
    dcs.De_CTC_Type = 2;
    dcs.De_CDCSS = 600;
    dcs.DeDcsInvert = -2;
    AddChannels({dcs});

    Open(0, 2);
    EXPECT_EQ(Shown("Combo1_0"), "2.5K");
    EXPECT_EQ(Shown("Combo1_5"), T(1206));
    EXPECT_EQ(Shown("Combo3_1"), "62.5");
    EXPECT_EQ(Shown("Combo1_7"), T(1755));
    EXPECT_EQ(Shown("Combo4_0"), "M1");
    ASSERT_TRUE(state->CommandOK_Click());
    const ChannelInfo* c2 = Find(2);
    EXPECT_EQ(c2->Step, 0);
    EXPECT_EQ(c2->Bandwidth, 0);
    EXPECT_EQ(c2->De_CTC_Type, 0);
    EXPECT_EQ(c2->En_CTCSS, 0);
    EXPECT_EQ(c2->PttId, 0);
    EXPECT_EQ(c2->DtmfCode, 0);
    EXPECT_EQ(c2->Scrambler, 0);
    EXPECT_EQ(c2->BusyLock, 0);
    EXPECT_EQ(c2->ScanSkip, 0);
    EXPECT_EQ(c2->SquelchMode, 0);
    EXPECT_EQ(c2->Compander, 0);

    Open(0, 3);
    // Code 600 shows as the first entry, the invert box shows unticked, and OK stores 0 for both.
    EXPECT_EQ(Shown("Combo3_2"), "000");
    ASSERT_TRUE(state->CommandOK_Click());
    EXPECT_EQ(Find(3)->De_CDCSS, 0);
    EXPECT_EQ(Find(3)->DeDcsInvert, 0);
}

}  // namespace
}  // namespace kt::ui
