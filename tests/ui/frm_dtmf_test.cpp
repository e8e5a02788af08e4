// The DTMF settings dialog and its special-call dialog: the headless state (load repairs,
// rewrites, OK and its completion, the special call) and the windows opened from the main
// window's menu and tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/settings_records.h"
#include "shipped_language_fixture.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"
#include "ui/signalling/frm_dtmf.h"
#include "ui/signalling/frm_dtmf_state.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

// Stores the code text and its length separately, so a code can be given a Len that disagrees with
// its text: longer, zero or negative. The length is narrowed to std::int16_t.
template <class Code>
void SetCode(Code& code, std::string_view stored, int len) {
    code.Code = stored;
    code.Len = static_cast<std::int16_t>(len);
}

// Stored codes are padded with blanks. A 24-character field holding "1F2E" reads back as "1F2E"
// followed by 20 blanks.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Headless fixture for the dialog state. It has no window; it works on the app's working DTMF
// block, and each Load builds a fresh FrmDTMFState.
class FrmDTMFStateTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        // Resets the DTMF block before every test, so each test starts from the defaults that
        // HiddenLoadFillsEveryControlThePrintoutReads shows.
        InitDTMFData(app);
    }

    // A reference into the model, not a copy. Values written here are what Load reads, and what
    // Load repairs and OK stores can be read back here.
    DTMFBlock& Dtmf() { return app.model.gRadioData.Settings.Dtmf; }

    FrmDTMFState& Load() {
        // Replaces any earlier state before loading, so a second Load in one test starts over from
        // the block as it stands, with no leftover edits.
        state = std::make_unique<FrmDTMFState>(app);
        state->Load();
        return *state;
    }
    // Code boxes go by index through CodeBoxName. As the tests use them, 0 to 15 are the memory
    // codes M1 to M16, 16 is PTT-ID begin, 17 is PTT-ID end, 18 is the kill code and 19 the stun
    // code.
    std::string Box(int i) const { return state->Text(FrmDTMFState::CodeBoxName(i)).Text(); }
    void SetBox(int i, const std::string& text) { state->Text(FrmDTMFState::CodeBoxName(i)).SetText(text); }
    // OK and its completion, as the timer would run it.
    bool Ok() {
        // A refused OK, such as equal kill and stun codes, returns false here, and the completion
        // step never runs. Otherwise the step is called at once rather than after the timer's
        // delay.
        if (!state->CommandOKClick()) return false;
        state->OKTimerTimer();
        return true;
    }

    std::unique_ptr<FrmDTMFState> state;
};

// ---- Load: what each control shows, and which repairs reach the working data ----

