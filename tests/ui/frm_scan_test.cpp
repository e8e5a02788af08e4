// The scan dialog: built and tested although its menu item stays hidden.
#include <gtest/gtest.h>

#include <QComboBox>

#include "core/lang_texts.h"
#include "settings_dialog_fixture.h"
#include "ui/settings/frm_scan.h"
#include "ui/settings/frm_scan_state.h"

namespace kt::ui {
namespace {

// Every helper reads and writes the single scan record inside `app.model`. Each state is built
// over that same app, so a value assigned through Scan() is what the next Load sees.
class FrmScanTest : public test::SettingsDialogFixture {
protected:
    ScanInfo& Scan() { return app.model.gScanInfo(); }

    // Load is not read-only: the tests show it writes the corrected revert channel and entry tone
    // back into the model. Calling Loaded() and discarding the result still changes Scan().
    std::unique_ptr<FrmScanState> Loaded() {
        auto state = std::make_unique<FrmScanState>(app);
        state->Load();
        return state;
    }
    // The master indexes that the revert list offers.
    static std::vector<int> Offered(const FrmScanState& s) {
        std::vector<int> out;
        // Each revert item's text is looked up in Combo2, so the result is a list of master
        // indexes rather than texts. An item missing from Combo2 becomes -1.
        for (const std::string& item : s.List("Combo1_6").Items()) out.push_back(ComboIndexOf(s.List("Combo2"), item, -1));
        return out;
    }
    // The master index of the revert entry currently shown. It is -1 if the shown text is not in
    // Combo2.
    static int Master(const FrmScanState& s) { return ComboIndexOf(s.List("Combo2"), s.List("Combo1_6").Text(), -1); }
};

TEST_F(FrmScanTest, OpeningWritesBackOnlyTheEntryToneAndTheRevertChannel) {
    Scan() = ScanInfo{1, 0, 6, 60, 2, 3, 4, 1, 2, 9, 4, 5};
    auto state = Loaded();
    // The offered set matches the mode-0 row of the table in the next test.
    EXPECT_EQ(Offered(*state), (std::vector<int>{0, 1, 4, 5}));
    // The stored revert channel 4 is offered, yet the box shows 0 and the model is reset to 0
    // (checked below). So the value this record supplies for that field is not one the mode keeps.
    EXPECT_EQ(Master(*state), 0);
    EXPECT_EQ(state->Check("Check1").Value(), 0);
    EXPECT_EQ(state->List("Combo1_7").Text(), "0.5");
    EXPECT_EQ(Scan().RevertChannel, 0);
    EXPECT_EQ(Scan().EntryTone, 0);
    // Out-of-range boxes are shown at entry 0 but left in the model; only CommandOK stores every
    // box, so LookBackA becomes 0 after OK.
    EXPECT_EQ(Scan().LookBackA, 60);  // shown as entry 0, kept until OK
    EXPECT_EQ(Scan().WaitTime, 9);
    state->CommandOK();
    EXPECT_EQ(Scan().LookBackA, 0);

    // A revert channel the mode offers stays.
    Scan().PriorityMode = 2;
    // Mode 2 offers entry 7 (see the table below), so 7 survives Load.
    Scan().RevertChannel = 7;
    state = Loaded();
    EXPECT_EQ(Master(*state), 7);
    EXPECT_EQ(Scan().RevertChannel, 7);
    // 200 is offered by no mode. Load alone resets it to 0 in the model, with no OK.
    Scan().RevertChannel = 200;
    Loaded();
    EXPECT_EQ(Scan().RevertChannel, 0);
}

// Each row gives a priority mode, the revert entries it offers, and whether the first and second
// priority channel pairs are enabled. Mode 3 offers the union of modes 1 and 2 and enables both
// pairs.
TEST_F(FrmScanTest, PriorityModeOffersItsRevertEntriesAndEnablesItsChannels) {
    struct Case {
        int mode;
        std::vector<int> offered;
        bool first, second;
    };
    for (const Case& c : {Case{0, {0, 1, 4, 5}, false, false}, Case{1, {0, 1, 2, 4, 5, 6}, true, false},
                          Case{2, {0, 1, 3, 4, 5, 7}, false, true}, Case{3, {0, 1, 2, 3, 4, 5, 6, 7}, true, true}}) {
        Scan() = ScanInfo{};
        // Scan mode 1 keeps the priority boxes from being disabled by scan-off, which the test
        // below checks.
        Scan().ScanMode = 1;
        auto state = Loaded();
        // Changing the priority mode refreshes the revert list and the enabled boxes at once,
        // before any OK.
        state->List("Combo1_1").SetListIndex(c.mode);
        EXPECT_EQ(Offered(*state), c.offered) << c.mode;
        EXPECT_EQ(state->Get("Combo1_2").Enabled(), c.first) << c.mode;
        EXPECT_EQ(state->Get("Combo1_3").Enabled(), c.first) << c.mode;
        EXPECT_EQ(state->Get("Combo1_4").Enabled(), c.second) << c.mode;
        EXPECT_EQ(state->Get("Combo1_5").Enabled(), c.second) << c.mode;
    }
    auto state = Loaded();
    state->List("Combo1_1").SetListIndex(2);
    // Mode 2 offers {0,1,3,4,5,7}; list index 2 is master entry 3, which OK stores.
    state->List("Combo1_6").SetListIndex(2);
    state->CommandOK();
    EXPECT_EQ(Scan().RevertChannel, 3);
}

TEST_F(FrmScanTest, SwitchingToAModeWithoutTheRevertEntryResetsIt) {
    Scan().ScanMode = 1;
    Scan().PriorityMode = 3;
    auto state = Loaded();
    state->List("Combo1_6").SetListIndex(7);
    // Copy() is the dialog's working record: the picked entry is there before OK.
    EXPECT_EQ(state->Copy().RevertChannel, 7);
    // Mode 1 does not offer 7, so the revert entry falls back to 0 in the copy too. Returning to
    // mode 3 afterwards does not bring 7 back.
    state->List("Combo1_1").SetListIndex(1);
    EXPECT_EQ(Master(*state), 0);
    EXPECT_EQ(state->Copy().RevertChannel, 0);
    state->List("Combo1_1").SetListIndex(3);
    EXPECT_EQ(Master(*state), 0);
}

TEST_F(FrmScanTest, ScanModeOffDisablesAllButItselfAndOkStillStoresEveryBox) {
    // Scan mode 0 disables every other box and Check1, but OK still stores all of them.
    Scan() = ScanInfo{0, 1, 2, 3, 4, 5, 6, 2, 1, 255, 0, 0};
    auto state = Loaded();
    EXPECT_TRUE(state->Get("Combo1_0").Enabled());
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(state->Get("Combo1_" + std::to_string(k)).Enabled()) << k;
    EXPECT_FALSE(state->Get("Check1").Enabled());
    // The wait time is shown in steps of 25: 255 × 25 = 6375.
    EXPECT_EQ(state->List("Combo1_12").Text(), "6375");
    state->List("Combo1_0").SetListIndex(1);
    EXPECT_TRUE(state->Get("Combo1_2").Enabled());
    EXPECT_FALSE(state->Get("Combo1_4").Enabled());
    EXPECT_TRUE(state->Get("Check1").Enabled());
    state->List("Combo1_0").SetListIndex(0);
    state->List("Combo1_12").SetText("100");
    state->CommandOK();
    // The typed "100" is stored as 100 / 25 = 4, although the box was disabled.
    EXPECT_EQ(Scan().WaitTime, 4);
    EXPECT_EQ(Scan().LookBackA, 3);
    EXPECT_EQ(Scan().ScanType, 2);
    EXPECT_EQ(Scan().EntryTone, 1);
    EXPECT_EQ(Scan().RevertChannel, 2);

    Scan().WaitTime = 2;
    EXPECT_EQ(Loaded()->List("Combo1_12").Text(), "50");
    Scan().WaitTime = 0;
    // A stored 0 is shown as "50", the same as a stored 2.
    EXPECT_EQ(Loaded()->List("Combo1_12").Text(), "50");
}

// Channel numbers 300, 12 and 7 are listed numerically as 7, 12, 300. The stored priority is the
// channel number minus one: 11 shows "12". Priority 50 names channel 51, which is missing, so the
// lowest entry "7" is shown and OK stores 7 − 1 = 6.
TEST_F(FrmScanTest, PriorityChannelListsAreSortedByNumberAndShowTheLowestForAMissingOne) {
    app.model.gChannelCount() = 3;
    for (auto [i, no] : {std::pair{0, 300}, {1, 12}, {2, 7}}) app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo = static_cast<std::int16_t>(no);
    Scan().Priority1 = 11;
    Scan().Priority2 = 50;
    auto state = Loaded();
    for (const char* name : {"Combo1_2", "Combo1_4"})
        EXPECT_EQ(state->List(name).Items(), (std::vector<std::string>{"7", "12", "300"}));
    EXPECT_EQ(state->List("Combo1_2").Text(), "12");
    EXPECT_EQ(state->List("Combo1_4").Text(), "7");
    state->CommandOK();
    EXPECT_EQ(Scan().Priority1, 11);
    EXPECT_EQ(Scan().Priority2, 6);

    // With no channels the lists are empty, and OK stores 0 for both priorities.
    app.model.gChannelCount() = 0;
    state = Loaded();
    state->CommandOK();
    EXPECT_EQ(Scan().Priority1, 0);
    EXPECT_EQ(Scan().Priority2, 0);
}

// ---- the window ----

TEST_F(FrmScanTest, OpensFromMenuAndTreeWhenEnabledAndCancelKeepsTheWriteBack) {
    // Both the menu item and tree node N10 open the dialog only with this setting on; each pass
    // starts from fresh data.
    app.settings.gScanEnabled = true;
    for (const bool fromTree : {false, true}) {
        NewData(app);
        Scan().PriorityMode = 0;
        Scan().RevertChannel = 6;
        Scan().LookBackB = 60;
        int revertShown = -1;
        // The first lambda opens the dialog and the second acts inside it while it is modal.
        // RunModal returns the name of the dialog that was shown.
        const QString shown = RunModal(
            [&] {
                if (fromTree) Window().tvTreeView_NodeClick("N10");
                else Window().menuItem("MnuViewScan")->trigger();
            },
            [&](QDialog& d) {
                revertShown = Find<QComboBox>(d, "Combo1_6")->currentIndex();
                // The write-back has already happened on opening: mode 0 does not offer 6.
                EXPECT_EQ(Scan().RevertChannel, 0);
                Pick(d, "Combo1_0", 1);
                Pick(d, "Combo1_1", 3);
                // Cancel drops the picked modes, but the revert channel reset by opening stays 0.
                // LookBackB keeps 60 because only OK stores boxes.
                Click(d, "CommandCancel");
            });
        EXPECT_EQ(shown, "FrmScan");
        EXPECT_EQ(revertShown, 0);
        EXPECT_EQ(Scan().RevertChannel, 0);
        EXPECT_EQ(Scan().ScanMode, 0);
        EXPECT_EQ(Scan().PriorityMode, 0);
        EXPECT_EQ(Scan().LookBackB, 60);
    }
    RunModal([&] { Window().menuItem("MnuViewScan")->trigger(); },
             [&](QDialog& d) {
                 Pick(d, "Combo1_0", 1);
                 Pick(d, "Combo1_1", 2);
                 // Under mode 2, list index 5 is master entry 7.
                 Pick(d, "Combo1_6", 5);
                 Pick(d, "Combo1_9", 4);
                 Click(d, "Check1");
                 Click(d, "CommandOK");
             });
    EXPECT_EQ(Scan().ScanMode, 1);
    EXPECT_EQ(Scan().PriorityMode, 2);
    EXPECT_EQ(Scan().RevertChannel, 7);
    EXPECT_EQ(Scan().RxResume, 4);
    EXPECT_EQ(Scan().EntryTone, 1);
    // LookBackB 60 was shown as entry 0, and OK stored that 0.
    EXPECT_EQ(Scan().LookBackB, 0);
}

}  // namespace
}  // namespace kt::ui
