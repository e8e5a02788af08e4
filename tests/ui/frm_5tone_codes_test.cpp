// The five-tone code list and its cell editors, the information codes with the kill, stun
// and wake-up check, and the user-defined standard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "core/app.h"
#include "core/record_text.h"
#include "five_tone_fixture.h"
#include "ui/fivetone/five_tone_rules.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/fivetone/frm_5tone_def_ts_state.h"
#include "ui/fivetone/frm_5tone_state.h"

namespace kt::ui {
namespace {

// Each case reads a 1-based stretch of a stored code. The cases show that an E takes the stored
// character just before it: "E1E1A2A" from 3 for 5 reads "E1A2A" and gives "11A2A". An E stays an
// E when the character before it is also an E ("1EE" gives "11E") or when there is none ("E12"
// gives "E1"). A start past the end, a length of 0 or an empty code all give "".
TEST(FiveToneCodes, Mid5ToneNoEReadsStretchesOfAStoredCode) {
    struct Case {
        const char* code;
        int start;
        int len;
        const char* result;
    };
    const Case cases[] = {
        {"E1E1A2A", 3, 5, "11A2A"}, {"2E345A78901", 1, 5, "22345"}, {"12345", 4, 5, "45"},
        {"12345", 2, 0, ""},        {"1EE", 1, 3, "11E"},            {"E12", 1, 2, "E1"},
        {"", 1, 5, ""},             {"12345", 7, 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Mid5ToneNoE(c.code, c.start, c.len), c.result) << c.code;
}

// Grid row r shows Codes[r - 1], with the code in column 2, the standard in 3, the tone length in
// 4 and the name in 5. Row 1 is an ordinary code with its own settings, row 2 is a special call
// and row 100 is the last entry.
class CodeListTest : public test::FiveToneFixture {
protected:
    void SetUp() override {
        FiveToneFixture::SetUp();
        Tone5().OwnId = "54321";
        SetCode(Tone5().Codes[0], "123");
        Tone5().Codes[0].Standard = 6;
        Tone5().Codes[0].ToneLength = 80;
        Tone5().Codes[0].Name = "FIRST";
        SetCode(Tone5().Codes[1], "E612345");
        SetCode(Tone5().Codes[99], "1");
        // The state is built after the seeding, so that Load reads the seeded entries into the
        // grid and the edit copy.
        s = std::make_unique<Frm5ToneState>(app);
        s->Load();
    }
    // The user enters a cell.
    void Enter(int row, int col) { s->Grid().SetCurrentCell(row, col); }
    // An editor counts as open when its control is visible over the grid.
    bool Open(const char* editor) const { return s->Get(editor).Visible(); }

    std::unique_ptr<Frm5ToneState> s;
};

// Committing a typed code writes a repeated digit as E: "1122" is stored as "1E2E" with Len 4, and
// "999" as "9E9". The commit happens when another editor opens, not when the user enters a cell
// where nothing opens.
TEST_F(CodeListTest, EditorsOpenOnlyWhereTheRowAllowsThem) {
    Enter(1, 2);
    EXPECT_TRUE(Open("Text3"));
    EXPECT_EQ(s->Text("Text3").Text(), "123");
    EXPECT_EQ(s->CurTone5Row(), 1);
    EXPECT_EQ(s->CurTone5Col(), 2);
    s->Text("Text3").SetText("1122");
    // Standard cell of a row with no code: nothing opens, the code editor was committed.
    Enter(5, 3);
    EXPECT_TRUE(Open("Text3"));
    EXPECT_FALSE(Open("Combo2"));
    EXPECT_EQ(s->CurTone5Row(), 1);
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "1E2E");
    EXPECT_EQ(Edit().Codes[0].Len, 4);
    EXPECT_EQ(s->Grid().TextMatrix(1, 2), "1E2E");
    // The code cell of a special call: nothing opens and nothing is committed.
    s->Text("Text3").SetText("999");
    Enter(2, 2);
    EXPECT_TRUE(Open("Text3"));
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "1E2E");
    // Its standard cell opens (a PTT-ID row).
    Enter(2, 3);
    EXPECT_TRUE(Open("Combo2"));
    EXPECT_FALSE(Open("Text3"));
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "9E9");
    // A click on the current cell reopens nothing new; after a scroll it opens again.
    s->Grid().Click();
    EXPECT_TRUE(Open("Combo2"));
    s->Grid().Scroll();
    EXPECT_FALSE(Open("Combo2"));
    EXPECT_EQ(s->CurTone5Row(), 0);
    s->Grid().Click();
    EXPECT_TRUE(Open("Combo2"));
}

