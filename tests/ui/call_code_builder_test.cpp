// The own ID, the PTT-ID codes and the special-call code builder of the five-tone dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "common/qt_wait.h"
#include "core/app.h"
#include "five_tone_fixture.h"
#include "ui/common/grid_control.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/fivetone/frm_5tone_state.h"
#include "ui/fivetone/call_code_builder.h"
#include "ui/fivetone/call_code_builder_state.h"

namespace kt::ui {
namespace {

// Fixture for the own-ID and special-call tests; each test starts from the five-tone fixture data
// with the own ID "78901", which the expected sent codes carry in place of the SelfID token.
class OwnIdAndSpecialTest : public test::FiveToneFixture {
protected:
    void SetUp() override {
        FiveToneFixture::SetUp();
        Tone5().OwnId = "78901";
    }

    // Creates a fresh dialog state over the current app data and loads it; Build and most checks
    // go through `five`, so a test calls this first. A second call replaces the earlier state.
    Frm5ToneState& Loaded() {
        five = std::make_unique<Frm5ToneState>(app);
        five->Load();
        return *five;
    }

    // The builder for a target, opened on grid row `row`, with its inputs; true when OK
    // delivered the code.
    bool Build(int mode, int type, const std::string& calledId, const std::string& data = "",
               const std::string& separator = "A", int row = 1) {
        // The mode picks the target: 0 writes the code-list row, 1 the Text4_0 box and 2 the
        // Text4_1 box, as the cases below show.
        app.model.gSpecialCallMode = static_cast<std::int16_t>(mode);
        // The builder takes its row from the current grid cell, so this must come before Load.
        five->Grid().SetCurrentCell(row, 0);
        FrmSpecialState s(app, *five);
        s.Load();
        s.List("Combo1_1").SetListIndex(type);
        // ANI (type 1) takes its called ID from Text1_1; the other types use Text1_0.
        s.Text(type == 1 ? "Text1_1" : "Text1_0").SetText(calledId);
        s.Text("Text2").SetText(data);
        s.List("Combo3").SetText(separator);
        // False when the builder refuses, for a four-digit called ID or a PTT-ID code over 24
        // digits; nothing is written then.
        return s.CommandOK();
    }

