/*
 * Keeps the channel edit dialog as named controls without a window. It loads the record picked by
 * gEditTarget and gEditChannelNo into gEditChannel and the controls, applies the show and enable
 * rules while the user edits, and on OK writes the controls back into the Normal, Limit or hyper
 * table. The constructor creates the controls and design-time lists. Load then sets captions,
 * fills the lists and shows the record, which must come last because selections are checked
 * against list counts. The visible squelch list Combo1(9) is a filtered view of the full list
 * Combo1(11), rebuilt whenever the tone type, signalling or Reverse changes. OK checks the number
 * and the receive text, then modify or add runs StoreFrequencies and StoreFields on a record copy
 * that is written back afterwards.
 */
#include "ui/channels/frm_ch_edit_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/app.h"
#include "core/bands.h"
#include "core/channel_ops.h"
#include "core/channel_tables.h"
#include "core/combo_list.h"
#include "core/conversions.h"
#include "core/default_data.h"
#include "core/hyper_slots.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "core/shared_routines.h"
#include "platform/numbers.h"

namespace kt::ui {

namespace {

using form::CheckControl;
using form::ListControl;

// Highest channel number of each table; kMaxNormalNo also caps the Normal count.
constexpr int kMaxNormalNo = static_cast<int>(kMaxChannels);
constexpr int kMaxLimitNo = static_cast<int>(kLimitChannelCount);
constexpr int kMaxHyperNo = kHyperSlotCount;

constexpr int kTxBox = 10;      // Text1(10), the transmit frequency
constexpr int kOffsetBox = 1;   // Text1(1), the hidden offset
constexpr int kFirstName = 2;   // Text1(2) to Text1(8), one name character each
constexpr int kLastName = 8;
constexpr int kNameLength = 7;

// Lists the user never sees and that store nothing.
constexpr int kHiddenCombo1[] = {3, 8, 11, 12, 14};
constexpr int kHiddenLabel2[] = {3, 8, 11, 12, 14};

// Numbered("M", 1) gives "M1".
std::string Numbered(std::string_view text, int n) { return std::string(text) + std::to_string(n); }

// Entry v of the list, or entry 0 for a value the list has no entry for: a damaged record
// never indexes past a list.
void SelectIndexOrFirst(ListControl& list, int v) { list.SetListIndex(v >= 0 && v < list.Count() ? v : 0); }

// A check box shows 0, 1 or 2 (greyed); anything else from a damaged record shows unticked.
int CheckValue(int v) { return v >= 0 && v <= 2 ? v : 0; }

// The chosen entry's position, 0 when none is chosen.
std::int16_t IndexOrZero(const ListControl& list) {
    // A list with nothing chosen (-1) stores 0.
    return static_cast<std::int16_t>(std::max(0, list.ListIndex()));
}

// Empty for text that is not a number; callers treat that as no value.
std::optional<double> Number(std::string_view text) { return platform::ParseDouble(text); }

int NormalCount(const App& app) {
    // Clamped, so a damaged count never reads or writes past gChannels.
    return std::clamp<int>(app.model.gChannelCount(), 0, kMaxNormalNo);
}

// Normal channels are stored in the order they were added, so the number is searched among the
// used entries; -1 when absent.
int FindNormalIndex(const App& app, int no) {
    const int n = NormalCount(app);
    for (int i = 0; i < n; ++i)
        if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no) return i;
    return -1;
}

bool IsHyperTarget(int target) { return target == kTargetHyper1 || target == kTargetHyper2; }

}  // namespace

// Only creates the controls; Load must be called before the form shows a record.
FrmCHEditState::FrmCHEditState(App& app) : app_(app) { CreateControls(); }