// Picking a standard writes its tone length into the edit copy and the grid at once. The standard
// itself is stored only on commit: EIA gives 33, and list index 15 gives 70.
TEST_F(CodeListTest, ChoosingAStandardSetsTheToneLengthBeforeTheCommit) {
    Enter(1, 3);
    ASSERT_TRUE(Open("Combo2"));
    EXPECT_EQ(s->List("Combo2").Text(), "CCIR1");
    s->List("Combo2").SetText("EIA");
    EXPECT_EQ(Edit().Codes[0].ToneLength, 33);
    EXPECT_EQ(s->Grid().TextMatrix(1, 4), "33");
    EXPECT_EQ(Edit().Codes[0].Standard, 6);  // not yet committed
    // The first line of the side text Text1 follows the chosen standard.
    EXPECT_EQ(test::CrLfLines(s->Text("Text1").Text()).front(), "EIA");
    s->List("Combo2").SetListIndex(15);
    EXPECT_EQ(s->Grid().TextMatrix(1, 4), "70");
    s->Grid().EnterKey();  // commits and moves to the tone length
    EXPECT_EQ(Edit().Codes[0].Standard, 15);
    EXPECT_TRUE(Open("Combo3"));
    EXPECT_EQ(s->List("Combo3").Text(), "70");

    // With no row edited, the standard editor changes nothing.
    s->Grid().Scroll();
    const std::string side = s->Text("Text1").Text();
    s->List("Combo2").SetText("EIA");
    EXPECT_EQ(s->Text("Text1").Text(), side);
    EXPECT_EQ(s->Grid().TextMatrix(1, 4), "70");
}

// Opening the standard editor selects the row's standard; that is no choice of the user's, so
// the row keeps its tone length whatever the list showed before.
TEST_F(CodeListTest, OpeningTheStandardEditorChangesNothing) {
    // The whole edit copy is compared as disk bytes. Any change that opening an editor makes
    // therefore shows up, even in a field the test does not name.
    const auto before = ToDisk(Edit());
    // Row 2 has a standard different from row 1's, so returning to row 1 would expose a tone
    // length taken from whatever the list showed last.
    for (int row : {1, 2, 1}) {
        Enter(row, 3);
        ASSERT_TRUE(Open("Combo2")) << row;
        EXPECT_EQ(s->Grid().TextMatrix(1, 4), "80") << row;
    }
    EXPECT_EQ(s->List("Combo2").Text(), "CCIR1");
    s->Grid().Scroll();
    EXPECT_EQ(ToDisk(Edit()), before);
    ASSERT_TRUE(s->CommandOK());
    EXPECT_EQ(Tone5().Codes[0].ToneLength, 80);
    EXPECT_EQ(Tone5().Codes[0].Standard, 6);
}

TEST_F(CodeListTest, CommittingAnEmptyCodeFreesTheEntryAndKeepsItsSettings) {
    // With row 2 no longer a special call, Enter from row 1 has a row below it where the code
    // editor can open.
    Edit().Codes[1].Code = "";  // row 2 no longer a special call
    Edit().Codes[1].Empty = 1;
    s->Grid().SetTextMatrix(2, 1, "");
    Enter(1, 2);
    s->Text("Text3").SetText("");
    // On an empty code, Enter skips the standard and tone length columns.
    s->Grid().EnterKey();  // empty: the next row, same column
    const Tone5Code& e = Edit().Codes[0];
    EXPECT_EQ(e.Empty, 1);
    EXPECT_EQ(e.Len, 0);
    EXPECT_EQ(e.Standard, 6);
    EXPECT_EQ(e.ToneLength, 80);
    EXPECT_EQ(e.Name.Trimmed(), "FIRST");
    EXPECT_EQ(s->Grid().Row(), 2);
    EXPECT_EQ(s->Grid().Col(), 2);
}