    std::unique_ptr<Frm5ToneState> five;
};

TEST_F(OwnIdAndSpecialTest, BuilderLoadsForItsTarget) {
    Loaded();
    for (int mode : {0, 1, 2}) {
        app.model.gSpecialCallMode = static_cast<std::int16_t>(mode);
        // Mode 0 opens on row 5 and its row box shows "4", one less than the row; the other modes
        // show "0".
        five->Grid().SetCurrentCell(mode == 0 ? 5 : 0, 0);
        Edit().AniSeparator = mode == 0 ? 13 : 9;
        FrmSpecialState s(app, *five);
        s.Load();
        SCOPED_TRACE(mode);
        EXPECT_EQ(s.Caption(), Opt(60062));
        EXPECT_EQ(s.Get("Label1_0").Caption(), Opt(mode == 0 ? 60063 : (mode == 1 ? 60302 : 60303)));
        EXPECT_EQ(s.Get("Combo1_0").Visible(), mode == 0);
        EXPECT_EQ(s.List("Combo1_0").Text(), mode == 0 ? "4" : "0");
        EXPECT_EQ(s.List("Combo1_1").Items(), (std::vector<std::string>{Opt(60073), "ANI", "PTTID"}));
        EXPECT_EQ(s.List("Combo3").Text(), mode == 0 ? "D" : Opt(60318));
        EXPECT_EQ(s.Text("Text1_0").Text(), "12345");
        EXPECT_TRUE(s.Get("Frame2").Visible());
        EXPECT_FALSE(s.Get("Frame4").Visible());
        // A change of type shows its panel and puts the stored separator back.
        s.List("Combo3").SetListIndex(2);
        s.List("Combo1_1").SetListIndex(1);
        EXPECT_TRUE(s.Get("Frame4").Visible());
        EXPECT_FALSE(s.Get("Frame2").Visible());
        EXPECT_EQ(s.Get("Frame4").Caption(), "ANI");
        EXPECT_EQ(s.List("Combo3").Text(), mode == 0 ? "D" : Opt(60318));
        s.List("Combo1_1").SetListIndex(2);
        EXPECT_FALSE(s.Get("Frame4").Visible());
    }
}

TEST_F(OwnIdAndSpecialTest, BuilderComposesCodesForTheCodeList) {
    Loaded();
    struct Case {
        int type;
        const char* called;
        const char* data;
        std::string separator;
        std::string code;
        int len;
        std::string typeCell;
        std::string codeCell;
    };
    // Type 0 gives "E1", the called ID in sent form (a digit equal to the one before becomes E),
    // "E", then each data character as two hex digits: "23456" with "OK" is E1 23456 E 4F4B, 12
    // digits. ANI is the typed ID, the separator and the SelfID token; PTTID is "E6" plus the
    // token. The grid shows the typed ID ("1234AA") while the code holds "1234AE".
    const Case cases[] = {
        {0, "23456", "OK", "A", "E123456E4F4B", 12, Opt(60073), "23456 " + Opt(60084) + "OK"},
        {0, "22345", "", "A", "E12E345E", 8, Opt(60073), "22345 " + Opt(60084)},
        {0, "12345", "D", "A", "E1E2345E44", 10, Opt(60073), "12345 " + Opt(60084) + "D"},
        {1, "23456", "", "A", "23456ASelfID", 12, "ANI", "23456A"},
        {1, "23456", "", Opt(60318), "23456SelfID", 11, "ANI", "23456"},
        {1, "1234A", "", "A", "1234AESelfID", 12, "ANI", "1234AA"},
        {2, "", "", "A", "E6SelfID", 8, "PTTID", ""},
    };
    // Row is raised before use, so the cases fill rows 2 to 8, that is Codes[1] to Codes[7].
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ++row;
        // Standard, tone length and name are preset to show that the builder rewrites only the
        // code, its length and the empty flag.
        Tone5Code& e = Edit().Codes[static_cast<std::size_t>(row - 1)];
        e.Standard = 6;
        e.ToneLength = 90;
        e.Name = "KEEP";
        ASSERT_TRUE(Build(0, c.type, c.called, c.data, c.separator, row));
        EXPECT_EQ(e.Code.Trimmed(), c.code);
        EXPECT_EQ(e.Len, c.len);
        EXPECT_EQ(e.Empty, 0);
        EXPECT_EQ(e.Standard, 6);
        EXPECT_EQ(e.ToneLength, 90);
        EXPECT_EQ(e.Name.Trimmed(), "KEEP");
        EXPECT_EQ(five->Grid().TextMatrix(row, 1), c.typeCell);
        EXPECT_EQ(five->Grid().TextMatrix(row, 2), c.codeCell);
    }
    // The separator is stored on every OK.
    EXPECT_EQ(Edit().AniSeparator, 10);
    // An OK with no separator choice is stored too, so the last OK decides the value.
    ASSERT_TRUE(Build(0, 2, "", "", Opt(60318), 9));
    EXPECT_EQ(Edit().AniSeparator, 0);