TEST_F(FrmDTMFStateTest, LoadShowsEachSettingAndWritesBackOnlyItsRepairs) {
    struct Case {
        const char* name;
        // A pointer to member, so one table can cover every std::int16_t setting and the loop can
        // read and write it through Dtmf().*field.
        std::int16_t DTMFBlock::*field;
        std::int16_t stored;
        const char* control;
        int shownIndex;
        std::int16_t after;  // the field once the dialog has loaded
    };
    // Out-of-range values show index 0, and only some are repaired. ANI 5 becomes 0, but pre-send
    // delay 5 keeps 5. Separator 0 shows "*" (index 4) and is rewritten to 14. Group 9 or 16
    // becomes 255, the "off" entry. A pause of 3 becomes 0, while 80 shows "off" and stays 80.
    // Post-send delay 20 sits at index 19, and a pause of 75 at index 71.
    const Case cases[] = {
        {"ANI", &DTMFBlock::Ani, 1, "Combo1_1", 1, 1},
        {"ANI too big", &DTMFBlock::Ani, 5, "Combo1_1", 0, 0},
        {"ANI negative", &DTMFBlock::Ani, -1, "Combo1_1", 0, 0},
        {"send time", &DTMFBlock::SendTime, 3, "Combo1_2", 3, 3},
        {"send time too big", &DTMFBlock::SendTime, 7, "Combo1_2", 0, 0},
        {"PTT-ID mode too big", &DTMFBlock::PttIdMode, 4, "Combo1_3", 0, 0},
        {"separator 0", &DTMFBlock::Separator, 0, "Combo1_5", 4, 14},
        {"separator #", &DTMFBlock::Separator, 15, "Combo1_5", 5, 15},
        {"group off", &DTMFBlock::GroupCode, 255, "Combo1_6", 0, 255},
        {"group C", &DTMFBlock::GroupCode, 12, "Combo1_6", 3, 12},
        {"group 9", &DTMFBlock::GroupCode, 9, "Combo1_6", 0, 255},
        {"group 16", &DTMFBlock::GroupCode, 16, "Combo1_6", 0, 255},
        {"decode response too big", &DTMFBlock::DecodeResponse, 3, "Combo1_7", 0, 0},
        {"first digit delay", &DTMFBlock::FirstDigitDelay, 250, "Combo1_8", 250, 250},
        {"first digit delay too big", &DTMFBlock::FirstDigitDelay, 251, "Combo1_8", 0, 0},
        {"pre-send delay outside", &DTMFBlock::PreSendDelay, 5, "Combo1_9", 0, 5},
        {"reset time", &DTMFBlock::ResetTime, 25, "Combo1_10", 25, 25},
        {"reset time outside", &DTMFBlock::ResetTime, 251, "Combo1_10", 0, 251},
        {"post-send delay 0", &DTMFBlock::PostSendDelay, 0, "Combo1_11", 0, 0},
        {"post-send delay", &DTMFBlock::PostSendDelay, 20, "Combo1_11", 19, 20},
        {"pause 80", &DTMFBlock::PauseTime, 80, "Combo1_12", 0, 80},
        {"pause 3", &DTMFBlock::PauseTime, 3, "Combo1_12", 0, 0},
        {"pause 75", &DTMFBlock::PauseTime, 75, "Combo1_12", 71, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restores the defaults first, so one case's repair cannot carry over into the
        // next.
        InitDTMFData(app);
        Dtmf().*c.field = c.stored;
        Load();
        EXPECT_EQ(state->List(c.control).ListIndex(), c.shownIndex);
        // The field is checked after loading, which separates repairs written back to the block
        // from values that are only shown differently.
        EXPECT_EQ(Dtmf().*c.field, c.after);
    }

    // Checks the text shown, not only the index. Group 12 shows "C", send time 3 shows "100" plus
    // the unit text, reset time 25 shows "2.5" (tenths), and post-send delay 20 shows "200".
    InitDTMFData(app);
    Dtmf().GroupCode = 12;
    Dtmf().SendTime = 3;
    Dtmf().ResetTime = 25;
    Dtmf().PostSendDelay = 20;
    Load();
    EXPECT_EQ(state->List("Combo1_6").Text(), "C");
    EXPECT_EQ(state->List("Combo1_2").Text(), "100" + LangText(app, 1780));
    EXPECT_EQ(state->List("Combo1_10").Text(), "2.5");
    EXPECT_EQ(state->List("Combo1_11").Text(), "200");

    // Only 1 ticks the side-tone box. Any other stored value, 2 and -1 included, shows unticked
    // and is written back as 0.
    for (std::int16_t side : {0, 1, 2, -1}) {
        InitDTMFData(app);
        Dtmf().SideTone = side;
        Load();
        EXPECT_EQ(state->Check("Check1").Value(), side == 1 ? 1 : 0) << side;
        EXPECT_EQ(Dtmf().SideTone, side == 1 ? 1 : 0) << side;
    }
}

TEST_F(FrmDTMFStateTest, OwnIdIsPaddedOrResetAndWrittenBack) {
    // The own ID has three characters. Trailing blanks become '0' ("5  " gives "500"), letters or
    // NULs reset the whole ID to "000", and the result is written back to OwnId on load.
    const std::pair<std::string, std::string> cases[] = {
        {"5  ", "500"}, {"12 ", "120"}, {"AB ", "000"}, {std::string(3, '\0'), "000"}, {"007", "007"},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        Dtmf().OwnId = stored;
        Load();
        EXPECT_EQ(state->Text("Text3").Text(), shown);
        EXPECT_EQ(std::string(Dtmf().OwnId.Raw()), shown);
    }
}

TEST_F(FrmDTMFStateTest, CodesShowTheirLengthInDisplayFormWithTheLengthKeptInTheField) {
    // Stored E and F show as "*" and "#", and Len cuts the text shown: "12E4F" with length 3 shows
    // "12*".
    SetCode(Dtmf().Codes[0], "12E4F", 3);
    // A length of 30 in the 24-character field shows all 24 characters.
    SetCode(Dtmf().Codes[1], "0123456789ABCDEF01234567", 30);  // length beyond the field
    // A negative or zero length shows an empty box even when text is stored.
    SetCode(Dtmf().Codes[2], "123", -2);
    SetCode(Dtmf().PttIdBegin, "EF", 2);
    // Length 20 over a 14-character code shows only those 14 characters.
    SetCode(Dtmf().KillCode, "0123456789ABCD", 20);
    SetCode(Dtmf().StunCode, "12", 0);
    Load();
    EXPECT_EQ(Box(0), "12*");
    EXPECT_EQ(Box(1), "0123456789ABCD*#01234567");
    EXPECT_EQ(Box(2), "");
    EXPECT_EQ(Box(16), "*#");
    EXPECT_EQ(Box(18), "0123456789ABCD");
    EXPECT_EQ(Box(19), "");
    // Lengths are not repairs: the fields keep them until OK.
    EXPECT_EQ(Dtmf().Codes[1].Len, 30);
    EXPECT_TRUE(Ok());
    // OK rewrites each Len to the length shown: 30 becomes 24, 20 becomes 14 (the kill code's 14
    // characters), and -2 becomes 0.
    EXPECT_EQ(Dtmf().Codes[1].Len, 24);
    EXPECT_EQ(Dtmf().KillCode.Len, 14);
    EXPECT_EQ(Dtmf().Codes[2].Len, 0);
}

// What the printout reads of the dialog loaded without a window.
TEST_F(FrmDTMFStateTest, HiddenLoadFillsEveryControlThePrintoutReads) {
    // A ticked side tone and a stun code are set, so the printout's values can be told apart from
    // blank defaults.
    Dtmf().SideTone = 1;
    SetCode(Dtmf().StunCode, "99", 2);
    FrmDTMFState& s = Load();
    EXPECT_EQ(s.Caption(), "DTMF");
    // Label captions come from LangText by id. Labels 1_16 to 1_19 come from OptionText, and the
    // sixteen memory labels are built as "M1" to "M16".
    const std::pair<const char*, int> labels[] = {{"Label3_1", 1620}, {"Label3_2", 1621}, {"Label3_4", 3002},
                                                  {"Label3_5", 1604}, {"Label3_8", 1607}, {"Label3_12", 1611},
                                                  {"Check1", 1612}};
    for (const auto& [name, id] : labels) EXPECT_EQ(s.Get(name).Caption(), LangText(app, id)) << name;
    // Guards against the caption comparisons passing only because both sides are empty.
    EXPECT_FALSE(LangText(app, 1620).empty());
    const std::pair<const char*, int> options[] = {
        {"Label1_16", 60302}, {"Label1_17", 60303}, {"Label1_18", 60069}, {"Label1_19", 60093}};
    for (const auto& [name, id] : options) EXPECT_EQ(s.Get(name).Caption(), OptionText(app, id)) << name;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s.Get(FrmDTMFState::Indexed("Label1", i)).Caption(), "M" + std::to_string(i + 1));
    EXPECT_EQ(s.Check("Check1").Value(), 1);

    // The defaults as shown.
    const std::pair<const char*, std::string> shown[] = {
        {"Combo1_1", LangText(app, 1755)}, {"Combo1_2", "50" + LangText(app, 1780)}, {"Combo1_5", "*"},
        {"Combo1_6", "A"}, {"Combo1_7", LangText(app, 1650)}, {"Combo1_8", "200"}, {"Combo1_9", "300"},
        {"Combo1_10", "0.0"}, {"Combo1_11", "200"}, {"Combo1_12", "10"}};
    // Default values as displayed. The group list's default is "A", and the separator's is "*".
    for (const auto& [name, text] : shown) EXPECT_EQ(s.List(name).Text(), text) << name;
    EXPECT_EQ(s.Text("Text3").Text(), "000");
    EXPECT_EQ(Box(19), "99");

    // Whole lists.
    EXPECT_EQ(s.List("Combo1_8").Count(), 251);
    // The first-digit delay list holds 251 entries, 0 to 250. Entry 250 shows "2500", so each step
    // shows ten times its index.
    EXPECT_EQ(s.List("Combo1_8").Item(250), "2500");
    // The reset-time list shows tenths with one decimal: entry 1 is "0.1" and entry 250 is "25.0".
    EXPECT_EQ(s.List("Combo1_10").Count(), 251);
    EXPECT_EQ(s.List("Combo1_10").Item(1), "0.1");
    EXPECT_EQ(s.List("Combo1_10").Item(250), "25.0");
    // The post-send list has 250 entries starting at "10". That is why a stored 0 shows entry 0
    // and OK then stores 1.
    EXPECT_EQ(s.List("Combo1_11").Count(), 250);
    EXPECT_EQ(s.List("Combo1_11").Item(0), "10");
    // The pause list has 72 entries. Entry 0 is the "off" choice and entry 71 is "75", so 80 and 3
    // fall outside the list.
    EXPECT_EQ(s.List("Combo1_12").Count(), 72);
    EXPECT_EQ(s.List("Combo1_12").Item(71), "75");
    // Group list: entry 0 is the "off" text, entry 3 is "C" and entry 6 is "#".
    EXPECT_EQ(s.List("Combo1_6").Item(0), LangText(app, 1755));
    EXPECT_EQ(s.List("Combo1_6").Item(6), "#");

    // Hidden controls; the memory list selects nothing.
    for (const char* name : {"Label3_0", "Combo1_0", "Label3_1", "Combo1_1", "Label3_3", "Combo1_3"})
        EXPECT_FALSE(s.Get(name).Visible()) << name;
    // No memory is selected, and the last-focused code box starts at box 0.
    EXPECT_EQ(s.List("Combo1_0").ListIndex(), -1);
    EXPECT_EQ(s.CurDTMFEditID, 0);
}