// A free entry keeps its standard, tone length and name through OK, whether the user emptied
// its code or it came free from a file, also when the own ID is carried into the codes first
// (a store, a show of the free row's defaults and a store again).
TEST_F(CodeListTest, AFreeEntryKeepsItsStandardToneLengthAndNameThroughOk) {
    struct Case {
        const char* what;
        bool emptiedInTheList;
        bool ownIdLeft;
    };
    // Both ways of becoming free are run, each with and without Text2LostFocus first. That call
    // carries the own ID into the codes before OK does its own store and reload.
    for (const Case c : {Case{"emptied in the list", true, false}, Case{"emptied, own ID left", true, true},
                         Case{"free from a file", false, false}, Case{"free from a file, own ID left", false, true}}) {
        SCOPED_TRACE(c.what);
        NewData(app);
        Tone5().OwnId = "54321";
        Tone5Code& stored = Tone5().Codes[4];
        SetCode(stored, c.emptiedInTheList ? "123" : "", c.emptiedInTheList ? 0 : 1);
        stored.Standard = 3;
        stored.ToneLength = 50;
        stored.Name = "ABC";
        s = std::make_unique<Frm5ToneState>(app);
        s->Load();
        if (c.emptiedInTheList) {
            Enter(5, 2);
            s->Text("Text3").SetText("");
            // Entering another row commits the empty text, which is what frees entry 4.
            Enter(6, 2);
            ASSERT_EQ(Edit().Codes[4].Empty, 1);
        }
        if (c.ownIdLeft) {
            ASSERT_TRUE(s->Text2LostFocus());
        }
        ASSERT_TRUE(s->CommandOK());
        EXPECT_EQ(stored.Empty, 1);
        EXPECT_EQ(stored.Len, 0);
        EXPECT_EQ(stored.Standard, 3);
        EXPECT_EQ(stored.ToneLength, 50);
        EXPECT_EQ(stored.Name.Trimmed(), "ABC");
    }
}

TEST_F(CodeListTest, EnterMovesThroughTheRowAndWrapsFromTheLastRow) {
    // Code cell of row 100, empty text: row 1's code cell.
    Enter(100, 2);
    s->Text("Text3").SetText("");
    s->Grid().EnterKey();
    EXPECT_EQ(s->Grid().Row(), 1);
    EXPECT_EQ(s->Grid().Col(), 2);
    EXPECT_TRUE(Open("Text3"));
    EXPECT_EQ(s->CurTone5Row(), 1);
    EXPECT_EQ(Edit().Codes[99].Empty, 1);

    // A code, then Enter through standard, tone length and on to the next row's code.
    Enter(100, 2);
    s->Text("Text3").SetText("12");
    s->Grid().EnterKey();
    EXPECT_TRUE(Open("Combo2"));
    EXPECT_EQ(s->CurTone5Col(), 3);
    s->Grid().EnterKey();
    EXPECT_TRUE(Open("Combo3"));
    s->List("Combo3").SetText("55");
    s->Grid().EnterKey();
    EXPECT_EQ(s->Grid().Row(), 1);
    EXPECT_EQ(s->CurTone5Col(), 2);
    EXPECT_TRUE(Open("Text3"));
    EXPECT_EQ(Edit().Codes[99].ToneLength, 55);
    EXPECT_EQ(Edit().Codes[99].Code.Trimmed(), "12");

    // The name: Enter goes to the next row's type column, which opens nothing.
    Enter(1, 5);
    s->Text("Text6").SetText(" AB ");
    s->Grid().EnterKey();
    EXPECT_EQ(Edit().Codes[0].Name.Trimmed(), " AB");
    EXPECT_EQ(s->Grid().Row(), 2);
    EXPECT_EQ(s->Grid().Col(), 1);
}

// Standard 3 is set first so the test can show that the reset keeps it.
TEST_F(CodeListTest, DoubleClickResetsASpecialCallAfterAsking) {
    Edit().Codes[1].Standard = 3;
    s->Grid().SetCurrentCell(2, 2);
    // Cancel leaves the special call in place; the prompt is still counted in Messages.
    prompts.Answer(platform::PromptAnswer::Cancel);
    s->GridDblClick();
    EXPECT_EQ(s->Grid().TextMatrix(2, 1), "PTTID");
    EXPECT_EQ(Edit().Codes[1].Empty, 0);
    prompts.Answer(platform::PromptAnswer::Ok);
    // After Ok the entry becomes free but keeps its standard, and the code editor opens empty on
    // that row.
    s->GridDblClick();
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "Reset Special Call of this channel,OK or Not?"));
    EXPECT_EQ(s->Grid().TextMatrix(2, 1), "");
    EXPECT_EQ(Edit().Codes[1].Empty, 1);
    EXPECT_EQ(Edit().Codes[1].Len, 0);
    EXPECT_EQ(Edit().Codes[1].Standard, 3);
    EXPECT_TRUE(Open("Text3"));
    EXPECT_EQ(s->Text("Text3").Text(), "");
    // An ordinary code cell: nothing beyond the click.
    s->Grid().SetCurrentCell(1, 2);
    // An ordinary code cell raises no prompt, so the count of messages stays at 2.
    s->GridDblClick();
    EXPECT_EQ(Messages().size(), 2u);
}