void FrmCHEditState::CreateControls() {
    for (int i = 0; i <= 10; ++i) {
        form::TextControl& box = AddText(Text1Name(i));
        // Name boxes 2 to 9 take one character each; the others take 9.
        box.SetMaxLength(i >= kFirstName && i <= 9 ? 1 : 9);
        // Every Text1 box reports changes, but Text1_Change acts only on box 0.
        box.onChange = [this, i] { Text1_Change(i); };
    }
    AddText("Text2").SetMaxLength(5);
    AddText("Text3").SetMaxLength(5);

    for (int i = 0; i <= 16; ++i) {
        ListControl& list = AddList(Combo1Name(i));
        // Every Combo1 list reports clicks; Combo1_Click acts only on 4, 5, 10 and 15.
        list.onClick = [this, i] { Combo1_Click(i); };
    }
    AddList("Combo2");
    for (int i = 0; i <= 3; ++i) AddList(Indexed("Combo3", i));
    for (int i = 0; i <= 2; ++i) AddList(Indexed("Combo4", i));

    AddCheck("Check1");
    AddCheck(Indexed("Check2", 0));
    AddCheck(Indexed("Check2", 1));
    AddCheck("Check3");
    for (int i = 0; i <= 1; ++i) AddCheck(Indexed("Check4", i)).onClick = [this, i] { Check4_Click(i); };
    AddCheck("Check5");
    AddCheck("Check6");
    AddCheck("Check7");

    for (int i = 0; i <= 3; ++i) AddLabel(Indexed("Label1", i));
    for (int i = 0; i <= 16; ++i) AddLabel(Indexed("Label2", i));
    AddLabel("Label3");
    AddLabel("Label4");
    AddFrame("Frame1");
    AddButton("CommandOK");
    AddButton("CommandCancel");

    // Design-time entries: the type lists (entry 0 takes its language text at load) and the
    // 51 tones (the own-tone entry is added at load).
    for (int i : {5, 10}) Combo1(i).SetItems({"", "CTCSS", "DCS"});
    // The same tone entries go into both the receive and the transmit CTCSS list.
    std::vector<std::string> tones(kCtcssTones.begin(), kCtcssTones.end());
    List(Indexed("Combo3", 0)).SetItems(tones);
    List(Indexed("Combo3", 1)).SetItems(tones);

    // Never visible: the offset and its direction, the eighth name box, the spare lists and
    // boxes; the PTT-ID and scrambler rows appear when the lists are filled.
    for (const std::string& name :
         {Text1Name(kOffsetBox), Text1Name(9), std::string("Text2"), std::string("Combo2"),
          std::string("Label1_1"), std::string("Check3"), std::string("Check6"), std::string("Check7"),
          std::string("Label3"), Combo1Name(6), Combo1Name(7), std::string("Label2_6"), std::string("Label2_7")})
        Get(name).SetVisible(false);
    for (int i : kHiddenCombo1) Combo1(i).SetVisible(false);
    for (int i : kHiddenLabel2) Get(Indexed("Label2", i)).SetVisible(false);
}

// ---- Load ---------------------------------------------------------------------------------

void FrmCHEditState::Load() {
    // Captions first, because they also replace entry 0 of the type lists. Then the lists are
    // filled, and only then is the record selected against them.
    SetEditCaptions();
    InitEditList();
    LoadEditData();
}

void FrmCHEditState::SetEditCaptions() {
    const auto text = [this](int id) { return LangText(app_, id); };
    SetCaption(text(1300));
    Get("Label1_0").SetCaption(text(1101));
    Get("Label1_1").SetCaption(text(1102));
    Get("Label1_2").SetCaption(text(1103));
    Get("Label1_3").SetCaption(text(1140));

    // Pairs of Label2 index and caption. Indices 3, 8, 11, 12 and 14 get none and stay hidden.
    const std::pair<int, std::string> label2[] = {
        {0, text(1104)},  {1, text(1106)},  {2, text(1109)},
        {5, text(1107) + " " + text(1112)}, {10, text(1107) + " " + text(1113)},
        {4, text(1110)},  {9, text(4020)},  {7, text(4021)},  {6, text(4023)},
        {13, text(4024)}, {15, text(4022)}, {16, text(1111)}};
    for (const auto& [i, caption] : label2) Get(Indexed("Label2", i)).SetCaption(caption);

    Get("Check1").SetCaption(text(1105));
    Get("Check2_0").SetCaption(text(1301));
    Get("Check2_1").SetCaption(text(1301));
    Get("Check4_0").SetCaption(text(1207));
    Get("Check4_1").SetCaption(text(1114));
    Get("Check5").SetCaption(text(4026));

    // Only entry 0 is replaced; the CTCSS and DCS entries stay. An empty list first gets one
    // entry.
    for (int i : {5, 10}) {
        ListControl& list = Combo1(i);
        std::vector<std::string> items = list.Items();
        if (items.empty()) items.emplace_back();
        items[0] = text(1206);
        list.SetItems(std::move(items));
    }

    // Twelve entries: the off text, the digits 1 to 9, then two numbered entries. The stored
    // Scrambler value is the position.
    std::vector<std::string> scrambler{text(1755)};
    for (int d = 1; d <= 9; ++d) scrambler.push_back(std::to_string(d));
    scrambler.push_back(Numbered(text(1115), 1));
    scrambler.push_back(Numbered(text(1115), 2));
    Combo1(6).SetItems(std::move(scrambler));

    std::vector<std::string> dcs;
    dcs.reserve(kDcsCodeCount);
    // One entry per code index from 0 to kDcsCodeCount - 1, formatted by OctPadded to three
    // places. The stored DCS value is the position.
    for (int i = 0; i < kDcsCodeCount; ++i) dcs.push_back(OctPadded(static_cast<std::int16_t>(i), 3));
    List("Combo3_2").SetItems(dcs);
    List("Combo3_3").SetItems(std::move(dcs));

    Get("Label4").SetCaption(text(4030));
    Get("CommandOK").SetCaption(text(101));
    Get("CommandCancel").SetCaption(text(102));
}

