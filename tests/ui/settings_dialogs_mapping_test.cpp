// Which record field each control of the function-settings dialogs shows and stores: one
// table per dialog, checked on the dialog's state without a window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/disk_form.h"
#include "settings_dialog_fixture.h"
#include "ui/settings/frm_alert_state.h"
#include "ui/settings/frm_emg_state.h"
#include "ui/settings/frm_note_state.h"
#include "ui/settings/frm_option_state.h"
#include "ui/settings/frm_scan_state.h"

namespace kt::ui {
namespace {

using namespace std::string_literals;

// What a control shows: a number is a list's selected index or a check box's value, a text
// is a list's selected entry or a text box's text.
using Shown = std::variant<int, std::string>;
using Change = std::function<void(RadioData&)>;

// A field with its value in a table's record and the value a row's change stores.
struct Field {
    std::string name;
    Change base, changed;
};

template <typename R, typename T, typename V>
Field FieldOf(R& (*of)(RadioData&), const char* name, T R::*member, V base, V changed) {
    auto set = [of, member](V v) -> Change {
        return [of, member, v](RadioData& d) { of(d).*member = static_cast<T>(v); };
    };
    return {name, set(base), set(changed)};
}
RadioData& Whole(RadioData& d) { return d; }
OptionInfo& OptionOf(RadioData& d) { return d.Settings.Option; }
AlertInfo& AlertOf(RadioData& d) { return d.Settings.Alert; }
ScanInfo& ScanOf(RadioData& d) { return d.Settings.Scan; }
#define OPTION(f, base, changed) FieldOf(OptionOf, #f, &OptionInfo::f, base, changed)
#define ALERT(f, base, changed) FieldOf(AlertOf, #f, &AlertInfo::f, base, changed)
#define SCAN(f, base, changed) FieldOf(ScanOf, #f, &ScanInfo::f, base, changed)

// Another field that a row's change also stores, and the control that shows it.
struct Tie {
    std::string control;
    Shown shown;
    Change store;
};

// One control of a dialog: its field, what it shows for the table's record, the user's
// other choice (which stores the field's changed value) and what that choice ties to it.
struct Row {
    std::string control;
    Field field;
    Shown base, changed;
    std::vector<Tie> tied = {};
};

std::string Print(const Shown& v) {
    if (const int* n = std::get_if<int>(&v)) return "#" + std::to_string(*n);
    return '"' + std::get<std::string>(v) + '"';
}

bool IsList(const form::FormState& s, const std::string& name) { return s.Get(name).GetKind() == form::Kind::List; }

// What the control shows, in the form of `like`.
std::string ShownBy(const form::FormState& s, const std::string& name, const Shown& like) {
    const bool list = IsList(s, name);
    if (std::holds_alternative<int>(like)) return Print(list ? s.List(name).ListIndex() : s.Check(name).Value());
    return Print(list ? s.List(name).Text() : s.Text(name).Text());
}

// Sets the control as the user would.
void Choose(form::FormState& s, const std::string& name, const Shown& v) {
    const bool list = IsList(s, name);
    if (const int* n = std::get_if<int>(&v)) {
        if (list) s.List(name).SetListIndex(*n);
        else s.Check(name).SetValue(*n);
    } else if (list) {
        s.List(name).SetText(std::get<std::string>(v));
    } else {
        s.Text(name).SetText(std::get<std::string>(v));
    }
}

// The byte offsets at which two data images differ, for a failure message.
std::string Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::string out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) out += " " + std::to_string(i);
    return out.empty() ? out : "bytes differ at" + out;
}