    // The next store puts the own ID in place of the token, in sent form.
    five->Save5ToneData();
    EXPECT_EQ(Edit().Codes[4].Code.Trimmed(), "23456A78901");
    EXPECT_EQ(Edit().Codes[5].Code.Trimmed(), "2345678901");
    EXPECT_EQ(Edit().Codes[6].Code.Trimmed(), "1234AE78901");
    EXPECT_EQ(Edit().Codes[7].Code.Trimmed(), "E678901");
    EXPECT_EQ(Edit().Codes[7].Len, 7);
    EXPECT_EQ(Edit().Codes[1].Code.Trimmed(), "E123456E4F4B");
}

TEST_F(OwnIdAndSpecialTest, BuilderFillsThePttIdBoxes) {
    Loaded();
    // Disk form of row 1's code, to prove the PTT-ID targets leave the code list alone.
    const auto codesBefore = ToDisk(Edit().Codes[0]);
    struct Case {
        int mode;
        int type;
        const char* data;
        std::string separator;
        const char* box;
        const char* text;
    };
    // The boxes get the sent form with the own ID already in place of the token. The last case is
    // the longest accepted: 2 + 5 + 1 + 16 = 24 digits.
    const Case cases[] = {
        {1, 0, "OK", "A", "Text4_0", "E123456E4F4B"}, {2, 0, "", "A", "Text4_1", "E123456E"},
        {1, 1, "", "A", "Text4_0", "23456A78901"},    {2, 1, "", Opt(60318), "Text4_1", "2345678901"},
        {1, 2, "", "A", "Text4_0", "E678901"},        {2, 0, "ABCDEFGH", "A", "Text4_1", "E123456E4142434445464748"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Build's default row 1 plays no part for these modes; row 1's code and cell stay as
        // loaded.
        ASSERT_TRUE(Build(c.mode, c.type, "23456", c.data, c.separator));
        EXPECT_EQ(five->Text(c.box).Text(), c.text);
    }
    EXPECT_EQ(ToDisk(Edit().Codes[0]), codesBefore);
    EXPECT_EQ(five->Grid().TextMatrix(1, 1), "");
    EXPECT_TRUE(prompts.shown().empty());
}

// A PTT-ID code has 24 digits: a data call that would be longer is refused, not cut.
TEST_F(OwnIdAndSpecialTest, BuilderRefusesAPttIdDataCallBeyondItsSlot) {
    Loaded();
    five->Text("Text4_0").SetText("123");
    // "ABCDEFGHI" would give 2 + 5 + 1 + 18 = 26 digits, more than the 24 a PTT-ID box holds, so
    // OK fails, the box keeps "123" and one prompt appears.
    EXPECT_FALSE(Build(1, 0, "23456", "ABCDEFGHI"));
    EXPECT_EQ(five->Text("Text4_0").Text(), "123");
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The code list takes the full 40 digits.
    prompts.Clear();
    // The same layout with 16 data characters is 2 + 5 + 1 + 32 = 40 digits, which a code-list row
    // takes.
    EXPECT_TRUE(Build(0, 0, "23456", "ABCDEFGHIJKLMNOP", "A", 3));
    EXPECT_EQ(Edit().Codes[2].Len, 40);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(OwnIdAndSpecialTest, BuilderRefusesAShortCalledId) {
    Loaded();
    for (int type : {0, 1}) {
        // A four-digit called ID fails for the call and ANI types alike with message 900C, and row
        // 1's code stays empty.
        EXPECT_FALSE(Build(0, type, "1234"));
        EXPECT_EQ(Edit().Codes[0].Empty, 1);
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{MsgText(app, "900C"), MsgText(app, "900C")}));
}

TEST_F(OwnIdAndSpecialTest, ChangingTheOwnIdRewritesTheCodesThatCarryIt) {
    // The first half calls ReplaceSelfIdInCodes directly, with OldSelfID and the edited own ID set
    // by hand.
    auto& codes = Tone5().Codes;
    SetCode(codes[0], "23456A78901");
    SetCode(codes[1], "2345678901");
    SetCode(codes[2], "E678901");
    SetCode(codes[3], "E123456E4F4B");
    SetCode(codes[4], "1E2E3");
    SetCode(codes[5], "2E345A78901");
    SetCode(codes[6], "E2");
    SetCode(Tone5().PttIdEnd, "E678901");
    Frm5ToneState& s = Loaded();
    s.Text("Text2").SetText("77123");
    s.OldSelfID = "78901";
    s.Edit().OwnId = "77123";
    // Codes ending in the old ID take the new one, the bare prefixes "E6" and "E2" get it
    // appended, "2E345A78901" comes back in typed form "22345A77123", and codes without the ID
    // stay.
    s.ReplaceSelfIdInCodes();
    const char* rewritten[] = {"23456A77123", "2345677123", "E677123", "E123456E4F4B", "1E2E3", "22345A77123", "E277123"};
    for (std::size_t i = 0; i < std::size(rewritten); ++i) EXPECT_EQ(Edit().Codes[i].Code.Trimmed(), rewritten[i]) << i;
    EXPECT_EQ(Edit().PttIdEnd.Code.Trimmed(), "E677123");

    // Leaving the box runs the whole change: store, rewrite, show; then the next store sends.
    NewData(app);
    Tone5().OwnId = "78901";
    SetCode(Tone5().Codes[0], "23456A78901");
    SetCode(Tone5().Codes[1], "2345678901");
    SetCode(Tone5().Codes[2], "E678901");
    SetCode(Tone5().Codes[3], "1E2E3");
    SetCode(Tone5().Codes[4], "E2");
    SetCode(Tone5().PttIdEnd, "E678901");
    Frm5ToneState& t = Loaded();
    t.Text("Text2").SetText("77123");
    ASSERT_TRUE(t.Text2LostFocus());
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "23456A77123");
    EXPECT_EQ(Edit().Codes[1].Code.Trimmed(), "2345677123");
    EXPECT_EQ(Edit().Codes[2].Code.Trimmed(), "E677123");
    EXPECT_EQ(Edit().Codes[3].Code.Trimmed(), "1E2E3");
    EXPECT_EQ(Edit().Codes[4].Code.Trimmed(), "E277123");
    EXPECT_EQ(t.Text("Text4_1").Text(), "E677123");
    // The store sends "77123" as 7E123, since its second 7 repeats the first; the grid keeps the
    // typed ANI form.
    t.Save5ToneData();
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "23456A7E123");
    EXPECT_EQ(Edit().Codes[1].Code.Trimmed(), "234567E123");
    EXPECT_EQ(Edit().Codes[2].Code.Trimmed(), "E67E123");
    EXPECT_EQ(Edit().PttIdEnd.Code.Trimmed(), "E67E123");
    EXPECT_EQ(t.Grid().TextMatrix(1, 1), "ANI");
    EXPECT_EQ(t.Grid().TextMatrix(1, 2), "23456A");

