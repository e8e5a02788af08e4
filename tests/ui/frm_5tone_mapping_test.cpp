// Which record field each control of the five-tone dialogs shows and stores: the settings,
// the information codes, the code list, the own ID with the PTT-ID codes, and the
// user-defined standard. Every field gets a distinct value; each table row names a control,
// its field and what the control shows; OK without a change keeps the record bytes, and a
// change of one control changes its own field (and what the dialog ties to it) only.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/disk_form.h"
#include "five_tone_fixture.h"
#include "ui/fivetone/five_tone_rules.h"
#include "ui/fivetone/frm_5tone_def_ts_state.h"
#include "ui/fivetone/frm_5tone_state.h"

namespace kt::ui {
namespace {

// One row: the control, the field it belongs to, what the control shows for the seeded
// data, another valid value for the control, and what that change does to the data.
struct Row {
    const char* control;
    const char* field;
    std::string shown;
    std::string changed;
    std::function<void(RadioData&)> expect;
};

struct InfoSeed {
    int function;
    int response;
    const char* code;
    const char* name;  // empty for functions 0 and 6, whose name box is emptied
};

// Responses as the function rules leave them; a kill (3), a stun (4) and a wake-up (5) code
// that pass the check.
constexpr InfoSeed kInfo[16] = {
    {1, 1, "A1B", "INFO1"}, {2, 0, "A2B", "INFO2"}, {3, 2, "A3B", "KILL3"},  {0, 2, "A4B", ""},
    {5, 2, "A5B", "WAKE5"}, {7, 0, "A6B", "INFO6"}, {6, 0, "A7B", ""},       {4, 2, "A8B", "STUN8"},
    {1, 0, "A9B", "INFO9"}, {0, 1, "A10B", ""},     {2, 0, "A11B", "INF11"}, {7, 0, "A12B", "INF12"},
    {1, 1, "A13B", "INF13"}, {0, 0, "A14B", ""},    {2, 0, "A15B", "INF15"}, {1, 0, "A16B", "INF16"},
};

std::string ListCode(int r) { return "A" + std::to_string(r / 10) + "B" + std::to_string(r % 10); }

// "" when the bytes are equal; otherwise the first differing offset and the count.
std::string Difference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
    if (got.size() != want.size()) return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size());
    int count = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] == want[i]) continue;
        if (count++ == 0) first = i;
    }
    if (count == 0) return "";
    return std::to_string(count) + " bytes differ, the first at " + std::to_string(first) + ": " +
           std::to_string(got[first]) + " instead of " + std::to_string(want[first]);
}

class FiveToneMappingTest : public test::FiveToneFixture {
protected:
    void SetUp() override {
        FiveToneFixture::SetUp();
        FiveToneBlock& b = Tone5();
        b.RadioByte = 7;
        b.OwnIdResponse = 2;
        b.Standard = 9;  // EEA, whose own tone length (40) is not the stored one
        b.OwnIdLen = 5;
        b.ToneLength = 45;
        b.OwnId = "54321";
        b.ResetTime = 47;
        b.Delay1 = 31;
        b.Delay2 = 53;
        b.Interval = 61;
        b.FirstDigitDelay = 67;
        b.PauseTime = 73;
        b.PauseDigit = 12;
        b.FirstCodeDelay = 97;
        b.SideTone = 1;
        b.AniSeparator = 11;
        app.model.gTone5DecodeTime() = 83;
        for (std::size_t n = 0; n < 16; ++n) {
            Tone5InfoCode& info = b.InfoCodes[n];
            info.Function = static_cast<std::uint8_t>(kInfo[n].function);
            info.Response = static_cast<std::uint8_t>(kInfo[n].response);
            info.Code = kInfo[n].code;
            info.Len = static_cast<std::uint8_t>(std::string(kInfo[n].code).size());
            info.Name = kInfo[n].name;
        }
        SetPttId(b.PttIdBegin, "E654321", 11, 41, "BEGIN");
        SetPttId(b.PttIdEnd, "4C5D6", 13, 59, "END");
        for (int r = 0; r < 100; ++r) {
            Tone5Code& c = b.Codes[static_cast<std::size_t>(r)];
            SetCode(c, ListCode(r));
            c.Spare = static_cast<std::uint8_t>(r % 7 + 1);
            c.Standard = static_cast<std::uint8_t>(r % 16);
            c.ToneLength = static_cast<std::uint8_t>(30 + r % 71);
            c.Name = "N" + std::to_string(r);
        }
        for (std::size_t i = 0; i < 16; ++i) b.UserFreqs[i] = static_cast<std::int16_t>(2900 + 1235 * static_cast<int>(i));
        seeded = app.model.gRadioData;
    }