// ---- Rewrites of codes that end in the own ID ----

TEST_F(FrmDTMFStateTest, NewSeparatorRewritesCodesEndingInTheOwnId) {
    // Separator 10 shows as "A".
    Dtmf().OwnId = "456";
    Dtmf().Separator = 10;  // "A"
    Load();
    // A code ending in the own ID is rewritten when its form is three characters, separator, ID
    // ("123A456") or one character, ID ("A456", "B456"). Codes with a different ID, with two
    // leading characters or with no ID stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"123A456", "123#456"}, {"A456", "#456"},       {"B456", "#456"},       {"123A457", "123A457"},
        {"A457", "A457"},       {"1234567", "1234567"}, {"12A456", "12A456"},   {"", ""},
    };
    int box = 0;
    for (const auto& [before, after] : cases) SetBox(box++, before);
    // PTT-ID end follows the same rule as the memory codes, while the kill code in box 18 is left
    // alone.
    SetBox(17, "A456");  // PTT-ID end follows too
    SetBox(18, "A456");  // the kill code does not
    // Setting the separator's text rewrites the boxes at once, without OK.
    state->List("Combo1_5").SetText("#");
    box = 0;
    for (const auto& [before, after] : cases) EXPECT_EQ(Box(box++), after) << before;
    EXPECT_EQ(Box(17), "#456");
    EXPECT_EQ(Box(18), "A456");
}