class SettingsMappingTest : public test::SettingsDialogFixture {
protected:
    // Checks a dialog's table on the current data with every row's field set to its base:
    // each control shows its field; OK without a change stores the data byte for byte; each
    // control changed alone stores its field (and its ties) and nothing else; each field
    // changed alone shows in its control (and the tied ones) and nowhere else.
    // `record` prints the dialog's record for a failure message.
    template <typename State>
    void CheckTable(const std::vector<Row>& rows, const std::function<void(State&)>& ok,
                    const std::function<std::string(const RadioData&)>& record) {
        for (const Row& row : rows) row.field.base(app.model.gRadioData);
        const RadioData base = app.model.gRadioData;
        const auto baseBytes = Bytes();

        State state(app);
        state.Load();
        ExpectShows(state, rows, nullptr, "loaded");
        EXPECT_EQ(Differences(Bytes(), baseBytes), "") << "the load stored something";
        ok(state);
        EXPECT_EQ(Differences(Bytes(), baseBytes), "")
            << "OK without a change\n  stored   " << record(app.model.gRadioData) << "\n  expected " << record(base);

        for (const Row& row : rows) {
            RadioData expected = base;
            row.field.changed(expected);
            for (const Tie& tie : row.tied) tie.store(expected);
            const auto expectedBytes = ToDisk(expected);
            ASSERT_NE(expectedBytes, baseBytes) << row.control << " changes nothing";

            app.model.gRadioData = base;
            State changed(app);
            changed.Load();
            Choose(changed, row.control, row.changed);
            ExpectShows(changed, rows, &row, row.control + " changed");
            ok(changed);
            EXPECT_EQ(Differences(Bytes(), expectedBytes), "")
                << row.control << " changed: OK stores " << row.field.name << "\n  stored   "
                << record(app.model.gRadioData) << "\n  expected " << record(expected);

            app.model.gRadioData = expected;
            State shown(app);
            shown.Load();
            ExpectShows(shown, rows, &row, row.field.name + " changed");
        }
        app.model.gRadioData = base;
    }

    static void ExpectShows(const form::FormState& s, const std::vector<Row>& rows, const Row* changed,
                            const std::string& context) {
        for (const Row& row : rows) {
            Shown expected = &row == changed ? row.changed : row.base;
            if (changed)
                for (const Tie& tie : changed->tied)
                    if (tie.control == row.control) expected = tie.shown;
            EXPECT_EQ(ShownBy(s, row.control, expected), Print(expected))
                << context << ": " << row.control << " shows " << row.field.name;
        }
    }
};