    // With no own ID before, only the prefix codes change.
    NewData(app);
    SetCode(Tone5().Codes[0], "2345678901");
    SetCode(Tone5().Codes[1], "E6");
    Frm5ToneState& u = Loaded();
    u.Text("Text2").SetText("78901");
    ASSERT_TRUE(u.Text2LostFocus());
    EXPECT_EQ(Edit().Codes[0].Code.Trimmed(), "2345678901");
    EXPECT_EQ(Edit().Codes[1].Code.Trimmed(), "E678901");
}

// OK runs the own-ID check and change itself: a new own ID still in its box (OK by its access
// key) reaches the codes, and a short one is refused with one message.
TEST_F(OwnIdAndSpecialTest, OkCarriesANewOwnIdIntoTheCodes) {
    SetCode(Tone5().Codes[0], "2345678901");
    SetCode(Tone5().PttIdEnd, "E678901");
    Frm5ToneState& s = Loaded();
    // Four digits fail OK with one 900C message; the five-digit retry succeeds without another
    // message.
    s.Text("Text2").SetText("1234");
    EXPECT_FALSE(s.CommandOK());
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(app, "900C")});
    s.Text("Text2").SetText("77123");
    ASSERT_TRUE(s.CommandOK());
    EXPECT_EQ(Tone5().OwnId.Trimmed(), "77123");
    // Stored codes hold the sent form 7E123.
    EXPECT_EQ(Tone5().Codes[0].Code.Trimmed(), "234567E123");
    EXPECT_EQ(Tone5().PttIdEnd.Code.Trimmed(), "E67E123");
    EXPECT_EQ(Messages().size(), 1u);
}

