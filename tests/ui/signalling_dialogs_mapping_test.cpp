// Which record field each control of the DTMF, special-call, communication-book and two-tone
// dialogs shows and stores. Every field gets a value of its own, so a control that shows or
// stores its neighbour's field, or an index stored without its offset, fails its table row.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.h"
#include "core/code_list.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "core/records.h"
#include "core/settings_records.h"
#include "shipped_language_fixture.h"
#include "ui/signalling/frm_2tone_state.h"
#include "ui/signalling/frm_commu_book_state.h"
#include "ui/signalling/frm_dtmf_state.h"

namespace kt::ui {
namespace {

using form::FormState;

// One control of a loaded dialog and what it must show: a list its entry (index and text),
// a text box its text, a check box "0" or "1".
struct Shows {
    std::string control;
    const char* field;
    int index;  // lists only
    std::string text;
};

void ExpectShows(FormState& s, const Shows& row) {
    SCOPED_TRACE(row.control + " shows " + row.field);
    switch (s.Get(row.control).GetKind()) {
    case form::Kind::List:
        EXPECT_EQ(s.List(row.control).ListIndex(), row.index);
        EXPECT_EQ(s.List(row.control).Text(), row.text);
        break;
    case form::Kind::Text:
        EXPECT_EQ(s.Text(row.control).Text(), row.text);
        break;
    case form::Kind::Check:
        EXPECT_EQ(std::to_string(s.Check(row.control).Value()), row.text);
        break;
    default:
        ADD_FAILURE() << "no value to show";
    }
}

// The offsets where two byte images differ (the first few), empty when they are equal.
std::string Differences(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected) {
    if (actual.size() != expected.size()) return "sizes differ";
    std::string out;
    int listed = 0;
    for (std::size_t i = 0; i < actual.size() && listed < 8; ++i) {
        if (actual[i] == expected[i]) continue;
        out += " @" + std::to_string(i) + ": " + std::to_string(actual[i]) + " expected " +
               std::to_string(expected[i]);
        ++listed;
    }
    return out;
}

// A click on a grid cell: it becomes current (entering it) and the click opens its editor,
// also when it was current already.
void ClickCell(form::CodeList& grid, int row, int col) {
    grid.SetCurrentCell(row, col);
    grid.Click();
}

std::string HzText(std::uint16_t tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

// A dialog's state class on working data whose fields each hold a value of their own.
template <class State>
class MappingTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        SetLanguage(app.texts, 1);
        InitAllData(app);
        Seed(app.model.gRadioData);
        seeded = app.model.gRadioData;
    }
    virtual void Seed(RadioData& data) = 0;

    // Loads the dialog afresh from the seeded data.
    State& Load() {
        app.model.gRadioData = seeded;
        state = std::make_unique<State>(app);
        state->Load();
        return *state;
    }
    // The working data must now equal the seeded data changed by `change`, byte for byte.
    void ExpectData(const std::function<void(RadioData&)>& change = {}) {
        RadioData expected = seeded;
        if (change) change(expected);
        EXPECT_EQ(Differences(ToDisk(app.model.gRadioData), ToDisk(expected)), "");
    }