void FrmCHEditState::InitEditList() {
    const auto text = [this](int id) { return LangText(app_, id); };

    // The own-tone entry follows the 51 tones, once.
    ListControl& de = List("Combo3_0");
    // The own-tone text is added only while the last entry is still numeric, so a second Load does
    // not add it twice. Combo3_1 follows Combo3_0's test.
    if (de.Count() > 0 && platform::IsNumeric(de.Item(de.Count() - 1))) {
        List("Combo3_1").AddItem(text(4031));
        de.AddItem(text(4031));
    }

    Combo1(0).SetItems({kStepTexts.begin(), kStepTexts.end()});
    Combo1(1).SetItems({kBandwidthTexts.begin(), kBandwidthTexts.end()});
    // Four power entries, which is why ShowEditData resets a stored Power above 3.
    Combo1(2).SetItems({text(1204), Numbered(text(1221), 1), Numbered(text(1221), 2), text(1205)});
    // Direction positions: 0 none, 1 "-", 2 "+". ShowEditData and StoreFrequencies use these
    // positions.
    List("Combo2").SetItems({text(1210), "-", "+"});
    // Positions 0 to 3 match OptSignal, and position p selects code list Combo4_(p - 1).
    Combo1(4).SetItems({text(1206), "DTMF", "2Tone", "5Tone"});

    // Shows the PTT-ID and scrambler rows that CreateControls hid.
    for (const char* name : {"Label2_7", "Combo1_7", "Label2_6", "Combo1_6"}) Get(name).SetVisible(true);
    const std::vector<std::string> pttId{text(1755), text(4080), text(4081), text(4082)};
    Combo1(7).SetItems(pttId);
    // Combo1(8) gets the same entries but stays hidden.
    Combo1(8).SetItems(pttId);

    std::vector<std::string> squelch;
    for (int id = 4075; id <= 4079; ++id) squelch.push_back(text(id));
    // Combo1(11) keeps all five modes, with the position equal to the stored mode. Combo1(9)
    // starts the same and is rebuilt by ReShowSquelchList.
    Combo1(9).SetItems(squelch);
    Combo1(11).SetItems(std::move(squelch));

    Combo1(15).SetItems({kModulationTexts.begin(), kModulationTexts.end()});
    Combo1(13).SetItems({text(1755), "Repeater", "Busy"});
    Combo1(16).SetItems({text(1755), "Skip", "P Scan"});

    std::vector<std::string> dtmf;
    // M1 to M16; DtmfCode 0 selects M1.
    for (int i = 0; i < 16; ++i) dtmf.push_back(Numbered("M", i + 1));
    List("Combo4_0").SetItems(std::move(dtmf));

    // Only the codes in use, each under its own number.
    std::vector<std::string> twoTone;
    const auto& codes2 = app_.model.gRadioData.Settings.TwoTone.Codes;
    for (std::size_t i = 0; i < codes2.size(); ++i)
        if (codes2[i].Empty == 0) twoTone.push_back(std::to_string(i));
    List("Combo4_1").SetItems(std::move(twoTone));
    std::vector<std::string> fiveTone;
    const auto& codes5 = app_.model.gRadioData.Settings.Tone5.Codes;
    for (std::size_t i = 0; i < codes5.size(); ++i)
        if (codes5[i].Empty == 0) fiveTone.push_back(std::to_string(i));
    List("Combo4_2").SetItems(std::move(fiveTone));
}

void FrmCHEditState::LoadEditData() {
    Model& m = app_.model;
    // A reference: an out-of-range number corrected below is written back into gEditChannelNo.
    std::int16_t& no = m.gEditChannelNo;
    switch (m.gEditTarget) {
        case kTargetChannels: {
            const int i = FindNormalIndex(app_, no);
            // A number not in the table gets a fresh record from NewChannelRecord.
            m.gEditChannel = i >= 0 ? m.gChannels[static_cast<std::size_t>(i)] : NewChannelRecord(no);
            ShowNameBoxes(true);
            break;
        }
        case kTargetLimit:
            // A number above the table size becomes 1.
            if (no > kMaxLimitNo) no = 1;
            // A number below 1 has no record; OK refuses it.
            if (no >= 1 && m.gLimitChannels()[static_cast<std::size_t>(no - 1)].Used != 0)
                m.gEditChannel = m.gLimitChannels()[static_cast<std::size_t>(no - 1)];
            else
                m.gEditChannel = NewChannelRecord(no);
            ShowNameBoxes(true);
            break;
        case kTargetHyper1:
        case kTargetHyper2:
            if (no > kMaxHyperNo) no = 1;
            // The second argument picks the hyper table: 0 for Hyper1, 1 for Hyper2.
            m.gEditChannel = GetHyperChannel(app_, no, m.gEditTarget - kTargetHyper1);
            // Hyper channels have no name boxes.
            ShowNameBoxes(false);
            break;
        // Any other target leaves gEditChannel as it is and shows it.
        default:
            break;
    }
    ShowEditData();
}

void FrmCHEditState::ShowNameBoxes(bool visible) {
    Get("Label1_2").SetVisible(visible);
    for (int i = kFirstName; i <= kLastName; ++i) Text1(i).SetVisible(visible);
}