TEST_F(FrmDTMFStateTest, NewOwnIdGoesIntoEveryCodeOfTheSeparatorForms) {
    Dtmf().OwnId = "456";
    Dtmf().Separator = 10;
    Load();
    // A new own ID replaces the last three characters of each code whose form is three characters,
    // the current separator "A", then any three digits. The old ID need not match ("123A999").
    // Codes with "B" in that place, or shorter codes other than "A456", keep their text.
    const std::pair<std::string, std::string> cases[] = {
        {"123A456", "123A700"}, {"123A999", "123A700"}, {"A456", "A700"},
        {"123B456", "123B456"}, {"B456", "B456"},       {"1234567", "1234567"},
    };
    int box = 0;
    for (const auto& [before, after] : cases) SetBox(box++, before);
    state->Text("Text3").SetText("7");
    // The own ID is padded only when its box loses focus. "7" becomes "700", and only then do the
    // codes take it.
    state->Text3LostFocus();
    EXPECT_EQ(state->Text("Text3").Text(), "700");
    box = 0;
    for (const auto& [before, after] : cases) EXPECT_EQ(Box(box++), after) << before;
}

// ---- OK, its completion and Cancel ----

TEST_F(FrmDTMFStateTest, OkStoresEveryControlAfterItsCompletionStep) {
    // The group "off", post-send delay 0 and pause 80 are loaded first, to see what OK stores for
    // entries outside or at the edge of their lists.
    Dtmf().GroupCode = 255;
    Dtmf().PostSendDelay = 0;
    Dtmf().PauseTime = 80;
    Load();
    // "#" and "*" are typed. They are stored as F and E.
    SetBox(1, "1#2*");
    SetBox(16, "*1");
    state->Text("Text3").SetText("7");
    state->List("Combo1_7").SetListIndex(2);
    state->List("Combo1_12").SetText("30");
    state->Check("Check1").SetValue(1);

    // The click only checks the entries and arms the timer. Storing happens in the timer step that
    // follows.
    ASSERT_TRUE(state->CommandOKClick());
    EXPECT_TRUE(state->OKTimerEnabled());
    EXPECT_EQ(Dtmf().Codes[1].Len, 0);  // nothing stored before the completion
    state->OKTimerTimer();
    // The completion both stores and closes the dialog, and it disarms the timer so it runs only
    // once.
    EXPECT_TRUE(state->Unloaded());
    EXPECT_FALSE(state->OKTimerEnabled());

    // "1#2*" is stored as "1F2E", padded with 20 blanks, with length 4. An empty code stays as 24
    // blanks with length 0.
    EXPECT_EQ(std::string(Dtmf().Codes[1].Code.Raw()), "1F2E" + Blanks(20));
    EXPECT_EQ(Dtmf().Codes[1].Len, 4);
    EXPECT_EQ(std::string(Dtmf().PttIdBegin.Code.Raw()), "E1" + Blanks(22));
    EXPECT_EQ(Dtmf().Codes[0].Len, 0);
    EXPECT_EQ(std::string(Dtmf().Codes[0].Code.Raw()), Blanks(24));
    EXPECT_EQ(std::string(Dtmf().OwnId.Raw()), "700");
    EXPECT_EQ(Dtmf().GroupCode, 255);
    // Post-send entry 0 stores 1; the pause set to "30" stores 30. The hidden send-time and PTT-ID
    // mode lists keep their defaults.
    EXPECT_EQ(Dtmf().PostSendDelay, 1);
    EXPECT_EQ(Dtmf().PauseTime, 30);
    EXPECT_EQ(Dtmf().DecodeResponse, 2);
    EXPECT_EQ(Dtmf().SideTone, 1);
    EXPECT_EQ(Dtmf().SendTime, 1);
    EXPECT_EQ(Dtmf().PttIdMode, 3);

    // The "off" entries store 0 and 255.
    Load();
    // Entry 0 of the pause list stores 0, and the group entry "C" stores 12.
    state->List("Combo1_12").SetListIndex(0);
    state->List("Combo1_6").SetText("C");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Dtmf().PauseTime, 0);
    EXPECT_EQ(Dtmf().GroupCode, 12);
}