    static void SetPttId(Tone5Code& c, const std::string& code, int standard, int toneLength, const char* name) {
        SetCode(c, code);
        c.Spare = 9;
        c.Standard = static_cast<std::uint8_t>(standard);
        c.ToneLength = static_cast<std::uint8_t>(toneLength);
        c.Name = name;
    }

    // The seeded data, loaded afresh.
    Frm5ToneState& Loaded() {
        app.model.gRadioData = seeded;
        state = std::make_unique<Frm5ToneState>(app);
        state->Load();
        return *state;
    }

    // The seeded data changed by `expect` against what the dialog stores: once as leaving
    // the own-ID box stores (OK's store, show and store again would hide two fields swapped
    // both ways), then committed by OK.
    std::string OkAndDifference(const std::function<void(RadioData&)>& expect) {
        RadioData want = seeded;
        if (expect) expect(want);
        if (!state->Text2LostFocus()) return "own ID refused";
        const std::string stored = Difference(ToDisk(app.model.gSignalEdit), ToDisk(want.Settings));
        if (!stored.empty()) return "stored: " + stored;
        if (!state->CommandOK()) return "OK refused";
        return Difference(ToDisk(app.model.gRadioData), ToDisk(want));
    }

    static std::string Shown(form::FormState& s, const std::string& control) {
        if (s.Get(control).GetKind() == form::Kind::Check) return std::to_string(s.Check(control).Value());
        if (s.Get(control).GetKind() == form::Kind::List) return s.List(control).Text();
        return s.Text(control).Text();
    }

    // The user's new value for a control.
    static void Change(form::FormState& s, const std::string& control, const std::string& value) {
        if (s.Get(control).GetKind() == form::Kind::Check) {
            s.Check(control).SetValue(std::stoi(value));
        } else if (s.Get(control).GetKind() == form::Kind::List) {
            s.List(control).SetText(value);
            ASSERT_EQ(s.List(control).Text(), value) << control << " has no entry " << value;
        } else {
            s.Text(control).SetText(value);
        }
    }

    // The three checks of a table: each control shows its field, OK without a change keeps
    // the bytes, each change reaches its own field only.
    void CheckTable(const std::function<std::vector<Row>(Frm5ToneState&)>& table,
                    const std::function<void(Frm5ToneState&)>& before = {}) {
        Frm5ToneState& s = Loaded();
        if (before) before(s);
        const std::vector<Row> rows = table(s);
        for (const Row& row : rows) EXPECT_EQ(Shown(s, row.control), row.shown) << row.control << " / " << row.field;
        EXPECT_EQ(OkAndDifference({}), "");
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.control) + " / " + row.field + " -> " + row.changed);
            Frm5ToneState& t = Loaded();
            if (before) before(t);
            ASSERT_NE(row.changed, Shown(t, row.control));
            Change(t, row.control, row.changed);
            EXPECT_EQ(OkAndDifference(row.expect), "");
        }
    }

    std::string Standard(int index) { return state->List("Combo2").Item(index); }

    RadioData seeded{};
    std::unique_ptr<Frm5ToneState> state;
};

TEST_F(FiveToneMappingTest, SettingsControls) {
    CheckTable([this](Frm5ToneState&) -> std::vector<Row> {
        auto t5 = [](RadioData& d) -> FiveToneBlock& { return d.Settings.Tone5; };
        return {
            {"Combo1_1", "Standard", "EEA", "MODAT",
             [=](RadioData& d) {  // the standard presets its tone length
                 t5(d).Standard = 12;
                 t5(d).ToneLength = 40;
             }},
            {"Combo1_2", "OwnIdResponse", Opt(60059), Opt(60058), [=](RadioData& d) { t5(d).OwnIdResponse = 1; }},
            {"Combo1_3", "ToneLength", "45", "46", [=](RadioData& d) { t5(d).ToneLength = 46; }},
            {"Combo1_4", "Delay1 (60081)", "310", "320", [=](RadioData& d) { t5(d).Delay1 = 32; }},
            {"Combo1_5", "ResetTime (60307)", "4.7", "4.8", [=](RadioData& d) { t5(d).ResetTime = 48; }},
            {"Combo1_6", "Delay2 (60308)", "530", "540", [=](RadioData& d) { t5(d).Delay2 = 54; }},
            {"Combo1_7", "Interval (60309)", "61", "62", [=](RadioData& d) { t5(d).Interval = 62; }},
            {"Combo1_8", "FirstDigitDelay", "670", "680", [=](RadioData& d) { t5(d).FirstDigitDelay = 68; }},
            {"Combo1_9", "PauseTime", "730", "740", [=](RadioData& d) { t5(d).PauseTime = 74; }},
            {"Combo1_10", "PauseDigit", "C", "D", [=](RadioData& d) { t5(d).PauseDigit = 13; }},
            {"Combo1_11", "Tone5DecodeTime", "830", "840", [](RadioData& d) { d.Tone5DecodeTime = 84; }},
            {"Combo1_12", "FirstCodeDelay", "970", "980", [=](RadioData& d) { t5(d).FirstCodeDelay = 98; }},
            {"Check1", "SideTone", "1", "0", [=](RadioData& d) { t5(d).SideTone = 0; }},
        };
    });
}