void FrmCHEditState::ShowEditData() {
    ChannelInfo& ch = app_.model.gEditChannel;

    // Hides every type-dependent control first; the code below shows only those this record needs,
    // so nothing remains visible from a previous state.
    for (int i = 0; i <= 3; ++i) Get(Indexed("Combo3", i)).SetVisible(false);
    for (int i = 0; i <= 2; ++i) Get(Indexed("Combo4", i)).SetVisible(false);
    Get("Check2_0").SetVisible(false);
    Get("Check2_1").SetVisible(false);
    for (int i : kHiddenCombo1) Combo1(i).SetVisible(false);
    for (const char* name : {"Text1_1", "Text1_9", "Text2", "Combo2", "Check3", "Check6", "Check7"})
        Get(name).SetVisible(false);

    Text1(0).SetText(StoredToFreText(app_, ch.RxFreq.Raw()));
    ListControl& dir = List("Combo2");
    SelectIndexOrFirst(dir, ch.OffsetDir);
    Text1(kOffsetBox).SetText(StoredToOffsetText(app_, ch.Offset.Raw()));

    // The transmit frequency is shown only, worked out from receive, offset and direction.
    std::string tx;
    // Receive 145.6 with direction 1 and offset 0.6 shows 145.00000. An empty offset or direction
    // 0 shows the receive value. An unparseable offset with a direction set, or a receive value
    // outside bands 0 and 3, leaves the box empty.
    const auto rx = Number(Text1(0).Text());
    if (rx && IsInRxBand0or3(app_, *rx)) {
        const auto offset = Number(Text1(kOffsetBox).Text());
        std::optional<double> value;
        if (Text1(kOffsetBox).Text().empty() || dir.ListIndex() == 0) {
            tx = Text1(0).Text();
            value = rx;
        } else if (offset) {
            value = dir.ListIndex() == 1 ? *rx - *offset : *rx + *offset;
        }
        // A value found above also replaces the copied receive text with the five-decimal form.
        if (value) tx = platform::FormatNumber(*value, "#.00000");
    }
    Text1(kTxBox).SetText(tx);

    // One character per name box; a shorter name leaves the remaining boxes empty.
    const std::string name = TrimFixStr(ch.Name.Raw());
    for (int k = 0; k < kNameLength; ++k) {
        const auto at = static_cast<std::size_t>(k);
        Text1(kFirstName + k).SetText(at < name.size() ? RecordTextForDisplay(name.substr(at, 1)) : "");
    }

    SelectIndexOrFirst(Combo1(0), ch.Step);
    SelectIndexOrFirst(Combo1(1), ch.Bandwidth);
    // Corrects gEditChannel itself, so an out-of-range power is also stored as 0 if OK follows.
    if (ch.Power > 3) ch.Power = 0;
    SelectIndexOrFirst(Combo1(2), ch.Power);

    switch (ch.OptSignal) {
        case 1: Combo1(4).SetText(FindComboText(Combo1(4), "DTMF")); break;
        case 2: Combo1(4).SetText(FindComboText(Combo1(4), "2Tone")); break;
        case 3: Combo1(4).SetText(FindComboText(Combo1(4), "5Tone")); break;
        default: Combo1(4).SetListIndex(0); break;
    }
    SelectIndexOrFirst(Combo1(5), ch.De_CTC_Type);
    SelectIndexOrFirst(Combo1(10), ch.En_CTC_Type);
    SelectIndexOrFirst(Combo1(6), ch.Scrambler);
    SelectIndexOrFirst(Combo1(7), ch.PttId);
    // The stored mode when the squelch list, as the type rules left it, offers it.
    Combo1(9).SetText(FindComboText(Combo1(9), Combo1(11).Item(ch.SquelchMode)));
    SelectIndexOrFirst(Combo1(13), ch.BusyLock);

    Check("Check1").SetValue(CheckValue(ch.TxInhibit));
    Check("Check4_0").SetValue(CheckValue(ch.Reverse));
    Check("Check4_1").SetValue(CheckValue(ch.Talkaround));
    // Called only after Reverse and the type and signalling lists are set, since the rebuild reads
    // all of them.
    ReShowSquelchList();
    Check("Check5").SetValue(CheckValue(ch.Compander));
    SelectIndexOrFirst(Combo1(16), ch.ScanSkip);

    // Selects a 2Tone or 5Tone code by its number text; a code missing from the list leaves
    // nothing chosen.
    const auto showCode = [this](const char* listName, int code) {
        ListControl& list = List(listName);
        list.SetVisible(true);
        const std::string e = FindComboText(list, std::to_string(code));
        if (!e.empty())
            list.SetText(e);
        else
            list.SetListIndex(-1);
    };
    switch (ch.OptSignal) {
        case 1:
            List("Combo4_0").SetVisible(true);
            SelectIndexOrFirst(List("Combo4_0"), ch.DtmfCode);
            break;
        case 2: showCode("Combo4_1", ch.TwoToneCode); break;
        case 3: showCode("Combo4_2", ch.FiveToneCode); break;
        default: break;
    }

    // Type 1 shows the CTCSS list, type 2 the DCS list with its invert box, and type 0 shows
    // neither.
    const auto showTone = [this](int type, const char* ctcssList, int ctcss, const char* dcsList, int dcs,
                                 const char* invertBox, int invert) {
        if (type == 1) {
            List(ctcssList).SetVisible(true);
            SelectIndexOrFirst(List(ctcssList), ctcss);
        } else if (type == 2) {
            List(dcsList).SetVisible(true);
            SelectIndexOrFirst(List(dcsList), dcs);
            Check(invertBox).SetVisible(true);
            Check(invertBox).SetValue(CheckValue(invert));
        }
    };
    showTone(ch.De_CTC_Type, "Combo3_0", ch.De_CTCSS, "Combo3_2", ch.De_CDCSS, "Check2_0", ch.DeDcsInvert);
    showTone(ch.En_CTC_Type, "Combo3_1", ch.En_CTCSS, "Combo3_3", ch.En_CDCSS, "Check2_1", ch.EnDcsInvert);

    SelectIndexOrFirst(Combo1(15), ch.Modulation);
    Check("Check7").SetValue(CheckValue(ch.AmAuto));
    // Stored in tenths: 1511 shows as "151.1".
    Text("Text3").SetText(platform::FormatNumber(ch.CustomCtcss / 10.0, "#.0"));

    const std::string stored = TrimFixStr(ch.RxFreq.Raw());
    // A record whose stored receive frequency is empty or all F shows with its fields disabled.
    if (stored != "FFFFFFFFF" && !stored.empty())
        EnableEditFields();
    else
        DisableEditFields();
}

