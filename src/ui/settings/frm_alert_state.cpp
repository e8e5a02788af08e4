/*
 * Holds the emergency-alarm form as named controls plus a working copy of the model's alert
 * record. Load fills captions and lists, copies gAlertInfo and selects entries from the copy;
 * Combo1Click and LoneWorkerRule enable or disable controls as choices change. CommandOK reads
 * every control back into the copy and writes it to the model, so the model changes only through
 * OK. Several fields are stored one-based or as numbers rather than list indexes, and the show and
 * OK paths convert them in opposite directions.
 */
#include "ui/settings/frm_alert_state.h"

#include "core/app.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "ui/settings/channel_numbers.h"

namespace kt::ui {
namespace {

std::string Combo(int k) { return form::FormState::Indexed("Combo1", k); }

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> items;
    for (int n = from; n <= to; ++n) items.push_back(std::to_string(n));
    return items;
}

// Selects entry n, or the first entry when n lies outside the list.
void SelectEntry(form::ListControl& list, int n) { list.SetText(ComboListSafe(list, n)); }

}  // namespace

FrmAlertState::FrmAlertState(App& app) : app_(app) {
    for (int k = 0; k <= 9; ++k) {
        // Label1_7 is the only caption of the row that stays hidden.
        AddLabel(Indexed("Label1", k)).SetVisible(k != 7);
        AddList(Combo(k)).onClick = [this, k] { Combo1Click(k); };
    }
    List(Combo(7)).SetVisible(false);
    AddFrame("Frame1").SetVisible(false);
    AddCheck("Check1").onClick = [this] { LoneWorkerRule(); };
    for (int k = 0; k < 2; ++k) {
        AddLabel(Indexed("Label2", k));
        AddList(Indexed("Combo2", k));
    }
    // The lone-worker rows live in the hidden frame.
    for (const char* name : {"Check1", "Label2_0", "Label2_1", "Combo2_0", "Combo2_1"}) Get(name).SetVisible(false);
    AddButton("CommandOK");
    AddButton("CommandCancel");
}

void FrmAlertState::Load() {
    ChangShowByLanguage();
    InitShowList();
    // ShowByData selects from the lists InitShowList has just filled.
    copy_ = app_.model.gAlertInfo();
    ShowByData();
}

void FrmAlertState::ChangShowByLanguage() {
    SetCaption(LangText(app_, 2600));
    for (int k = 0; k <= 9; ++k) Get(Indexed("Label1", k)).SetCaption(LangText(app_, 2602 + k));
    Get("Frame1").SetCaption(LangText(app_, 2612));
    Get("Check1").SetCaption(LangText(app_, 2613));
    Get("Label2_0").SetCaption(LangText(app_, 2614));
    Get("Label2_1").SetCaption(LangText(app_, 2615));
    Get("CommandOK").SetCaption(LangText(app_, 101));
    Get("CommandCancel").SetCaption(LangText(app_, 102));
}

void FrmAlertState::InitShowList() {
    auto texts = [this](std::initializer_list<int> ids) {
        std::vector<std::string> items;
        for (int id : ids) items.push_back(LangText(app_, id));
        return items;
    };
    List(Combo(0)).SetItems(texts({2630, 2631, 2632, 2633}));
    // Index 1 and 2 pick the DTMF and 5Tone group lists built in IdentityGroupRule; index 0 leaves
    // Combo1_2 empty.
    List(Combo(1)).SetItems({LangText(app_, 2436), "DTMF", "5Tone"});
    // Times 1–255 sit at indexes 0–254, hence the -1 in ShowByData and the +1 in CommandOK.
    for (int k : {3, 4, 5}) List(Combo(k)).SetItems(Numbers(1, 255));
    List(Combo(6)).SetItems(texts({2634, 2635}));
    List(Combo(8)).SetItems(ChannelNumbersInUse(app_));
    // One extra text entry comes before 1–255, so the index equals the stored Cycle: 0 is that
    // entry, 5 is "5".
    std::vector<std::string> cycle{LangText(app_, 2636)};
    for (const std::string& n : Numbers(1, 255)) cycle.push_back(n);
    List(Combo(9)).SetItems(cycle);
    List("Combo2_0").SetItems(Numbers(1, 254));
    List("Combo2_1").SetItems(Numbers(5, 255));
}

