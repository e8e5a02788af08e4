// Which channel field each control of the channel edit and batch dialogs shows and stores.
// Every field gets a value of its own, so a control wired to a neighbour's field, a list
// index off by one or a direction read from the wrong group shows up as a wrong field.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/batch_flags.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "platform/numbers.h"
#include "shipped_language_fixture.h"
#include "ui/channels/frm_ch_batch_state.h"
#include "ui/channels/frm_ch_edit_state.h"

namespace kt::ui {
namespace {

using form::FormState;
using form::Kind;

// The fields in which two records differ, with both values, for the failure message.
std::string FieldDifferences(const ChannelInfo& got, const ChannelInfo& want) {
    // Pairs a field's printed name with a pointer to one of the record's int16 members, so a
    // single loop can read any listed field from both records.
    struct Word {
        const char* name;
        std::int16_t ChannelInfo::*field;
    };
    // Only these int16 fields and the three text fields below are named in the failure message, so
    // a field added to the record must be added here to show up in it.
    static constexpr Word kWords[] = {
        {"ChannelNo", &ChannelInfo::ChannelNo},     {"Used", &ChannelInfo::Used},
        {"ScanSkip", &ChannelInfo::ScanSkip},       {"Step", &ChannelInfo::Step},
        {"TxInhibit", &ChannelInfo::TxInhibit},     {"Reverse", &ChannelInfo::Reverse},
        {"Bandwidth", &ChannelInfo::Bandwidth},     {"EnDcsInvert", &ChannelInfo::EnDcsInvert},
        {"DeDcsInvert", &ChannelInfo::DeDcsInvert}, {"EnDcsHigh", &ChannelInfo::EnDcsHigh},
        {"DeDcsHigh", &ChannelInfo::DeDcsHigh},     {"OffsetDir", &ChannelInfo::OffsetDir},
        {"Power", &ChannelInfo::Power},             {"Modulation", &ChannelInfo::Modulation},
        {"AmAuto", &ChannelInfo::AmAuto},           {"Compander", &ChannelInfo::Compander},
        {"Talkaround", &ChannelInfo::Talkaround},   {"En_CTC_Type", &ChannelInfo::En_CTC_Type},
        {"De_CTC_Type", &ChannelInfo::De_CTC_Type}, {"DtmfCode", &ChannelInfo::DtmfCode},
        {"En_CTCSS", &ChannelInfo::En_CTCSS},       {"De_CTCSS", &ChannelInfo::De_CTCSS},
        {"En_CDCSS", &ChannelInfo::En_CDCSS},       {"De_CDCSS", &ChannelInfo::De_CDCSS},
        {"BusyLock", &ChannelInfo::BusyLock},       {"PttId", &ChannelInfo::PttId},
        {"SquelchMode", &ChannelInfo::SquelchMode}, {"OptSignal", &ChannelInfo::OptSignal},
        {"TwoToneCode", &ChannelInfo::TwoToneCode}, {"FiveToneCode", &ChannelInfo::FiveToneCode},
        {"Scrambler", &ChannelInfo::Scrambler},     {"CustomCtcss", &ChannelInfo::CustomCtcss},
    };
    std::string out;
    // Appends " name is got, not want;" only when the two texts differ; for example, Step 1
    // against 7 adds " Step is 1, not 7;". An empty result therefore means every listed field
    // agrees.
    const auto differs = [&out](const char* name, const std::string& g, const std::string& w) {
        if (g != w) out += std::string(" ") + name + " is " + g + ", not " + w + ";";
    };
    // The numbers are turned into decimal text, so numeric and text fields share one comparer and
    // one message format.
    for (const Word& w : kWords) differs(w.name, std::to_string(got.*w.field), std::to_string(want.*w.field));
    // The frequency, offset and name are compared by their raw stored text, for example
    // "014652500", rather than as parsed numbers, so padding differences count too.
    differs("RxFreq", std::string(got.RxFreq.Raw()), std::string(want.RxFreq.Raw()));
    differs("Offset", std::string(got.Offset.Raw()), std::string(want.Offset.Raw()));
    differs("Name", std::string(got.Name.Raw()), std::string(want.Name.Raw()));
    return out;
}

// Two checks on the same pair of records: the first fails with a readable list of the differing
// named fields, and the second compares the records' encoded disk forms as a whole.
void ExpectSameRecord(const ChannelInfo& got, const ChannelInfo& want) {
    EXPECT_EQ(FieldDifferences(got, want), "");
    EXPECT_TRUE(ToDisk(got) == ToDisk(want));
}

// What a control shows: a list's chosen entry, a check box's value, a text box's text.
std::string Shown(const FormState& s, const std::string& name) {
    // Reads the value a user would see, chosen by the control's kind; any other kind, such as a
    // label, gives its caption.
    switch (s.Get(name).GetKind()) {
        case Kind::List: return s.List(name).Text();
        // A check box's value is printed as a number, which is why the tables below expect "0" and
        // "1".
        case Kind::Check: return std::to_string(s.Check(name).Value());
        case Kind::Text: return s.Text(name).Text();
        default: return s.Get(name).Caption();
    }
}

// The user's change of a control: choosing a list entry by its text, setting a check box,
// typing into a text box.
void SetShown(FormState& s, const std::string& name, const std::string& value) {
    // Changes a control the way a user would, chosen by the control's kind.
    switch (s.Get(name).GetKind()) {
        case Kind::List:
            s.List(name).SetText(value);
            // Setting a list by text only takes effect when an entry with that text exists, so
            // reading the text back shows whether the entry was found.
            ASSERT_EQ(s.List(name).Text(), value) << name << " has no entry " << value;
            break;
        // Check-box values come from the tables as text such as "0" or "1".
        case Kind::Check: s.Check(name).SetValue(std::stoi(value)); break;
        case Kind::Text: s.Text(name).SetText(value); break;
        // Labels and other controls that take no input cannot be set, so the test fails and names
        // the control.
        default: FAIL() << name << " is no input";
    }
}

// Two-tone codes 1, 5 and 9, five-tone codes 3, 42 and 77 and DTMF memories M3 and M9 in
// use, so that every code list has entries other than its first.
class ChannelMappingTest : public test::ShippedLanguageFixture {
protected:
    // Codes are first marked empty and then only the listed ones are filled, so the code lists
    // hold just these entries, whatever the fixture loaded.
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        SettingsBlock& s = app.model.gRadioData.Settings;
        for (auto& code : s.TwoTone.Codes) code.Empty = 1;
        for (int i : {1, 5, 9}) s.TwoTone.Codes[static_cast<std::size_t>(i)].Empty = 0;
        for (auto& code : s.Tone5.Codes) code.Empty = 1;
        for (int i : {3, 42, 77}) s.Tone5.Codes[static_cast<std::size_t>(i)].Empty = 0;
        for (auto& code : s.Dtmf.Codes) code.Len = 0;
        // DTMF memories at indices 2 and 8 get a length, and they are shown as M3 and M9, which is
        // why choosing "M3" below stores DtmfCode 2 and "M9" stores 8.
        for (int m : {2, 8}) s.Dtmf.Codes[static_cast<std::size_t>(m)].Len = 3;
    }