// Codes built while the own ID was empty ("E6" from the builder, "E2" typed) take the own ID
// once it is entered and keep it.
TEST_F(OwnIdAndSpecialTest, PrefixCodesBuiltWithoutOwnIdTakeItLater) {
    Tone5().OwnId = "";
    Loaded();
    // Mode 1 with type 2 and no own ID puts just "E6" into Text4_0.
    ASSERT_TRUE(Build(1, 2, ""));
    EXPECT_EQ(five->Text("Text4_0").Text(), "E6");
    // Column 2 opens the code editor Text3; Scroll commits the typed "E2" into row 1.
    five->Grid().SetCurrentCell(1, 2);
    five->Text("Text3").SetText("E2");
    five->Grid().Scroll();
    five->Text("Text2").SetText("78901");
    ASSERT_TRUE(five->Text2LostFocus());
    EXPECT_EQ(five->Text("Text4_0").Text(), "E678901");
    EXPECT_EQ(five->Grid().TextMatrix(1, 2), "E278901");
    ASSERT_TRUE(five->CommandOK());
    EXPECT_EQ(Tone5().PttIdBegin.Code.Trimmed(), "E678901");
    // The length counts the appended ID: E6 plus 78901 is 7 digits.
    EXPECT_EQ(Tone5().PttIdBegin.Len, 7);
    EXPECT_EQ(Tone5().Codes[0].Code.Trimmed(), "E278901");
    EXPECT_EQ(Tone5().Codes[0].Len, 7);
}

TEST_F(OwnIdAndSpecialTest, AShortOwnIdIsRefusedOnLeavingTheBox) {
    Frm5ToneState& s = Loaded();
    std::vector<std::string> focus;
    // Records each focus request, to check that a refused ID sends the focus back to Text2.
    s.onFocus = [&](const std::string& name) { focus.push_back(name); };
    s.Text("Text2").SetText("7890");
    EXPECT_FALSE(s.Text2LostFocus());
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(app, "900C")});
    EXPECT_EQ(focus, std::vector<std::string>{"Text2"});
    // A refused ID is not stored; the edited data keeps the old one.
    EXPECT_EQ(Edit().OwnId.Trimmed(), "78901");
}

TEST_F(OwnIdAndSpecialTest, PttIdBoxesShowTheSentFormOnLeaving) {
    Frm5ToneState& s = Loaded();
    // A repeated digit becomes E ("11223" gives "1E2E3"); text already in sent form stays as
    // typed.
    const std::pair<const char*, const char*> cases[] = {
        {"111", "1E1"}, {"11223", "1E2E3"}, {"E123456E4F4B", "E123456E4F4B"}, {"2345678901", "2345678901"}};
    for (const auto& [typed, shown] : cases) {
        s.Text("Text4_1").SetText(typed);
        s.Text4LostFocus(1);
        EXPECT_EQ(s.Text("Text4_1").Text(), shown);
    }
    // Choosing a standard, by text or by index, sets the tone-length box that goes with it.
    s.List("Combo4_0").SetText("EIA");
    EXPECT_EQ(s.List("Combo5_0").Text(), "33");
    s.List("Combo4_0").SetListIndex(15);
    EXPECT_EQ(s.List("Combo5_0").Text(), "70");
}