void FrmAlertState::IdentityGroupRule() {
    form::ListControl& group = List(Combo(2));
    group.Clear();
    const int type = List(Combo(1)).ListIndex();
    if (type == 1) {
        const auto& codes = app_.model.gRadioData.Settings.Dtmf.Codes;
        for (std::size_t m = 0; m < codes.size(); ++m)
            if (codes[m].Len > 0) group.AddItem("M" + std::to_string(m + 1));
        SelectComboText(group, "M" + std::to_string(copy_.IdGroup + 1));
    } else if (type == 2) {
        const auto& codes = app_.model.gRadioData.Settings.Tone5.Codes;
        for (std::size_t k = 0; k < codes.size(); ++k)
            if (codes[k].Empty == 0) group.AddItem(std::to_string(k));
        if (group.Count() == 0) group.AddItem("0");
        SelectComboText(group, std::to_string(copy_.IdGroup));
    }
}

void FrmAlertState::ShowByData() {
    SelectEntry(List(Combo(0)), copy_.AlarmType);
    SelectEntry(List(Combo(1)), copy_.IdType);
    SelectEntry(List(Combo(3)), copy_.AlarmTime - 1);
    SelectEntry(List(Combo(4)), copy_.TxTime - 1);
    SelectEntry(List(Combo(5)), copy_.RxTime - 1);
    SelectEntry(List(Combo(6)), copy_.ChannelChoice);
    // The stored channel is zero-based and the list shows channel numbers: 0 selects "1".
    SelectComboText(List(Combo(8)), std::to_string(copy_.EmergencyChannel + 1));
    SelectEntry(List(Combo(9)), copy_.Cycle);
    // Any value above 1 is treated as off before it reaches the check box.
    if (copy_.LoneWorkerDetect > 1) copy_.LoneWorkerDetect = 0;
    Check("Check1").SetValue(copy_.LoneWorkerDetect);
    SelectComboText(List("Combo2_0"), std::to_string(copy_.PreAlertTime));
    SelectComboText(List("Combo2_1"), std::to_string(copy_.ValidTime));
}

void FrmAlertState::Combo1Click(int k) {
    const int index = List(Combo(k)).ListIndex();
    if (k == 0) {
        // Index 0 enables only the alarm time and disables the identity, group, transmit and
        // receive lists; any other index does the reverse.
        const bool timeOnly = index == 0;
        Get(Combo(3)).SetEnabled(timeOnly);
        for (int other : {1, 2, 4, 5}) Get(Combo(other)).SetEnabled(!timeOnly);
    } else if (k == 1) {
        IdentityGroupRule();
    } else if (k == 6 && (index == 0 || index == 1)) {
        // Other indexes of Combo1_6 leave Combo1_7 and Combo1_8 as they were.
        Get(Combo(7)).SetEnabled(index == 0);
        Get(Combo(8)).SetEnabled(index == 0);
    }
}

void FrmAlertState::LoneWorkerRule() {
    const bool on = Check("Check1").Value() == 1;
    Get("Combo2_0").SetEnabled(on);
    Get("Combo2_1").SetEnabled(on);
}

void FrmAlertState::CommandOK() {
    auto index = [this](int k) { return List(Combo(k)).ListIndex(); };
    auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
    copy_.AlarmType = byte(index(0));
    copy_.IdType = byte(index(1));
    const std::string group = List(Combo(2)).Text();
    // Reset to 0, then set only for DTMF or 5Tone with a group selected: "M3" gives 2, "4" gives
    // 4.
    copy_.IdGroup = 0;
    if (index(1) > 0 && !group.empty()) {
        // substr(1) drops the "M"; unreadable text falls back to 1, which stores 0.
        if (copy_.IdType == 1) copy_.IdGroup = byte(ValOrDefault(group.substr(1), 1) - 1);
        else if (copy_.IdType == 2) copy_.IdGroup = byte(ValOrDefault(group, 0));
    }
    copy_.AlarmTime = byte(index(3) + 1);
    copy_.TxTime = byte(index(4) + 1);
    copy_.RxTime = byte(index(5) + 1);
    copy_.ChannelChoice = byte(index(6));
    // Text "7" stores 6; an empty list falls back to 1 and stores 0.
    copy_.EmergencyChannel = static_cast<std::int16_t>(ValOrDefault(List(Combo(8)).Text(), 1) - 1);
    copy_.Cycle = byte(index(9));
    copy_.LoneWorkerDetect = byte(Check("Check1").Value());
    copy_.PreAlertTime = byte(ValOrDefault(List("Combo2_0").Text(), 1));
    // Combo2_1 starts at 5, so 5 is also the fallback when nothing is selected.
    copy_.ValidTime = byte(ValOrDefault(List("Combo2_1").Text(), 5));
    // The whole copy is written back; fields this form does not edit keep the values copied in
    // Load.
    app_.model.gAlertInfo() = copy_;
}

}  // namespace kt::ui