TEST_F(SettingsMappingTest, FunctionOptions) {
    std::vector<Row> rows = {
        // A display mode other than 1 resets the sub display.
        {"Combo1_0", OPTION(DisplayMode, 1, 2), 1, 2, {{"Combo1_18", 0, OPTION(DisplaySub, 1, 0).changed}}},
        {"Combo1_18", OPTION(DisplaySub, 1, 0), 1, 0},
        {"Combo1_1", OPTION(SquelchLeft, 3, 17), 3, 17},
        {"Combo1_2", OPTION(SquelchRight, 4, 19), 4, 19},
        {"Combo1_3", OPTION(DisplayManner, 1, 0), 1, 0},
        {"Combo1_4", OPTION(ScanTime, 2, 0), 2, 0},
        {"Combo1_5", OPTION(ScanMode, 1, 0), 1, 0},
        {"Combo1_6", OPTION(Tbst, 3, 4), 3, 4},
        {"Combo1_7", OPTION(Tot, 7, 22), 7, 22},
        {"Combo1_8", OPTION(PttLock, 3, 1), 3, 1},
        {"Combo1_9", OPTION(AutoPowerOff, 9, 23), 9, 23},
        {"Combo1_10", OPTION(LongPressTime, 15, 25), 1, 3},  // tenths of a second: 1.5 and 2.5
        {"Combo1_11", OPTION(SubChannelMute, 2, 3), 2, 3},
        {"Combo1_12", OPTION(Arts, 1, 0), 1, 0},
        {"Combo1_13", OPTION(ClkShift, 1, 0), 1, 0},
        {"Combo1_14", OPTION(RightBandKey, 1, 0), 1, 0},
        {"Combo1_15", OPTION(SqlKey, 1, 0), 1, 0},
        {"Combo1_16", OPTION(TailMode, 2, 1), 2, 1},
        {"Combo1_17", OPTION(KeyPA, 5, 16), 5, 16},
        {"Combo1_19", OPTION(KeyPB, 6, 17), 6, 17},
        {"Combo1_20", OPTION(KeyPC, 8, 18), 8, 18},
        {"Combo1_21", OPTION(KeyPD, 11, 1), 11, 1},
        {"Combo1_22", OPTION(RfSquelchLeft, 2, 4), 2, 4},
        {"Combo1_23", OPTION(RfSquelchRight, 3, 1), 3, 1},
        {"Combo1_24", OPTION(KeyLight, 12, 31), 12, 31},
        {"Combo1_25", OPTION(BackRed, 13, 29), 13, 29},
        {"Combo1_26", OPTION(BackGreen, 14, 30), 14, 30},
        {"Combo1_27", OPTION(BackBlue, 15, 27), 15, 27},
        {"Combo1_28", FieldOf(Whole, "gBeepTone", &RadioData::BeepTone, 1, 0), 1, 0},
        {"Check1_0", OPTION(KeyLock, 1, 0), 1, 0},
        {"Check1_1", OPTION(ClearMemLock, 1, 0), 1, 0},
        {"Check1_2", OPTION(MicLock, 1, 0), 1, 0},
        {"Check1_3", OPTION(SetupLock, 1, 0), 1, 0},
        {"Check1_4", OPTION(TxSpread, 1, 0), 1, 0},
        {"Check1_5", OPTION(Am, 1, 0), 1, 0},
        {"Check1_6", OPTION(Beep, 1, 0), 1, 0},
        {"Check1_7", OPTION(TailNoSignal, 1, 0), 1, 0},
        {"Check1_8", FieldOf(Whole, "gExtSpeaker", &RadioData::ExtSpeaker, 1, 0), 1, 0},
        {"Check2", OPTION(PassWordOn, 1, 0), 1, 0},
        {"Text2", OPTION(PassWord, "4711\0"s, "902\0"s), "4711"s, "902"s},
        // Hz x 2 / 0.7324: 1000 Hz is 2731, 2000 Hz 5461, 3000 Hz 8192, 1500 Hz 4096.
        {"Text4_0", OPTION(Scrambler1, 2731, 8192), "1000"s, "3000"s},
        {"Text4_1", OPTION(Scrambler2, 5461, 4096), "2000"s, "1500"s},
    };
    // One box a character; the last seven boxes are hidden but shown and stored all the same.
    const std::string power = "KT38WRADIO5120";
    for (std::size_t k = 0; k < power.size(); ++k) {
        auto set = [k](char c) -> Change { return [k, c](RadioData& d) { d.Settings.Option.PowerOnText[k] = c; }; };
        rows.push_back({form::FormState::Indexed("Text1", static_cast<int>(k)),
                        {"PowerOnText[" + std::to_string(k) + "]", set(power[k]), set('X')},
                        std::string(1, power[k]),
                        "X"s});
    }
    CheckTable<FrmOptionState>(
        rows, [](FrmOptionState& s) { EXPECT_EQ(s.CommandOK(), std::nullopt); },
        [](const RadioData& d) {
            return test::ToHex(ToDisk(d.Settings.Option)) + " beep tone " + std::to_string(d.BeepTone) +
                   " external speaker " + std::to_string(d.ExtSpeaker);
        });
}