    // Expected captions come from the shipped language by text id, so the tables follow the
    // shipped wording instead of repeating it.
    std::string T(int id) const { return LangText(app, id); }

    // A linear search over the first gChannelCount() entries, matching by ChannelNo rather than by
    // position. It returns a pointer into the model, or nullptr when no channel has that number.
    const ChannelInfo* Find(int no) const {
        for (int i = 0; i < app.model.gChannelCount(); ++i)
            if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no)
                return &app.model.gChannels[static_cast<std::size_t>(i)];
        return nullptr;
    }

    // Replaces the whole channel list: the count is reset to 0 and then used as the write index
    // and increased after each copy.
    void SetChannels(const std::vector<ChannelInfo>& channels) {
        app.model.gChannelCount() = 0;
        for (const ChannelInfo& ch : channels)
            app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)] = ch;
    }
};

// ---- Channel edit dialog ------------------------------------------------------------------

// Three channels that together show every control: A decodes DCS, encodes CTCSS and uses
// two-tone; B decodes CTCSS, encodes DCS and uses DTMF; C encodes its own tone, uses
// five-tone and has Reverse. No two list fields, and no two check boxes, agree in all
// three. Fields whose list is hidden hold 0, as OK stores them.
ChannelInfo EditRecord(int which) {
    // Value-initialised, so every field the case below leaves out stays 0.
    ChannelInfo c{};
    // Channel number 7 matches gEditChannelNo in Open and the later Find(7) lookups.
    c.ChannelNo = 7;
    c.Used = 1;
    switch (which) {
        case 0:
            c.RxFreq = "014652500";
            c.Offset = "000060000";
            c.OffsetDir = 2;
            c.Name = "Kq3-Z9x";
            c.Step = 7;
            c.Bandwidth = 2;
            c.Power = 1;
            c.De_CTC_Type = 2;
            c.De_CDCSS = 83;
            c.DeDcsInvert = 1;
            c.En_CTC_Type = 1;
            c.En_CTCSS = 33;
            c.OptSignal = 2;
            c.TwoToneCode = 5;
            c.SquelchMode = 3;
            c.PttId = 3;
            c.Scrambler = 10;
            c.BusyLock = 1;
            c.Modulation = 1;
            c.ScanSkip = 0;
            c.TxInhibit = 1;
            c.Talkaround = 1;
            c.AmAuto = 1;
            c.CustomCtcss = 1230;
            c.DeDcsHigh = 1;  // no control: kept
            break;
        case 1:
            c.RxFreq = "014481250";
            c.Offset = "000050000";
            c.OffsetDir = 1;
            c.Name = "a1B2c3D";
            c.Step = 2;
            c.Bandwidth = 0;
            c.Power = 3;
            c.De_CTC_Type = 1;
            c.De_CTCSS = 17;
            c.En_CTC_Type = 2;
            c.En_CDCSS = 300;
            c.EnDcsInvert = 1;
            c.OptSignal = 1;
            c.DtmfCode = 11;
            c.SquelchMode = 4;
            c.PttId = 0;
            c.Scrambler = 4;
            c.BusyLock = 2;
            c.Modulation = 0;
            c.ScanSkip = 1;
            c.Talkaround = 1;
            c.Compander = 1;
            c.AmAuto = 1;
            c.CustomCtcss = 885;
            c.EnDcsHigh = 1;
            break;
        default:
            c.RxFreq = "043862500";
            c.Offset = "000000000";
            c.OffsetDir = 0;
            c.Name = "XY";
            c.Step = 9;
            c.Bandwidth = 1;
            c.Power = 2;
            c.De_CTC_Type = 0;
            c.En_CTC_Type = 1;
            c.En_CTCSS = 51;  // the channel's own tone
            c.OptSignal = 3;
            c.FiveToneCode = 42;
            c.SquelchMode = 2;
            c.PttId = 1;
            c.Scrambler = 11;
            c.BusyLock = 0;
            c.Modulation = 0;
            c.ScanSkip = 2;
            c.TxInhibit = 1;
            c.Reverse = 1;
            c.Compander = 1;
            c.AmAuto = 1;
            c.CustomCtcss = 2541;
            break;
    }
    return c;
}

