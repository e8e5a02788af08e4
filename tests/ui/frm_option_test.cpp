// The function-options dialog: its state loaded without a window, and the dialog opened from
// the Edit menu and the tree.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <string>

#include "core/lang_texts.h"
#include "image/data_files.h"
#include "ui/common/form_mirror.h"
#include "ui/common/twips.h"
#include "loaded_byte_edits.h"
#include "settings_dialog_fixture.h"
#include "ui/settings/frm_option.h"
#include "ui/settings/frm_option_state.h"

namespace kt::ui {
namespace {

using namespace std::string_literals;

class FrmOptionTest : public test::SettingsDialogFixture {
protected:
    // Option refers to the stored options in app.model, which Load copies into the edit copy and
    // CommandOK writes.
    OptionInfo& Option() { return app.model.gOptionInfo(); }

    // A state loaded as the printout loads it.
    std::unique_ptr<FrmOptionState> Loaded() {
        // A fresh state is handed out on each call, owned by the caller, so a test can reload by
        // assigning the result again.
        auto state = std::make_unique<FrmOptionState>(app);
        state->Load();
        return state;
    }
    // Shown reads the text of the current entry in Combo1 at the given index, the name being built
    // by FormState::Indexed.
    std::string Shown(const FrmOptionState& s, int combo) const {
        return s.List(form::FormState::Indexed("Combo1", combo)).Text();
    }
};

TEST_F(FrmOptionTest, HiddenLoadFillsEveryControlTheCaptionsAndListsAndStoresNothing) {
    Option().DisplayMode = 2;
    Option().Tot = 30;
    Option().AutoPowerOff = 24;
    Option().KeyPC = 18;
    Option().ClearMemLock = 1;
    app.model.gBeepTone() = 1;
    // The data bytes are taken before loading and gOptionEdit is cleared. The checks after then
    // show that Load writes nothing back and fills the edit copy from the stored options byte for
    // byte.
    const auto before = Bytes();
    app.model.gOptionEdit = {};
    const auto state = Loaded();

    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(test::ToHex(ToDisk(app.model.gOptionEdit)), test::ToHex(ToDisk(Option())));
    EXPECT_TRUE(state->LoadDone);
    EXPECT_EQ(state->Caption(), LangText(app, 1701));
    // Label captions follow the text numbers with a shift: Label1_0 and Label1_17 take 1702 and
    // 1719, while Label1_19, 23 and 24 take 1720, 1724 and 1725.
    for (int k : {0, 17}) EXPECT_EQ(state->Get("Label1_" + std::to_string(k)).Caption(), LangText(app, 1702 + k));
    for (int k : {19, 23, 24}) EXPECT_EQ(state->Get("Label1_" + std::to_string(k)).Caption(), LangText(app, 1701 + k));
    // Label1_27 carries a fixed English caption rather than one from the texts.
    EXPECT_EQ(state->Get("Label1_27").Caption(), "Backlight Blue");
    EXPECT_EQ(state->Get("Label2").Caption(), LangText(app, 1742));
    // Check1_k takes text 1730 + k, so Check1_2 takes 1732.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(state->Get("Check1_" + std::to_string(k)).Caption(), LangText(app, 1730 + k));
    EXPECT_EQ(state->Check("Check1_1").Value(), 1);
    EXPECT_EQ(state->Get("CommandOK").Caption(), LangText(app, 101));

    // Combo2 holds 19 entries, and the four key lists Combo1_17, 19, 20 and 21 repeat them. KeyPC
    // at 18 therefore shows item 18, text 1852, in Combo1_20.
    EXPECT_EQ(state->List("Combo2").Count(), 19);
    for (int k : {17, 19, 20, 21}) EXPECT_EQ(state->List("Combo1_" + std::to_string(k)).Items(), state->List("Combo2").Items());
    EXPECT_EQ(state->List("Combo2").Item(18), LangText(app, 1852));
    EXPECT_EQ(Shown(*state, 20), LangText(app, 1852));
    // DisplayMode 2 shows text 1752, and Tot 30 shows as 30 with the unit of text 1782.
    EXPECT_EQ(Shown(*state, 0), LangText(app, 1752));
    EXPECT_EQ(Shown(*state, 7), "30" + LangText(app, 1782));
    // AutoPowerOff 24 shows as 12.0 and entry 1 as 0.5, in steps of half a unit of text 1783.
    EXPECT_EQ(Shown(*state, 9), "12.0" + LangText(app, 1783));
    EXPECT_EQ(state->List("Combo1_9").Item(1), "0.5" + LangText(app, 1783));
    // Combo1_28 shows text 8101 in this data. Combo1_24 lists 32 entries, and the squelch list
    // Combo1_1 holds plain numbers, entry 20 being 20.
    EXPECT_EQ(Shown(*state, 28), LangText(app, 8101));
    EXPECT_EQ(state->List("Combo1_24").Count(), 32);
    EXPECT_EQ(state->List("Combo1_1").Item(20), "20");
    // Combo1_12, its label and Check1_2 are hidden, while Text4_0 is shown.
    EXPECT_FALSE(state->Get("Combo1_12").Visible());
    EXPECT_FALSE(state->Get("Label1_12").Visible());
    EXPECT_FALSE(state->Get("Check1_2").Visible());
    EXPECT_TRUE(state->Get("Text4_0").Visible());
}

TEST_F(FrmOptionTest, LongPressTimeShowsItsEntryAndKeepsAnOddValue) {
    struct Case {
        std::int16_t stored;
        int entry;
    };
    // The four entries stand for 10, 15, 20 and 25, so entry k is 10 + 5k. Values between or
    // outside them, such as 12, 29, 30 and 0, show entry 0.
    for (const Case c : {Case{10, 0}, Case{15, 1}, Case{20, 2}, Case{25, 3}, Case{12, 0}, Case{29, 3}, Case{30, 0},
                         Case{0, 0}}) {
        Option().LongPressTime = c.stored;
        auto state = Loaded();
        EXPECT_EQ(state->List("Combo1_10").ListIndex(), c.entry) << c.stored;
        // CommandOK returns nothing here, meaning no box was refused, and an untouched odd value
        // is kept as it was.
        EXPECT_FALSE(state->CommandOK());
        EXPECT_EQ(Option().LongPressTime, c.stored);
    }
    auto state = Loaded();
    // Picking entry 2 stores 20, which is 10 + 5 × 2.
    state->List("Combo1_10").SetListIndex(2);
    state->CommandOK();
    EXPECT_EQ(Option().LongPressTime, 20);
}

TEST_F(FrmOptionTest, ValuesBeyondTheirListShowTheFirstEntryAndAreKeptUnlessPicked) {
    Option().KeyPA = 25;
    Option().KeyPB = -1;
    Option().Tbst = 9;
    Option().BackRed = 40;
    // Each value lies outside its list, so each list shows entry 0. Only KeyPB, whose list is then
    // picked, changes (to 3); the other three keep their values through OK.
    auto state = Loaded();
    EXPECT_EQ(state->List("Combo1_17").ListIndex(), 0);
    EXPECT_EQ(state->List("Combo1_19").ListIndex(), 0);
    EXPECT_EQ(state->List("Combo1_6").ListIndex(), 0);
    EXPECT_EQ(state->List("Combo1_25").ListIndex(), 0);
    state->List("Combo1_19").SetListIndex(3);
    state->CommandOK();
    EXPECT_EQ(Option().KeyPA, 25);
    EXPECT_EQ(Option().KeyPB, 3);
    EXPECT_EQ(Option().Tbst, 9);
    EXPECT_EQ(Option().BackRed, 40);
}

TEST_F(FrmOptionTest, DisplayModeDecidesWhetherTheSubDisplayListIsShown) {
    Option().DisplayMode = 1;
    Option().DisplaySub = 1;
    auto state = Loaded();
    EXPECT_TRUE(state->Get("Combo1_18").Visible());
    // Switching to mode 2 hides the sub list and sets DisplaySub in gOptionEdit to 0 at once.
    // Switching back shows the list again but does not bring back the old value, so OK stores 0.
    state->List("Combo1_0").SetListIndex(2);
    EXPECT_FALSE(state->Get("Combo1_18").Visible());
    EXPECT_EQ(app.model.gOptionEdit.DisplaySub, 0);
    state->List("Combo1_0").SetListIndex(1);
    EXPECT_TRUE(state->Get("Combo1_18").Visible());
    state->CommandOK();
    EXPECT_EQ(Option().DisplayMode, 1);
    EXPECT_EQ(Option().DisplaySub, 0);

    // A sub display stored with mode 0 survives OK when the mode is not touched.
    Option().DisplayMode = 0;
    Option().DisplaySub = 1;
    // Mode 0 already hides the list on load. Since the mode is not changed, the stored sub value 1
    // is kept.
    state = Loaded();
    EXPECT_FALSE(state->Get("Combo1_18").Visible());
    state->CommandOK();
    EXPECT_EQ(Option().DisplaySub, 1);
}

TEST_F(FrmOptionTest, PasswordIsStoredWithANulAndBlanksAndShownAsItsDigits) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    // The stored field is seven bytes: 123 gets a NUL and three blanks, an empty text gets a NUL
    // and six blanks, and seven digits fill it with no NUL.
    for (const Case& c : {Case{"123", "123\0   "s}, Case{"", "\0      "s}, Case{"1234567", "1234567"}}) {
        auto state = Loaded();
        // Setting Check2 makes OK store PassWordOn as 1, and a reload shows the digits without the
        // padding.
        state->Check("Check2").SetValue(1);
        state->Text("Text2").SetText(c.typed);
        EXPECT_FALSE(state->CommandOK());
        EXPECT_EQ(std::string(Option().PassWord.Raw()), c.stored) << c.typed;
        EXPECT_EQ(Option().PassWordOn, 1);
        EXPECT_EQ(Loaded()->Text("Text2").Text(), c.typed);
    }
}

TEST_F(FrmOptionTest, ScramblerConvertsBetweenHertzAndTheStoredValue) {
    struct Case {
        std::string typed;
        std::int32_t stored;
        std::string shownAgain;
    };
    // Hertz typed are stored as a 16-bit value: 1000 gives 2731, 3000 gives 8192 and 23999 gives
    // 65535. An empty box gives 0, which is shown again as 0.
    for (const Case& c : {Case{"1000", 2731, "1000"}, Case{"3000", 8192, "3000"}, Case{"", 0, "0"},
                          Case{"23999", 65535, "23999"}}) {
        auto state = Loaded();
        state->Text("Text4_1").SetText(c.typed);
        EXPECT_FALSE(state->CommandOK()) << c.typed;
        EXPECT_EQ(Option().Scrambler2, c.stored) << c.typed;
        EXPECT_EQ(Loaded()->Text("Text4_1").Text(), c.shownAgain);
    }
    // A stored 65535 shows as 23999, and OK without touching the box leaves 65535 in place.
    Option().Scrambler1 = 65535;
    auto state = Loaded();
    EXPECT_EQ(state->Text("Text4_0").Text(), "23999");
    state->CommandOK();
    EXPECT_EQ(Option().Scrambler1, 65535);
}

TEST_F(FrmOptionTest, ScramblerBeyondSixteenBitsIsRefusedByName) {
    // Values from 24000 up are out of range.
    for (const char* typed : {"24000", "99999"}) {
        const auto before = Bytes();
        auto state = Loaded();
        state->Text("Text4_1").SetText(typed);
        // A squelch is picked as well, so the unchanged bytes show that a refusal stores nothing
        // at all, not just no scrambler value.
        state->List("Combo1_1").SetListIndex(5);
        prompts.Clear();
        // CommandOK returns the name of the refused box and shows one prompt containing text 1745.
        EXPECT_EQ(state->CommandOK(), "Text4_1");
        EXPECT_EQ(Bytes(), before);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_NE(prompts.shown()[0].text.find(LangText(app, 1745)), std::string::npos) << prompts.shown()[0].text;
    }
}

TEST_F(FrmOptionTest, PowerOnTextFillsOneBoxACharacter) {
    auto state = Loaded();  // the default text
    // The default text fills the first seven boxes with the letters of Welcome, one each.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(state->Text("Text1_" + std::to_string(k)).Text(), std::string(1, "Welcome"[k]));
    for (int k = 7; k < 14; ++k) {
        EXPECT_EQ(state->Text("Text1_" + std::to_string(k)).Text(), "");
        // Boxes 7 to 13 are empty and hidden.
        EXPECT_FALSE(state->Get("Text1_" + std::to_string(k)).Visible());
    }
    state->CommandOK();
    // OK pads the text with blanks to its 14 bytes.
    EXPECT_EQ(std::string(Option().PowerOnText.Raw()), "Welcome       ");

    Option().PowerOnText = "A B\x01";
    state = Loaded();
    // A blank shows as an empty box and the control byte 0x01 as U+E001. OK stores both back as
    // the bytes they came as.
    EXPECT_EQ(state->Text("Text1_1").Text(), "");
    EXPECT_EQ(state->Text("Text1_3").Text(), "\uE001");
    state->CommandOK();
    EXPECT_EQ(std::string(Option().PowerOnText.Raw()), "A B\x01          ");
}

TEST_F(FrmOptionTest, PasswordBoxFollowsItsCheckBox) {
    Option().PassWordOn = 0;
    auto state = Loaded();
    // With PassWordOn at 0, the box, its label and the show button are hidden, and they follow
    // Check2 as it is set and cleared.
    for (const char* name : {"Text2", "Label3", FrmOptionState::kShowPassWord}) EXPECT_FALSE(state->Get(name).Visible());
    state->Check("Check2").SetValue(1);
    for (const char* name : {"Text2", "Label3", FrmOptionState::kShowPassWord}) EXPECT_TRUE(state->Get(name).Visible());
    state->Check("Check2").SetValue(0);
    EXPECT_FALSE(state->Get("Text2").Visible());
}

// ---- the window ----

TEST_F(FrmOptionTest, OpensFromMenuAndTreeAndOkStoresTheChanges) {
    for (const bool fromTree : {false, true}) {
        // NewData starts each pass from fresh data, so the second pass proves the changes anew
        // rather than finding them left over from the first.
        NewData(app);
        const QString shown = RunModal(
            [&] {
                // Tree node N4 and the MnuViewSetMode item both open the same dialog.
                if (fromTree) Window().tvTreeView_NodeClick("N4");
                else Window().menuItem("MnuViewSetMode")->trigger();
            },
            [&](QDialog& d) {
                EXPECT_EQ(d.windowTitle().toStdString(), LangText(app, 1701));
                // Combo1_1 is the left squelch and Combo1_20 the KeyPC list, as the checks after
                // OK show.
                Pick(d, "Combo1_1", 7);
                Pick(d, "Combo1_28", 1);
                Pick(d, "Combo1_20", 5);
                Click(d, "Check1_8");
                Click(d, "Check1_6");
                // 1000 Hz in Text4_0 becomes 2731 in Scrambler1, the same conversion as for
                // Text4_1.
                Type(d, "Text4_0", "1000");
                Click(d, "Check2");
                Type(d, "Text2", "123");
                // Typing H into the first box replaces the W of Welcome, giving Helcome.
                Type(d, "Text1_0", "H");
                Click(d, "CommandOK");
            });
        EXPECT_EQ(shown, "FrmOption");
        EXPECT_EQ(Option().SquelchLeft, 7);
        EXPECT_EQ(Option().KeyPC, 5);
        EXPECT_EQ(Option().Beep, 1);
        EXPECT_EQ(Option().Scrambler1, 2731);
        EXPECT_EQ(Option().PassWordOn, 1);
        EXPECT_EQ(std::string(Option().PassWord.Raw()), "123\0   "s);
        EXPECT_EQ(std::string(Option().PowerOnText.Raw()), "Helcome       ");
        EXPECT_EQ(app.model.gBeepTone(), 1);
        EXPECT_EQ(app.model.gExtSpeaker(), 1);
    }
}

TEST_F(FrmOptionTest, CancelLeavesTheDataByteIdentical) {
    const auto before = Bytes();
    // The changes include a sub display pick, made possible by first switching to mode 1. Cancel
    // is expected to leave none of them in the data.
    RunModal([&] { Window().menuItem("MnuViewSetMode")->trigger(); },
             [&](QDialog& d) {
                 Pick(d, "Combo1_0", 1);
                 Pick(d, "Combo1_18", 1);
                 Pick(d, "Combo1_17", 4);
                 Click(d, "Check1_1");
                 Click(d, "Check1_8");
                 Type(d, "Text4_1", "3000");
                 Click(d, "CommandCancel");
             });
    EXPECT_EQ(Bytes(), before);
}

TEST_F(FrmOptionTest, WindowMasksThePasswordShowsItOnRequestAndFollowsTheDisplayMode) {
    Option().PassWordOn = 1;
    Option().PassWord = "4711\0"s;
    Option().Scrambler2 = 65535;
    FrmOption dialog(app);
    dialog.show();
    auto* pass = Find<QLineEdit>(dialog, "Text2");
    auto* label = Find<QLabel>(dialog, "Label3");
    // Scrambler1 shows 0 here, while Scrambler2 at 65535 shows as 23999.
    EXPECT_EQ(Find<QLineEdit>(dialog, "Text4_0")->text(), "0");
    EXPECT_EQ(Find<QLineEdit>(dialog, "Text4_1")->text(), "23999");  // five digits, though typing allows four
    EXPECT_EQ(pass->text(), "4711");
    // The password box starts masked, and the show button switches it to normal echo.
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    Click(dialog, FrmOptionState::kShowPassWord);
    EXPECT_EQ(pass->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(pass->isVisible());
    EXPECT_TRUE(label->isVisible());
    // Clicking Check2 clears it and hides the box, its label and the show button.
    Click(dialog, "Check2");
    EXPECT_FALSE(pass->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(Find<QWidget>(dialog, FrmOptionState::kShowPassWord)->isVisible());

    auto* sub = Find<QComboBox>(dialog, "Combo1_18");
    // The sub display list is hidden in the starting mode, shown for mode 1 and hidden again for
    // mode 0.
    EXPECT_FALSE(sub->isVisible());
    Pick(dialog, "Combo1_0", 1);
    EXPECT_TRUE(sub->isVisible());
    Pick(dialog, "Combo1_0", 0);
    EXPECT_FALSE(sub->isVisible());

    // Each label ends 30 twips left of its control.
    auto* combo = Find<QComboBox>(dialog, "Combo1_5");
    auto* comboLabel = Find<QLabel>(dialog, "Label1_5");
    // A tolerance of one pixel allows for rounding when twips are converted.
    EXPECT_NEAR(combo->x() - (comboLabel->x() + comboLabel->width()), TwipsToPixelsX(30), 1);
    dialog.reject();
}

// ScriptedColours stands in for the colour chooser. Every call counts itself in asked and returns
// the set answer, an empty answer acting as a cancelled choice.
class ScriptedColours : public ColourChooser {
public:
    std::optional<QColor> Choose(QWidget*, const QColor&) override {
        ++asked;
        return answer;
    }
    std::optional<QColor> answer;
    int asked = 0;
};

TEST_F(FrmOptionTest, SwatchTakesTheChosenColourAndNothingOnCancel) {
    auto colours = std::make_shared<ScriptedColours>();
    const auto data = Bytes();
    // The dialog takes the scripted chooser as its third argument.
    FrmOption dialog(app, nullptr, colours);
    auto* swatch = Find<QLineEdit>(dialog, "Text3");
    // The swatch is hidden, so the test calls Text3Click directly instead of clicking it.
    EXPECT_TRUE(swatch->isHidden());
    const QColor before = swatch->palette().color(QPalette::Base);
    // With no answer the base colour stays as it was; with red it turns red.
    dialog.Text3Click();
    EXPECT_EQ(colours->asked, 1);
    EXPECT_EQ(swatch->palette().color(QPalette::Base), before);
    colours->answer = QColor(Qt::red);
    dialog.Text3Click();
    EXPECT_EQ(swatch->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(Bytes(), data);  // no field holds the colour
    dialog.reject();
}

TEST_F(FrmOptionTest, RefusedScramblerKeepsTheDialogOpenOnItsBox) {
    const auto before = Bytes();
    FrmOption dialog(app);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The text is set inside UserAction, as a user's edit would be, and 30000 is beyond the 23999
    // limit.
    dialog.mirror().UserAction([&] { dialog.state().Text("Text4_0").SetText("30000"); });
    Click(dialog, "CommandOK");
    // The refusal keeps the dialog open with no result, puts the focus on the refused box and
    // shows one prompt, and the data stays unchanged.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(dialog, "Text4_0"));
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(Bytes(), before);
    dialog.reject();
}

TEST_F(FrmOptionTest, PowerOnBoxesTakeOneCharacterAndMoveOn) {
    FrmOption dialog(app);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* box2 = Find<QLineEdit>(dialog, "Text1_2");
    box2->setFocus();
    // The box holds the l from Welcome, and a backslash typed into it changes nothing.
    QTest::keyClicks(box2, "\\");
    EXPECT_EQ(box2->text(), "l");
    QTest::keyClick(box2, Qt::Key_Delete);
    box2->selectAll();
    // With the text selected, A replaces it, the focus moves on to the next box and the state
    // holds the same A.
    QTest::keyClicks(box2, "A");
    EXPECT_EQ(box2->text(), "A");
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(dialog, "Text1_3"));
    EXPECT_EQ(dialog.state().Text("Text1_2").Text(), "A");
    // In a full box with nothing selected the character changes nothing, and the focus moves on.
    box2->setFocus();
    box2->deselect();
    // end(false) puts the cursor at the end with no selection, the case the comment above
    // describes.
    box2->end(false);
    QTest::keyClicks(box2, "Z");
    EXPECT_EQ(box2->text(), "A");
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(dialog, "Text1_3"));

    // A character the radio cannot store (from 0x80 up: Latin or Chinese) is refused at once
    // with a message naming the field and saying it was not taken; the focus stays.
    auto* box3 = Find<QLineEdit>(dialog, "Text1_3");
    // typeChar sends a key press whose text is the character but which has no key code. It then
    // lets the events run, so the refusal and its prompt happen before the checks.
    const auto typeChar = [box3](const char* utf8) {
        box3->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(box3, &press);
        QCoreApplication::processEvents();
    };
    box3->setFocus();
    const std::string refused = LangText(app, 1742) + ": the character was not taken, because the radio cannot store it.";
    for (const char* typed : {"\u00e9", "\u4e2d"}) {
        prompts.Clear();
        typeChar(typed);
        // The box keeps c, the character it had, and the focus stays there.
        EXPECT_EQ(box3->text(), "c") << typed;
        EXPECT_EQ(QApplication::focusWidget(), box3) << typed;
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{refused}) << typed;
    }
    // In the second language, the prompt is built from the field caption in that language and a
    // sentence of its own.
    SetLanguage(app.texts, 2);
    prompts.Clear();
    typeChar("\u4e2d");
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{TextIn(2, 1742) + "：该字符未被接受，因为电台无法存储它。"});
    SetLanguage(app.texts, 1);
    // Handed over whole (a drop or an input method) it is refused the same way.
    prompts.Clear();
    // insert bypasses key presses: the selected c is replaced, the é is not taken, and the box is
    // left empty.
    box3->selectAll();
    box3->insert(QString::fromUtf8("\u00e9"));
    QCoreApplication::processEvents();
    EXPECT_EQ(box3->text(), "");
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{refused});
    // c is put back, so OK stores the text with only the earlier A changed, giving WeAcome.
    box3->insert("c");
    Click(dialog, "CommandOK");
    EXPECT_EQ(app.model.gOptionInfo().PowerOnText.Trimmed(), "WeAcome");
}