// ---- Rules while editing -----------------------------------------------------------------

void FrmCHEditState::ReShowSquelchList() {
    // Carries the chosen mode into the full list first, so it survives the rebuild; with nothing
    // chosen, mode 0.
    ListControl& shown = Combo1(9);
    ListControl& full = Combo1(11);
    if (!shown.Text().empty())
        full.SetText(shown.Text());
    else
        full.SetListIndex(0);

    shown.Clear();
    shown.AddItem(full.Item(0));
    const int reverse = Check("Check4_0").Value();
    // With Reverse ticked the transmit tone type decides, otherwise the receive tone type.
    const int tone = reverse == 1 ? Combo1(10).ListIndex() : Combo1(5).ListIndex();
    if (reverse == 2) return;  // greyed: mode 0 alone, nothing chosen

    const int signalling = Combo1(4).ListIndex();
    // Reverse unticked with receive type CTCSS: no signalling offers modes {0, 1}, and any
    // signalling offers modes 0 to 4. No tone with signalling offers {0, 2}, and neither offers
    // {0}.
    if (tone != 0) {
        if (signalling < 1) {
            shown.AddItem(full.Item(1));
        } else {
            for (int mode = 1; mode <= 4; ++mode) shown.AddItem(full.Item(mode));
        }
    } else if (signalling > 0) {
        shown.AddItem(full.Item(2));
    }
    // Reselects the previous mode if the new list still offers it.
    shown.SetText(FindComboText(shown, full.Text()));
}

void FrmCHEditState::Combo1_Click(int index) {
    switch (index) {
        case 4: {
            for (int i = 0; i <= 2; ++i) List(Indexed("Combo4", i)).SetVisible(false);
            Get("Check3").SetVisible(false);
            const std::string chosen = Combo1(4).Text();
            if (chosen == "DTMF" || chosen == "2Tone" || chosen == "5Tone") {
                // Uses the position of DTMF, 2Tone or 5Tone in Combo1(4), which gives code lists
                // 0, 1 and 2.
                ListControl& codes = List(Indexed("Combo4", Combo1(4).ListIndex() - 1));
                codes.SetVisible(true);
                codes.SetEnabled(true);
                codes.SetListIndex(0);  // nothing when the list is empty
            }
            ReShowSquelchList();
            break;
        }
        case 5: {
            List("Combo3_0").SetVisible(false);
            List("Combo3_2").SetVisible(false);
            Check("Check2_0").SetVisible(false);
            ReShowSquelchList();
            const int type = Combo1(5).ListIndex();
            if (type == 1) {
                List("Combo3_0").SetVisible(true);
                List("Combo3_0").SetListIndex(0);
            } else if (type == 2) {
                List("Combo3_2").SetVisible(true);
                List("Combo3_2").SetListIndex(0);
                CheckControl& invert = Check("Check2_0");
                invert.SetVisible(true);
                invert.SetEnabled(true);
                invert.SetValue(0);
            }
            break;
        }
        case 10: {
            ReShowSquelchList();
            // Combo2's enabled state serves as the flag that the fields are off. The receive type
            // list (case 5) has no such check.
            if (!List("Combo2").Enabled()) return;  // fields off for an empty receive frequency
            List("Combo3_1").SetVisible(false);
            List("Combo3_3").SetVisible(false);
            Check("Check2_1").SetVisible(false);
            const int type = Combo1(10).ListIndex();
            if (type == 1) {
                List("Combo3_1").SetVisible(true);
                List("Combo3_1").SetListIndex(0);
            } else if (type == 2) {
                List("Combo3_3").SetVisible(true);
                List("Combo3_3").SetListIndex(0);
                CheckControl& invert = Check("Check2_1");
                invert.SetVisible(true);
                invert.SetEnabled(true);
                invert.SetValue(0);
            }
            break;
        }
        case 15:
            // The AM auto box is usable only with modulation entry 0.
            Check("Check7").SetEnabled(Combo1(15).ListIndex() == 0);
            break;
        default:
            break;
    }
}