class ChEditMappingTest : public ChannelMappingTest {
protected:
    // The channel must be in place and the edit target set before the state is built and Load
    // reads them. Each call replaces the previous state, so every check starts from the record as
    // EditRecord builds it.
    FrmCHEditState& Open(int which) {
        SetChannels({EditRecord(which)});
        app.model.gEditTarget = 0;
        app.model.gEditChannelNo = 7;
        state = std::make_unique<FrmCHEditState>(app);
        state->Load();
        return *state;
    }

    std::unique_ptr<FrmCHEditState> state;
};

TEST_F(ChEditMappingTest, EachControlShowsItsOwnField) {
    // control is the name the state knows the control by, field is printed on failure, and shown
    // holds the expected text for records A, B and C in that order.
    struct Row {
        const char* control;
        const char* field;
        std::array<std::string, 3> shown;  // records A, B, C
    };
    // Worked values: the transmit box Text1_10 is the receive frequency shifted by the offset in
    // the direction OffsetDir gives. For A that is 146.525 + 0.6 = 147.125 (direction 2); for B it
    // is 144.8125 - 0.5 = 144.3125 (direction 1); for C the zero offset leaves 438.625. The name
    // is spread one character per box, so C's "XY" leaves boxes 3 to 7 empty. CustomCtcss is kept
    // in tenths, so 1230 shows as "123.0".
    const Row rows[] = {
        {"Text1_0", "RxFreq", {"146.52500", "144.81250", "438.62500"}},
        {"Text1_10", "RxFreq, Offset, OffsetDir", {"147.12500", "144.31250", "438.62500"}},
        {"Text1_1", "Offset", {"0.60000", "0.50000", "0.00000"}},
        {"Combo2", "OffsetDir", {"+", "-", T(1210)}},
        {"Text1_2", "Name 1", {"K", "a", "X"}},
        {"Text1_3", "Name 2", {"q", "1", "Y"}},
        {"Text1_4", "Name 3", {"3", "B", ""}},
        {"Text1_5", "Name 4", {"-", "2", ""}},
        {"Text1_6", "Name 5", {"Z", "c", ""}},
        {"Text1_7", "Name 6", {"9", "3", ""}},
        {"Text1_8", "Name 7", {"x", "D", ""}},
        {"Combo1_0", "Step", {"25K", "6.25K", "50K"}},
        {"Combo1_1", "Bandwidth", {"12.5KHz", "25KHz", "20KHz"}},
        {"Combo1_2", "Power", {T(1221) + "1", T(1205), T(1221) + "2"}},
        {"Combo1_5", "De_CTC_Type", {"DCS", "CTCSS", T(1206)}},
        {"Combo3_0", "De_CTCSS", {"", "114.8", ""}},
        {"Combo3_2", "De_CDCSS", {"123", "", ""}},
        {"Check2_0", "DeDcsInvert", {"1", "0", "0"}},
        {"Combo1_10", "En_CTC_Type", {"CTCSS", "DCS", "CTCSS"}},
        {"Combo3_1", "En_CTCSS", {"177.3", "", T(4031)}},
        {"Combo3_3", "En_CDCSS", {"", "454", ""}},
        {"Check2_1", "EnDcsInvert", {"0", "1", "0"}},
        {"Combo1_4", "OptSignal", {"2Tone", "DTMF", "5Tone"}},
        {"Combo4_0", "DtmfCode", {"", "M12", ""}},
        {"Combo4_1", "TwoToneCode", {"5", "", ""}},
        {"Combo4_2", "FiveToneCode", {"", "", "42"}},
        {"Combo1_9", "SquelchMode", {T(4078), T(4079), T(4077)}},
        {"Combo1_11", "SquelchMode", {T(4078), T(4079), T(4077)}},
        {"Combo1_7", "PttId", {T(4082), T(1755), T(4080)}},
        {"Combo1_6", "Scrambler", {T(1115) + "1", "4", T(1115) + "2"}},
        {"Combo1_13", "BusyLock", {"Repeater", "Busy", T(1755)}},
        {"Combo1_15", "Modulation", {"AM", "FM", "FM"}},
        {"Combo1_16", "ScanSkip", {T(1755), "Skip", "P Scan"}},
        {"Check1", "TxInhibit", {"1", "0", "1"}},
        {"Check4_0", "Reverse", {"0", "0", "1"}},
        {"Check4_1", "Talkaround", {"1", "1", "0"}},
        {"Check5", "Compander", {"0", "1", "1"}},
        {"Check7", "AmAuto", {"1", "1", "1"}},
        {"Text3", "CustomCtcss", {"123.0", "88.5", "254.1"}},
    };
    for (int which = 0; which < 3; ++which) {
        // "ABC"[which] picks the letter of the record, so a failure names A, B or C.
        SCOPED_TRACE(testing::Message() << "record " << "ABC"[which]);
        // Reopening resets the channel list, so the record stored by the previous pass's OK is not
        // carried into the next.
        Open(which);
        for (const Row& row : rows)
            EXPECT_EQ(Shown(*state, row.control), row.shown[static_cast<std::size_t>(which)])
                << row.control << " (" << row.field << ")";

        // OK without a change stores the record as it was.
        ASSERT_TRUE(state->CommandOK_Click());
        // OK must leave a channel numbered 7 in the list; the record is then read back through
        // Find.
        ASSERT_NE(Find(7), nullptr);
        // A fresh EditRecord is the reference, so any field that OK wrote back differently fails
        // here.
        ExpectSameRecord(*Find(7), EditRecord(which));
        // OK with values that came straight from the record must not raise any prompt.
        EXPECT_TRUE(prompts.shown().empty());
    }
}