// Texts loaded with a byte the radio cannot store (from 0x80 up), in boxes hidden or shown
// but untouched: OK stores the other changes, says nothing and keeps these bytes as they
// came; Write names them.
TEST_F(FrmOptionTest, LoadedTextsTheRadioCannotStoreGoBackAsTheyCame) {
    struct Case {
        const char* what;
        std::string powerOn;  // 14 bytes
        std::string password;  // 7 bytes
        std::int16_t passwordOn;
    };
    // The four cases put such bytes in the power-on text or the password, with the boxes holding
    // them hidden or shown as each label says.
    const Case cases[] = {
        {"power-on, hidden boxes", "Welcome\xC4\xE3\xBA\xC3\xCA\xC0\xBD", "1234\0  "s, 1},
        {"power-on, shown box", "Caf\xE9          ", "1234\0  "s, 1},
        {"password, hidden box", "Welcome       ", "12\xB0\0   "s, 0},
        {"password, shown box", "Welcome       ", "12\xB0\0   "s, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Option().PowerOnText = c.powerOn;
        Option().PassWord = c.password;
        Option().PassWordOn = c.passwordOn;
        auto state = Loaded();
        // A squelch change gives OK something to store besides the untouched texts.
        state->List("Combo1_1").SetListIndex(5);
        prompts.Clear();
        // OK refuses nothing and says nothing. It stores the squelch and leaves the bytes of both
        // texts as loaded.
        EXPECT_FALSE(state->CommandOK());
        EXPECT_TRUE(prompts.texts().empty());
        EXPECT_EQ(Option().SquelchLeft, 5);
        EXPECT_EQ(std::string(Option().PowerOnText.Raw()), c.powerOn);
        EXPECT_EQ(std::string(Option().PassWord.Raw()), c.password);
    }
}

// Such a data file opens, the squelch is changed and OK closes the dialog without a word;
// the file saved afterwards holds the new squelch and the texts' bytes unchanged.
TEST_F(FrmOptionTest, AFileWithTextsTheRadioCannotStoreKeepsThemThroughTheDialog) {
    // The literal is split after \xC4 so the e that follows is not read as a further hex digit of
    // the escape.
    const std::string powerOn = "\xC4" "elcome\xC4\xE3\xBA\xC3\xCA\xC0\xBD";
    const std::string password = "12\xB0\0   "s;
    Option().PowerOnText = powerOn;
    Option().PassWord = password;
    Option().PassWordOn = 0;
    const std::string file = (dir.path() / "chinese.dat").string();
    // open clears the data with NewData before opening, so whatever is checked comes from the
    // file.
    const auto open = [&] {
        NewData(app);
        app.model.gDataFileName = file;
        return OpenDataFile(app);
    };
    app.model.gDataFileName = file;
    // The data is saved and reopened first, so the dialog works on values that came from a file.
    ASSERT_TRUE(SaveDataFile(app));
    ASSERT_TRUE(open());

    prompts.Clear();
    RunModal([&] { Window().menuItem("MnuViewSetMode")->trigger(); },
             [&](QDialog& d) {
                 QApplication::setActiveWindow(&d);
                 // Through the power-on boxes, the first one showing a loaded character.
                 for (int k = 0; k < 7; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 // Squelch 9 is the only change made.
                 Pick(d, "Combo1_1", 9);
                 Click(d, "CommandOK");
             });
    EXPECT_TRUE(prompts.texts().empty());
    // Saving and opening again shows that the file holds squelch 9 and both texts as they were.
    ASSERT_TRUE(SaveDataFile(app));
    ASSERT_TRUE(open());
    EXPECT_EQ(Option().SquelchLeft, 9);
    EXPECT_EQ(std::string(Option().PowerOnText.Raw()), powerOn);
    EXPECT_EQ(std::string(Option().PassWord.Raw()), password);
}

// Leaving a box that shows a loaded character says nothing; typing into it keeps the
// character and takes what was typed.
TEST_F(FrmOptionTest, LeavingOrEditingABoxWithALoadedCharacterSaysNothing) {
    Option().PowerOnText = "\xD6lcome";
    Option().PassWord = "12\xB0\0   "s;
    Option().PassWordOn = 1;
    FrmOption dialog(app);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* first = Find<QLineEdit>(dialog, "Text1_0");
    auto* pass = Find<QLineEdit>(dialog, "Text2");
    ASSERT_EQ(QApplication::focusWidget(), first);
    // Byte 0xD6 shows in the first box as Ö.
    ASSERT_EQ(first->text(), QString::fromUtf8("\u00d6"));
    prompts.Clear();
    QTest::keyClick(first, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // Tab focus selects the whole text of a line edit, and the password is then left with Tab
    // without any typing.
    pass->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pass, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // Leaving either box raised no prompt, and the loaded character is still shown.
    EXPECT_TRUE(prompts.texts().empty());
    EXPECT_EQ(first->text(), QString::fromUtf8("\u00d6"));

    pass->setFocus(Qt::TabFocusReason);
    // end(false) drops the selection made by the tab focus, so the 5 is appended instead of
    // replacing the text.
    pass->end(false);
    QTest::keyClicks(pass, "5");
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.texts().empty());
    Click(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.texts().empty());
    // The literal is split after \xB0 so the 5 stays a character of its own. The loaded byte is
    // kept, then 5, then the NUL and the blanks.
    EXPECT_EQ(std::string(Option().PassWord.Raw()), "12\xB0" "5\0  "s);
    EXPECT_EQ(std::string(Option().PowerOnText.Raw()), "\xD6lcome        ");
}

// A loaded byte with no letter of its own, in a power-on box (one character) and in the
// password (longer): each kind of edit takes it whole, and OK stores exactly the bytes shown,
// the rest of the text where it was, and an undo says nothing. A case in point: End,
// Backspace in the first box of 0x01 "elcomeABCDEFG" stores a blank there and
// "elcomeABCDEFG" after it.
TEST_F(FrmOptionTest, EveryEditOverALoadedByteTakesItWhole) {
    // Each edit from LoadedByteEdits is tried on fresh data in a fresh dialog.
    for (const test::LoadedByteEdit& edit : test::LoadedByteEdits()) {
        SCOPED_TRACE(edit.name);
        // The power-on text is one loaded byte followed by elcomeABCDEFG. The password is the
        // longer loaded text, a NUL and a blank.
        Option().PowerOnText = test::kLoadedSingle + "elcomeABCDEFG";
        Option().PassWord = test::kLoadedLonger + "\0 "s;
        Option().PassWordOn = 1;
        FrmOption dialog(app);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        prompts.Clear();
        // Only edits with an expected power-on result are applied to the first box; the others
        // leave it as loaded.
        if (edit.single) {
            auto* first = Find<QLineEdit>(dialog, "Text1_0");
            first->setFocus(Qt::TabFocusReason);
            test::ApplyLoadedByteEdit(first, edit, test::kLoadedSingle);
        }
        // Undo in a masked password only empties it, as in any password box.
        if (edit.undoes) Click(dialog, FrmOptionState::kShowPassWord);
        auto* pass = Find<QLineEdit>(dialog, "Text2");
        pass->setFocus(Qt::TabFocusReason);
        test::ApplyLoadedByteEdit(pass, edit, test::kLoadedLonger);
        QCoreApplication::processEvents();
        if (edit.undoes) {
            EXPECT_TRUE(prompts.texts().empty());  // nothing was typed beyond what the radio takes
        }
        Click(dialog, "CommandOK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // An edit that leaves the first box empty stores a blank there, and the rest of the text
        // stays in place.
        const std::string single = edit.single.value_or(test::kLoadedSingle);
        EXPECT_EQ(std::string(Option().PowerOnText.Raw()), (single.empty() ? " " : single) + "elcomeABCDEFG");
        // The expected password is what the edit leaves, then a NUL, padded with blanks to seven
        // bytes.
        std::string password = edit.longer + "\0"s;
        password.resize(7, ' ');
        EXPECT_EQ(std::string(Option().PassWord.Raw()), password);
    }
}

}  // namespace
}  // namespace kt::ui
