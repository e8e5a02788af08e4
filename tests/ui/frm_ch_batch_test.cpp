/*
 * Checks the channel batch dialog through FrmCHBatchState without a window, and then through the
 * main window. Each item check box writes its flag to the batch-flags file at once, in the byte
 * order the EachItem test lists, so the choice outlives the dialog and a new App. Text boxes clamp
 * while typing and normalise when they lose focus, and options, checks and lists enable or disable
 * other controls. Apply normalises the boxes, writes the chosen items to every channel in the
 * typed number range, and adds missing channels at the end of the table. It takes one seed from
 * seedSource when random tones are chosen and redraws once through app.view.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "core/batch_apply.h"
#include "core/batch_flags.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "shipped_language_fixture.h"
#include "ui/channels/frm_ch_batch.h"
#include "ui/channels/frm_ch_batch_state.h"
#include "ui/common/grid_control.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"

namespace kt::ui {
namespace {

// Builds the indexed control name for base and i, as the loops over the Combo1 lists use it.
std::string N(std::string_view base, int i) { return form::FormState::Indexed(base, i); }

// A view that counts ReShowListByData calls, the redraw that Apply asks for, and ignores the other
// refreshes.
class CountingView : public DataView {
public:
    void ReShowGrid() override {}
    void ReShowListByData() override { ++redraws; }
    void ReShowByBand() override {}
    int redraws = 0;
};

class FrmCHBatchTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        LoadBatchFlags(app);  // no file yet: the defaults, written
        // Apply redraws through app.view, so the counting view must be in place before any state
        // opens.
        app.view = &view;
    }

    std::unique_ptr<FrmCHBatchState> Open() {
        auto state = std::make_unique<FrmCHBatchState>(app);
        // A fixed seed makes the random tone draws repeat from one Apply to the next. The counter
        // shows how often Apply asked for a seed.
        state->seedSource = [this] {
            ++seeds;
            return std::uint64_t{42};
        };
        state->Load();
        return state;
    }

    std::vector<std::uint8_t> FileBytes() const { return test::ReadFileBytes(dir / std::string(kBatchFlagsFileName)); }

    void AddChannels(std::initializer_list<int> numbers) {
        // Each record gets the given channel number and a receive frequency of 145.0000.
        for (int no : numbers) AddChannelRecord(app, static_cast<std::int16_t>(no), "145.0000", 0, 0);
    }

    // Lists channel numbers in table order, so channels that Apply adds show up after the existing
    // ones.
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (int i = 0; i < app.model.gChannelCount(); ++i)
            out.push_back(app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo);
        return out;
    }

    // Searches linearly by channel number and returns nullptr when no channel has it.
    const ChannelInfo* Channel(int no) const {
        for (int i = 0; i < app.model.gChannelCount(); ++i) {
            if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no)
                return &app.model.gChannels[static_cast<std::size_t>(i)];
        }
        return nullptr;
    }

    CountingView view;
    int seeds = 0;
};

// ---- Opening ----

TEST_F(FrmCHBatchTest, OpensOnTheValuesPageWithTheChosenItems) {
    auto s = Open();
    EXPECT_EQ(s->Caption(), LangText(app, 4000));
    EXPECT_EQ(s->FunPageShown, 0);
    EXPECT_TRUE(s->Get("Frame1").Visible());
    EXPECT_FALSE(s->Get("Frame2").Visible());
    EXPECT_EQ(s->Get("CommandFun").Caption(), LangText(app, 4005));
    for (int item = 0; item <= 20; ++item) {
        // Items 18 and 19 stay hidden, together with all their controls.
        const bool hidden = item == 18 || item == 19;
        // The hidden boxes too show their bytes: 19 (talkaround) set, 20 (automatic AM) clear.
        EXPECT_EQ(s->Check(FrmCHBatchState::ItemBox(item)).Value(), item == 19 ? 0 : 1) << item;
        EXPECT_EQ(s->Get(FrmCHBatchState::ItemBox(item)).Visible(), !hidden) << item;
        for (const std::string& name : FrmCHBatchState::ItemControls(item))
            EXPECT_EQ(s->Get(name).Visible(), !hidden) << item << " " << name;
    }
    EXPECT_EQ(s->Get(FrmCHBatchState::ItemBox(19)).Caption(), "SM/AM Auto");
    EXPECT_EQ(s->Get("Check2_20").Caption(), LangText(app, 4030));
    EXPECT_EQ(s->Get("Check2_5").Caption(), LangText(app, 4016));

    // Load values.
    const std::pair<const char*, const char*> texts[] = {
        {"Text1_0", "1"},   {"Text1_1", "758"}, {"Text2_0", "136.00000"}, {"Text2_1", "0"},
        {"Text2_2", "0.00000"}, {"Text2_3", "136.00000"}, {"Text2_4", "0"}, {"Text2_5", "0"},
        {"Text2_7", ""},    {"Text2_8", "0"},   {"Text2_9", "0"},          {"Text3", "151.1"}};
    for (const auto& [name, text] : texts) EXPECT_EQ(s->Text(name).Text(), text) << name;
    EXPECT_TRUE(s->Option("Option1_0").Value());
    EXPECT_TRUE(s->Option("Option3_0").Value());
    EXPECT_EQ(s->Check("Check3_2").Value(), 1);
    EXPECT_EQ(s->Check("Check4").Value(), 0);
    for (int i = 0; i <= 14; ++i) {
        const auto& list = s->List(N("Combo1", i));
        // Each Combo1 list selects its first entry, or nothing when it is empty.
        EXPECT_EQ(list.ListIndex(), list.Count() > 0 ? 0 : -1) << i;
    }
    // Enabled as the rules leave them.
    for (const char* name : {"Text1_0", "Text1_1", "Text2_2", "Option4_0", "Text2_3", "Text2_4", "Option5_1",
                             "Text2_8", "Text2_9", "Option7_0", "Check3_1", "Combo1_1", "Text2_6", "Option10_0",
                             "Combo1_11", "Combo1_12", "Combo1_13"})
        EXPECT_FALSE(s->Get(name).Enabled()) << name;
    for (const char* name : {"Combo1_0", "Text2_5", "Option9_0", "Text2_7", "Check3_0", "Check3_2"})
        EXPECT_TRUE(s->Get(name).Enabled()) << name;

    // Lists.
    EXPECT_EQ(s->List("Combo1_0").Count(), 1077);
    EXPECT_EQ(s->List("Combo1_1").Item(565), "D000I");
    EXPECT_EQ(s->List("Combo1_4").Items(),
              (std::vector<std::string>{LangText(app, 4072), LangText(app, 4073) + "1", LangText(app, 4073) + "2",
                                        LangText(app, 4074)}));
    EXPECT_EQ(s->List("Combo1_9").Count(), 12);
    EXPECT_EQ(s->List("Combo1_9").Item(11), LangText(app, 4031) + "2");
    EXPECT_EQ(s->List("Combo1_14").Items(), (std::vector<std::string>{LangText(app, 1755), "Skip", "P Scan"}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FrmCHBatchTest, CodeListsHoldTheEntriesInUse) {
    auto& settings = app.model.gRadioData.Settings;
    // Two-tone and five-tone codes are listed by index, and only those with Empty 0. DTMF memories
    // are listed by number, and only those with a nonzero Len, so Codes[11] shows as M12.
    for (auto& code : settings.TwoTone.Codes) code.Empty = 1;
    settings.TwoTone.Codes[0].Empty = 0;
    settings.TwoTone.Codes[2].Empty = 0;
    for (auto& code : settings.Tone5.Codes) code.Empty = 1;
    settings.Tone5.Codes[99].Empty = 0;
    settings.Dtmf.Codes[11].Len = 3;
    auto s = Open();
    EXPECT_EQ(s->List("Combo1_12").Items(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(s->List("Combo1_13").Items(), (std::vector<std::string>{"99"}));
    EXPECT_EQ(s->List("Combo1_11").Items(), (std::vector<std::string>{"M12"}));

    settings.Dtmf.Codes[11].Len = 0;
    auto empty = Open();
    EXPECT_EQ(empty->List("Combo1_11").Count(), 0);
    // With no DTMF memory in use, choosing DTMF enables the empty list with nothing selected.
    // Choosing 5Tone switches which code list is enabled.
    empty->List("Combo1_5").SetText("DTMF");
    EXPECT_TRUE(empty->Get("Combo1_11").Enabled());
    EXPECT_EQ(empty->List("Combo1_11").ListIndex(), -1);
    EXPECT_FALSE(empty->Get("Combo1_12").Enabled());
    empty->List("Combo1_5").SetText("5Tone");
    EXPECT_FALSE(empty->Get("Combo1_11").Enabled());
    EXPECT_TRUE(empty->Get("Combo1_13").Enabled());
}

// ---- Items and their file ----

TEST_F(FrmCHBatchTest, EachItemWritesItsByteAtOnce) {
    auto s = Open();
    // A fresh state starts from the 21-byte default file written in SetUp.
    ASSERT_EQ(FileBytes(), test::FromHex("01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 00"));
    // Every item the user can tick; item 18 stores no flag and item 19 stays hidden.
    const std::pair<int, int> itemBytes[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                             {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 13}, {12, 11}, {13, 12},
                                             {14, 15}, {15, 16}, {16, 17}, {17, 18}, {20, 14}};
    // Each item has its byte as the pairs above give it; items 11 to 13 and item 20 do not sit at
    // their own index. Unticking writes 0 to both the file and gBatchFlags at once and hides the
    // item's controls. Ticking again writes 1.
    for (const auto& [item, byte] : itemBytes) {
        s->Check(FrmCHBatchState::ItemBox(item)).SetValue(0);
        auto bytes = FileBytes();
        ASSERT_EQ(bytes.size(), 21u);
        EXPECT_EQ(bytes[static_cast<std::size_t>(byte)], 0) << "item " << item;
        EXPECT_EQ(app.settings.gBatchFlags[static_cast<std::size_t>(byte)], 0) << "item " << item;
        for (const std::string& name : FrmCHBatchState::ItemControls(item))
            EXPECT_FALSE(s->Get(name).Visible()) << name;
        s->Check(FrmCHBatchState::ItemBox(item)).SetValue(1);
        EXPECT_EQ(FileBytes()[static_cast<std::size_t>(byte)], 1) << "item " << item;
    }

    // The choice outlives the dialog and the run.
    s->Check(FrmCHBatchState::ItemBox(12)).SetValue(0);
    // After the state is destroyed, a new App with the same paths loads item 12's 0 from byte 11,
    // and byte 12 is untouched.
    s.reset();
    App next;
    next.paths = app.paths;
    LoadBatchFlags(next);
    EXPECT_EQ(next.settings.gBatchFlags[11], 0);
    EXPECT_EQ(next.settings.gBatchFlags[12], 1);
}

TEST_F(FrmCHBatchTest, SelectAllAndNoneLeaveTheHiddenItemsAlone) {
    for (std::uint8_t talkaround : {0, 1}) {
        // Every flag is cleared in memory before Open, with the talkaround byte set per pass.
        app.settings.gBatchFlags.fill(0);
        app.settings.gBatchFlags[19] = talkaround;
        auto s = Open();
        // Select All sets every byte except 19 and 20, which keep their loaded values. Select None
        // clears every byte except 19.
        s->CommandSelAllClick();
        auto expected = std::vector<std::uint8_t>(21, 1);
        expected[19] = talkaround;
        expected[20] = 0;
        EXPECT_EQ(FileBytes(), expected);
        s->CommandSelNoneClick();
        expected.assign(21, 0);
        expected[19] = talkaround;
        EXPECT_EQ(FileBytes(), expected);
        EXPECT_FALSE(s->Get("Check1_5").Visible());
    }
}

TEST_F(FrmCHBatchTest, PageSwitchTogglesTheFrames) {
    auto s = Open();
    s->CommandFunClick();
    // FunPageShown switches between 0 for the values page and -1 for the items page, along with
    // the frames and the button caption.
    EXPECT_EQ(s->FunPageShown, -1);
    EXPECT_FALSE(s->Get("Frame1").Visible());
    EXPECT_TRUE(s->Get("Frame2").Visible());
    EXPECT_EQ(s->Get("CommandFun").Caption(), LangText(app, 4006));
    s->CommandFunClick();
    EXPECT_EQ(s->FunPageShown, 0);
    EXPECT_TRUE(s->Get("Frame1").Visible());
    EXPECT_EQ(s->Get("CommandFun").Caption(), LangText(app, 4005));
}

// ---- Rules ----

TEST_F(FrmCHBatchTest, RangeBoxesKeepWholeNumbersAndLeaveNoZero) {
    auto s = Open();
    struct Case {
        std::string typed, shown, left;
    };
    // Typing clamps the value to 758, drops leading zeros, and shows an empty box as 0. Leaving
    // the box turns 0 into 1.
    const Case cases[] = {{"", "0", "1"},       {"759", "758", "758"}, {"05", "5", "5"},
                          {"0", "0", "1"},      {"12", "12", "12"},    {"1000", "758", "758"}};
    for (const Case& c : cases) {
        s->Text("Text1_0").SetText(c.typed);
        EXPECT_EQ(s->Text("Text1_0").Text(), c.shown) << c.typed;
        s->Text1LostFocus(0);
        EXPECT_EQ(s->Text("Text1_0").Text(), c.left) << c.typed;
    }
}

TEST_F(FrmCHBatchTest, StepBoxesStopAt1000AndBoxesNormaliseOnLeaving) {
    auto s = Open();
    // Text2_1 is cut to 1000 while typing; the other boxes change only when focus leaves.
    s->Text("Text2_1").SetText("1500");
    EXPECT_EQ(s->Text("Text2_1").Text(), "1000");
    s->Text("Text2_4").SetText("8.75");
    s->Text2LostFocus(4);
    EXPECT_EQ(s->Text("Text2_4").Text(), "7.5");
    s->Text("Text2_0").SetText("145.003");
    s->Text2LostFocus(0);
    // The receive frequency leaves with five decimals, so 145.003 becomes 145.00250.
    EXPECT_EQ(s->Text("Text2_0").Text(), "145.00250");
    s->Text("Text2_8").SetText("01");
    s->Text("Text2_9").SetText("123");
    s->Text2LostFocus(9);
    EXPECT_EQ(s->Text("Text2_9").Text(), "12");

    // 100 and 67 gain one decimal, while 62.4, 300 and an empty box fall back to 151.1.
    const std::pair<std::string, std::string> tones[] = {{"100", "100.0"}, {"62.4", "151.1"}, {"300", "151.1"},
                                                         {"", "151.1"},    {"67", "67.0"}};
    for (const auto& [typed, shown] : tones) {
        s->Text("Text3").SetText(typed);
        s->Text3LostFocus();
        EXPECT_EQ(s->Text("Text3").Text(), shown) << typed;
    }
}

TEST_F(FrmCHBatchTest, EnablingRules) {
    auto s = Open();
    s->Option("Option1_1").SetValue(true);
    EXPECT_TRUE(s->Get("Text1_0").Enabled());
    s->Option("Option3_1").SetValue(true);
    EXPECT_TRUE(s->Get("Text2_2").Enabled());
    EXPECT_TRUE(s->Get("Option4_1").Enabled());
    EXPECT_FALSE(s->Get("Text2_3").Enabled());
    s->Option("Option3_2").SetValue(true);
    EXPECT_FALSE(s->Get("Text2_2").Enabled());
    EXPECT_TRUE(s->Get("Text2_4").Enabled());
    EXPECT_TRUE(s->Get("Option5_0").Enabled());
    s->Option("Option6_1").SetValue(true);
    EXPECT_TRUE(s->Get("Text2_9").Enabled());
    EXPECT_TRUE(s->Get("Text2_7").Enabled());

    s->Check("Check3_0").SetValue(1);
    EXPECT_FALSE(s->Get("Combo1_0").Enabled());
    EXPECT_FALSE(s->Get("Option9_1").Enabled());

    // Clearing "same as decode" with random encode ticked: only the random box comes back.
    s->Check("Check3_1").SetValue(1);
    s->Check("Check3_2").SetValue(0);
    EXPECT_TRUE(s->Get("Check3_1").Enabled());
    EXPECT_FALSE(s->Get("Combo1_1").Enabled());
    EXPECT_FALSE(s->Get("Text2_6").Enabled());
    // Clearing the random box brings back the code list and its options.
    s->Check("Check3_1").SetValue(0);
    EXPECT_TRUE(s->Get("Combo1_1").Enabled());
    EXPECT_TRUE(s->Get("Option10_1").Enabled());
}

TEST_F(FrmCHBatchTest, PttIdAndAmExcludeEachOther) {
    auto s = Open();
    auto& ptt = s->List("Combo1_7");
    auto& mod = s->List("Combo1_8");
    // PTT-ID and AM exclude each other. Choosing AM resets PTT-ID to 0, and choosing PTT-ID 2
    // resets the modulation to FM. With PTT-ID 0, AM stays.
    ptt.SetListIndex(1);
    mod.SetText("AM");
    EXPECT_EQ(ptt.ListIndex(), 0);
    ptt.SetListIndex(2);
    EXPECT_EQ(mod.Text(), "FM");
    ptt.SetListIndex(0);
    mod.SetText("AM");
    EXPECT_EQ(ptt.ListIndex(), 0);
    EXPECT_EQ(mod.Text(), "AM");
}

// ---- Apply ----

TEST_F(FrmCHBatchTest, ApplyNormalisesTheBoxesAndWritesTheRange) {
    auto s = Open();
    // Only item 0 is chosen, and the range is typed as 4 to 2, which Apply takes as channels 2 to
    // 4.
    s->CommandSelNoneClick();
    s->Check(FrmCHBatchState::ItemBox(0)).SetValue(1);
    s->Option("Option1_1").SetValue(true);
    s->Text("Text1_0").SetText("4");
    s->Text("Text1_1").SetText("2");
    s->Text("Text2_0").SetText("145.0013");
    s->Text("Text2_1").SetText("1");  // normalised to 0: every channel at the start
    app.model.gEditTarget = 2;        // the main window shows Hyper1: Apply still writes channels
    s->CommandApplyClick();
    // 145.0013 is stored as 145.00000, and each new channel holds the frequency in its raw disk
    // form.
    EXPECT_EQ(s->Text("Text2_0").Text(), "145.00000");
    EXPECT_EQ(s->Text("Text2_1").Text(), "0");
    // Channels 2 to 4 did not exist, so Apply adds them in order.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 4}));
    for (int no : {2, 3, 4}) EXPECT_EQ(std::string(Channel(no)->RxFreq.Raw()), "014500000") << no;
    EXPECT_EQ(view.redraws, 1);
    EXPECT_EQ(seeds, 0);  // no tone item: the generator is not seeded

    // A range typed from 0 starts at channel 1.
    s->Text("Text1_0").SetText("0");
    s->Text("Text1_1").SetText("1");
    s->CommandApplyClick();
    EXPECT_EQ(s->Text("Text1_0").Text(), "1");
    // The box now shows 1, and channel 1 is appended after the others; no channel 0 is made.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(Channel(0), nullptr);
    EXPECT_EQ(view.redraws, 2);
}

TEST_F(FrmCHBatchTest, OnlyTheDeleteBoxDeletesOutsideTheRange) {
    AddChannels({1, 9, 10, 30, 50, 51, 758});
    const auto kept = ToDisk(*Channel(30));
    auto s = Open();
    s->CommandSelNoneClick();
    s->Option("Option1_1").SetValue(true);
    // The range is 10 to 50 whichever way round it is typed. With no item chosen, Apply changes
    // nothing but still redraws.
    s->Text("Text1_0").SetText("50");
    s->Text("Text1_1").SetText("10");
    s->CommandApplyClick();
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 9, 10, 30, 50, 51, 758}));
    EXPECT_EQ(view.redraws, 1);  // nothing chosen: still a redraw
    s->Check("Check4").SetValue(1);
    s->CommandApplyClick();
    // With Check4 ticked, Apply deletes channels 1, 9, 51 and 758, which lie outside the range. A
    // channel inside the range keeps its exact bytes when no item is chosen.
    EXPECT_EQ(Numbers(), (std::vector<int>{10, 30, 50}));
    EXPECT_EQ(ToDisk(*Channel(30)), kept);
}

TEST_F(FrmCHBatchTest, RandomTonesAreSeededOncePerApply) {
    AddChannels({1, 2, 3, 4, 5, 6, 7, 8});
    auto s = Open();
    s->CommandSelNoneClick();
    // Items 2 and 3 together with Check3_0 make Apply draw random tones.
    s->Check(FrmCHBatchState::ItemBox(2)).SetValue(1);
    s->Check(FrmCHBatchState::ItemBox(3)).SetValue(1);
    s->Check("Check3_0").SetValue(1);
    const auto before = app.model.gChannels;
    s->CommandApplyClick();
    EXPECT_EQ(seeds, 1);
    std::vector<std::vector<std::uint8_t>> first;
    for (int no = 1; no <= 8; ++no) first.push_back(ToDisk(*Channel(no)));
    EXPECT_NE(ToDisk(before), ToDisk(app.model.gChannels));
    // The channels are restored, so the second Apply starts from the same data with the same seed,
    // 42.
    app.model.gChannels = before;
    s->CommandApplyClick();  // the same seed again: the same draws
    EXPECT_EQ(seeds, 2);
    for (int no = 1; no <= 8; ++no) EXPECT_EQ(ToDisk(*Channel(no)), first[static_cast<std::size_t>(no - 1)]) << no;
}

TEST_F(FrmCHBatchTest, ApplyRepairsTheCustomToneBox) {
    AddChannels({1});
    auto s = Open();
    s->CommandSelNoneClick();
    // Only item 20 is chosen. 300 is outside the tone range, so Apply repairs it to 151.1 before
    // writing and stores it in tenths as 1511.
    s->Check(FrmCHBatchState::ItemBox(20)).SetValue(1);
    s->Text("Text3").SetText("300");
    s->CommandApplyClick();
    EXPECT_EQ(s->Text("Text3").Text(), "151.1");
    EXPECT_EQ(Channel(1)->CustomCtcss, 1511);
}

// ---- The window ----

TEST_F(FrmCHBatchTest, UserTicksTypesAppliesAndSeesTheGridRedrawn) {
    frmMain window(app);
    window.setDialogLauncher(nullptr);
    RegisterMainDialogs(window.dialogLauncher(), app, window);
    window.show();

    bool scripted = false;
    // Posted before the menu is triggered, the timer fires inside the dialog's modal loop. An
    // ASSERT_NE failure there returns from the lambda only and leaves scripted false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "FrmCHBatch");
        EXPECT_EQ(dialog->parentWidget(), &window);
        const auto widget = [dialog](const std::string& name) {
            return dialog->findChild<QWidget*>(QString::fromStdString(name));
        };
        // On the indicator of a check box or option button, in the middle of a push button.
        const auto click = [&](const std::string& name) {
            QWidget* w = widget(name);
            const bool push = qobject_cast<QPushButton*>(w) != nullptr;
            // An x of 6 lands on the indicator of a check or option button, so the click toggles
            // it.
            QTest::mouseClick(w, Qt::LeftButton, {}, push ? w->rect().center() : QPoint(6, w->height() / 2));
        };
        const auto type = [&](const std::string& name, const QString& text, bool enter) {
            auto* edit = qobject_cast<QLineEdit*>(widget(name));
            edit->setFocus();
            // Selecting all first makes the typed text replace what the box held.
            edit->selectAll();
            QTest::keyClicks(edit, text);
            if (enter) QTest::keyClick(edit, Qt::Key_Return);
        };

        // Items: receive frequency and name only.
        click("CommandFun");
        EXPECT_TRUE(widget("Frame2")->isVisible());
        click("CommandSelNone");
        click(FrmCHBatchState::ItemBox(0));
        click(FrmCHBatchState::ItemBox(4));
        // Back on the values page, only the chosen items' controls are visible.
        click("CommandFun");
        EXPECT_TRUE(widget("Text2_0")->isVisible());
        EXPECT_FALSE(widget("Combo1_2")->isVisible());

        click("Option1_1");
        type("Text1_0", "2", false);
        type("Text1_1", "4", false);
        type("Text2_0", "145.5013", true);  // Enter normalises
        EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Text2_0"))->text(), "145.50000");
        // A step of 12.5 adds 0.0125 to each next channel, giving 145.50000, 145.51250 and
        // 145.52500 for channels 2 to 4.
        type("Text2_1", "12.5", false);
        type("Text2_7", "ab-C_ 1", false);  // blank, hyphen and underscore are dropped
        EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Text2_7"))->text(), "abC1");
        type("Text2_7", "BATCH", false);
        click("CommandApply");
        EXPECT_TRUE(dialog->isVisible());  // Apply leaves the dialog open

        // The main window shows the new channels already.
        for (int row = 2; row <= 4; ++row) EXPECT_EQ(window.grid(0)->textMatrix(row, 3), "BATCH") << row;
        EXPECT_EQ(window.grid(0)->textMatrix(2, 1), "145.50000");
        EXPECT_EQ(window.grid(0)->textMatrix(3, 1), "145.51250");
        EXPECT_EQ(window.grid(0)->textMatrix(4, 1), "145.52500");
        scripted = true;
        // Close ends the modal loop, so trigger() returns and the checks below run.
        click("CommandClose");
    });
    window.menuItem("MnuCHBatch")->trigger();
    EXPECT_TRUE(scripted);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The file holds the items that were ticked when the dialog closed.
    EXPECT_EQ(FileBytes(), test::FromHex("01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00"));
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
}  // namespace kt::ui