TEST_F(ChEditMappingTest, ChangingOneControlChangesOnlyItsFields) {
    struct Row {
        int record;
        std::string control;
        std::string value;
        std::function<void(ChannelInfo&)> changes;  // the control's field and those tied to it
    };
    // Worked values for the frequency rows: typing 146.5 into Text1_0 keeps the transmit box at
    // 147.125, so the offset becomes 147.125 - 146.5 = 0.625 ("000062500") with direction 2
    // unchanged. Typing 146 into Text1_10 puts transmit below receive (146.525), so the direction
    // becomes 1 and the offset 0.525 ("000052500"). Text3 "67" is stored in tenths as 670.
    std::vector<Row> rows = {
        // The transmit box stays: the offset follows the new receive frequency.
        {0, "Text1_0", "146.5", [](ChannelInfo& c) { c.RxFreq = "014650000"; c.Offset = "000062500"; }},
        {0, "Text1_10", "146", [](ChannelInfo& c) { c.OffsetDir = 1; c.Offset = "000052500"; }},
        {0, "Combo1_0", "5K", [](ChannelInfo& c) { c.Step = 1; }},
        {0, "Combo1_1", "25KHz", [](ChannelInfo& c) { c.Bandwidth = 0; }},
        {0, "Combo1_2", T(1205), [](ChannelInfo& c) { c.Power = 3; }},
        // No decode tone and no Reverse: the squelch list drops mode 3.
        {0, "Combo1_5", T(1206), [](ChannelInfo& c) { c.De_CTC_Type = 0; c.SquelchMode = 0; }},
        {0, "Combo3_2", "777", [](ChannelInfo& c) { c.De_CDCSS = 511; }},
        {0, "Check2_0", "0", [](ChannelInfo& c) { c.DeDcsInvert = 0; }},
        {0, "Combo3_1", "254.1", [](ChannelInfo& c) { c.En_CTCSS = 50; }},
        // The five-tone list shows its first code; the hidden two-tone list keeps its own.
        {0, "Combo1_4", "5Tone", [](ChannelInfo& c) { c.OptSignal = 3; c.FiveToneCode = 3; }},
        {0, "Combo4_1", "9", [](ChannelInfo& c) { c.TwoToneCode = 9; }},
        {0, "Combo1_9", T(4076), [](ChannelInfo& c) { c.SquelchMode = 1; }},
        {0, "Combo1_7", T(4081), [](ChannelInfo& c) { c.PttId = 2; }},
        {0, "Combo1_6", "7", [](ChannelInfo& c) { c.Scrambler = 7; }},
        {0, "Combo1_13", "Busy", [](ChannelInfo& c) { c.BusyLock = 2; }},
        {0, "Combo1_15", "FM", [](ChannelInfo& c) { c.Modulation = 0; }},
        {0, "Combo1_16", "P Scan", [](ChannelInfo& c) { c.ScanSkip = 2; }},
        {0, "Check1", "0", [](ChannelInfo& c) { c.TxInhibit = 0; }},
        {0, "Check4_0", "1", [](ChannelInfo& c) { c.Reverse = 1; c.Talkaround = 0; }},
        {0, "Check5", "1", [](ChannelInfo& c) { c.Compander = 1; }},
        {0, "Text3", "67", [](ChannelInfo& c) { c.CustomCtcss = 670; }},
        {1, "Combo3_0", "250.3", [](ChannelInfo& c) { c.De_CTCSS = 49; }},
        {1, "Combo1_10", "CTCSS", [](ChannelInfo& c) { c.En_CTC_Type = 1; }},
        {1, "Combo3_3", "023", [](ChannelInfo& c) { c.En_CDCSS = 19; }},
        {1, "Check2_1", "0", [](ChannelInfo& c) { c.EnDcsInvert = 0; }},
        {1, "Combo4_0", "M3", [](ChannelInfo& c) { c.DtmfCode = 2; }},
        {2, "Combo4_2", "77", [](ChannelInfo& c) { c.FiveToneCode = 77; }},
        {2, "Check4_1", "1", [](ChannelInfo& c) { c.Talkaround = 1; c.Reverse = 0; }},
        {2, "Check7", "0", [](ChannelInfo& c) { c.AmAuto = 0; }},
        // The hidden offset, direction and full squelch list are worked out again on OK.
        {0, "Text1_1", "1.00000", [](ChannelInfo&) {}},
        {0, "Combo2", "-", [](ChannelInfo&) {}},
        {0, "Combo1_11", T(4075), [](ChannelInfo&) {}},
    };
    // Adds one row for each of the seven name boxes, at index 2 + k, each expected to write 'W'
    // into character k of the name.
    for (int k = 0; k < 7; ++k) {
        rows.push_back({0, FrmCHEditState::Text1Name(2 + k), "W",
                        [k](ChannelInfo& c) { c.Name[static_cast<std::size_t>(k)] = 'W'; }});
    }
    // Every row reopens its record, so exactly one control differs from EditRecord when OK is
    // pressed and changes never add up across rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control + " := " + row.value);
        Open(row.record);
        SetShown(*state, row.control, row.value);
        ASSERT_TRUE(state->CommandOK_Click());
        // The expected record is the untouched one plus only the row's own changes, so any other
        // field that moves is reported as a difference.
        ChannelInfo expected = EditRecord(row.record);
        row.changes(expected);
        ASSERT_NE(Find(7), nullptr);
        ExpectSameRecord(*Find(7), expected);
    }
    // Checked once, after all rows have run.
    EXPECT_TRUE(prompts.shown().empty());
}

