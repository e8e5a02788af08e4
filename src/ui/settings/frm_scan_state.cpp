/*
 * Holds the scan dialog's controls and a working copy of the scan record. Load sets the captions
 * and fixed lists, copies gScanInfo, shows it and writes the copy back at once. A click on the
 * scan mode or the priority mode re-derives which boxes are enabled. A priority-mode click also
 * rebuilds the revert list from the hidden master list Combo2 and reselects the stored revert
 * entry. CommandOK reads every control back into the copy and stores the whole copy in gScanInfo.
 */
#include "ui/settings/frm_scan_state.h"

#include <array>

#include "core/app.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "platform/numbers.h"
#include "ui/settings/channel_numbers.h"

namespace kt::ui {
namespace {

std::string Combo(int k) { return form::FormState::Indexed("Combo1", k); }

void SelectEntry(form::ListControl& list, int n) { list.SetText(ComboListSafe(list, n)); }

// The master entries of the revert list that each priority mode offers.
const std::array<std::vector<int>, 4> kOffered = {{
    {0, 1, 4, 5},
    {0, 1, 2, 4, 5, 6},
    {0, 1, 3, 4, 5, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
}};

// Entries from from/10 to to/10 with one decimal. Tenths(5, 50) gives 46 entries, "0.5" to "5.0",
// so list index i stands for i + 5 tenths.
std::vector<std::string> Tenths(int from, int to) {
    std::vector<std::string> items;
    for (int n = from; n <= to; ++n) items.push_back(platform::FormatNumber(n * 0.1, "0.0"));
    return items;
}

}  // namespace

// Labels 3, 5, 11 and 12 start hidden. Each Combo1 box routes its click to Combo1Click with its
// own index.
FrmScanState::FrmScanState(App& app) : app_(app) {
    for (int k = 0; k <= 12; ++k) {
        AddLabel(Indexed("Label1", k)).SetVisible(k != 3 && k != 5 && k != 11 && k != 12);
        AddList(Combo(k)).onClick = [this, k] { Combo1Click(k); };
    }
    for (int k : {3, 5, 11, 12}) Get(Combo(k)).SetVisible(false);
    Get("Label1_3").SetCaption("-");
    Get("Label1_5").SetCaption("-");
    AddList("Combo2").SetVisible(false);
    AddCheck("Check1");
    AddButton("CommandOK");
    AddButton("CommandCancel");
}

void FrmScanState::Load() {
    ChangShowByLanguage();
    InitShowList();
    // The copy must exist before ShowByData, which reads and repairs it.
    copy_ = app_.model.gScanInfo();
    ShowByData();
}

void FrmScanState::ChangShowByLanguage() {
    SetCaption(LangText(app_, 2400));
    Get("Label1_0").SetCaption(LangText(app_, 2402));
    Get("Label1_1").SetCaption(LangText(app_, 2403));
    Get("Label1_2").SetCaption(LangText(app_, 2404));
    Get("Label1_4").SetCaption(LangText(app_, 2405));
    // Labels 6 to 12 take texts 2406 to 2412. Labels 3 and 5 keep their "-".
    for (int k = 6; k <= 12; ++k) Get(Indexed("Label1", k)).SetCaption(LangText(app_, 2400 + k));
    Get("Check1").SetCaption(LangText(app_, 2413));
    Get("CommandOK").SetCaption(LangText(app_, 101));
    Get("CommandCancel").SetCaption(LangText(app_, 102));
}

void FrmScanState::InitShowList() {
    const std::string priority = LangText(app_, 2403);
    const std::string talkback = " + " + LangText(app_, 2433);
    const std::string selected = LangText(app_, 2432);
    List(Combo(0)).SetItems({LangText(app_, 2430), LangText(app_, 2431)});
    // Priority mode order: 0 none, 1 priority 1, 2 priority 2, 3 both. InitRevertList and
    // EnableByScanMode rely on this order.
    List(Combo(1)).SetItems({LangText(app_, 2430), priority + "1", priority + "2", priority + "1 + " + priority + "2"});
    List(Combo(2)).SetItems(ChannelNumbersInUse(app_));
    // Both priority boxes offer the same channel numbers.
    List(Combo(4)).SetItems(List(Combo(2)).Items());
    List(Combo(7)).SetItems(Tenths(5, 50));
    List(Combo(8)).SetItems(Tenths(5, 50));
    List(Combo(9)).SetItems(Tenths(1, 50));
    List(Combo(10)).SetItems(Tenths(1, 50));
    List(Combo(11)).SetItems({LangText(app_, 2436), LangText(app_, 2437), LangText(app_, 2438), LangText(app_, 2439)});
    std::vector<std::string> waits;
    // Wait entries are 50, 75, … 6375, so index i shows 25 * (i + 2). A stored WaitTime of 4 shows
    // "100".
    for (int n = 2; n <= 255; ++n) waits.push_back(std::to_string(25 * n));
    List(Combo(12)).SetItems(waits);
    // The master order; RevertChannel is an index into this list, and kOffered picks subsets of
    // it.
    List("Combo2").SetItems({selected, selected + talkback, priority + "1", priority + "2", LangText(app_, 2434),
                             LangText(app_, 2435), priority + "1" + talkback, priority + "2" + talkback});
}

// Only enables the priority boxes; disabling is left to ShowByData and EnableByScanMode, which run
// around it.
void FrmScanState::InitRevertList() {
    form::ListControl& revert = List(Combo(6));
    revert.Clear();
    const int mode = List(Combo(1)).ListIndex();
    // With no mode selected, the revert list stays empty.
    if (mode < 0 || mode > 3) return;
    if (mode == 1 || mode == 3) {
        Get(Combo(2)).SetEnabled(true);
        Get(Combo(3)).SetEnabled(true);
    }
    if (mode == 2 || mode == 3) {
        Get(Combo(4)).SetEnabled(true);
        Get(Combo(5)).SetEnabled(true);
    }
    // Mode 1 offers masters 0, 1, 2, 4, 5 and 6, which leaves out the two priority 2 entries, 3
    // and 7.
    for (int master : kOffered[static_cast<std::size_t>(mode)]) revert.AddItem(List("Combo2").Item(master));
}

// Scan mode 0 disables every box and the check box. Mode 1 enables them all, then disables again
// the priority boxes the priority mode does not use; priority mode 2 turns off Combo1(2) and (3).
void FrmScanState::EnableByScanMode() {
    const int scanMode = List(Combo(0)).ListIndex();
    if (scanMode < 0) return;
    const bool on = scanMode == 1;
    for (int k = 1; k <= 12; ++k) Get(Combo(k)).SetEnabled(on);
    Get("Check1").SetEnabled(on);
    if (!on) return;
    const int mode = List(Combo(1)).ListIndex();
    if (mode == 0 || mode == 2) {
        Get(Combo(2)).SetEnabled(false);
        Get(Combo(3)).SetEnabled(false);
    }
    if (mode == 0 || mode == 1) {
        Get(Combo(4)).SetEnabled(false);
        Get(Combo(5)).SetEnabled(false);
    }
}

void FrmScanState::Combo1Click(int k) {
    if (k == 0) {
        EnableByScanMode();
    } else if (k == 1) {
        InitRevertList();
        EnableByScanMode();
        form::ListControl& revert = List(Combo(6));
        // A stored revert channel above 7 has no master entry, so entry 0 is used instead.
        const int master = copy_.RevertChannel > 7 ? 0 : copy_.RevertChannel;
        const std::string wanted = List("Combo2").Item(master);
        // The stored entry when the mode offers it, else the first one offered.
        revert.SetText(FindComboText(revert, wanted));
    } else if (k == 6) {
        // The chosen entry's master index is stored at once, so that a later priority-mode click
        // can reselect it.
        copy_.RevertChannel = static_cast<std::uint8_t>(ComboIndexOf(List("Combo2"), List(Combo(6)).Text(), 0));
    }
}

void FrmScanState::ShowByData() {
    SelectEntry(List(Combo(0)), copy_.ScanMode);
    SelectEntry(List(Combo(1)), copy_.PriorityMode);
    // Priority channels are stored zero-based and shown one-based: a stored 0 selects "1".
    SelectComboText(List(Combo(2)), std::to_string(copy_.Priority1 + 1));
    SelectComboText(List(Combo(4)), std::to_string(copy_.Priority2 + 1));
    for (int k = 2; k <= 5; ++k) Get(Combo(k)).SetEnabled(false);
    // Needs the priority mode selected first, since it reads Combo1(1).
    InitRevertList();
    List(Combo(6)).SetText(List("Combo2").Item(copy_.RevertChannel));
    SelectEntry(List(Combo(7)), copy_.LookBackA);
    SelectEntry(List(Combo(8)), copy_.LookBackB);
    SelectEntry(List(Combo(9)), copy_.RxResume);
    SelectEntry(List(Combo(10)), copy_.TxResume);
    SelectEntry(List(Combo(11)), copy_.ScanType);
    // A stored 2 is index 0, shown as "50".
    SelectEntry(List(Combo(12)), copy_.WaitTime - 2);
    // An entry tone other than 0 or 1 becomes 0; the repair is written back below.
    if (copy_.EntryTone > 1) copy_.EntryTone = 0;
    Check("Check1").SetValue(copy_.EntryTone);
    EnableByScanMode();
    // Written back at once: the two repairs stay even when the dialog is cancelled.
    app_.model.gScanInfo() = copy_;
}

void FrmScanState::CommandOK() {
    // Most fields store the selected index of their box.
    auto index = [this](int k) { return static_cast<std::uint8_t>(List(Combo(k)).ListIndex()); };
    copy_.ScanMode = index(0);
    copy_.PriorityMode = index(1);
    // The shown number minus one: "12" is stored as 11.
    copy_.Priority1 = static_cast<std::int16_t>(ValOrDefault(List(Combo(2)).Text(), 1) - 1);
    copy_.Priority2 = static_cast<std::int16_t>(ValOrDefault(List(Combo(4)).Text(), 1) - 1);
    copy_.RevertChannel = static_cast<std::uint8_t>(ComboIndexOf(List("Combo2"), List(Combo(6)).Text(), 0));
    copy_.LookBackA = index(7);
    copy_.LookBackB = index(8);
    copy_.RxResume = index(9);
    copy_.TxResume = index(10);
    copy_.ScanType = index(11);
    // The inverse of ShowByData: index 0 is stored as 2.
    copy_.WaitTime = static_cast<std::uint8_t>(List(Combo(12)).ListIndex() + 2);
    copy_.EntryTone = static_cast<std::uint8_t>(Check("Check1").Value());
    // The whole copy replaces gScanInfo, including a revert channel set by earlier clicks.
    app_.model.gScanInfo() = copy_;
}

}  // namespace kt::ui