TEST_F(FrmDTMFStateTest, KillAndStunCodesAreMadeDistinctOrRefused) {
    struct Case {
        const char* own;
        const char* kill;
        const char* stun;
        bool stored;
        const char* killAfter;  // stored form
        const char* stunAfter;
    };
    // Typed codes that are equal are refused ("9"/"9"). A code equal to the own ID is stepped up
    // by one in hex ("129" becomes "12A"), and a stun code that then meets the stepped kill code
    // is stepped again. Empty codes pass. "#" is stored as F.
    const Case cases[] = {
        {"123", "123", "124", true, "124", "125"},
        {"123", "9", "9", false, "", ""},
        {"123", "", "", true, "", ""},
        {"129", "129", "12A", true, "12A", "12B"},  // the stun code meets the stepped kill code
        {"123", "12#", "123", true, "12F", "124"},
        {"456", "123", "456", true, "123", "457"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kill) + "/" + c.stun);
        InitDTMFData(app);
        // Clears earlier prompts, so the check on a refused case sees only this case's message.
        prompts.Clear();
        Dtmf().OwnId = c.own;
        Load();
        std::vector<std::string> focused;
        // Records where the dialog moves the focus. A refused OK must send it to the kill box.
        state->onFocus = [&](const std::string& name) { focused.push_back(name); };
        SetBox(18, c.kill);
        SetBox(19, c.stun);
        // A memory code is typed as well, so the byte comparison after a refused OK would show it
        // if anything had been stored.
        SetBox(0, "1");
        const std::vector<std::uint8_t> before = ToDisk(Dtmf());
        EXPECT_EQ(Ok(), c.stored);
        if (!c.stored) {
            EXPECT_EQ(prompts.texts(), std::vector<std::string>{LangText(app, 3001)});
            EXPECT_EQ(focused, std::vector<std::string>{"Text2_18"});
            // Comparing the serialised block proves nothing at all was stored, and the dialog
            // stays loaded.
            EXPECT_EQ(ToDisk(Dtmf()), before);
            EXPECT_FALSE(state->Unloaded());
            continue;
        }
        EXPECT_TRUE(prompts.texts().empty());
        EXPECT_EQ(Dtmf().KillCode.Code.Trimmed(), c.killAfter);
        EXPECT_EQ(Dtmf().StunCode.Code.Trimmed(), c.stunAfter);
        // The stored lengths remain those typed, even when stepping changed the code.
        EXPECT_EQ(Dtmf().KillCode.Len, static_cast<int>(std::string(c.kill).size()));
        EXPECT_EQ(Dtmf().StunCode.Len, static_cast<int>(std::string(c.stun).size()));
    }
}

TEST_F(FrmDTMFStateTest, CancelKeepsOnlyTheLoadRepairs) {
    // Values that Load repairs (own ID, separator) are mixed with out-of-list values that it keeps
    // (group off, pause 80, pre-send 9).
    Dtmf().OwnId = "5  ";
    Dtmf().Separator = 3;
    Dtmf().GroupCode = 255;
    Dtmf().PauseTime = 80;
    Dtmf().PreSendDelay = 9;
    SetCode(Dtmf().Codes[0], "12E4F", 3);
    Load();
    // Taken after Load, this snapshot holds the repairs and nothing else. Cancel must leave the
    // block equal to it.
    const std::vector<std::uint8_t> repaired = ToDisk(Dtmf());
    EXPECT_EQ(std::string(Dtmf().OwnId.Raw()), "500");
    // Separator 3 is repaired to 14, just as 0 was.
    EXPECT_EQ(Dtmf().Separator, 14);
    EXPECT_EQ(Dtmf().GroupCode, 255);
    EXPECT_EQ(Dtmf().PauseTime, 80);
    EXPECT_EQ(Dtmf().PreSendDelay, 9);
    SetBox(0, "9");
    state->List("Combo1_2").SetListIndex(6);
    state->CommandCancelClick();
    EXPECT_EQ(ToDisk(Dtmf()), repaired);

    // A Cancel while the completion is pending stores nothing either.
    Load();
    SetBox(0, "9");
    ASSERT_TRUE(state->CommandOKClick());
    // Cancel between the OK click and its timer step stops the completion, which then stores
    // nothing.
    state->CommandCancelClick();
    state->OKTimerTimer();
    EXPECT_EQ(ToDisk(Dtmf()), repaired);
}

// ---- Special call ----