// ---- Batch dialog -------------------------------------------------------------------------

// The channels the batch rows start from: every field differs from what the dialog applies.
ChannelInfo BatchChannel(int no) {
    // Value-initialised, then given values that the batch settings in Open do not apply, so a
    // field the dialog writes shows up as changed.
    ChannelInfo c{};
    c.ChannelNo = static_cast<std::int16_t>(no);
    c.Used = 1;
    c.ScanSkip = 1;
    c.RxFreq = "014580000";
    c.Offset = "000050000";
    c.OffsetDir = 2;
    c.Name = "OLDNAME";
    c.Step = 3;
    c.Compander = 1;
    c.Talkaround = 1;
    c.De_CTC_Type = 2;
    c.De_CTCSS = 20;
    c.De_CDCSS = 83;
    c.DeDcsInvert = 1;
    c.En_CTC_Type = 1;
    c.En_CTCSS = 12;
    c.DtmfCode = 4;
    c.BusyLock = 2;
    c.OptSignal = 3;
    c.TwoToneCode = 1;
    c.FiveToneCode = 3;
    c.CustomCtcss = 1230;
    return c;
}

class ChBatchMappingTest : public ChannelMappingTest {
protected:
    void SetUp() override {
        ChannelMappingTest::SetUp();
        // The batch flags are loaded in each test's set-up, before any batch state is built in
        // Open.
        LoadBatchFlags(app);
    }