void FrmCHEditState::Check4_Click(int index) {
    // Reverse and Talkaround exclude each other.
    if (Check(Indexed("Check4", index)).Value() == 1) Check(Indexed("Check4", 1 - index)).SetValue(0);
    ReShowSquelchList();
}

void FrmCHEditState::Text1_Change(int index) {
    // Only the receive box counts: empty disables the fields, and any text enables them, even text
    // that is not a number.
    if (index != 0) return;
    if (Text1(0).Text().empty())
        DisableEditFields();
    else
        EnableEditFields();
}

void FrmCHEditState::SetEditFieldsEnabled(bool on) {
    Text1(kTxBox).SetEnabled(on);
    // Boxes 1 to 8 (the offset and the name boxes). Text1(0) is left alone so a frequency can
    // still be typed.
    for (int i = 1; i <= 8; ++i) Text1(i).SetEnabled(on);
    // Lists 11 and 14 are never touched; lists 0 to 10 are, hidden ones included.
    for (int i = 0; i <= 10; ++i) Combo1(i).SetEnabled(on);
    for (int i : {12, 13, 15, 16}) Combo1(i).SetEnabled(on);
    for (const char* name : {"Check1", "Check4_0", "Check4_1", "Check5", "Combo2", "Text3"}) Get(name).SetEnabled(on);
    Check("Check7").SetEnabled(on && Combo1(15).ListIndex() == 0);
    // Of the lists and boxes that come and go, only those shown now.
    for (const char* name : {"Combo3_0", "Combo3_1", "Combo3_2", "Combo3_3", "Combo4_0", "Combo4_1", "Combo4_2",
                             "Check2_0", "Check2_1", "Check3"}) {
        form::Control& c = Get(name);
        // Hidden controls keep their state; Combo1_Click enables them when it shows them.
        if (c.Visible()) c.SetEnabled(on);
    }
}

void FrmCHEditState::DisableEditFields() { SetEditFieldsEnabled(false); }

void FrmCHEditState::EnableEditFields() {
    SetEditFieldsEnabled(true);
    Text1(0).SetEnabled(true);
    // Runs after the loop enabled Combo1(15), so the frequency rule has the last word.
    SetModulationByFre(Text1(0).Text());
}

void FrmCHEditState::SetModulationByFre(const std::string& text) {
    const auto f = Number(text);
    // Receive 145.5 enables the modulation list. Receive 435 disables it and selects entry 0, as
    // does text that is not a number.
    if (f && *f >= 100 && *f < 200) {
        Combo1(15).SetEnabled(true);
    } else {
        Combo1(15).SetEnabled(false);
        Combo1(15).SetListIndex(0);
    }
}

void FrmCHEditState::Text1_LostFocus(int index) {
    if (index == 0) SetModulationByFre(Text1(0).Text());
}

void FrmCHEditState::Text3_LostFocus() { Text("Text3").SetText(CheckCtcssText(Text("Text3").Text())); }

// ---- OK -----------------------------------------------------------------------------------

bool FrmCHEditState::CommandOK_Click() {
    Model& m = app_.model;
    // Normalises Text3 and pads Text2 to five characters with '0': "12" becomes "12000".
    Text("Text3").SetText(CheckCtcssText(Text("Text3").Text()));
    std::string five = Text("Text2").Text();
    if (five.size() < 5) five.append(5 - five.size(), '0');
    Text("Text2").SetText(five);

    const int no = m.gEditChannelNo;
    const int target = m.gEditTarget;
    // An unknown target gives 0, so every number fails the check below.
    const int maxNo = target == kTargetChannels ? kMaxNormalNo
                      : target == kTargetLimit  ? kMaxLimitNo
                      : IsHyperTarget(target)   ? kMaxHyperNo
                                                : 0;
    // The number is checked before the frequency. On failure the dialog stays open with the focus
    // on the receive box.
    if (no < 1 || no > maxNo) {
        if (app_.prompts) app_.prompts->Show("Channel ID Error!", platform::PromptButtons::Ok);
        if (onSetFocus) onSetFocus(Text1Name(0));
        return false;
    }

    const std::string rx = Text1(0).Text();
    // A number updates a used channel or adds a new one. Empty text deletes a used channel. Empty
    // text on an unused number changes nothing but still closes.
    if (!rx.empty() && platform::IsNumeric(rx)) {
        if (IsChannelUsed(app_, no))
            ModifyUFreData(no);
        else
            AddNewUFreData(no);
    } else if (!rx.empty()) {
        // A mistyped frequency ("145..6") is no request to delete the channel.
        ShowBandWarning(app_);
        if (onSetFocus) onSetFocus(Text1Name(0));
        return false;
    } else if (IsChannelUsed(app_, no)) {
        DeleteChannel(app_, no, target);
    }

    // The grid is redrawn only when a view is attached; references are rechecked after every
    // accepted OK.
    if (app_.view) app_.view->ReShowGrid();
    RecheckChannelRefs(app_);
    return true;
}