TEST_F(SettingsMappingTest, EmergencyAlarm) {
    Channels({40, 3, 15, 8});
    for (auto& code : app.model.gRadioData.Settings.Dtmf.Codes) code.Len = 0;
    for (int m : {1, 4, 11}) app.model.gRadioData.Settings.Dtmf.Codes[static_cast<std::size_t>(m)].Len = 3;
    for (auto& code : app.model.gRadioData.Settings.Tone5.Codes) code.Empty = 1;
    for (int k : {9, 21}) app.model.gRadioData.Settings.Tone5.Codes[static_cast<std::size_t>(k)].Empty = 0;
    const std::vector<Row> rows = {
        {"Combo1_0", ALERT(AlarmType, 2, 3), 2, 3},
        // The five-tone list does not hold the stored group: its first code is taken.
        {"Combo1_1", ALERT(IdType, 1, 2), 1, 2, {{"Combo1_2", "9"s, ALERT(IdGroup, 4, 9).changed}}},
        {"Combo1_2", ALERT(IdGroup, 4, 11), "M5"s, "M12"s},
        {"Combo1_3", ALERT(AlarmTime, 30, 200), "30"s, "200"s},
        {"Combo1_4", ALERT(TxTime, 45, 9), "45"s, "9"s},
        {"Combo1_5", ALERT(RxTime, 60, 120), "60"s, "120"s},
        {"Combo1_6", ALERT(ChannelChoice, 1, 0), 1, 0},
        {"Combo1_8", ALERT(EmergencyChannel, 7, 39), "8"s, "40"s},
        {"Combo1_9", ALERT(Cycle, 25, 100), "25"s, "100"s},
        {"Check1", ALERT(LoneWorkerDetect, 1, 0), 1, 0},
        {"Combo2_0", ALERT(PreAlertTime, 20, 150), "20"s, "150"s},
        {"Combo2_1", ALERT(ValidTime, 33, 240), "33"s, "240"s},
    };
    CheckTable<FrmAlertState>(rows, [](FrmAlertState& s) { s.CommandOK(); },
                              [](const RadioData& d) { return test::ToHex(ToDisk(d.Settings.Alert)); });
}

TEST_F(SettingsMappingTest, Scan) {
    Channels({40, 3, 120, 15, 8});
    const std::vector<Row> rows = {
        {"Combo1_0", SCAN(ScanMode, 1, 0), 1, 0},
        // The second priority channel offers the revert entries 0, 1, 3, 4, 5 and 7, so a
        // position in the revert list is not its entry; the first channel does not offer 7.
        {"Combo1_1", SCAN(PriorityMode, 2, 1), 2, 1, {{"Combo1_6", "Selected"s, SCAN(RevertChannel, 7, 0).changed}}},
        {"Combo1_2", SCAN(Priority1, 14, 119), "15"s, "120"s},
        {"Combo1_4", SCAN(Priority2, 39, 2), "40"s, "3"s},
        {"Combo1_6", SCAN(RevertChannel, 7, 5), "Priority 2 + Talkback"s, "Last Used"s},
        {"Combo1_7", SCAN(LookBackA, 12, 40), "1.7"s, "4.5"s},
        {"Combo1_8", SCAN(LookBackB, 23, 1), "2.8"s, "0.6"s},
        {"Combo1_9", SCAN(RxResume, 8, 32), "0.9"s, "3.3"s},
        {"Combo1_10", SCAN(TxResume, 19, 49), "2.0"s, "5.0"s},
        {"Combo1_11", SCAN(ScanType, 2, 3), 2, 3},
        {"Combo1_12", SCAN(WaitTime, 10, 40), "250"s, "1000"s},  // 25 ms units
        {"Check1", SCAN(EntryTone, 1, 0), 1, 0},
    };
    CheckTable<FrmScanState>(rows, [](FrmScanState& s) { s.CommandOK(); },
                             [](const RadioData& d) { return test::ToHex(ToDisk(d.Settings.Scan)); });
}