    RadioData seeded;
    std::unique_ptr<State> state;
};

// A grid column and what each of its rows shows of the entry that the row shows.
struct GridColumn {
    int col;
    const char* field;
    std::function<std::string(int entry)> shows;
};

void ExpectColumns(const form::CodeList& grid, const std::vector<GridColumn>& columns) {
    for (const GridColumn& c : columns) {
        SCOPED_TRACE(c.field);
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            EXPECT_EQ(grid.TextMatrix(row, c.col), c.shows(row - grid.FixedRows())) << "row " << row;
    }
}

// A control changed alone, and the fields that must change with it (nothing else may).
template <class State, class Block>
struct Change {
    std::string control;
    std::function<void(State&)> change;
    std::function<void(Block&)> expect;
};

// The user picks entry `index` of a list.
template <class State>
std::function<void(State&)> Pick(const char* list, int index) {
    return [=](State& s) { s.List(list).SetListIndex(index); };
}

// ---- DTMF settings and special call ----------------------------------------------------

// Display form to stored form of a DTMF code.
std::string Stored(std::string_view shown) {
    std::string s(shown);
    for (char& c : s) c = c == '*' ? 'E' : (c == '#' ? 'F' : c);
    return s;
}

template <class Code>
void SetCode(Code& code, std::string_view shown) {
    code.Code = Stored(shown);
    code.Len = static_cast<std::int16_t>(shown.size());
}

// The field of code box Text2(box).
void SetBoxCode(DTMFBlock& b, int box, std::string_view shown) {
    if (box < 16) SetCode(b.Codes[static_cast<std::size_t>(box)], shown);
    else if (box == FrmDTMFState::kPttIdBegin) SetCode(b.PttIdBegin, shown);
    else if (box == FrmDTMFState::kPttIdEnd) SetCode(b.PttIdEnd, shown);
    else if (box == FrmDTMFState::kKillBox) SetCode(b.KillCode, shown);
    else SetCode(b.StunCode, shown);
}

// M1 to M16. M5 and the PTT-ID begin code are of the forms that follow the separator and
// the own ID; no other code is.
const char* const kMemories[16] = {
    "1",    "23",    "4*5",      "6#7A",    "120#472", "B9C8D",    "0123456789", "*#*#",
    "ABCD", "5555*", "31#41#59", "2718281", "D",       "77A77B77", "1#2*3#4*5#6*",
    "987654321012345678901234",
};
constexpr const char* kPttIdBegin = "#472";
constexpr const char* kPttIdEnd = "A9B8";
constexpr const char* kKill = "13579";
constexpr const char* kStun = "24680";

class DtmfMappingTest : public MappingTest<FrmDTMFState> {
protected:
    // Every setting off its default, the small lists each on an index of its own.
    void Seed(RadioData& data) override {
        DTMFBlock& b = data.Settings.Dtmf;
        b.Ani = 1;
        b.SendTime = 6;
        b.PttIdMode = 0;
        b.OwnId = "472";
        b.Separator = 15;  // "#"
        b.GroupCode = 13;  // "D"
        b.DecodeResponse = 2;
        b.FirstDigitDelay = 37;
        b.PreSendDelay = 3;
        b.ResetTime = 123;
        b.PostSendDelay = 58;
        b.PauseTime = 66;
        b.SideTone = 1;
        for (std::size_t i = 0; i < 16; ++i) SetCode(b.Codes[i], kMemories[i]);
        SetCode(b.PttIdBegin, kPttIdBegin);
        SetCode(b.PttIdEnd, kPttIdEnd);
        SetCode(b.KillCode, kKill);
        SetCode(b.StunCode, kStun);
    }
    // OK and its completion, as the timer runs it.
    void Ok() {
        ASSERT_TRUE(state->CommandOKClick());
        state->OKTimerTimer();
        ASSERT_TRUE(state->Unloaded());
    }
};

TEST_F(DtmfMappingTest, EachControlShowsItsOwnField) {
    FrmDTMFState& s = Load();
    const auto text = [this](int id) { return LangText(app, id); };
    std::vector<Shows> rows = {
        {"Combo1_1", "Ani", 1, text(1756)},
        {"Combo1_2", "SendTime", 6, "250" + text(1780)},
        {"Combo1_3", "PttIdMode", 0, text(1755)},
        {"Text3", "OwnId", -1, "472"},
        {"Combo1_5", "Separator", 5, "#"},
        {"Combo1_6", "GroupCode", 4, "D"},
        {"Combo1_7", "DecodeResponse", 2, text(1653)},
        {"Combo1_8", "FirstDigitDelay", 37, "370"},
        {"Combo1_9", "PreSendDelay", 3, "800"},
        {"Combo1_10", "ResetTime", 123, "12.3"},
        {"Combo1_11", "PostSendDelay", 57, "580"},
        {"Combo1_12", "PauseTime", 62, "66"},
        {"Check1", "SideTone", -1, "1"},
        {"Text2_16", "PttIdBegin", -1, kPttIdBegin},
        {"Text2_17", "PttIdEnd", -1, kPttIdEnd},
        {"Text2_18", "KillCode", -1, kKill},
        {"Text2_19", "StunCode", -1, kStun},
    };
    for (int i = 0; i < 16; ++i) rows.push_back({FrmDTMFState::CodeBoxName(i), "Codes", -1, kMemories[i]});
    for (const Shows& row : rows) ExpectShows(s, row);
    // Nothing needed a repair.
    ExpectData();
}

TEST_F(DtmfMappingTest, OkWithoutAChangeStoresTheSameBytes) {
    FrmDTMFState& s = Load();
    s.Text3LostFocus();  // visiting the own ID rewrites nothing
    Ok();
    ExpectData();
}

TEST_F(DtmfMappingTest, EachControlStoresOnlyItsOwnField) {
    const auto pick = Pick<FrmDTMFState>;
    std::vector<Change<FrmDTMFState, DTMFBlock>> rows = {
        // The hidden ANI and PTT-ID mode lists are stored too.
        {"Combo1_1", pick("Combo1_1", 0), [](DTMFBlock& b) { b.Ani = 0; }},
        {"Combo1_2", pick("Combo1_2", 2), [](DTMFBlock& b) { b.SendTime = 2; }},
        {"Combo1_3", pick("Combo1_3", 1), [](DTMFBlock& b) { b.PttIdMode = 1; }},
        // A new own ID also goes into the codes that end in it after the separator.
        {"Text3",
         [](FrmDTMFState& s) {
             s.Text("Text3").SetText("58");
             s.Text3LostFocus();
         },
         [](DTMFBlock& b) {
             b.OwnId = "580";
             SetCode(b.Codes[4], "120#580");
             SetCode(b.PttIdBegin, "#580");
         }},
        // A new separator also goes into those codes.
        {"Combo1_5", pick("Combo1_5", 0),
         [](DTMFBlock& b) {
             b.Separator = 10;
             SetCode(b.Codes[4], "120A472");
             SetCode(b.PttIdBegin, "A472");
         }},
        {"Combo1_6 off", pick("Combo1_6", 0), [](DTMFBlock& b) { b.GroupCode = 255; }},
        {"Combo1_6", pick("Combo1_6", 1), [](DTMFBlock& b) { b.GroupCode = 10; }},
        {"Combo1_7", pick("Combo1_7", 0), [](DTMFBlock& b) { b.DecodeResponse = 0; }},
        {"Combo1_8", pick("Combo1_8", 250), [](DTMFBlock& b) { b.FirstDigitDelay = 250; }},
        {"Combo1_9", pick("Combo1_9", 0), [](DTMFBlock& b) { b.PreSendDelay = 0; }},
        {"Combo1_10", pick("Combo1_10", 0), [](DTMFBlock& b) { b.ResetTime = 0; }},
        {"Combo1_11", pick("Combo1_11", 0), [](DTMFBlock& b) { b.PostSendDelay = 1; }},
        {"Combo1_12 off", pick("Combo1_12", 0), [](DTMFBlock& b) { b.PauseTime = 0; }},
        {"Combo1_12", pick("Combo1_12", 71), [](DTMFBlock& b) { b.PauseTime = 75; }},
        {"Check1", [](FrmDTMFState& s) { s.Check("Check1").SetValue(0); }, [](DTMFBlock& b) { b.SideTone = 0; }},
    };
    for (int i = 0; i < FrmDTMFState::kCodeBoxes; ++i) {
        rows.push_back({FrmDTMFState::CodeBoxName(i),
                        [i](FrmDTMFState& s) { s.Text(FrmDTMFState::CodeBoxName(i)).SetText("*9"); },
                        [i](DTMFBlock& b) { SetBoxCode(b, i, "*9"); }});
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        row.change(Load());
        Ok();
        ExpectData([&](RadioData& d) { row.expect(d.Settings.Dtmf); });
    }
}

// Every entry of the DTMF choice lists: its text and the value OK stores for it. A separator
// also goes into the codes that carry it before the own ID.
TEST_F(DtmfMappingTest, EveryChoiceEntryStoresItsValue) {
    const auto text = [this](int id) { return LangText(app, id); };
    struct Entry {
        std::string text;
        int value;
    };
    struct List {
        const char* list;
        std::function<void(DTMFBlock&, int)> store;
        std::vector<Entry> entries;
    };
    const std::string ms = text(1780);
    const List lists[] = {
        {"Combo1_1", [](DTMFBlock& b, int v) { b.Ani = static_cast<std::int16_t>(v); }, {{text(1755), 0}, {text(1756), 1}}},
        {"Combo1_2", [](DTMFBlock& b, int v) { b.SendTime = static_cast<std::int16_t>(v); },
         {{"30" + ms, 0}, {"50" + ms, 1}, {"80" + ms, 2}, {"100" + ms, 3}, {"150" + ms, 4}, {"200" + ms, 5}, {"250" + ms, 6}}},
        {"Combo1_3", [](DTMFBlock& b, int v) { b.PttIdMode = static_cast<std::int16_t>(v); },
         {{text(1755), 0}, {text(4080), 1}, {text(4081), 2}, {text(4082), 3}}},
        {"Combo1_5",
         [](DTMFBlock& b, int v) {
             b.Separator = static_cast<std::int16_t>(v);
             const std::string sep(1, "ABCD*#"[v - 10]);
             SetCode(b.Codes[4], "120" + sep + "472");
             SetCode(b.PttIdBegin, sep + "472");
         },
         {{"A", 10}, {"B", 11}, {"C", 12}, {"D", 13}, {"*", 14}, {"#", 15}}},
        {"Combo1_6", [](DTMFBlock& b, int v) { b.GroupCode = static_cast<std::int16_t>(v); },
         {{text(1755), 255}, {"A", 10}, {"B", 11}, {"C", 12}, {"D", 13}, {"*", 14}, {"#", 15}}},
        {"Combo1_7", [](DTMFBlock& b, int v) { b.DecodeResponse = static_cast<std::int16_t>(v); },
         {{text(1650), 0}, {text(1651), 1}, {text(1653), 2}}},
        {"Combo1_9", [](DTMFBlock& b, int v) { b.PreSendDelay = static_cast<std::int16_t>(v); },
         {{"100", 0}, {"300", 1}, {"500", 2}, {"800", 3}, {"1000", 4}}},
    };
    for (const List& l : lists) {
        ASSERT_EQ(Load().List(l.list).Count(), static_cast<int>(l.entries.size())) << l.list;
        for (int i = 0; i < static_cast<int>(l.entries.size()); ++i) {
            const Entry& e = l.entries[static_cast<std::size_t>(i)];
            SCOPED_TRACE(std::string(l.list) + " entry " + std::to_string(i));
            FrmDTMFState& s = Load();
            s.List(l.list).SetListIndex(i);
            EXPECT_EQ(s.List(l.list).Text(), e.text);
            Ok();
            ExpectData([&](RadioData& d) { l.store(d.Settings.Dtmf, e.value); });
        }
    }
}

// The special call composes from the separator and own ID shown and writes into the code box
// that had the focus last; OK stores it in that box's field alone.
TEST_F(DtmfMappingTest, SpecialCallGoesIntoTheFieldOfTheBoxEditedLast) {
    for (int box = 0; box < FrmDTMFState::kCodeBoxes; ++box) {
        SCOPED_TRACE(FrmDTMFState::CodeBoxName(box));
        const bool ani = box % 2 == 0;
        FrmDTMFState& s = Load();
        bool shown = false;
        s.showSpecial = [&] {
            shown = true;
            FrmDTMFSpecialState special(app, s);
            special.Load();
            special.List("Combo1_0").SetListIndex(ani ? 0 : 1);
            special.Text("Text1").SetText("35");
            special.Text1LostFocus();
            special.CommandOKClick();
        };
        s.Text2GotFocus(box);
        s.CommandSpecialClick();
        Ok();

        // The kill and stun boxes take no special call.
        EXPECT_EQ(shown, box < FrmDTMFState::kKillBox);
        ExpectData([&](RadioData& d) {
            if (box < FrmDTMFState::kKillBox) SetBoxCode(d.Settings.Dtmf, box, ani ? "350#472" : "#472");
        });
    }
}

// ---- Communication book ----------------------------------------------------------------

// Entry k: a Call ID led by k in two digits (so the book is in its sorted order) and 2 to 5
// digits long; a name led by a letter and a digit of its own, 2 to 7 characters long.
std::string CallIdOf(int k) {
    const std::string lead = std::to_string(k / 10) + std::to_string(k % 10);
    return lead + std::string("123").substr(0, static_cast<std::size_t>(k % 4));
}
std::string NameOf(int k) {
    return std::string{static_cast<char>('A' + k % 26), static_cast<char>('0' + k / 26)} +
           std::string("XYZWV").substr(0, static_cast<std::size_t>(k % 6));
}
// A text shorter than its field ends with a NUL.
template <std::size_t N>
void SetBookText(FixedText<N>& field, const std::string& text) {
    field = text.size() < N ? text + '\0' : text;
}

class BookMappingTest : public MappingTest<FrmCommuBookState> {
protected:
    void Seed(RadioData& data) override {
        for (int k = 0; k < static_cast<int>(kBookSize); ++k) {
            BookEntry& e = data.Book[static_cast<std::size_t>(k)];
            e.Number = static_cast<std::int16_t>(k);
            SetBookText(e.CallId, CallIdOf(k));
            SetBookText(e.Name, NameOf(k));
        }
    }
};

TEST_F(BookMappingTest, EachColumnShowsItsOwnFieldOfItsRowsEntry) {
    const std::vector<GridColumn> columns = {
        {0, "position", [](int k) { return std::to_string(k); }},
        {1, "CallId", CallIdOf},
        {2, "Name", NameOf},
    };
    ExpectColumns(Load().MSFlexGrid1, columns);
}

TEST_F(BookMappingTest, OkAfterVisitingEveryCellStoresTheSameBytes) {
    FrmCommuBookState& s = Load();
    for (int row = 1; row < FrmCommuBookState::kRows; ++row)
        for (int col = 1; col < FrmCommuBookState::kCols; ++col) ClickCell(s.MSFlexGrid1, row, col);
    s.CommandOK_Click();
    s.Unload();  // the book is already in Call ID order
    ExpectData();
}

TEST_F(BookMappingTest, EachCellStoresOnlyItsOwnField) {
    struct Column {
        int col;
        const char* typed;
        std::function<void(BookEntry&)> expect;
    };
    const Column columns[] = {
        {1, "4321", [](BookEntry& e) { e.CallId = std::string("4321") + '\0'; }},
        {2, "QQ7", [](BookEntry& e) { e.Name = std::string("QQ7") + '\0'; }},
    };
    for (const Column& c : columns) {
        for (int row = 1; row < FrmCommuBookState::kRows; ++row) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(c.col));
            FrmCommuBookState& s = Load();
            ClickCell(s.MSFlexGrid1, row, c.col);
            s.Text1.SetText(c.typed);
            s.CommandOK_Click();
            ExpectData([&](RadioData& d) { c.expect(d.Book[static_cast<std::size_t>(row - 1)]); });
        }
    }
}