std::string FrmCHEditState::StoreFrequencies(ChannelInfo& rec, int rID) {
    const int target = app_.model.gEditTarget;
    // The normalised receive text goes back into the box, so every later step, including
    // AddNewUFreData's sub-band test, reads it.
    const std::string rx = FormatRxFre(app_, Text1(0).Text(), true, target, rID);
    Text1(0).SetText(rx);
    // Unparseable text counts as 0.
    const double rxMhz = Number(rx).value_or(0.0);

    // A receive-only band has no transmit frequency of its own: the placeholder stands in
    // without a check that could warn about a value nobody typed.
    const bool transmits = IsInRxBand0or3(app_, rxMhz);
    if (!transmits)
        Text1(kTxBox).SetText("145");
    else if (Text1(kTxBox).Text().empty())
        Text1(kTxBox).SetText(platform::FormatPlain(rxMhz));

    const std::string tx = FormatTxFre(app_, Text1(kTxBox).Text(), transmits, target, rID);
    const double txMhz = Number(tx).value_or(0.0);
    ListControl& dirList = List("Combo2");
    // Direction and offset are derived from receive and transmit, replacing what was loaded.
    // Receive 145.6 with transmit 145.0 gives direction 1 and offset 0.60000; receive below
    // transmit gives 2; equal values give 0 and 0.00000.
    dirList.SetListIndex(rxMhz > txMhz ? 1 : (rxMhz < txMhz ? 2 : 0));
    Text1(kOffsetBox).SetText(platform::FormatNumber(std::fabs(rxMhz - txMhz), "0.00000"));

    std::int16_t dir = IndexOrZero(dirList);
    // The stored offset is CalcOffsetText's result, not the box text.
    const std::string offset = CalcOffsetText(app_, Text1(kOffsetBox).Text(), rx, dir, transmits, target, rID);
    rec.OffsetDir = dir;
    rec.Offset = FreTextToStored(offset);
    rec.RxFreq = FreTextToStored(rx);
    // Returned so AddNewUFreData can test for a zero offset.
    return offset;
}

void FrmCHEditState::StoreFields(ChannelInfo& rec) {
    // Every stored record is marked used.
    rec.Used = 1;
    rec.ScanSkip = IndexOrZero(Combo1(16));

    std::string name;
    for (int i = kFirstName; i <= kLastName; ++i) {
        const auto bytes = RecordTextFromDisplay(Text1(i).Text());
        // Each of the seven boxes gives one byte; an empty or unconvertible box gives a space, so
        // the name always has seven bytes.
        name.push_back(bytes && !bytes->empty() ? (*bytes)[0] : ' ');
    }
    rec.Name = name;

    rec.Step = IndexOrZero(Combo1(0));
    rec.TxInhibit = static_cast<std::int16_t>(Check("Check1").Value());
    rec.Reverse = static_cast<std::int16_t>(Check("Check4_0").Value());
    rec.Bandwidth = IndexOrZero(Combo1(1));
    // Invert boxes are read even while hidden, keeping whatever value they last had.
    rec.EnDcsInvert = static_cast<std::int16_t>(Check("Check2_1").Value());
    rec.DeDcsInvert = static_cast<std::int16_t>(Check("Check2_0").Value());
    rec.Power = IndexOrZero(Combo1(2));
    rec.Modulation = IndexOrZero(Combo1(15));
    rec.AmAuto = static_cast<std::int16_t>(Check("Check7").Value());
    rec.Compander = static_cast<std::int16_t>(Check("Check5").Value());
    rec.Talkaround = static_cast<std::int16_t>(Check("Check4_1").Value());
    rec.En_CTC_Type = IndexOrZero(Combo1(10));
    rec.De_CTC_Type = IndexOrZero(Combo1(5));
    // Code indexes and tone entries are stored whatever the chosen signalling or tone type.
    rec.DtmfCode = IndexOrZero(List("Combo4_0"));
    rec.En_CTCSS = IndexOrZero(List("Combo3_1"));
    rec.De_CTCSS = IndexOrZero(List("Combo3_0"));
    rec.En_CDCSS = IndexOrZero(List("Combo3_3"));
    rec.De_CDCSS = IndexOrZero(List("Combo3_2"));
    rec.BusyLock = IndexOrZero(Combo1(13));
    rec.PttId = IndexOrZero(Combo1(7));

    // Maps the shown mode back to its position in the full list, because shown positions are not
    // mode numbers: in the list {0, 2}, the second entry is mode 2.
    Combo1(11).SetText(Combo1(9).Text());
    rec.SquelchMode = IndexOrZero(Combo1(11));

    const std::string signalling = Combo1(4).Text();
    rec.OptSignal = signalling == "DTMF" ? 1 : signalling == "2Tone" ? 2 : signalling == "5Tone" ? 3 : 0;
    const auto codeOf = [this](const char* listName) {
        // Code lists hold code numbers as text; text that does not parse stores 0.
        const auto v = platform::ParseInt(List(listName).Text());
        return static_cast<std::int16_t>(v ? *v : 0);
    };
    rec.TwoToneCode = codeOf("Combo4_1");
    rec.FiveToneCode = codeOf("Combo4_2");
    rec.Scrambler = IndexOrZero(Combo1(6));

    Text("Text3").SetText(CheckCtcssText(Text("Text3").Text()));
    // Stored in tenths, rounded half to even: "88.5" stores 885, and unparseable text stores 1511.
    rec.CustomCtcss =
        static_cast<std::int16_t>(platform::RoundHalfEven(Number(Text("Text3").Text()).value_or(151.1) * 10));
}