TEST_F(SettingsMappingTest, EmbeddedInformationShowsEachFieldInItsOwnBox) {
    EmbeddedInfo& info = app.model.gEmbeddedInfo;
    info.Band = 1;
    info.AreaCode = "0086"s + '\0';
    info.SerialNo = "SN4711\0"s;
    info.MadeDate = "2025-11-03\0"s;
    info.RepairDate = "2026-02-17\0"s;
    info.RepairReason = "Cracked display\0"s;
    info.Version = "V1.01";
    info.Model = "KT-99X";  // not shown: the model box shows the program's own model
    info.Batch = "B0815\0"s;
    info.CustomerCode = "C42\0"s;
    info.DealerCode = "DLR77\0"s;
    info.StockDate = "2025-12-01\0"s;
    info.SellDate = "2026-01-09\0"s;
    info.Seller = "J SMITH\0"s;
    struct Shows {
        const char* control;
        const char* field;
        std::string text;
    };
    const std::vector<Shows> table = {
        {"Combo1_0", "gModelText", "KT-38W"},
        {"Combo1_1", "Band", "Band 2"},
        {"Text1_0", "AreaCode", "0086"},
        {"Text1_1", "SerialNo", "SN4711"},
        {"Text1_2", "MadeDate", "2025-11-03"},
        {"Text1_3", "RepairDate", "2026-02-17"},
        {"Text1_4", "RepairReason", "Cracked display"},
        {"Text1_5", "Version", "V1.01"},
        {"Text1_6", "Batch", "B0815"},
        {"Text1_7", "CustomerCode", "C42"},
        {"Text1_8", "DealerCode", "DLR77"},
        {"Text1_9", "StockDate", "2025-12-01"},
        {"Text1_10", "SellDate", "2026-01-09"},
        {"Text1_11", "Seller", "J SMITH"},
    };
    const auto before = Bytes();
    FrmEMGState state(app);
    state.Load();
    for (const Shows& row : table)
        EXPECT_EQ(ShownBy(state, row.control, row.text), Print(row.text)) << row.control << " shows " << row.field;
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SettingsMappingTest, EventRecordsListNewestFirstAndOkStoresThemOldestFirst) {
    // Records 2 and 11 are empty; record 7 fills all eight characters.
    const std::vector<std::string> ring = {"ALPHA", "BRAVO", "",     "DELTA",  "ECHO", "FOXTROT", "GOLF", "HOTEL123",
                                           "INDIA", "JULIET", "KILO", "",     "MIKE", "NOV",     "OSCAR", "PAPA"};
    for (std::size_t k = 0; k < ring.size(); ++k) app.model.gNotes()[k] = ring[k] + '\0';
    app.model.gNoteLast() = 5;
    struct Line {
        int record;  // ring index of the record shown
        std::string text;
        int storedAs;  // its record after OK
    };
    const std::vector<Line> lines = {
        {5, "FOXTROT", 13}, {4, "ECHO", 12},  {3, "DELTA", 11}, {1, "BRAVO", 10},  {0, "ALPHA", 9},
        {15, "PAPA", 8},    {14, "OSCAR", 7}, {13, "NOV", 6},   {12, "MIKE", 5},   {10, "KILO", 4},
        {9, "JULIET", 3},   {8, "INDIA", 2},  {7, "HOTEL123", 1}, {6, "GOLF", 0},
    };
    FrmNoteState state(app);
    state.Load();
    const form::ListControl& list = state.List("List1");
    ASSERT_EQ(list.Count(), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(list.Item(static_cast<int>(i)), lines[i].text) << "line " << i << " shows record " << lines[i].record;

    state.CommandOK();
    EXPECT_EQ(app.model.gNoteLast(), 13);
    auto raw = [this](int k) { return std::string(app.model.gNotes()[static_cast<std::size_t>(k)].Raw()); };
    for (const Line& line : lines) {
        const std::string stored = line.text.size() < 8 ? line.text + '\0' : line.text;
        EXPECT_EQ(raw(line.storedAs), std::string(FixedText<8>(stored).Raw())) << line.text;
    }
    for (int k : {14, 15}) EXPECT_EQ(raw(k), "\0       "s) << k;

    // Stored packed already, with the newest last: OK stores them as they are.
    const auto packed = Bytes();
    FrmNoteState again(app);
    again.Load();
    again.CommandOK();
    EXPECT_EQ(Differences(Bytes(), packed), "");
}

}  // namespace
}  // namespace kt::ui