TEST_F(OwnIdAndSpecialTest, SpecialButtonsSetTheTarget) {
    Frm5ToneState& s = Loaded();
    std::vector<int> modes;
    s.showSpecial = [&] { modes.push_back(app.model.gSpecialCallMode); };
    int userStandard = 0;
    s.showUserStandard = [&] { ++userStandard; };
    // Command1 commits an open code editor first; Command2 leaves it open.
    s.Grid().SetCurrentCell(3, 2);
    s.Text("Text3").SetText("12");
    // Command2 sets mode 1 and leaves the editor open, so Codes[2] still reads empty.
    s.Command2Click();
    EXPECT_TRUE(s.Get("Text3").Visible());
    EXPECT_EQ(Edit().Codes[2].Empty, 1);
    // Command1 commits and hides the editor before opening the builder in mode 0; the current row
    // then reads 0.
    s.Command1Click();
    EXPECT_FALSE(s.Get("Text3").Visible());
    EXPECT_EQ(s.CurTone5Row(), 0);
    EXPECT_EQ(Edit().Codes[2].Code.Trimmed(), "12");
    s.Command3Click();
    // Modes in click order: Command2, Command1, Command3.
    EXPECT_EQ(modes, (std::vector<int>{1, 0, 2}));
    s.List("Combo4_1").SetText("EIA");
    s.Command4Click();
    EXPECT_EQ(userStandard, 1);
    EXPECT_EQ(test::CrLfLines(s.Text("Text1").Text()).front(), "ZVEI1");
}

// ---- In the window ----

class OwnIdWindowTest : public OwnIdAndSpecialTest {
protected:
    // Waits until the dialog is active, so focus changes and key clicks reach it.
    std::unique_ptr<Frm5Tone> Open() {
        auto d = std::make_unique<Frm5Tone>(app);
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
    static QLineEdit* Box(Frm5Tone& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    static QPushButton* Button(Frm5Tone& d, const char* name) { return d.findChild<QPushButton*>(name); }
};

TEST_F(OwnIdWindowTest, AShortOwnIdNeverKeepsCancelOrTheCloseBoxFromClosing) {
    // Cancel or close after a refused own ID must leave the stored settings unchanged.
    const auto before = SettingsBytes();
    for (bool closeBox : {false, true}) {
        prompts.Clear();
        auto d = Open();
        QLineEdit* own = Box(*d, "Text2");
        own->setFocus();
        own->selectAll();
        QTest::keyClicks(own, "1234");
        // Leaving it for another control: the message, and the focus comes back.
        Box(*d, "Text4_0")->setFocus();
        QTest::qWait(20);
        EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(app, "900C")});
        EXPECT_EQ(QApplication::focusWidget(), own);
        // Cancel, or the close box, with the focus in the box: closed without a message.
        if (closeBox) {
            d->close();
        } else {
            QTest::mouseClick(Button(*d, "CommandCancel"), Qt::LeftButton);
        }
        QTest::qWait(20);
        EXPECT_FALSE(d->isVisible()) << closeBox;
        EXPECT_EQ(Messages().size(), 1u);
    }
    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(OwnIdWindowTest, TypedPttIdAndOwnIdReachTheDataOnOk) {
    auto d = Open();
    QLineEdit* begin = Box(*d, "Text4_0");
    begin->setFocus();
    // Lower-case letters are taken as upper case.
    QTest::keyClicks(begin, "111ab");
    EXPECT_EQ(begin->text(), "111AB");
    Box(*d, "Text2")->setFocus();
    QTest::qWait(20);
    // Leaving the box converts it to sent form: the second 1 becomes E.
    EXPECT_EQ(begin->text(), "1E1AB");
    QLineEdit* own = Box(*d, "Text2");
    own->selectAll();
    // The own-ID box drops the letter and keeps the five digits.
    QTest::keyClicks(own, "7a7123");
    EXPECT_EQ(own->text(), "77123");
    Button(*d, "CommandOK")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Tone5().OwnId.Trimmed(), "77123");
    EXPECT_EQ(Tone5().OwnIdLen, 5);
    EXPECT_EQ(Tone5().PttIdBegin.Code.Trimmed(), "1E1AB");
}