TEST_F(FiveToneMappingTest, OwnIdAndPttIdControls) {
    CheckTable([this](Frm5ToneState&) -> std::vector<Row> {
        auto begin = [](RadioData& d) -> Tone5Code& { return d.Settings.Tone5.PttIdBegin; };
        auto end = [](RadioData& d) -> Tone5Code& { return d.Settings.Tone5.PttIdEnd; };
        return {
            {"Text2", "OwnId", "54321", "12345",
             [=](RadioData& d) {  // and the code that carries the own ID
                 d.Settings.Tone5.OwnId = "12345";
                 begin(d).Code = "E612345";
             }},
            {"Text4_0", "PttIdBegin.Code", "E654321", "7A8",
             [=](RadioData& d) {
                 begin(d).Code = "7A8";
                 begin(d).Len = 3;
             }},
            {"Combo4_0", "PttIdBegin.Standard", "NATEL", "EIA",
             [=](RadioData& d) {  // the standard presets its tone length
                 begin(d).Standard = 14;
                 begin(d).ToneLength = 33;
             }},
            {"Combo5_0", "PttIdBegin.ToneLength", "41", "42", [=](RadioData& d) { begin(d).ToneLength = 42; }},
            {"Text4_1", "PttIdEnd.Code", "4C5D6", "9F",
             [=](RadioData& d) {
                 end(d).Code = "9F";
                 end(d).Len = 2;
             }},
            {"Combo4_1", "PttIdEnd.Standard", "CCITT", "CCIR1",
             [=](RadioData& d) {
                 end(d).Standard = 6;
                 end(d).ToneLength = 100;
             }},
            {"Combo5_1", "PttIdEnd.ToneLength", "59", "58", [=](RadioData& d) { end(d).ToneLength = 58; }},
        };
    });
}

// Every information code shows its own fields when chosen; the changes are made on code 9.
TEST_F(FiveToneMappingTest, InformationCodeControls) {
    auto info = [](RadioData& d) -> Tone5InfoCode& { return d.Settings.Tone5.InfoCodes[8]; };
    auto table = [](Frm5ToneState& s, const InfoSeed& e) -> std::vector<Row> {
        return {
            {"Combo7_0", "Function", s.List("Combo7_0").Item(e.function), "", {}},
            {"Combo7_1", "Response", s.List("Combo7_1").Item(e.response), "", {}},
            {"Text5", "Code", e.code, "", {}},
            {"Text7", "Name", e.name, "", {}},
        };
    };
    Frm5ToneState& s = Loaded();
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE("information code " + std::to_string(n));
        s.List("Combo6").SetListIndex(n - 1);
        for (const Row& row : table(s, kInfo[n - 1])) EXPECT_EQ(Shown(s, row.control), row.shown) << row.control;
    }
    // Every code shown and stored again, then OK: nothing changed.
    EXPECT_EQ(OkAndDifference({}), "");

    CheckTable(
        [&](Frm5ToneState& t) -> std::vector<Row> {
            std::vector<Row> rows = table(t, kInfo[8]);
            rows[0].changed = t.List("Combo7_0").Item(7);
            rows[0].expect = [=](RadioData& d) { info(d).Function = 7; };
            rows[1].changed = t.List("Combo7_1").Item(1);
            rows[1].expect = [=](RadioData& d) { info(d).Response = 1; };
            rows[2].changed = "C9D";
            rows[2].expect = [=](RadioData& d) {
                info(d).Code = "C9D";
                info(d).Len = 3;
            };
            rows[3].changed = "NEW9";
            rows[3].expect = [=](RadioData& d) { info(d).Name = "NEW9"; };
            return rows;
        },
        [](Frm5ToneState& t) { t.List("Combo6").SetListIndex(8); });
}