// ---- Two-tone settings and code list ---------------------------------------------------

// The radio's timer counts for a tone in tenths of a hertz: the pair's and the codes'.
std::uint16_t PairCount(std::uint16_t tenths) { return static_cast<std::uint16_t>(48000000 / tenths); }
std::uint16_t CodeCount(std::uint16_t tenths) { return static_cast<std::uint16_t>(6000000 / tenths); }

// Tones A to D; the pair "C-B" takes its first tone from C and its second from B.
constexpr std::uint16_t kToneA = 4123, kToneB = 7351, kToneC = 10987, kToneD = 25432;
constexpr std::uint8_t kPairCB = 7;

// Code k: tone 1 ends in 00.1 Hz, tone 2 in 49.7 Hz; codes 3 and 17 have no tone 2.
std::uint16_t CodeTone1(int k) { return static_cast<std::uint16_t>(3001 + 1000 * k); }
std::uint16_t CodeTone2(int k) { return k == 3 || k == 17 ? 0 : static_cast<std::uint16_t>(30497 - 1000 * k); }
std::string CodeName(int k) {
    return std::string(1, static_cast<char>('A' + k)) + std::string("234567").substr(0, static_cast<std::size_t>(k % 7));
}

class TwoToneMappingTest : public MappingTest<Frm2ToneState> {
protected:
    void Seed(RadioData& data) override {
        TwoToneBlock& t = data.Settings.TwoTone;
        t.PairIndex = kPairCB;
        t.PairTone1 = kToneC;
        t.PairCount1 = PairCount(kToneC);
        t.PairTone2 = kToneB;
        t.PairCount2 = PairCount(kToneB);
        t.ResetTime = 91;
        t.PairOption = 2;
        t.SideTone = 1;
        t.ToneA = kToneA;
        t.ToneB = kToneB;
        t.ToneC = kToneC;
        t.ToneD = kToneD;
        t.Duration1 = 17;
        t.Duration2 = 23;
        t.Duration3 = 64;
        t.Delay = 8;
        for (int k = 0; k < 24; ++k) {
            TwoToneCode& c = t.Codes[static_cast<std::size_t>(k)];
            c.Empty = 0;
            c.Tone1 = CodeTone1(k);
            c.Count1 = CodeCount(c.Tone1);
            c.Tone2 = CodeTone2(k);
            c.Count2 = c.Tone2 == 0 ? 0 : CodeCount(c.Tone2);
            c.Name = CodeName(k);
        }
    }
};