    // Every value control of every item at a value of its own: range 5 to 7, receive 145.5
    // down by 25 kHz, offset 0.6 minus, transmit 145.2 up by 12.5 kHz, decode from entry 20
    // ("123.0") down by 3, encode from entry 600 (D043I) up by 2, names "Ab" with 07 down
    // by 3. Receive and transmit, and decode and encode, step in opposite directions.
    std::unique_ptr<FrmCHBatchState> Open() {
        // The seed source is fixed at 7, so any value the state draws from it repeats from run to
        // run.
        auto s = std::make_unique<FrmCHBatchState>(app);
        s->seedSource = [] { return std::uint64_t{7}; };
        s->Load();
        // Selecting none first means only the item box a test ticks afterwards is applied.
        s->CommandSelNoneClick();
        s->Option("Option1_1").SetValue(true);
        const std::pair<const char*, const char*> texts[] = {
            {"Text1_0", "5"},     {"Text1_1", "7"},      {"Text2_0", "145.5"}, {"Text2_1", "25"},
            {"Text2_2", "0.6"},   {"Text2_3", "145.2"},  {"Text2_4", "12.5"},  {"Text2_5", "3"},
            {"Text2_6", "2"},     {"Text2_7", "Ab"},     {"Text2_8", "07"},    {"Text2_9", "3"},
            {"Text3", "88.5"}};
        for (const auto& [name, text] : texts) s->Text(name).SetText(text);
        for (const char* option : {"Option2_1", "Option4_1", "Option5_0", "Option9_1", "Option10_0", "Option6_1",
                                   "Option7_1"})
            s->Option(option).SetValue(true);
        // Cleared here, so encoding is set from its own list unless a row ticks the box again.
        s->Check("Check3_2").SetValue(0);
        // Pairs of (Combo1 index, entry). For the plain lists the entry becomes the stored value
        // in the rows below: 2 to 6 gives Step 6, 3 to 2 gives Bandwidth 2, 4 to 3 gives Power 3,
        // 5 to 1 gives OptSignal 1, 6 to 4 gives SquelchMode 4, 7 to 2 gives PttId 2, 9 to 10
        // gives Scrambler 10, 10 to 1 gives BusyLock 1, and 14 to 0 gives ScanSkip 0.
        const std::pair<int, int> lists[] = {{0, 20}, {1, 600}, {2, 6}, {3, 2},  {4, 3},
                                             {5, 1},  {6, 4},   {7, 2}, {9, 10}, {10, 1}, {14, 0}};
        for (const auto& [list, index] : lists) s->List(FormState::Indexed("Combo1", list)).SetListIndex(index);
        // The three code lists are chosen by text, each at a code that SetUp left in use, so a
        // list that is missing the entry would fail to select it.
        s->List("Combo1_11").SetText("M9");
        s->List("Combo1_12").SetText("9");
        s->List("Combo1_13").SetText("77");
        return s;
    }