// Every row of the grid shows its entry; the editors of row 38 (code number 37) change it.
TEST_F(FiveToneMappingTest, CodeListCells) {
    constexpr int kRow = 38;
    struct Column {
        int col;
        const char* editor;
        const char* field;
        std::function<std::string(int entry)> shown;
    };
    const Column columns[] = {
        {2, "Text3", "Code", [](int e) { return ListCode(e); }},
        {3, "Combo2", "Standard", [this](int e) { return Standard(e % 16); }},
        {4, "Combo3", "ToneLength", [](int e) { return std::to_string(30 + e % 71); }},
        {5, "Text6", "Name", [](int e) { return "N" + std::to_string(e); }},
    };
    Frm5ToneState& s = Loaded();
    for (int r = 1; r <= 100; ++r) {
        EXPECT_EQ(s.Grid().TextMatrix(r, 0), std::to_string(r - 1));
        for (const Column& c : columns) EXPECT_EQ(s.Grid().TextMatrix(r, c.col), c.shown(r - 1)) << "row " << r << " " << c.field;
    }
    // Each editor opens on its cell's value; committed unchanged, then OK: nothing changed.
    for (const Column& c : columns) {
        s.Grid().SetCurrentCell(kRow, c.col);
        ASSERT_TRUE(s.Get(c.editor).Visible()) << c.editor;
        EXPECT_EQ(Shown(s, c.editor), c.shown(kRow - 1)) << c.editor;
    }
    s.Grid().Scroll();
    EXPECT_EQ(OkAndDifference({}), "");

    auto entry = [](RadioData& d) -> Tone5Code& { return d.Settings.Tone5.Codes[kRow - 1]; };
    const Row rows[] = {
        {"Text3", "Code", ListCode(kRow - 1), "123",
         [=](RadioData& d) {
             entry(d).Code = "123";
             entry(d).Len = 3;
         }},
        {"Combo2", "Standard", Standard((kRow - 1) % 16), "EIA",
         [=](RadioData& d) {  // the standard presets its tone length
             entry(d).Standard = 14;
             entry(d).ToneLength = 33;
         }},
        {"Combo3", "ToneLength", "67", "68", [=](RadioData& d) { entry(d).ToneLength = 68; }},
        {"Text6", "Name", "N37", "X37", [=](RadioData& d) { entry(d).Name = "X37"; }},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(std::string(row.control) + " / " + row.field + " -> " + row.changed);
        Frm5ToneState& t = Loaded();
        t.Grid().SetCurrentCell(kRow, columns[i].col);
        ASSERT_EQ(Shown(t, row.control), row.shown);
        Change(t, row.control, row.changed);
        t.Grid().Scroll();
        EXPECT_EQ(OkAndDifference(row.expect), "");
    }
}

// The user-defined standard's boxes, opened from the five-tone dialog and committed by its OK.
TEST_F(FiveToneMappingTest, UserStandardBoxes) {
    std::vector<Row> rows;
    for (int i = 0; i < 16; ++i) {
        const int tenths = 2900 + 1235 * i;
        rows.push_back({nullptr, "UserFreqs", TenthsText(tenths), std::to_string(tenths / 10 + 1),
                        [i, tenths](RadioData& d) {
                            d.Settings.Tone5.UserFreqs[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(tenths + 10 - tenths % 10);
                        }});
    }
    const auto box = [](int i) { return form::FormState::Indexed("Text1", i); };
    // Opens the standard dialog over the loaded five-tone dialog and runs `edit` in it.
    auto withStandard = [this](const std::function<void(Frm5ToneDefTSState&)>& edit) {
        Loaded();
        state->showUserStandard = [&] {
            Frm5ToneDefTSState d(app);
            d.Load();
            edit(d);
            d.CommandOK(-1);
        };
        state->Command4Click();
    };
    withStandard([&](Frm5ToneDefTSState& d) {
        for (int i = 0; i < 16; ++i) EXPECT_EQ(Shown(d, box(i)), rows[static_cast<std::size_t>(i)].shown) << box(i);
    });
    EXPECT_EQ(OkAndDifference({}), "");
    for (int i = 0; i < 16; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(box(i) + " -> " + row.changed);
        withStandard([&](Frm5ToneDefTSState& d) { Change(d, box(i), row.changed); });
        EXPECT_EQ(OkAndDifference(row.expect), "");
    }
}

}  // namespace
}  // namespace kt::ui