TEST_F(TwoToneMappingTest, EachControlShowsItsOwnField) {
    Frm2ToneState& s = Load();
    const Shows rows[] = {
        {"Combo1_0", "Duration1", 12, "1.7"},
        {"Combo1_1", "Duration2", 18, "2.3"},
        {"Combo1_2", "Duration3", 59, "6.4"},
        {"Combo1_3", "Delay", 8, "800"},
        {"Combo1_4", "ResetTime", 91, "9.1"},
        {"Check1", "SideTone", -1, "1"},
        {"Combo2_0", "PairIndex", kPairCB, "C-B"},
        {"Combo2_1", "PairOption", 2, OptionText(app, 60059)},
        {"Text2_0", "ToneA", -1, HzText(kToneA)},
        {"Text2_1", "ToneB", -1, HzText(kToneB)},
        {"Text2_2", "ToneC", -1, HzText(kToneC)},
        {"Text2_3", "ToneD", -1, HzText(kToneD)},
    };
    for (const Shows& row : rows) ExpectShows(s, row);
    // The pair's boxes are the ones to edit.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Get(FormState::Indexed("Text2", i)).Enabled(), i == 1 || i == 2) << i;
}

TEST_F(TwoToneMappingTest, EachGridColumnShowsItsOwnFieldOfItsRowsCode) {
    const std::vector<GridColumn> columns = {
        {0, "code number", [](int k) { return std::to_string(k); }},
        {1, "Tone1", [](int k) { return HzText(CodeTone1(k)); }},
        {2, "Tone2", [](int k) { return CodeTone2(k) == 0 ? std::string() : HzText(CodeTone2(k)); }},
        {3, "Name", CodeName},
    };
    ExpectColumns(Load().MSHFlexGrid1, columns);
}