void FrmCHEditState::ModifyUFreData(int rID) {
    Model& m = app_.model;
    const int target = m.gEditTarget;
    // Filled from the existing record below, so fields StoreFields does not write, such as
    // ChannelNo, keep their values.
    ChannelInfo rec{};
    int normalIndex = -1;
    if (target == kTargetChannels) {
        normalIndex = FindNormalIndex(app_, rID);
        // Nothing is stored, yet CommandOK_Click still redraws and closes.
        if (normalIndex < 0) {
            if (app_.prompts) app_.prompts->Show("No Find Data!", platform::PromptButtons::Ok);
            return;
        }
        rec = m.gChannels[static_cast<std::size_t>(normalIndex)];
    } else if (target == kTargetLimit) {
        if (rID < 1 || rID > kMaxLimitNo) return;
        rec = m.gLimitChannels()[static_cast<std::size_t>(rID - 1)];
    } else if (IsHyperTarget(target)) {
        if (!IsHyperChannelValid(rID, target - kTargetHyper1)) return;
        rec = GetHyperChannel(app_, rID, target - kTargetHyper1);
    } else {
        return;
    }

    // Frequencies first, then the remaining fields, on the copy.
    StoreFrequencies(rec, rID);
    StoreFields(rec);

    // Written back to the slot it came from.
    if (target == kTargetChannels)
        m.gChannels[static_cast<std::size_t>(normalIndex)] = rec;
    else if (target == kTargetLimit)
        m.gLimitChannels()[static_cast<std::size_t>(rID - 1)] = rec;
    else
        SetHyperChannel(app_, rID, target - kTargetHyper1, rec);
}

void FrmCHEditState::AddNewUFreData(int rID) {
    Model& m = app_.model;
    const int target = m.gEditTarget;
    if (target == kTargetChannels) {
        // Only a damaged table can be full without this number in it: nothing is stored.
        if (NormalCount(app_) >= kMaxNormalNo) return;
    } else if (target == kTargetLimit) {
        if (rID < 1 || rID > kMaxLimitNo) return;
    } else if (IsHyperTarget(target)) {
        if (!IsHyperChannelValid(rID, target - kTargetHyper1)) return;
    } else {
        return;
    }

    ChannelInfo rec{};
    // Only the number is set; every other field starts at zero until the two store steps.
    rec.ChannelNo = static_cast<std::int16_t>(rID);
    const std::string offset = StoreFrequencies(rec, rID);
    // A new channel in a repeater sub-band gets the usual repeater offset ready; the
    // direction stays off for the user to choose.
    if (Number(offset).value_or(0.0) == 0 && rec.OffsetDir == 0) {
        const double rx = Number(Text1(0).Text()).value_or(0.0);
        if (rx >= 145.6 && rx <= 145.7875)
            rec.Offset = FreTextToStored("000.60000");
        else if (rx >= 438.55 && rx <= 439.425)
            rec.Offset = FreTextToStored("007.60000");
    }
    StoreFields(rec);

    if (target == kTargetChannels) {
        const int n = NormalCount(app_);
        // Appended after the used entries, so the Normal table is in order of addition, not of
        // number.
        m.gChannels[static_cast<std::size_t>(n)] = rec;
        m.gChannelCount() = static_cast<std::int16_t>(n + 1);
    } else if (target == kTargetLimit) {
        // A Limit channel's slot is its number minus 1.
        m.gLimitChannels()[static_cast<std::size_t>(rID - 1)] = rec;
    } else {
        SetHyperChannel(app_, rID, target - kTargetHyper1, rec);
    }
}

}  // namespace kt::ui
