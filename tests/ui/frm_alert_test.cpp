// The emergency-alarm dialog: lists, rules and OK without a window, and the dialog opened
// from the Edit menu and the tree.
#include <gtest/gtest.h>

#include <QComboBox>

#include "core/lang_texts.h"
#include "settings_dialog_fixture.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_alert_state.h"

namespace kt::ui {
namespace {

// Tests FrmAlertState, which loads the alarm record into a copy and writes it back on CommandOK.
// The record is checked first without a window and then through the main window's dialog.
class FrmAlertTest : public test::SettingsDialogFixture {
protected:
    AlertInfo& Alert() { return app.model.gAlertInfo(); }

    // Marks DTMF memories in use by their 1-based numbers. Every Len is cleared, then the listed
    // memories get a nonzero Len, so memory 2 is Codes[1].
    void DtmfInUse(std::initializer_list<int> memories) {
        for (auto& code : app.model.gRadioData.Settings.Dtmf.Codes) code.Len = 0;
        for (int m : memories) app.model.gRadioData.Settings.Dtmf.Codes[static_cast<std::size_t>(m - 1)].Len = 3;
    }
    // Marks five-tone codes in use by their 0-based index. Every Empty flag is set, then the
    // listed codes are cleared.
    void FiveToneInUse(std::initializer_list<int> codes) {
        for (auto& code : app.model.gRadioData.Settings.Tone5.Codes) code.Empty = 1;
        for (int k : codes) app.model.gRadioData.Settings.Tone5.Codes[static_cast<std::size_t>(k)].Empty = 0;
    }
    std::unique_ptr<FrmAlertState> Loaded() {
        auto state = std::make_unique<FrmAlertState>(app);
        state->Load();
        return state;
    }
};

TEST_F(FrmAlertTest, HiddenLoadFillsEveryRowTheLoneWorkerRowsTooAndStoresNothing) {
    Channels({3, 8});
    Alert().AlarmType = 2;
    Alert().AlarmTime = 30;
    Alert().Cycle = 0;
    // EmergencyChannel holds the channel number minus one, so 7 shows channel 8, which exists.
    Alert().EmergencyChannel = 7;
    Alert().LoneWorkerDetect = 3;
    Alert().PreAlertTime = 20;
    Alert().ValidTime = 2;
    const auto before = Bytes();
    // Loading leaves the stored bytes alone; only CommandOK writes.
    const auto state = Loaded();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(state->Copy().LoneWorkerDetect, 0);  // repaired in the copy only

    EXPECT_EQ(state->Caption(), LangText(app, 2600));
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(state->Get("Label1_" + std::to_string(k)).Caption(), LangText(app, 2602 + k));
    EXPECT_EQ(state->Get("Frame1").Caption(), LangText(app, 2612));
    EXPECT_EQ(state->Get("Check1").Caption(), LangText(app, 2613));
    EXPECT_EQ(state->Get("Label2_1").Caption(), LangText(app, 2615));
    EXPECT_EQ(state->List("Combo1_0").Text(), LangText(app, 2632));
    EXPECT_EQ(state->List("Combo1_3").Text(), "30");
    EXPECT_EQ(state->List("Combo1_8").Text(), "8");
    EXPECT_EQ(state->List("Combo1_9").Text(), LangText(app, 2636));
    EXPECT_EQ(state->List("Combo1_9").Count(), 256);
    EXPECT_EQ(state->Check("Check1").Value(), 0);
    EXPECT_EQ(state->List("Combo2_0").Text(), "20");
    // ValidTime 2 is outside this list and shows as 5, while PreAlertTime 20 shows as it is.
    EXPECT_EQ(state->List("Combo2_1").Text(), "5");
    EXPECT_EQ(state->List("Combo2_1").Count(), 251);
    // The lone-worker rows are filled even though they are hidden.
    for (const char* hidden : {"Frame1", "Check1", "Combo2_0", "Label1_7", "Combo1_7"})
        EXPECT_FALSE(state->Get(hidden).Visible()) << hidden;
}

TEST_F(FrmAlertTest, OkStoresWhatIsShownRepairingValuesOutsideTheirLists) {
    Channels({1, 5, 300});
    Alert().AlarmType = 7;
    Alert().AlarmTime = 0;
    Alert().Cycle = 255;
    Alert().ChannelChoice = 4;
    Alert().EmergencyChannel = 41;  // channel 42 does not exist
    Alert().LoneWorkerDetect = 3;
    Alert().PreAlertTime = 0;
    Alert().ValidTime = 2;
    auto state = Loaded();
    // Values outside their lists fall to the first entry. Alarm type 7 goes to index 0 and alarm
    // time 0 to "1". The missing channel 42 goes to the first channel, "1", which OK stores as 0.
    // Cycle 255 is in its list and stays.
    EXPECT_EQ(state->List("Combo1_0").ListIndex(), 0);
    EXPECT_EQ(state->List("Combo1_3").Text(), "1");
    EXPECT_EQ(state->List("Combo1_8").Text(), "1");
    EXPECT_EQ(state->List("Combo1_9").Text(), "255");
    state->CommandOK();
    EXPECT_EQ(Alert().AlarmType, 0);
    EXPECT_EQ(Alert().AlarmTime, 1);
    EXPECT_EQ(Alert().Cycle, 255);
    EXPECT_EQ(Alert().ChannelChoice, 0);
    EXPECT_EQ(Alert().EmergencyChannel, 0);
    EXPECT_EQ(Alert().LoneWorkerDetect, 0);
    EXPECT_EQ(Alert().PreAlertTime, 1);
    // ValidTime 2 is stored as the 5 the list showed.
    EXPECT_EQ(Alert().ValidTime, 5);

    // An empty channel table leaves the list empty and stores 0.
    Channels({});
    Alert().EmergencyChannel = 12;
    state = Loaded();
    EXPECT_EQ(state->List("Combo1_8").Count(), 0);
    EXPECT_EQ(state->List("Combo1_8").ListIndex(), -1);
    state->CommandOK();
    EXPECT_EQ(Alert().EmergencyChannel, 0);
}

TEST_F(FrmAlertTest, IdentityGroupFollowsTheTypeAndStoresWhatIsShown) {
    struct Case {
        const char* what;
        std::uint8_t type, group;
        std::vector<int> dtmf, fiveTone;
        std::vector<std::string> listed;
        std::string shown;
        std::uint8_t stored;
    };
    // Each case gives the type, the stored group, the DTMF memories and five-tone codes in use,
    // the expected list, the shown entry and the group OK stores. A DTMF group is the memory
    // number minus one: group 8 shows M9, and M2 stores 1. A five-tone group is the code number
    // itself. A group not in the list falls to the first entry, as 200 falls to M16 and stores 15.
    const std::vector<Case> cases = {
        {"dtmf", 1, 4, {2, 9}, {}, {"M2", "M9"}, "M2", 1},
        {"dtmf kept", 1, 8, {2, 9}, {}, {"M2", "M9"}, "M9", 8},
        {"dtmf gone", 1, 200, {16}, {}, {"M16"}, "M16", 15},
        {"no dtmf", 1, 6, {}, {}, {}, "", 0},
        {"five-tone", 2, 5, {}, {3, 17}, {"3", "17"}, "3", 3},
        {"five-tone kept", 2, 17, {}, {3, 17}, {"3", "17"}, "17", 17},
        {"no five-tone", 2, 44, {}, {}, {"0"}, "0", 0},
        {"none", 0, 9, {2}, {3}, {}, "", 0},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh data, so no setting carries over from the case before.
        NewData(app);
        DtmfInUse({});
        for (int m : c.dtmf) app.model.gRadioData.Settings.Dtmf.Codes[static_cast<std::size_t>(m - 1)].Len = 2;
        FiveToneInUse({});
        for (int k : c.fiveTone) app.model.gRadioData.Settings.Tone5.Codes[static_cast<std::size_t>(k)].Empty = 0;
        Alert().IdType = c.type;
        Alert().IdGroup = c.group;
        auto state = Loaded();
        EXPECT_EQ(state->List("Combo1_2").Items(), c.listed) << c.what;
        EXPECT_EQ(state->List("Combo1_2").Text(), c.shown) << c.what;
        state->CommandOK();
        EXPECT_EQ(Alert().IdGroup, c.stored) << c.what;
    }
}

TEST_F(FrmAlertTest, SwitchingTheTypeBackSelectsTheStoredGroupAgain) {
    DtmfInUse({2, 9});
    FiveToneInUse({3, 17});
    Alert().IdType = 1;
    Alert().IdGroup = 8;
    auto state = Loaded();
    // The user picks M2, then switches to five-tone, which refills the group list with the codes
    // in use.
    state->List("Combo1_2").SetText("M2");
    state->List("Combo1_1").SetListIndex(2);
    EXPECT_EQ(state->List("Combo1_2").Items(), (std::vector<std::string>{"3", "17"}));
    // Back on DTMF, the list shows the stored group 8 as M9, not the user's earlier pick.
    state->List("Combo1_1").SetListIndex(1);
    EXPECT_EQ(state->List("Combo1_2").Text(), "M9");
}

TEST_F(FrmAlertTest, AlarmTypeAndChannelChoiceEnableTheirRows) {
    auto state = Loaded();
    // Alarm type index 0 enables only the alarm-time row, and index 3 reverses that. Channel
    // choice 1 disables both channel rows.
    state->List("Combo1_0").SetListIndex(0);
    EXPECT_TRUE(state->Get("Combo1_3").Enabled());
    for (const char* name : {"Combo1_1", "Combo1_2", "Combo1_4", "Combo1_5"}) EXPECT_FALSE(state->Get(name).Enabled());
    state->List("Combo1_0").SetListIndex(3);
    EXPECT_FALSE(state->Get("Combo1_3").Enabled());
    for (const char* name : {"Combo1_1", "Combo1_2", "Combo1_4", "Combo1_5"}) EXPECT_TRUE(state->Get(name).Enabled());
    state->List("Combo1_6").SetListIndex(1);
    EXPECT_FALSE(state->Get("Combo1_8").Enabled());
    EXPECT_FALSE(state->Get("Combo1_7").Enabled());
    state->List("Combo1_6").SetListIndex(0);
    EXPECT_TRUE(state->Get("Combo1_8").Enabled());
}

// ---- the window ----

TEST_F(FrmAlertTest, OpensFromMenuAndTreeListsTheRecordAndOkStoresIt) {
    // Both openers start from the same fresh data; RunModal returns the dialog's object name.
    for (const bool fromTree : {false, true}) {
        NewData(app);
        Channels({10, 2, 7});
        DtmfInUse({2, 9});
        Alert().AlarmType = 1;
        Alert().IdType = 1;
        Alert().IdGroup = 4;
        // Channels 10, 2 and 7 are listed in sorted order as 2, 7, 10, and the missing channel 100
        // shows as the first, 2.
        Alert().EmergencyChannel = 99;  // no channel 100
        QStringList groups, channels;
        QString channelShown;
        const QString shown = RunModal(
            [&] {
                if (fromTree) Window().tvTreeView_NodeClick("N11");
                else Window().menuItem("MnuViewAlert")->trigger();
            },
            [&](QDialog& d) {
                auto* group = Find<QComboBox>(d, "Combo1_2");
                for (int i = 0; i < group->count(); ++i) groups << group->itemText(i);
                auto* channel = Find<QComboBox>(d, "Combo1_8");
                for (int i = 0; i < channel->count(); ++i) channels << channel->itemText(i);
                channelShown = channel->currentText();
                // Index 1 of the group list is M9, stored as 8. Index 9 of Combo1_4 stores TxTime
                // 10. The untouched channel stores 1, which is channel 2 minus one.
                Pick(d, "Combo1_2", 1);
                Pick(d, "Combo1_4", 9);
                Click(d, "CommandOK");
            });
        EXPECT_EQ(shown, "FrmAlert");
        EXPECT_EQ(groups, QStringList({"M2", "M9"}));
        EXPECT_EQ(channels, QStringList({"2", "7", "10"}));
        EXPECT_EQ(channelShown, "2");
        EXPECT_EQ(Alert().IdGroup, 8);
        EXPECT_EQ(Alert().TxTime, 10);
        EXPECT_EQ(Alert().EmergencyChannel, 1);
    }
}

TEST_F(FrmAlertTest, CancelAndAPlainOkLeaveTheRecordByteIdentical) {
    Channels({4, 9});
    // Every value here is one the lists can show, so neither button changes a byte.
    Alert() = AlertInfo{2, 0, 0, 5, 6, 7, 1, 8, 3, 1, 20, 30};
    const auto before = Bytes();
    for (const char* button : {"CommandCancel", "CommandOK"}) {
        RunModal([&] { Window().menuItem("MnuViewAlert")->trigger(); },
                 [&](QDialog& d) {
                     // Cancel after real changes, and OK with none, must both leave the bytes as
                     // they were.
                     if (std::string(button) == "CommandCancel") {
                         Pick(d, "Combo1_0", 0);
                         Pick(d, "Combo1_1", 2);
                         Pick(d, "Combo1_9", 4);
                     }
                     Click(d, button);
                 });
        EXPECT_EQ(Bytes(), before) << button;
    }
}

}  // namespace
}  // namespace kt::ui