TEST_F(FrmDTMFStateTest, SpecialCallComposesIntoTheLastFocusedBox) {
    struct Case {
        const char* own;
        int separator;
        int mode;
        const char* counterpart;  // typed, "" for the opening "000"
        int target;
        const char* composed;
    };
    // Mode 0 builds the counterpart (three digits, "000" by default) plus the separator plus the
    // own ID. Mode 1 builds the separator plus the own ID. Separator 10 shows "A", 14 "*" and 15
    // "#".
    const Case cases[] = {
        {"456", 10, 0, "12", 5, "120A456"},
        {"456", 10, 0, "", 0, "000A456"},
        {"123", 14, 1, "9", 17, "*123"},
        {"007", 15, 1, "", 16, "#007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composed);
        InitDTMFData(app);
        Dtmf().OwnId = c.own;
        Dtmf().Separator = static_cast<std::int16_t>(c.separator);
        Load();
        SetBox(c.target, "1");
        // The box that last had focus is the target the special call writes into, replacing the
        // "1" typed there.
        state->Text2GotFocus(c.target);
        int opened = 0;
        // The hook stands in for showing the window. It opens the special-call state on the parent
        // state and drives it, and the counter proves it ran exactly once.
        state->showSpecial = [&] {
            ++opened;
            FrmDTMFSpecialState special(app, *state);
            special.Load();
            EXPECT_EQ(special.Caption(), "DTMF Special Call");
            EXPECT_EQ(special.Get("Label1").Caption(), OptionText(app, 60064));
            EXPECT_EQ(special.Get("Label2").Caption(), OptionText(app, 60076));
            EXPECT_EQ(special.Text("Text1").Text(), "000");
            EXPECT_TRUE(special.Get("Frame1").Visible());
            special.List("Combo1_0").SetListIndex(c.mode);
            // The counterpart frame shows only in mode 0.
            EXPECT_EQ(special.Get("Frame1").Visible(), c.mode == 0);
            if (*c.counterpart) special.Text("Text1").SetText(c.counterpart);
            special.CommandOKClick();
            EXPECT_TRUE(special.Unloaded());
        };
        state->CommandSpecialClick();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(Box(c.target), c.composed);
    }

    // The last one, stored: "#007" turns into "F007" with length 4; the separator rule knows the code.
    ASSERT_TRUE(Ok());
    // The last case's "#007" in box 16 is stored as "F007" with length 4.
    EXPECT_EQ(Dtmf().PttIdBegin.Code.Trimmed(), "F007");
    EXPECT_EQ(Dtmf().PttIdBegin.Len, 4);

    // Sets the own ID and separator directly after OK, then reloads, so a new state picks them up.
    Dtmf().OwnId = "456";
    Dtmf().Separator = 10;
    Load();
    state->Text2GotFocus(2);
    state->showSpecial = [&] {
        FrmDTMFSpecialState special(app, *state);
        special.Load();
        special.Text("Text1").SetText("12");
        // The counterpart is padded when its box loses focus: "12" becomes "120".
        special.Text1LostFocus();
        EXPECT_EQ(special.Text("Text1").Text(), "120");
        special.CommandOKClick();
    };
    state->CommandSpecialClick();
    // A code made by the special call follows a later change of separator just like typed codes:
    // "120A456" becomes "120C456".
    state->List("Combo1_5").SetText("C");
    EXPECT_EQ(Box(2), "120C456");

    // Cancel leaves the box; the kill and stun boxes open nothing.
    state->showSpecial = [&] {
        FrmDTMFSpecialState special(app, *state);
        special.Load();
        special.Text("Text1").SetText("55");
        special.CommandCancelClick();
    };
    state->CommandSpecialClick();
    EXPECT_EQ(Box(2), "120C456");
    // Kill and stun boxes as target: the special-call button opens nothing, so the hook's counter
    // stays 0.
    for (int box : {18, 19}) {
        int opened = 0;
        state->showSpecial = [&] { ++opened; };
        state->Text2GotFocus(box);
        state->CommandSpecialClick();
        EXPECT_EQ(opened, 0) << box;
    }
}

// ---- The windows ----

class FrmDTMFWindowTest : public FrmDTMFStateTest {
protected:
    // Starts from new data and a shown main window whose dialog launcher is cleared and then
    // registered again with the main dialogs. The menu item and tree node used below are expected
    // to open FrmDTMF.
    void SetUp() override {
        FrmDTMFStateTest::SetUp();
        NewData(app);
        window = std::make_unique<frmMain>(app);
        window->setDialogLauncher(nullptr);
        RegisterMainDialogs(window->dialogLauncher(), app, *window);
        window->show();
    }

    // Runs `drive` on the dialog once it is open, then opens it from the menu item (or the
    // tree node) and returns when it has closed.
    void OpenAndDrive(const std::function<void(FrmDTMF&)>& drive, bool fromTree = false) {
        // The single shot is queued before the trigger. The trigger then runs the dialog's modal
        // loop, and that loop runs the queued lambda with the dialog already open.
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<FrmDTMF*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no DTMF dialog open";
                // When another modal dialog is open instead, it is rejected, so the trigger
                // returns and the test fails rather than hanging.
                if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
                return;
            }
            // Key and focus events in QTest need the dialog to be the active window.
            QApplication::setActiveWindow(dialog);
            driven = true;
            drive(*dialog);
            // A test that leaves the dialog open closes it here.
            QTimer::singleShot(500, dialog, [dialog] { dialog->reject(); });
        });
        // Both the tree node "N5" and the menu item "MnuViewDTMF" are checked as ways to open the
        // dialog.
        if (fromTree)
            emit window->tree()->itemClicked(window->treeNode("N5"), 0);
        else
            window->menuItem("MnuViewDTMF")->trigger();
        // Fails if the dialog never opened, or if it closed before the queued lambda ran.
        EXPECT_TRUE(driven);
    }

    // findChild returns null when no such child exists.
    static QLineEdit* Line(QWidget& dialog, const QString& name) { return dialog.findChild<QLineEdit*>(name); }

    // Replaces a box's text by typing, as a user does.
    static void Type(QLineEdit* box, const QString& keys) {
        // Clears the box and types through key events, so the box's key filter and focus handling
        // see the same input a user would give.
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
    }

    std::unique_ptr<frmMain> window;
};