// Scroll must commit the open editor and forget its row. Otherwise the stale "777" in Text3 would
// be written over the special call when the user enters row 3.
TEST_F(CodeListTest, AScrollKeepsALaterSpecialCallFromBeingOverwritten) {
    Enter(1, 2);
    s->Text("Text3").SetText("777");
    s->Grid().Scroll();
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "7E7");
    // The builder writes the row, then the user clicks elsewhere.
    Edit().Codes[0].Code = "E6SelfID";
    s->Grid().SetTextMatrix(1, 1, "PTTID");
    Enter(3, 2);
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "E6SelfID");
}

// Each case gives the number of responses Combo7_1 offers for a function, the response it shows,
// and whether the response list and name box are enabled. Functions 3, 4 and 5 force response 2.
// Function 6 also empties the name. Function 0 leaves the response list enabled but the name box
// disabled.
TEST_F(CodeListTest, FunctionRulesOfTheInformationCodes) {
    struct Case {
        int function;
        int responses;
        int response;
        bool responseEnabled;
        bool nameEnabled;
    };
    const Case cases[] = {
        {1, 2, 0, true, true},  {2, 3, 0, false, true}, {3, 3, 2, false, true}, {4, 3, 2, false, true},
        {5, 3, 2, false, true}, {6, 3, 0, false, false}, {7, 3, 0, false, true}, {0, 3, 0, true, false},
    };
    s->Text("Text7").SetText("NAME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        s->List("Combo7_0").SetListIndex(c.function);
        EXPECT_EQ(s->List("Combo7_1").Count(), c.responses);
        EXPECT_EQ(s->List("Combo7_1").ListIndex(), c.response);
        EXPECT_EQ(s->Get("Combo7_1").Enabled(), c.responseEnabled);
        EXPECT_EQ(s->Get("Text7").Enabled(), c.nameEnabled);
        if (!c.nameEnabled) {
            EXPECT_EQ(s->Text("Text7").Text(), "");
        }
    }
    // Function 0 keeps the response chosen before.
    s->List("Combo7_0").SetListIndex(3);
    s->List("Combo7_0").SetListIndex(0);
    EXPECT_EQ(s->List("Combo7_1").ListIndex(), 2);
}

// Combo6 picks the information code, with index n meaning code n + 1. Choosing another code first
// stores the boxes into the code shown, then shows the new one.
TEST_F(CodeListTest, ChoosingAnotherInformationCodeStoresTheOneShown) {
    Edit().InfoCodes[2].Function = 1;
    // Function 1 has only 2 responses, so the stored response 2 is shown as index 0.
    Edit().InfoCodes[2].Response = 2;  // no such entry with function 1
    Edit().InfoCodes[2].Code = "ABCDEF";
    Edit().InfoCodes[2].Len = 4;
    Edit().InfoCodes[2].Name = "THREE";
    Edit().InfoCodes[3].Len = 20;  // beyond the 12 characters: empty
    Edit().InfoCodes[3].Code = "123456789012";
    // A function beyond the list shows as index 0 and is stored back as 0 once the user leaves
    // that code.
    Edit().InfoCodes[4].Function = 9;
    s->List("Combo6").SetListIndex(1);
    // Function 4 forces the response to 2.
    s->List("Combo7_0").SetListIndex(4);
    s->Text("Text5").SetText("12AB");
    s->Text("Text7").SetText("TWO");
    s->List("Combo6").SetListIndex(2);
    const Tone5InfoCode& two = Edit().InfoCodes[1];
    EXPECT_EQ(two.Function, 4);
    EXPECT_EQ(two.Response, 2);  // forced by the function rule
    EXPECT_EQ(two.Len, 4);
    EXPECT_EQ(two.Code.Trimmed(), "12AB");
    EXPECT_EQ(two.Name.Trimmed(), "TWO");
    // The frame caption and CurInfoCodeID are 1-based: Combo6 index 2 is code 3.
    EXPECT_EQ(s->Get("Frame3").Caption(), LangText(app, 3005) + "3");
    EXPECT_EQ(s->CurInfoCodeID, 3);
    // Only Len characters of the code are shown: "ABCDEF" with Len 4 gives "ABCD".
    EXPECT_EQ(s->Text("Text5").Text(), "ABCD");
    EXPECT_EQ(s->Text("Text7").Text(), "THREE");
    EXPECT_EQ(s->List("Combo7_1").ListIndex(), 0);
    s->List("Combo6").SetListIndex(3);
    EXPECT_EQ(s->Text("Text5").Text(), "");
    s->List("Combo6").SetListIndex(4);
    EXPECT_EQ(s->List("Combo7_0").ListIndex(), 0);
    s->List("Combo6").SetListIndex(0);
    EXPECT_EQ(Edit().InfoCodes[3].Len, 0);
    EXPECT_EQ(Edit().InfoCodes[4].Function, 0);
}