    // The value boxes of transmit inhibit, compander and reverse: the box under test gets
    // `own`, the other two the opposite, so that reading a neighbour's box leaves the field.
    static void CheckBoxes(FrmCHBatchState& s, const char* box, int own) {
        // Exactly one of the three boxes holds own and the other two hold 1 - own.
        for (const char* name : {"Check1_0", "Check1_1", "Check1_3"})
            s.Check(name).SetValue(std::string(name) == box ? own : 1 - own);
    }
};

TEST_F(ChBatchMappingTest, EachItemWritesItsControlsIntoItsOwnFields) {
    struct Row {
        const char* what;
        int item;  // -1: none
        std::function<void(FrmCHBatchState&)> setup;
        std::function<void(ChannelInfo&, int)> changes;  // d = channel number - 5
    };
    // No extra setup; the row relies on the values set in Open.
    const auto none = [](FrmCHBatchState&) {};
    const Row rows[] = {
        {"no item", -1, none, [](ChannelInfo&, int) {}},
        {"receive frequency down by 25 kHz", 0, none,
         [](ChannelInfo& c, int d) {
             // 145.5 stepped down by 25 kHz for channels 5, 6 and 7 gives 145.500, 145.475 and
             // 145.450.
             static const char* const rx[] = {"014550000", "014547500", "014545000"};
             c.RxFreq = rx[d];
         }},
        {"transmit offset 0.6 minus", 1, [](FrmCHBatchState& s) { s.Option("Option3_1").SetValue(true); },
         [](ChannelInfo& c, int) {
             // Only the offset and its direction change; the receive frequency keeps
             // BatchChannel's value.
             c.OffsetDir = 1;
             c.Offset = "000060000";
         }},
        // The transmit frequency steps up while the receive direction says down.
        {"transmit from 145.2 up by 12.5 kHz", 1, [](FrmCHBatchState& s) { s.Option("Option3_2").SetValue(true); },
         [](ChannelInfo& c, int d) {
             // The receive item is not ticked, so receive stays at 145.8. Transmit 145.2, 145.2125
             // and 145.225 gives offsets 0.6, 0.5875 and 0.575, all below receive, so the
             // direction is 1.
             static const char* const offset[] = {"000060000", "000058750", "000057500"};
             c.OffsetDir = 1;
             c.Offset = offset[d];
         }},
        {"decode tone from entry 20 down by 3", 2, none,
         [](ChannelInfo& c, int d) {
             c.De_CTC_Type = 1;  // a CTCSS entry leaves the DCS code and polarity
             // Entry 20 gives index 19 on channel 5, then 16 and 13 as it steps down by 3.
             c.De_CTCSS = static_cast<std::int16_t>(19 - 3 * d);
         }},
        {"encode tone from entry 600 up by 2", 3, none,
         [](ChannelInfo& c, int d) {
             c.En_CTC_Type = 2;  // a DCS entry leaves the CTCSS index
             // Entry 600 gives code 35 on channel 5, then 37 and 39 as it steps up by 2.
             c.En_CDCSS = static_cast<std::int16_t>(35 + 2 * d);
             c.EnDcsInvert = 1;
         }},
        {"encode tone as decoded", 3, [](FrmCHBatchState& s) { s.Check("Check3_2").SetValue(1); },
         [](ChannelInfo& c, int) {
             // The decode item is not ticked, so these are BatchChannel's own decode values being
             // copied into the encode fields.
             c.En_CTC_Type = c.De_CTC_Type;
             c.En_CTCSS = c.De_CTCSS;
             c.En_CDCSS = c.De_CDCSS;
             c.EnDcsInvert = c.DeDcsInvert;
         }},
        {"numbered names down by 3", 4, none,
         [](ChannelInfo& c, int d) {
             // The number keeps the two-digit width of "07" while stepping down by 3: 07, 04, 01.
             static const char* const names[] = {"Ab07", "Ab04", "Ab01"};
             c.Name = names[d];
         }},
        {"fixed name", 4, [](FrmCHBatchState& s) { s.Option("Option6_0").SetValue(true); },
         [](ChannelInfo& c, int) { c.Name = "Ab"; }},
        {"step", 5, none, [](ChannelInfo& c, int) { c.Step = 6; }},
        {"bandwidth", 6, none, [](ChannelInfo& c, int) { c.Bandwidth = 2; }},
        {"power", 7, none, [](ChannelInfo& c, int) { c.Power = 3; }},
        {"signalling and its three codes", 8, none,
         [](ChannelInfo& c, int) {
             c.OptSignal = 1;
             c.DtmfCode = 8;  // M9
             c.TwoToneCode = 9;
             c.FiveToneCode = 77;
         }},
        {"squelch mode", 9, none, [](ChannelInfo& c, int) { c.SquelchMode = 4; }},
        {"PTT-ID", 10, none, [](ChannelInfo& c, int) { c.PttId = 2; }},
        {"AM", 11, [](FrmCHBatchState& s) { s.List("Combo1_8").SetText("AM"); },
         [](ChannelInfo& c, int) { c.Modulation = 1; }},
        {"scrambler", 12, none, [](ChannelInfo& c, int) { c.Scrambler = 10; }},
        {"busy lock", 13, none, [](ChannelInfo& c, int) { c.BusyLock = 1; }},
        {"transmit inhibit", 14, [](FrmCHBatchState& s) { CheckBoxes(s, "Check1_0", 1); },
         [](ChannelInfo& c, int) { c.TxInhibit = 1; }},
        {"compander", 15, [](FrmCHBatchState& s) { CheckBoxes(s, "Check1_1", 0); },
         [](ChannelInfo& c, int) { c.Compander = 0; }},
        {"scan skip", 16, none, [](ChannelInfo& c, int) { c.ScanSkip = 0; }},
        {"reverse clears talkaround", 17, [](FrmCHBatchState& s) { CheckBoxes(s, "Check1_3", 1); },
         [](ChannelInfo& c, int) {
             // BatchChannel has talkaround on, so clearing it is visible only because reverse is
             // turned on.
             c.Reverse = 1;
             c.Talkaround = 0;
         }},
        {"custom tone", 20, none, [](ChannelInfo& c, int) { c.CustomCtcss = 885; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Channels 4 and 8 lie outside the range 5 to 7 and must come through unchanged.
        SetChannels({BatchChannel(4), BatchChannel(5), BatchChannel(6), BatchChannel(7), BatchChannel(8)});
        auto s = Open();
        row.setup(*s);
        // Item -1 ticks no box, so that row checks that applying changes nothing at all.
        if (row.item >= 0) s->Check(FrmCHBatchState::ItemBox(row.item)).SetValue(1);
        s->CommandApplyClick();

        // Applying must neither add nor remove channels.
        ASSERT_EQ(app.model.gChannelCount(), 5);
        for (int no = 4; no <= 8; ++no) {
            SCOPED_TRACE(testing::Message() << "channel " << no);
            ChannelInfo expected = BatchChannel(no);
            // d runs 0, 1 and 2 for channels 5, 6 and 7, indexing the stepped values in the rows
            // above.
            if (no >= 5 && no <= 7) row.changes(expected, no - 5);
            ASSERT_NE(Find(no), nullptr);
            ExpectSameRecord(*Find(no), expected);
        }
    }
    EXPECT_TRUE(prompts.shown().empty());
}

// With transmit equal to receive, the offset's value becomes zero and its direction 0, while the
// other fields stay as they were.
TEST_F(ChBatchMappingTest, TransmitEqualToReceiveClearsTheOffset) {
    SetChannels({BatchChannel(5)});
    auto s = Open();
    s->Check(FrmCHBatchState::ItemBox(1)).SetValue(1);
    s->Option("Option3_0").SetValue(true);
    s->CommandApplyClick();
    ChannelInfo expected = BatchChannel(5);
    expected.OffsetDir = 0;
    // Only the value of the zero offset is pinned here, not how its text is padded.
    EXPECT_EQ(platform::ParseDouble(Find(5)->Offset.Trimmed()), 0.0);
    // Copying the stored offset text into the expected record lets the full comparison check every
    // other field without pinning the padding.
    expected.Offset = Find(5)->Offset;
    ExpectSameRecord(*Find(5), expected);
}

}  // namespace
}  // namespace kt::ui