// OK by its access key (the focus stays in the own-ID box) or by the mouse (the box loses the
// focus to the button first) runs the own-ID check and change exactly once.
TEST_F(OwnIdWindowTest, OkByAccessKeyOrMouseRunsTheOwnIdChangeOnce) {
    struct Case {
        bool mouse;
        const char* typed;
    };
    const Case cases[] = {{false, "77123"}, {true, "77123"}, {false, "1234"}, {true, "1234"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mouse ? "mouse " : "Alt+O ") + c.typed);
        NewData(app);
        Tone5().OwnId = "78901";
        // Data is reset per case, since a passing case changes the own ID and the codes.
        SetCode(Tone5().Codes[0], "2345678901");
        SetCode(Tone5().PttIdEnd, "E678901");
        const auto before = SettingsBytes();
        prompts.Clear();
        auto d = Open();
        QLineEdit* own = Box(*d, "Text2");
        own->setFocus();
        own->selectAll();
        QTest::keyClicks(own, c.typed);
        if (c.mouse) {
            QTest::mouseClick(Button(*d, "CommandOK"), Qt::LeftButton);
        } else {
            // Alt+O is the OK access key; the focus stays in Text2, so no lost-focus event runs
            // the check before OK.
            QTest::keyClick(own, Qt::Key_O, Qt::AltModifier);
        }
        // An access key clicks after a short animation, which a loaded machine may draw out.
        ASSERT_TRUE(test::EventsUntil([&] { return !d->isVisible() || !Messages().empty(); }));
        QTest::qWait(50);  // anything more the click brings shows up too
        // Five digits is a valid own ID; four digits are refused.
        if (std::string(c.typed).size() == 5) {
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(Tone5().OwnId.Trimmed(), "77123");
            EXPECT_EQ(Tone5().Codes[0].Code.Trimmed(), "234567E123");
            EXPECT_EQ(Tone5().PttIdEnd.Code.Trimmed(), "E67E123");
            EXPECT_TRUE(prompts.shown().empty());
        } else {
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(app, "900C")});
            EXPECT_EQ(QApplication::focusWidget(), own);
            EXPECT_EQ(SettingsBytes(), before);
        }
    }
}

TEST_F(OwnIdWindowTest, SpecialButtonOpensTheBuilderOverTheCurrentRow) {
    auto d = Open();
    // Row 4, so the builder's row box should read "3".
    d->grid()->setCurrentCell(4, 1);
    QTest::qWait(10);
    bool seen = false;
    // The zero timer fires once the event loop runs, which is inside the builder that Command1's
    // click opens; there it fills the builder and presses OK.
    QTimer::singleShot(0, [&] {
        auto* builder = dynamic_cast<FrmSpecial*>(QApplication::activeModalWidget());
        if (builder == nullptr) return;
        seen = true;
        EXPECT_EQ(builder->findChild<QComboBox*>("Combo1_0")->currentText(), "3");
        auto* type = builder->findChild<QComboBox*>("Combo1_1");
        type->setCurrentIndex(1);
        // setCurrentIndex and setText emit no user signals, so activated and textEdited are
        // emitted by hand, as a user's choice would.
        emit type->activated(1);
        auto* called = builder->findChild<QLineEdit*>("Text1_1");
        called->setText("23456");
        emit called->textEdited("23456");
        builder->findChild<QPushButton*>("CommandOK")->click();
        // If OK left the builder open, reject closes it so the click below returns.
        if (builder->isVisible()) builder->reject();
    });
    Button(*d, "Command1")->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(d->grid()->textMatrix(4, 1), "ANI");
    EXPECT_EQ(d->grid()->textMatrix(4, 2), "23456D");  // the stored separator of new data
    EXPECT_EQ(Edit().Codes[3].Code.Trimmed(), "23456DSelfID");
    // The main OK stores the data, swapping the token for 78901.
    Button(*d, "CommandOK")->click();
    EXPECT_EQ(Tone5().Codes[3].Code.Trimmed(), "23456D78901");
}

}  // namespace
}  // namespace kt::ui