// The code box shows record bytes by the same rule as the name box and the printout, and
// stores them back unchanged.
TEST_F(CodeListTest, InformationCodeBytesShowAsRecordTextAndStoreBack) {
    Tone5InfoCode& info = Edit().InfoCodes[1];
    info.Function = 1;
    // The bytes include a control byte, a byte above 127 and a backslash, so the round trip covers
    // the characters that the display rule has to turn into text.
    info.Code = std::string("1\x01\xE9\\x");
    info.Len = 5;
    info.Name = "NAME";
    const auto before = ToDisk(info);
    s->List("Combo6").SetListIndex(1);
    EXPECT_EQ(s->Text("Text5").Text(), RecordTextForDisplay(info.Code.Raw().substr(0, 5)));
    s->List("Combo6").SetListIndex(0);
    EXPECT_EQ(ToDisk(info), before);
}

// Each case sets some information codes to a function and code, then checks whether
// IsInfoKillStunWakenOK passes and which messages it raises, in order. Functions 3, 4, 5 and 1 are
// used as the kill, stun, wake-up and plain codes in the named cases. Two codes with the same
// function and same code pass. A stun matching a later code fails, but a stun matching an earlier
// code passes. A kill equal to the own ID raises its own message.
TEST_F(CodeListTest, KillStunAndWakeUpCheck) {
    struct Code {
        int n;
        int function;
        const char* code;
    };
    struct Case {
        const char* what;
        std::vector<Code> codes;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"defaults", {}, {}},
        {"kill without wake-up", {{1, 3, "111"}}, {60300}},
        {"empty kill without wake-up", {{1, 3, ""}}, {60300, 60301}},
        {"kill and wake-up distinct", {{1, 3, "111"}, {2, 5, "222"}, {3, 1, "333"}}, {}},
        {"empty stun shares the empty code", {{1, 4, ""}, {3, 5, "222"}}, {60301}},
        {"stun equals a later code", {{2, 4, "777"}, {3, 5, "222"}, {5, 1, "777"}}, {60301}},
        {"stun equals an earlier code", {{1, 1, "777"}, {2, 4, "777"}, {3, 5, "222"}}, {}},
        {"wake-up equals kill", {{1, 3, "222"}, {2, 5, "222"}}, {60301}},
        {"kill equals own ID", {{1, 3, "54321"}, {2, 5, "222"}, {3, 1, "222"}}, {60350}},
        {"same function same code", {{1, 3, "222"}, {2, 3, "222"}, {3, 5, "333"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.Clear();
        // Every code is cleared first so that no case inherits the codes of the case before it.
        for (Tone5InfoCode& info : Edit().InfoCodes) {
            info.Function = 0;
            info.Code = "";
            info.Len = 0;
        }
        // Codes 3 to 16 get distinct codes such as "F3", so that only the codes a case sets, and
        // the empty codes 1 and 2, can collide.
        for (int n = 3; n <= 16; ++n) {  // codes of their own; code 2 stays empty
            Tone5InfoCode& info = Edit().InfoCodes[static_cast<std::size_t>(n - 1)];
            info.Code = "F" + std::to_string(n);
            info.Len = static_cast<std::uint8_t>(info.Code.Trimmed().size());
        }
        // With every Len at 0, the defaults case has all codes empty and function 0, and it must
        // pass with no message.
        if (c.what == std::string("defaults")) {
            for (Tone5InfoCode& info : Edit().InfoCodes) info.Len = 0;
        }
        for (const Code& code : c.codes) {
            Tone5InfoCode& info = Edit().InfoCodes[static_cast<std::size_t>(code.n - 1)];
            info.Function = static_cast<std::uint8_t>(code.function);
            info.Code = code.code;
            info.Len = static_cast<std::uint8_t>(std::string(code.code).size());
        }
        std::vector<std::string> expected;
        for (int id : c.messages) expected.push_back(Opt(id));
        EXPECT_EQ(s->IsInfoKillStunWakenOK(), c.messages.empty());
        EXPECT_EQ(Messages(), expected);
    }
}

// ---- User-defined standard ----

class UserStandardTest : public test::FiveToneFixture {};

TEST_F(UserStandardTest, BoxesShowRepairAndStoreTheFrequencies) {
    // Frequencies are stored in tenths: 24000 shows as "2400.0", 2885 as "288.5", and 0 as ".0".
    Edit().UserFreqs = app.model.gRadioData.Settings.Tone5.UserFreqs;
    Edit().UserFreqs[2] = 0;
    Edit().UserFreqs[3] = 2885;
    Frm5ToneDefTSState s(app);
    s.Load();
    EXPECT_EQ(s.Caption(), LangText(app, 3103));
    EXPECT_EQ(s.Get("CommandOK").Caption(), LangText(app, 101));
    EXPECT_EQ(s.Text("Text1_0").Text(), "2400.0");
    EXPECT_EQ(s.Text("Text1_2").Text(), ".0");
    EXPECT_EQ(s.Text("Text1_3").Text(), "288.5");
    EXPECT_EQ(s.Get("Label1_15").Caption(), "F");

    // Repair limits a typed value to the range 288.5 to 3106.0. A value above the range becomes
    // "3106.0". A value below it, an empty box or text that is not a number becomes "288.5". An
    // in-range value keeps its text, so "300.25" and "3106" stay as typed.
    const std::pair<const char*, const char*> repairs[] = {
        {"5000", "3106.0"}, {"100", "288.5"}, {"", "288.5"},      {"1.2.3", "288.5"},
        {"288.5", "288.5"}, {"3106", "3106"}, {"300", "300"},     {"3106.01", "3106.0"},
        {"288.4", "288.5"}, {".", "288.5"},   {"300.25", "300.25"},
    };
    for (const auto& [typed, repaired] : repairs) EXPECT_EQ(Frm5ToneDefTSState::RepairedText(typed), repaired) << typed;

    s.Text("Text1_4").SetText("300.25");
    s.Text("Text1_5").SetText("300");
    s.Text("Text1_6").SetText("99");  // still in the box that has the focus
    s.Text("Text1_7").SetText("1.2.3");  // never left: not a number, keeps its value
    // The argument names box 6 as the one holding the focus. Its "99" is repaired on OK to 288.5
    // and stored as 2885. The values "300.25" and "300" store as 3002 and 3000 tenths. Box 7 keeps
    // its stored 18300 because its text is not a number.
    s.CommandOK(6);
    const auto& f = Edit().UserFreqs;
    EXPECT_EQ(f[4], 3002);
    EXPECT_EQ(f[5], 3000);
    EXPECT_EQ(f[6], 2885);
    EXPECT_EQ(f[7], 18300);
    EXPECT_EQ(f[2], 0);
    EXPECT_EQ(f[0], 24000);
}

// Real widgets with a real keyboard: the box accepts only digits and the point, so "5a0-0,0"
// arrives as "5000".
TEST_F(UserStandardTest, EnterRepairsAndMovesOnAndCancelStoresNothing) {
    Edit().UserFreqs = app.model.gRadioData.Settings.Tone5.UserFreqs;
    const auto before = Edit().UserFreqs;
    {
        Frm5ToneDefTS d(app);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* box = d.findChild<QLineEdit*>("Text1_0");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "5a0-0,0");
        EXPECT_EQ(box->text(), "5000");
        // Return repairs the box and moves the focus to the next box. Cancel then leaves UserFreqs
        // as it was.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), "3106.0");
        EXPECT_EQ(QApplication::focusWidget(), d.findChild<QLineEdit*>("Text1_1"));
        d.findChild<QPushButton*>("CommandCancel")->click();
    }
    EXPECT_EQ(Edit().UserFreqs, before);
    {
        Frm5ToneDefTS d(app);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* box = d.findChild<QLineEdit*>("Text1_15");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "100");
        // OK repairs the box that still has the focus before it stores: "100" becomes "288.5",
        // stored as 2885.
        d.findChild<QPushButton*>("CommandOK")->click();
        EXPECT_EQ(box->text(), "288.5");
    }
    EXPECT_EQ(Edit().UserFreqs[15], 2885);
}

}  // namespace
}  // namespace kt::ui