TEST_F(FrmDTMFWindowTest, MenuOpensTheDialogAndOkStoresTypedCodes) {
    // Stored length 3 on "12E4F" shows "12*" and later stores "12E". The own ID "5  " is repaired
    // on opening.
    SetCode(Dtmf().Codes[0], "12E4F", 3);
    Dtmf().OwnId = "5  ";
    Dtmf().GroupCode = 255;
    bool closedByOk = false;
    OpenAndDrive([&](FrmDTMF& d) {
        EXPECT_EQ(d.windowTitle(), "DTMF");
        EXPECT_EQ(Line(d, "Text2_0")->text(), "12*");
        EXPECT_EQ(Line(d, "Text3")->text(), "500");
        EXPECT_EQ(std::string(Dtmf().OwnId.Raw()), "500");  // written back on opening
        EXPECT_EQ(d.findChild<QComboBox*>("Combo1_6")->currentIndex(), 0);
        EXPECT_TRUE(d.findChild<QComboBox*>("Combo1_3")->isHidden());

        Type(Line(d, "Text2_1"), "1#2*");
        EXPECT_EQ(Line(d, "Text2_1")->text(), "1#2*");
        // Letters beyond "D" and other characters are refused, "a" to "d" upper-cased.
        Type(Line(d, "Text2_2"), "a1e+x#");
        // "a" becomes "A". "e", "+" and "x" are dropped. "#" is kept.
        EXPECT_EQ(Line(d, "Text2_2")->text(), "A1#");
        // Text inserted without key events is filtered too: "b9z*" adds "B9*".
        Line(d, "Text2_2")->insert("b9z*");  // what a paste or a drop ends in
        EXPECT_EQ(Line(d, "Text2_2")->text(), "A1#B9*");
        Type(Line(d, "Text3"), "4x2");
        EXPECT_EQ(Line(d, "Text3")->text(), "42");
        // Return moves focus out of the own ID box, and that is when "42" is padded to "420".
        QTest::keyClick(Line(d, "Text3"), Qt::Key_Return);  // leaves the box: padded
        EXPECT_EQ(Line(d, "Text3")->text(), "420");

        QObject::connect(&d, &QDialog::accepted, [&] { closedByOk = true; });
        QTest::mouseClick(d.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        // The click only arms the timer. The codes are stored when it fires.
        EXPECT_TRUE(d.OKTimer()->isActive());
        EXPECT_EQ(Dtmf().Codes[1].Len, 0);  // stored when the timer fires
    });
    EXPECT_TRUE(closedByOk);
    EXPECT_EQ(std::string(Dtmf().Codes[1].Code.Raw()), "1F2E" + Blanks(20));
    EXPECT_EQ(Dtmf().Codes[1].Len, 4);
    // "A1#B9*" is stored with "#" and "*" as F and E.
    EXPECT_EQ(Dtmf().Codes[2].Code.Trimmed(), "A1FB9E");
    EXPECT_EQ(Dtmf().Codes[0].Code.Trimmed(), "12E");
    EXPECT_EQ(std::string(Dtmf().OwnId.Raw()), "420");
    EXPECT_EQ(Dtmf().GroupCode, 255);
}

TEST_F(FrmDTMFWindowTest, SpecialCallWritesIntoTheLastFocusedBoxAndCancelStoresNothing) {
    Dtmf().OwnId = "456";
    Dtmf().Separator = 10;
    Dtmf().PauseTime = 3;
    // The expected block is the one loaded with its single repair, the pause of 3 reset to 0.
    // Cancel must leave exactly that.
    const std::vector<std::uint8_t> before = [&] {
        DTMFBlock repaired = Dtmf();
        repaired.PauseTime = 0;
        return ToDisk(repaired);
    }();
    OpenAndDrive([&](FrmDTMF& d) {
        // Mouse focus on box 3 makes it the special-call target.
        Line(d, "Text2_3")->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(d.state().CurDTMFEditID, 3);
        bool specialOpened = false;
        // Queued before the button click, it runs inside the special-call dialog's own modal loop.
        QTimer::singleShot(0, [&] {
            auto* special = dynamic_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget());
            if (special == nullptr) {
                ADD_FAILURE() << "no special-call dialog open";
                return;
            }
            specialOpened = true;
            QApplication::setActiveWindow(special);
            EXPECT_EQ(special->windowTitle(), "DTMF Special Call");
            auto* counterpart = Line(*special, "Text1");
            EXPECT_EQ(counterpart->text(), "000");
            Type(counterpart, "12");
            QTest::mouseClick(special->findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        });
        // The button takes the focus; the box it came from stays the target.
        QTest::mouseClick(d.findChild<QPushButton*>("CommandSpecial"), Qt::LeftButton);
        // Clicking the button moves focus to the button, but the target stays box 3.
        EXPECT_TRUE(specialOpened);
        EXPECT_EQ(d.state().CurDTMFEditID, 3);
        EXPECT_EQ(Line(d, "Text2_3")->text(), "120A456");

        // A new separator rewrites it on the screen too.
        auto* separator = d.findChild<QComboBox*>("Combo1_5");
        // activated is emitted because only a user's choice raises it; index 5 is "#". The code
        // then follows the new separator on screen.
        emit separator->activated(5);
        EXPECT_EQ(Line(d, "Text2_3")->text(), "120#456");

        QTest::mouseClick(d.findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
    });
    // Nothing typed is stored after Cancel, only the load repair.
    EXPECT_EQ(ToDisk(Dtmf()), before);
}

// OK completes 50 ms later. A special call asked for in that time would open over a dialog
// that the completion then closes behind it, and the code composed there would be lost: the
// dialog takes no further special call once OK is under way.
TEST_F(FrmDTMFWindowTest, SpecialCallInTheMomentAfterOkOpensNothing) {
    Dtmf().OwnId = "456";
    Dtmf().Separator = 10;
    bool closedByOk = false;
    bool specialOpened = false;
    bool closedBehindSpecial = false;
    OpenAndDrive([&](FrmDTMF& d) {
        QObject::connect(&d, &QDialog::accepted, [&] { closedByOk = true; });
        Type(Line(d, "Text2_1"), "123");
        Line(d, "Text2_3")->setFocus(Qt::MouseFocusReason);
        // Queued in case the special dialog opens after OK. If nothing opens, this lambda does
        // nothing.
        QTimer::singleShot(0, [&] {
            auto* special = dynamic_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget());
            if (special == nullptr) return;
            specialOpened = true;
            // Waits well past the completion to see whether the main dialog closed behind the
            // special one.
            QTest::qWait(200);  // well past the completion
            closedBehindSpecial = !d.isVisible();
            Type(Line(*special, "Text1"), "12");
            QTest::mouseClick(special->findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        });
        QTest::mouseClick(d.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>("CommandSpecial"), Qt::LeftButton);
        // Either the completion is still pending or it has already closed the dialog.
        EXPECT_TRUE(d.OKTimer()->isActive() || closedByOk);
    });
    EXPECT_FALSE(specialOpened);
    EXPECT_FALSE(closedBehindSpecial);
    EXPECT_TRUE(closedByOk);
    // The code typed before OK is stored even though a special call was asked for.
    EXPECT_EQ(Dtmf().Codes[1].Code.Trimmed(), "123");
}

TEST_F(FrmDTMFWindowTest, EqualKillAndStunKeepTheDialogOpenOnTheKillBox) {
    bool stillOpen = false;
    // Opened from the tree node this time.
    OpenAndDrive(
        [&](FrmDTMF& d) {
            Type(Line(d, "Text2_18"), "123");
            Type(Line(d, "Text2_19"), "123");
            QTest::mouseClick(d.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
            // Equal codes prompt with text 3001, leave the timer unarmed, and put the focus back
            // in the kill box.
            EXPECT_EQ(prompts.texts(), std::vector<std::string>{LangText(app, 3001)});
            EXPECT_FALSE(d.OKTimer()->isActive());
            EXPECT_TRUE(Line(d, "Text2_18")->hasFocus());
            stillOpen = d.isVisible();
            d.reject();
        },
        true);
    EXPECT_TRUE(stillOpen);
    // The reject afterwards stores neither code.
    EXPECT_EQ(Dtmf().KillCode.Len, 0);
    EXPECT_EQ(Dtmf().StunCode.Len, 0);
}

TEST_F(FrmDTMFWindowTest, SettingsLabelsEndBeforeTheListsAndNothingIsCut) {
    // Runs in both shipped languages, since caption lengths change the layout.
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(app.texts, lang);
        FrmDTMF d(app, window.get());
        d.show();
        const QWidget* list = d.findChild<QComboBox*>("Combo1_2");
        for (int i : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
            const QLabel* label = d.findChild<QLabel*>(QString("Label3_%1").arg(i));
            // Each label ends 100 twips left of the list. Combo1_2's x is used for every list, so
            // the lists share one left edge.
            EXPECT_EQ(label->x() + label->width(), list->x() - TwipsToPixelsX(100)) << i;
            EXPECT_GE(label->x(), 0) << i;
        }
        for (const QWidget* w : d.findChildren<QWidget*>()) {
            // Unnamed or hidden widgets are skipped. Every named one must fit inside its parent.
            if (w->isHidden() || w->parentWidget() == nullptr || w->objectName().isEmpty()) continue;
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
            if (auto* label = qobject_cast<const QLabel*>(w)) {
                // A label narrower than its size hint would cut its text.
                EXPECT_GE(label->width(), label->sizeHint().width()) << w->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace kt::ui
