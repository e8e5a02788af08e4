/*
 * Keeps the batch dialog's controls as named state, with no widgets: it creates them, fills their
 * lists and captions, applies the enabling and visibility rules, normalises typed values and, on
 * Apply, turns them into a BatchInput passed to ApplyBatch. Which items take part is kept per item
 * as a byte in app_.settings.gBatchFlags, located through kBatchItemByte. Ticking an item box
 * writes its byte, shows or hides that item's controls on the values page (listed by ItemControls)
 * and saves the flags. After construction, Load must run, in order: page flag, list contents,
 * captions, then default values. Apply first normalises the boxes of the selected items and
 * reseeds the random generator when a tone item is selected, then reads every control.
 */
#include "ui/channels/frm_ch_batch_state.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

#include "core/app.h"
#include "core/batch_flags.h"
#include "core/channel_tables.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "core/shared_routines.h"
#include "platform/numbers.h"

namespace kt::ui {

using form::CheckControl;
using form::ListControl;
using form::TextControl;

namespace {

constexpr int kItemCount = static_cast<int>(kBatchFlagCount);
// The talkaround item has an empty control list, and ItemRule never writes its flag byte.
constexpr int kTalkaroundItem = 18;
constexpr int kMaxRangeNo = static_cast<int>(kMaxChannels);

std::string N(std::string_view base, int i) { return form::FormState::Indexed(base, i); }

std::uint8_t& ItemByte(BatchFunFlags& flags, int item) {
    // The item is not range-checked here; callers pass 0 to kItemCount - 1.
    return flags[static_cast<std::size_t>(kBatchItemByte[static_cast<std::size_t>(item)])];
}

// Text that does not parse counts as 0.
double ValueOr0(std::string_view text) { return platform::ParseDouble(text).value_or(0.0); }

std::uint64_t ClockSeed() {
    // The seed is the system clock's tick count since the epoch, in the clock's own tick unit.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

const std::vector<std::string>& FrmCHBatchState::ItemControls(int item) {
    // Each entry lists the values-page controls shown or hidden together with one item. Item 8
    // also carries the three code lists, and item 18 lists nothing.
    static const std::array<std::vector<std::string>, kBatchFlagCount> kControls = {{
        {"Label3_0", "Label4_0", "Label4_1", "Text2_0", "Text2_1", "Option2_0", "Option2_1"},
        {"Label3_1", "Option3_0", "Option3_1", "Option3_2", "Label4_2", "Text2_2", "Text2_3", "Text2_4", "Option4_0",
         "Option4_1", "Option5_0", "Option5_1"},
        {"Label3_2", "Label4_3", "Label4_4", "Combo1_0", "Text2_5", "Check3_0", "Option9_0", "Option9_1"},
        {"Label3_3", "Label4_5", "Label4_6", "Combo1_1", "Text2_6", "Check3_1", "Check3_2", "Option10_0",
         "Option10_1"},
        {"Label3_4", "Option6_0", "Option6_1", "Label4_7", "Text2_7", "Text2_8", "Text2_9", "Option7_0",
         "Option7_1"},
        {"Label3_6", "Combo1_2"},
        {"Label3_7", "Combo1_3"},
        {"Label3_8", "Combo1_4"},
        {"Label3_9", "Combo1_5", "Combo1_11", "Combo1_12", "Combo1_13"},
        {"Label3_10", "Combo1_6"},
        {"Label3_11", "Combo1_7"},
        {"Label3_12", "Combo1_8"},
        {"Label3_13", "Combo1_9"},
        {"Label3_14", "Combo1_10"},
        {"Check1_0"},
        {"Check1_1"},
        {"Label3_15", "Combo1_14"},
        {"Check1_3"},
        {},
        {"Check1_5"},
        {"Label5", "Text3"},
    }};
    static const std::vector<std::string> kNone;
    // An index outside the item range gets the empty list, so ShowItem then changes nothing.
    if (item < 0 || item >= kItemCount) return kNone;
    return kControls[static_cast<std::size_t>(item)];
}

// seedSource starts as ClockSeed. Apply calls it for each seed, and falls back to ClockSeed if it
// is empty.
FrmCHBatchState::FrmCHBatchState(App& app) : seedSource(ClockSeed), app_(app) { CreateControls(); }

void FrmCHBatchState::CreateControls() {
    // Range row and buttons.
    AddLabel("Label1");
    // Both range options share the group "Option1", so choosing one clears the other.
    AddOption("Option1_0", "Option1").onClick = [this] { Option1Click(); };
    AddOption("Option1_1", "Option1").onClick = [this] { Option1Click(); };
    for (int i = 0; i < 2; ++i) {
        TextControl& box = AddText(N("Text1", i));
        box.SetMaxLength(3);
        box.onChange = [this, i] { Text1Change(i); };
        // The range starts as 1 to kMaxRangeNo, which is the same range Apply uses when the
        // full-range option is chosen.
        box.SetText(i == 0 ? "1" : std::to_string(kMaxRangeNo));
    }
    AddLabel("Label2");
    AddCheck("Check4");
    AddButton("CommandFun");
    AddButton("CommandApply");
    AddButton("CommandClose");
    AddFrame("Frame1");
    AddFrame("Frame2");

    // Item page.
    for (int i = 0; i < kItemCount; ++i) AddCheck(ItemBox(i)).onClick = [this, i] { ItemRule(i); };
    AddButton("CommandSelAll");
    AddButton("CommandSelNone");

    // Values page.
    for (int i = 0; i <= 15; ++i) AddLabel(N("Label3", i));
    for (int i = 0; i <= 9; ++i) AddLabel(N("Label4", i));
    AddLabel("Label5");
    // These are the maximum lengths per Text2 index. For example, Text2_0 holds 9 characters,
    // enough for a start frequency printed as "#0.00000".
    static constexpr std::array<int, 12> kText2Length = {9, 6, 8, 9, 6, 2, 2, 7, 7, 7, 10, 10};
    for (int i = 0; i < static_cast<int>(kText2Length.size()); ++i) {
        TextControl& box = AddText(N("Text2", i));
        box.SetMaxLength(kText2Length[static_cast<std::size_t>(i)]);
        // Only the two step boxes, 1 and 4, get the change handler that caps them at 1000.
        if (i == 1 || i == 4) box.onChange = [this, i] { StepBoxChange(i); };
    }
    AddText("Text3").SetMaxLength(5);
    // Option3 has three buttons (transmit mode); every other group has two.
    const std::pair<const char*, int> groups[] = {{"Option2", 2}, {"Option3", 3}, {"Option4", 2},
                                                 {"Option5", 2}, {"Option6", 2}, {"Option7", 2},
                                                 {"Option8", 2}, {"Option9", 2}, {"Option10", 2}};
    for (const auto& [group, count] : groups) {
        for (int i = 0; i < count; ++i) AddOption(N(group, i), group);
    }
    for (int i = 0; i < 3; ++i) Option(N("Option3", i)).onClick = [this] { Option3Click(); };
    for (int i = 0; i < 2; ++i) Option(N("Option6", i)).onClick = [this] { Option6Click(); };
    for (int i = 0; i <= 14; ++i) AddList(N("Combo1", i)).onClick = [this, i] { Combo1Click(i); };
    for (int i = 0; i < 3; ++i) AddCheck(N("Check3", i)).onClick = [this, i] { Check3Click(i); };
    for (int i = 0; i <= 5; ++i) AddCheck(N("Check1", i));

    // Never shown: the talkaround and automatic-AM items, two value boxes of no item, and
    // the own-ID group.
    for (const char* name : {"Check2_18", "Check2_19", "Check1_2", "Check1_4", "Check1_5", "Label3_5", "Label4_8",
                             "Text2_10", "Label4_9", "Text2_11", "Option8_0", "Option8_1"})
        Get(name).SetVisible(false);
}

// ---- Load ----

void FrmCHBatchState::Load() {
    FunPageShown = 0;
    InitShowList();
    ChangShowByLanguage();
    SetShowData();
}

void FrmCHBatchState::InitShowList() {
    const App& app = app_;
    const auto tones = BatchToneList(app);
    List("Combo1_0").SetItems(tones);
    List("Combo1_1").SetItems(tones);
    const auto fill = [this](const char* name, std::vector<std::string> items) {
        List(name).SetItems(std::move(items));
    };
    fill("Combo1_2", {kStepTexts.begin(), kStepTexts.end()});
    fill("Combo1_3", {kBandwidthTexts.begin(), kBandwidthTexts.end()});
    fill("Combo1_4", {LangText(app, 4072), LangText(app, 4073) + "1", LangText(app, 4073) + "2", LangText(app, 4074)});
    fill("Combo1_5", {LangText(app, 4070), "DTMF", "2Tone", "5Tone"});
    fill("Combo1_6",
         {LangText(app, 4075), LangText(app, 4076), LangText(app, 4077), LangText(app, 4078), LangText(app, 4079)});
    fill("Combo1_7", {LangText(app, 4071), LangText(app, 4080), LangText(app, 4081), LangText(app, 4082)});
    fill("Combo1_8", {kModulationTexts.begin(), kModulationTexts.end()});
    std::vector<std::string> scrambler{LangText(app, 4071)};
    // The scrambler list has twelve entries: one language text, the digits 1 to 9, then two
    // language texts with "1" and "2" appended.
    for (int i = 1; i <= 9; ++i) scrambler.push_back(std::to_string(i));
    scrambler.push_back(LangText(app, 4031) + "1");
    scrambler.push_back(LangText(app, 4031) + "2");
    fill("Combo1_9", std::move(scrambler));
    fill("Combo1_10", {LangText(app, 4071), LangText(app, 4084), LangText(app, 4085)});

    const SettingsBlock& s = app.model.gRadioData.Settings;
    std::vector<std::string> dtmf, twoTone, fiveTone;
    for (std::size_t m = 0; m < s.Dtmf.Codes.size(); ++m) {
        // DTMF entries are named from 1 and cover only codes of nonzero length: if codes 0 and 2
        // are used, the list is "M1", "M3". The two-tone and five-tone lists use the zero-based
        // index of each non-empty code. Any of these lists can end up empty.
        if (s.Dtmf.Codes[m].Len > 0) dtmf.push_back("M" + std::to_string(m + 1));
    }
    for (std::size_t e = 0; e < s.TwoTone.Codes.size(); ++e) {
        if (s.TwoTone.Codes[e].Empty == 0) twoTone.push_back(std::to_string(e));
    }
    for (std::size_t e = 0; e < s.Tone5.Codes.size(); ++e) {
        if (s.Tone5.Codes[e].Empty == 0) fiveTone.push_back(std::to_string(e));
    }
    fill("Combo1_11", std::move(dtmf));
    fill("Combo1_12", std::move(twoTone));
    fill("Combo1_13", std::move(fiveTone));
    fill("Combo1_14", {LangText(app, 1755), "Skip", "P Scan"});
}

void FrmCHBatchState::ChangShowByLanguage() {
    const App& app = app_;
    const auto caption = [this, &app](const std::string& name, int id) { Get(name).SetCaption(LangText(app, id)); };
    SetCaption(LangText(app, 4000));
    const std::pair<const char*, int> fixed[] = {
        {"Label1", 4001},         {"Option1_0", 4002},  {"Option1_1", 4003},    {"Label2", 4004},
        {"Check4", 4099},         {"CommandApply", 4007}, {"CommandClose", 4008}, {"CommandSelAll", 4045},
        {"CommandSelNone", 4046}, {"Label4_0", 4050},   {"Label4_1", 4051},     {"Option2_0", 4040},
        {"Option2_1", 4041},      {"Option3_0", 4052},  {"Option3_1", 4053},    {"Option4_0", 4042},
        {"Option4_1", 4043},      {"Option3_2", 4050},  {"Label4_2", 4054},     {"Option5_0", 4040},
        {"Option5_1", 4041},      {"Label4_3", 4055},   {"Check3_0", 4044},     {"Label4_4", 4056},
        {"Option9_0", 4040},      {"Option9_1", 4041},  {"Label4_5", 4055},     {"Check3_2", 4052},
        {"Check3_1", 4044},       {"Label4_6", 4056},   {"Option10_0", 4040},   {"Option10_1", 4041},
        {"Option6_0", 4057},      {"Option6_1", 4058},  {"Label4_7", 4059},     {"Option7_0", 4040},
        {"Option7_1", 4041},      {"Label5", 4030},     {"Label4_8", 4060},     {"Label4_9", 4056},
        {"Option8_0", 4040},      {"Option8_1", 4041},
    };
    for (const auto& [name, id] : fixed) caption(name, id);
    // Item boxes 0 to 4 share the ids of Label3_0 to Label3_4. From item 5 on, the id is 4011 + i;
    // item 5 gets 4016, the id of Label3_6, which matches ItemControls pairing item 5 with
    // Label3_6.
    for (int i = 0; i <= 14; ++i) caption(N("Label3", i), 4010 + i);
    caption("Label3_15", 4027);
    for (int i = 0; i <= 4; ++i) caption(ItemBox(i), 4010 + i);
    for (int i = 5; i <= 18; ++i) caption(ItemBox(i), 4011 + i);
    // Item 20 shares id 4030 with Label5, the label of its Text3 box.
    caption(ItemBox(20), 4030);
    // Check1_0 to Check1_4 take ids 4025 to 4029. Check1_5 is captioned from fixed text just
    // above.
    for (int i = 0; i <= 4; ++i) caption(N("Check1", i), 4025 + i);
    Get("Check2_19").SetCaption("SM/AM Auto");
    Get("Check1_5").SetCaption("SM/AM Auto");

    // FunPageShown 0 means the values page. Any other value shows the item page and the other
    // caption on CommandFun.
    const bool values = FunPageShown == 0;
    caption("CommandFun", values ? 4005 : 4006);
    Get("Frame1").SetVisible(values);
    Get("Frame2").SetVisible(!values);
}

void FrmCHBatchState::ShowBatchFun() {
    for (int i = 0; i < kItemCount; ++i) {
        // The talkaround item is skipped. Its control list is empty anyway, so this avoids only a
        // flag read.
        if (i != kTalkaroundItem) ShowItem(i, ItemByte(app_.settings.gBatchFlags, i) != 0);
    }
}

void FrmCHBatchState::SetShowData() {
    for (int i = 0; i < kItemCount; ++i) {
        // Every item, including the talkaround item, takes its tick from its stored byte.
        const int ticked = IsFlagSet(ItemByte(app_.settings.gBatchFlags, i));
        // Only a box that changes runs the item rule (and writes the file).
        if (Check(ItemBox(i)).Value() != ticked) Check(ItemBox(i)).SetValue(ticked);
    }
    ShowBatchFun();

    const BandState& b = app_.bands;
    // Both start frequencies default to the low edge of band 0, printed with five decimals.
    Text("Text2_0").SetText(platform::FormatNumber(b.gRxBandLow[0], "#0.00000"));
    Text("Text2_3").SetText(platform::FormatNumber(b.gTxBandLow[0], "#0.00000"));
    Text("Text2_2").SetText("0.00000");
    // The name prefix box, Text2_7, is not given a value here.
    for (int i : {1, 4, 5, 6, 8, 9, 11}) Text(N("Text2", i)).SetText("0");
    Text("Text2_10").SetText("000");

    Check("Check3_2").SetValue(1);
    for (const char* group : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
                              "Option9", "Option10"})
        Option(N(group, 0)).SetValue(true);
    for (int i = 0; i <= 14; ++i) {
        ListControl& list = List(N("Combo1", i));
        // Empty lists, such as a DTMF list with no codes, are left without a selection.
        if (list.Count() > 0) list.SetListIndex(0);
    }
    Text("Text3").SetText("151.1");
}

// ---- Items ----

void FrmCHBatchState::ItemRule(int item) {
    if (item != kTalkaroundItem) {
        std::uint8_t& byte = ItemByte(app_.settings.gBatchFlags, item);
        // Any nonzero check value is stored as 1.
        byte = Check(ItemBox(item)).Value() != 0 ? 1 : 0;
        ShowItem(item, byte != 0);
    }
    // The talkaround item still saves the flags, even though its byte is never written here.
    SaveBatchFlags(app_);  // a failed write is dropped: the choice holds for this run
}

void FrmCHBatchState::ShowItem(int item, bool shown) {
    for (const std::string& name : ItemControls(item)) Get(name).SetVisible(shown);
}

void FrmCHBatchState::SetItemBoxes(bool ticked) {
    for (int i = 0; i < kItemCount; ++i) {
        CheckControl& box = Check(ItemBox(i));
        if (!box.Visible()) continue;  // the hidden talkaround and automatic-AM items
        // As in SetShowData, only boxes whose tick differs are set.
        if ((box.Value() != 0) != ticked) box.SetValue(ticked ? 1 : 0);
    }
}

void FrmCHBatchState::CommandSelAllClick() { SetItemBoxes(true); }
void FrmCHBatchState::CommandSelNoneClick() { SetItemBoxes(false); }

void FrmCHBatchState::CommandFunClick() {
    // Bitwise NOT flips 0 to -1 and -1 back to 0, so each click toggles the page.
    FunPageShown = static_cast<std::int16_t>(~FunPageShown);
    const bool values = FunPageShown == 0;
    Get("CommandFun").SetCaption(LangText(app_, values ? 4005 : 4006));
    Get("Frame1").SetVisible(values);
    Get("Frame2").SetVisible(!values);
}

// ---- Enabling rules ----

void FrmCHBatchState::SetEnabled(std::initializer_list<const char*> names, bool on) {
    for (const char* name : names) Get(name).SetEnabled(on);
}

// The range boxes are enabled only while the custom-range option Option1_1 is chosen.
void FrmCHBatchState::Option1Click() { SetEnabled({"Text1_0", "Text1_1"}, Option("Option1_1").Value()); }

void FrmCHBatchState::Option3Click() {
    const bool offset = Option("Option3_1").Value();
    const bool start = Option("Option3_2").Value();
    SetEnabled({"Text2_2", "Option4_0", "Option4_1"}, offset);
    // With Option3_0 chosen, both the offset group and the start group are disabled.
    SetEnabled({"Text2_3", "Text2_4", "Option5_0", "Option5_1"}, start);
}

void FrmCHBatchState::Option6Click() {
    SetEnabled({"Text2_8", "Text2_9", "Option7_0", "Option7_1"}, Option("Option6_1").Value());
}

void FrmCHBatchState::Check3Click(int index) {
    const bool ticked = Check(N("Check3", index)).Value() != 0;
    switch (index) {
        // A ticked random box disables the fixed tone list, the interval box and the direction
        // options of that tone.
        case 0: SetEnabled({"Combo1_0", "Text2_5", "Option9_0", "Option9_1"}, !ticked); break;
        case 1: SetEnabled({"Combo1_1", "Text2_6", "Option10_0", "Option10_1"}, !ticked); break;
        case 2:
            if (ticked) {
                // While Check3_2 is ticked, the encode tone follows the decode tone, so every
                // encode control, including its random box, is disabled.
                SetEnabled({"Check3_1", "Combo1_1", "Text2_6", "Option10_0", "Option10_1"}, false);
            } else {
                Get("Check3_1").SetEnabled(true);
                Check3Click(1);  // its own state decides the rest
            }
            break;
        default: break;
    }
}

void FrmCHBatchState::Combo1Click(int index) {
    const ListControl& list = List(N("Combo1", index));
    // All three code lists are disabled first, then the one whose name matches the chosen entry is
    // enabled. The first entry, a language text, enables none of them.
    if (index == 5) {
        SetEnabled({"Combo1_11", "Combo1_12", "Combo1_13"}, false);
        const std::string& chosen = list.Text();
        if (chosen == "DTMF") Get("Combo1_11").SetEnabled(true);
        if (chosen == "2Tone") Get("Combo1_12").SetEnabled(true);
        if (chosen == "5Tone") Get("Combo1_13").SetEnabled(true);
    } else if (index == 7 || index == 8) {
        // A PTT ID and AM are never shown together.
        ListControl& other = List(index == 7 ? "Combo1_8" : "Combo1_7");
        // Choosing a nonzero entry in one list resets the other list to 0 if it is nonzero. For
        // example, with PTT ID at 2, choosing modulation 1 sets PTT ID back to 0.
        if (list.ListIndex() > 0 && other.ListIndex() > 0) other.SetListIndex(0);
    }
}

// ---- Typing rules ----

void FrmCHBatchState::Text1Change(int index) {
    TextControl& box = Text(N("Text1", index));
    const auto v = platform::ParseDouble(box.Text());
    std::string repaired;
    // A value above the maximum is clamped to kMaxRangeNo, and "12.9" becomes "12". The text is
    // set only when it differs, so the change that setting fires finds the text already repaired
    // and stops there.
    if (!v || *v < 0) {
        repaired = "0";  // kept while typing; leaving the box makes it 1
    } else if (*v > kMaxRangeNo) {
        repaired = std::to_string(kMaxRangeNo);
    } else {
        repaired = std::to_string(static_cast<int>(std::trunc(*v)));
    }
    if (repaired != box.Text()) box.SetText(repaired);
}

void FrmCHBatchState::StepBoxChange(int index) {
    TextControl& box = Text(N("Text2", index));
    const auto v = platform::ParseDouble(box.Text());
    // "1500" becomes "1000". Text that does not parse, or is at most 1000, is left as typed.
    if (v && *v > 1000) box.SetText("1000");
}

// ---- Leaving a box ----

void FrmCHBatchState::Text1LostFocus(int index) {
    // Channel numbers start at 1: a range never reaches a number 0.
    TextControl& box = Text(N("Text1", index));
    if (ValueOr0(box.Text()) < 1) box.SetText("1");
}

void FrmCHBatchState::Text2LostFocus(int index) {
    // Boxes 9 and 11 are normalised together with the start text of boxes 8 and 10, passed as
    // idText. Every other box gets an empty idText.
    if (index < 0 || index > 11) return;
    std::string idText;
    if (index == 9) idText = Text("Text2_8").Text();
    if (index == 11) idText = Text("Text2_10").Text();
    TextControl& box = Text(N("Text2", index));
    box.SetText(NormalizeBatchBox(app_, index, box.Text(), idText));
}

// CheckCtcssText rewrites the custom CTCSS text when the box is left.
void FrmCHBatchState::Text3LostFocus() { Text("Text3").SetText(CheckCtcssText(Text("Text3").Text())); }

// ---- Apply ----

BatchInput FrmCHBatchState::ReadInput(int first, int last) const {
    BatchInput in;
    in.flags = app_.settings.gBatchFlags;
    in.first = first;
    in.last = last;
    in.deleteOutside = Check("Check4").Value() != 0;
    const auto value = [this](const char* name) { return ValueOr0(Text(name).Text()); };
    const auto whole = [this](const char* name) { return static_cast<int>(ValOrDefault(Text(name).Text(), 0)); };
    const auto index = [this](int i) { return List(N("Combo1", i)).ListIndex(); };
    const auto check = [this](const char* name) { return Check(name).Value() != 0 ? 1 : 0; };

    in.rxStart = value("Text2_0");
    in.rxStep = value("Text2_1");
    in.rxUp = Option("Option2_0").Value();

    // Transmit mode is 1 with Option3_1, 2 with Option3_2 and 0 otherwise.
    in.txMode = Option("Option3_1").Value() ? 1 : (Option("Option3_2").Value() ? 2 : 0);
    in.offset = value("Text2_2");
    in.offsetPlus = Option("Option4_0").Value();
    in.txStart = value("Text2_3");
    in.txStep = value("Text2_4");
    in.txUp = Option("Option5_0").Value();

    in.deTones = List("Combo1_0").Items();
    in.deIndex = index(0);
    in.deRandom = check("Check3_0") != 0;
    in.deInterval = whole("Text2_5");
    in.deUp = Option("Option9_0").Value();
    in.enTones = List("Combo1_1").Items();
    in.enIndex = index(1);
    in.enSame = check("Check3_2") != 0;
    in.enRandom = check("Check3_1") != 0;
    in.enInterval = whole("Text2_6");
    in.enUp = Option("Option10_0").Value();

    in.nameNumbered = Option("Option6_1").Value();
    // The prefix is converted from display text to record text; if that conversion fails, the
    // prefix is empty.
    in.namePrefix = RecordTextFromDisplay(Text("Text2_7").Text()).value_or("");
    in.nameStart = Text("Text2_8").Text();
    in.nameStep = value("Text2_9");
    in.nameUp = Option("Option7_0").Value();

    in.step = index(2);
    in.bandwidth = index(3);
    in.power = index(4);
    in.optSignal = index(5);
    in.dtmfText = List("Combo1_11").Text();
    in.twoToneText = List("Combo1_12").Text();
    in.fiveToneText = List("Combo1_13").Text();
    in.squelchMode = index(6);
    in.pttId = index(7);
    in.modulation = index(8);
    in.scrambler = index(9);
    in.busyLock = index(10);
    in.scanSkip = index(14);
    in.txInhibit = check("Check1_0");
    in.compander = check("Check1_1");
    in.reverse = check("Check1_3");
    in.amAuto = check("Check1_5");
    in.customCtcss = Text("Text3").Text();
    return in;
}

void FrmCHBatchState::CommandApplyClick() {
    const auto& flags = app_.settings.gBatchFlags;
    const auto selected = [&flags](int item) { return BatchItemSelected(flags, item); };

    int first = 1;
    int last = kMaxRangeNo;
    if (Option("Option1_1").Value()) {
        // Both range boxes are normalised first, so an empty box reads as 1. A reversed range is
        // then swapped: 50 to 10 becomes 10 to 50.
        Text1LostFocus(0);
        Text1LostFocus(1);
        first = static_cast<int>(ValOrDefault(Text("Text1_0").Text(), 1));
        last = static_cast<int>(ValOrDefault(Text("Text1_1").Text(), kMaxRangeNo));
        if (first > last) std::swap(first, last);
    }

    // Only the boxes of selected items, in their active mode, are normalised before ReadInput
    // reads them.
    if (selected(0)) {
        Text2LostFocus(0);
        Text2LostFocus(1);
    }
    if (selected(1)) {
        if (Option("Option3_1").Value()) Text2LostFocus(2);
        if (Option("Option3_2").Value()) {
            Text2LostFocus(3);
            Text2LostFocus(4);
        }
    }
    if (selected(2)) Text2LostFocus(5);
    if (selected(3)) Text2LostFocus(6);
    // One seed is taken per Apply, shared by the decode and encode tones.
    if (selected(2) || selected(3)) random_.Seed(seedSource ? seedSource() : ClockSeed());
    if (selected(4) && Option("Option6_1").Value()) {
        Text2LostFocus(8);
        Text2LostFocus(9);
    }
    if (selected(20)) Text3LostFocus();

    ApplyBatch(app_, ReadInput(first, last), random_);
    // The channel list is redrawn only when the app has a view.
    if (app_.view != nullptr) app_.view->ReShowListByData();
}

}  // namespace kt::ui