TEST_F(TwoToneMappingTest, OkAfterVisitingEveryControlStoresTheSameBytes) {
    Frm2ToneState& s = Load();
    for (int i = 0; i < 4; ++i) s.Text2LostFocus(i);
    for (int row = 1; row < Frm2ToneState::kGridRows; ++row)
        for (int col = 1; col < Frm2ToneState::kGridCols; ++col) ClickCell(s.MSHFlexGrid1, row, col);
    s.CommandOKClick();
    ExpectData();
}

TEST_F(TwoToneMappingTest, EachControlStoresOnlyItsOwnFieldAndThePairItFeeds) {
    const auto pick = Pick<Frm2ToneState>;
    // A tone box left by the user; the boxes outside the pair store their tones too.
    const auto tone = [](int box, const char* hz) {
        return [=](Frm2ToneState& s) {
            s.Text(FormState::Indexed("Text2", box)).SetText(hz);
            s.Text2LostFocus(box);
        };
    };
    const Change<Frm2ToneState, TwoToneBlock> rows[] = {
        {"Combo1_0", pick("Combo1_0", 40), [](TwoToneBlock& t) { t.Duration1 = 45; }},
        {"Combo1_1", pick("Combo1_1", 0), [](TwoToneBlock& t) { t.Duration2 = 5; }},
        {"Combo1_2", pick("Combo1_2", 95), [](TwoToneBlock& t) { t.Duration3 = 100; }},
        {"Combo1_3", pick("Combo1_3", 20), [](TwoToneBlock& t) { t.Delay = 20; }},
        {"Combo1_4", pick("Combo1_4", 250), [](TwoToneBlock& t) { t.ResetTime = 250; }},
        {"Check1", [](Frm2ToneState& s) { s.Check("Check1").SetValue(0); }, [](TwoToneBlock& t) { t.SideTone = 0; }},
        {"Combo2_1", pick("Combo2_1", 1), [](TwoToneBlock& t) { t.PairOption = 1; }},
        {"Combo2_0 D-A", pick("Combo2_0", 9),
         [](TwoToneBlock& t) {
             t.PairIndex = 9;
             t.PairTone1 = kToneD;
             t.PairCount1 = PairCount(kToneD);
             t.PairTone2 = kToneA;
             t.PairCount2 = PairCount(kToneA);
         }},
        {"Combo2_0 Long B", pick("Combo2_0", 13),
         [](TwoToneBlock& t) {
             t.PairIndex = 13;
             t.PairTone1 = kToneB;
             t.PairCount1 = PairCount(kToneB);
             t.PairTone2 = 0;
             t.PairCount2 = 0;
         }},
        {"Text2_0", tone(0, "500"), [](TwoToneBlock& t) { t.ToneA = 5000; }},
        {"Text2_1", tone(1, "1500.5"),
         [](TwoToneBlock& t) {
             t.ToneB = 15005;
             t.PairTone2 = 15005;
             t.PairCount2 = PairCount(15005);
         }},
        {"Text2_2", tone(2, "2999.9"),
         [](TwoToneBlock& t) {
             t.ToneC = 29999;
             t.PairTone1 = 29999;
             t.PairCount1 = PairCount(29999);
         }},
        {"Text2_3", tone(3, "300"), [](TwoToneBlock& t) { t.ToneD = 3000; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        row.change(Load());
        state->CommandOKClick();
        ExpectData([&](RadioData& d) { row.expect(d.Settings.TwoTone); });
    }
}

// Every tone pair: its text, the tone boxes it enables, and the tones OK stores as its first
// and second tone (a long tone has no second one).
TEST_F(TwoToneMappingTest, EveryPairStoresItsOwnTonesInTheirPlaces) {
    struct Pair {
        const char* text;
        int first, second;  // boxes 0 to 3 for tones A to D; -1 none
    };
    const Pair pairs[] = {
        {"A-B", 0, 1}, {"A-C", 0, 2}, {"A-D", 0, 3}, {"B-A", 1, 0},     {"B-C", 1, 2},     {"B-D", 1, 3},
        {"C-A", 2, 0}, {"C-B", 2, 1}, {"C-D", 2, 3}, {"D-A", 3, 0},     {"D-B", 3, 1},     {"D-C", 3, 2},
        {"Long A", 0, -1},            {"Long B", 1, -1},                {"Long C", 2, -1},
    };
    const std::uint16_t tones[] = {kToneA, kToneB, kToneC, kToneD};
    ASSERT_EQ(Load().List("Combo2_0").Count(), 15);
    for (int item = 0; item < 15; ++item) {
        const Pair& p = pairs[item];
        SCOPED_TRACE(p.text);
        Frm2ToneState& s = Load();
        s.List("Combo2_0").SetListIndex(item);
        EXPECT_EQ(s.List("Combo2_0").Text(), p.text);
        for (int box = 0; box < 4; ++box)
            EXPECT_EQ(s.Get(FormState::Indexed("Text2", box)).Enabled(), box == p.first || box == p.second) << box;
        s.CommandOKClick();
        ExpectData([&](RadioData& d) {
            TwoToneBlock& t = d.Settings.TwoTone;
            t.PairIndex = static_cast<std::uint8_t>(item);
            t.PairTone1 = tones[p.first];
            t.PairCount1 = PairCount(tones[p.first]);
            t.PairTone2 = p.second < 0 ? 0 : tones[p.second];
            t.PairCount2 = p.second < 0 ? 0 : PairCount(tones[p.second]);
        });
    }
}

TEST_F(TwoToneMappingTest, EachGridCellStoresOnlyItsOwnFieldsOfItsRowsCode) {
    struct Column {
        int col;
        const char* editor;
        const char* typed;
        std::function<void(TwoToneCode&)> expect;
    };
    const Column columns[] = {
        {1, "Text1", "1234.5",
         [](TwoToneCode& c) {
             c.Tone1 = 12345;
             c.Count1 = CodeCount(12345);
         }},
        {2, "Text1", "2222.2",
         [](TwoToneCode& c) {
             c.Tone2 = 22222;
             c.Count2 = CodeCount(22222);
         }},
        {3, "Text3", "ZZTOP9", [](TwoToneCode& c) { c.Name = "ZZTOP9"; }},
    };
    for (const Column& c : columns) {
        for (int row = 1; row < Frm2ToneState::kGridRows; ++row) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(c.col));
            Frm2ToneState& s = Load();
            ClickCell(s.MSHFlexGrid1, row, c.col);
            s.Text(c.editor).SetText(c.typed);
            s.CommandOKClick();  // commits the cell being edited
            ExpectData([&](RadioData& d) { c.expect(d.Settings.TwoTone.Codes[static_cast<std::size_t>(row - 1)]); });
        }
    }
}

}  // namespace
}  // namespace kt::ui
