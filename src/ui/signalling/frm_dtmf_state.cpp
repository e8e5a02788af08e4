/*
 * Holds the state of the DTMF settings dialog and its special-call dialog, with no window behind
 * it. Load fills the lists and then shows the DTMF block of the working radio data, writing most
 * repairs of out-of-range values back into that block. OK only checks that the kill and stun codes
 * differ and sets a pending flag. OKTimerTimer then acts on that flag and copies every control
 * back into the block. The separator list and the own-ID box rewrite the code boxes that end in
 * the own ID. The special dialog reads the DTMF dialog's separator, own ID and last focused code
 * box to compose a code into that box.
 */
#include "ui/signalling/frm_dtmf_state.h"

#include <algorithm>
#include <array>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "core/settings_records.h"
#include "core/shared_routines.h"
#include "platform/numbers.h"

namespace kt::ui {

using form::ListControl;
using form::TextControl;

namespace {

constexpr int kListCount = 13;  // Combo1(0) to Combo1(12)

bool Numeric(std::string_view text) { return platform::IsNumeric(text); }

// Appends '0' on the right until the text is width long, so "7" becomes "700" and "45" becomes
// "450"; text already that long or longer comes back unchanged.
std::string PadZeros(std::string text, std::size_t width) {
    while (text.size() < width) text.push_back('0');
    return text;
}

// Both bounds count as inside, so Outside(0, 0, 1) and Outside(1, 0, 1) are false.
bool Outside(int value, int low, int high) { return value < low || value > high; }

// A box's text into a code record: stored form, blank-padded, length of the text.
template <class Code>
void StoreCode(const std::string& text, Code& record) {
    // Text that the display conversion gives no value for is stored as typed; Len is the stored
    // length, but never more than the field holds.
    const std::string bytes = RecordTextFromDisplay(text).value_or(text);
    const std::string stored = DtmfTextToStored(bytes);
    record.Code = stored;
    record.Len = static_cast<std::int16_t>(std::min(stored.size(), record.Code.size()));
}

template <class Code>
std::string ShowCode(const Code& record) {
    return DtmfCodeForBox(record.Code.Raw(), record.Len);
}

}  // namespace

std::string DtmfCodeForBox(std::string_view raw, int len) {
    // Lengths come from files and the radio: a length beyond the field shows the field.
    const auto n = static_cast<std::size_t>(std::clamp(len, 0, static_cast<int>(raw.size())));
    return RecordTextForDisplay(DtmfStoredToText(raw.substr(0, n)));
}

// ---- FrmDTMF ----

FrmDTMFState::FrmDTMFState(App& app) : app_(app) {
    for (int i = 0; i < kListCount; ++i) AddLabel(Indexed("Label3", i));
    for (int i = 0; i < kListCount; ++i) AddList(ListName(i));
    TextControl& own = AddText("Text3");
    // The own-ID box holds three characters, the width every own-ID path below pads to.
    own.SetMaxLength(3);
    AddCheck("Check1");
    AddFrame("Frame1");
    AddLabel("Label2");
    for (int i = 0; i < kCodeBoxes; ++i) {
        AddLabel(Indexed("Label1", i));
        // CodeWidth gives boxes 0 to 17 room for 24 characters and the kill and stun boxes room
        // for 14.
        AddText(CodeBoxName(i)).SetMaxLength(CodeWidth(i));
    }
    AddButton("CommandSpecial");
    AddButton("CommandOK");
    AddButton("CommandCancel");
    // Controls of the form that are never shown; nothing fills or reads them.
    AddFrame("Frame2");
    AddText("Text1");

    // M1 to M16 and the ANI choice are never shown.
    for (const char* name : {"Label3_0", "Combo1_0", "Label3_1", "Combo1_1"}) Get(name).SetVisible(false);
    // Only the memory boxes get captions here; InitDTMFList sets the captions of labels 16 to 19.
    for (int i = 0; i < kMemoryBoxes; ++i) Get(Indexed("Label1", i)).SetCaption("M" + std::to_string(i + 1));
    // Separator index 0..5 stands for the stored values 10..15; the group list's blank head stands
    // for 255, and InitDTMFList swaps in a language text for it.
    List("Combo1_5").SetItems({"A", "B", "C", "D", "*", "#"});
    List("Combo1_6").SetItems({"", "A", "B", "C", "D", "*", "#"});
    // Only the separator list reacts to clicks, so codes ending in the own ID follow a new
    // separator at once.
    List("Combo1_5").onClick = [this] { SeparatorChanged(); };
}

DTMFBlock& FrmDTMFState::Block() { return app_.model.gRadioData.Settings.Dtmf; }

void FrmDTMFState::Load() {
    // The special dialog targets the first memory box until some code box gets the focus.
    CurDTMFEditID = 0;
    okTimerEnabled_ = false;
    unloaded_ = false;
    // The PTT-ID mode row stays hidden, yet ShowDTMFData still selects its entry and OK still
    // stores it.
    Get("Label3_3").SetVisible(false);
    Get("Combo1_3").SetVisible(false);
    // The lists must hold their items before ShowDTMFData selects indices in them.
    InitDTMFList();
    ShowDTMFData();
}

void FrmDTMFState::InitDTMFList() {
    const auto text = [this](int id) { return LangText(app_, id); };
    SetCaption("DTMF");
    Get("Frame2").SetCaption(text(1601));
    Get("Frame1").SetCaption(text(1602));
    Get("Label2").SetCaption(text(1603));
    Get("Label3_0").SetCaption(text(1710));
    // Labels 1 to 3 take texts 1620 to 1622.
    for (int i = 1; i <= 3; ++i) Get(Indexed("Label3", i)).SetCaption(text(1619 + i));
    Get("Label3_4").SetCaption(text(3002));
    // Labels 5 to 12 take texts 1604 to 1611.
    for (int i = 5; i <= 12; ++i) Get(Indexed("Label3", i)).SetCaption(text(1599 + i));
    Check("Check1").SetCaption(text(1612));
    Get("CommandSpecial").SetCaption(text(3003));

    Get("Label1_18").SetCaption(OptionText(app_, 60069));
    Get("Label1_19").SetCaption(OptionText(app_, 60093));
    Get("Label1_16").SetCaption(OptionText(app_, 60302));
    Get("Label1_17").SetCaption(OptionText(app_, 60303));

    std::vector<std::string> items;
    for (int i = 1; i <= kMemoryBoxes; ++i) items.push_back("M" + std::to_string(i));
    List("Combo1_0").SetItems(items);
    List("Combo1_1").SetItems({text(1755), text(1756)});
    items.clear();
    // Seven items, each a number followed by the language's unit text, so index 0..6 matches
    // SendTime 0..6.
    for (const char* ms : {"30", "50", "80", "100", "150", "200", "250"}) items.push_back(ms + text(1780));
    List("Combo1_2").SetItems(items);
    List("Combo1_3").SetItems({text(1755), text(4080), text(4081), text(4082)});
    {
        ListControl& group = List("Combo1_6");
        std::vector<std::string> entries = group.Items();
        // Only the blank head is replaced, so index 0 still means 255 and the letters keep their
        // indices.
        if (!entries.empty()) entries.front() = text(1755);
        group.SetItems(std::move(entries));
    }
    List("Combo1_7").SetItems({text(1650), text(1651), text(1653)});
    std::vector<std::string> delays;
    std::vector<std::string> resets;
    // One pass builds 251 entries for each list: delays "0" to "2500" in steps of 10, and reset
    // times "0.0" to "25.0"; i = 37 gives "370" and "3.7".
    for (int i = 0; i <= 250; ++i) {
        delays.push_back(std::to_string(i * 10));
        resets.push_back(std::to_string(i / 10) + "." + std::to_string(i % 10));
    }
    List("Combo1_8").SetItems(delays);
    List("Combo1_10").SetItems(resets);
    List("Combo1_9").SetItems({"100", "300", "500", "800", "1000"});
    delays.erase(delays.begin());  // "10" to "2500"
    List("Combo1_11").SetItems(delays);
    items = {text(1755)};
    // The pause list is the off text and then 5 to 75, so index n > 0 shows the value n + 4.
    for (int i = 5; i <= 75; ++i) items.push_back(std::to_string(i));
    List("Combo1_12").SetItems(items);

    Get("CommandOK").SetCaption(text(101));
    Get("CommandCancel").SetCaption(text(102));
}

void FrmDTMFState::ShowDTMFData() {
    DTMFBlock& b = Block();
    // Each repaired value is written into the block, so loading alone changes the working data.
    if (Outside(b.Ani, 0, 1)) b.Ani = 0;
    List("Combo1_1").SetListIndex(b.Ani);
    if (Outside(b.SendTime, 0, 6)) b.SendTime = 0;
    List("Combo1_2").SetListIndex(b.SendTime);
    if (Outside(b.PttIdMode, 0, 3)) b.PttIdMode = 0;
    List("Combo1_3").SetListIndex(b.PttIdMode);

    // A numeric own ID is padded on the right ("12" becomes "120"); anything else becomes "000".
    std::string own = b.OwnId.Trimmed();
    own = Numeric(own) ? PadZeros(own, 3) : std::string("000");
    b.OwnId = own;
    Text("Text3").SetText(RecordTextForDisplay(own));

    // An out-of-range separator becomes 14, which is index 4, the "*" entry.
    if (Outside(b.Separator, 10, 15)) b.Separator = 14;
    List("Combo1_5").SetListIndex(b.Separator - 10);
    // 255 is "off" and stays; anything else outside the digit codes becomes "off" too.
    if (b.GroupCode != 255 && Outside(b.GroupCode, 10, 15)) b.GroupCode = 255;
    // GroupCode 10 gives index 1, the "A" entry; 255 gives the off entry.
    List("Combo1_6").SetListIndex(b.GroupCode == 255 ? 0 : b.GroupCode - 9);

    Text(CodeBoxName(kPttIdBegin)).SetText(ShowCode(b.PttIdBegin));
    Text(CodeBoxName(kPttIdEnd)).SetText(ShowCode(b.PttIdEnd));
    Text(CodeBoxName(kKillBox)).SetText(ShowCode(b.KillCode));
    Text(CodeBoxName(kStunBox)).SetText(ShowCode(b.StunCode));
    for (int i = 0; i < kMemoryBoxes; ++i)
        Text(CodeBoxName(i)).SetText(ShowCode(b.Codes[static_cast<std::size_t>(i)]));

    if (Outside(b.DecodeResponse, 0, 2)) b.DecodeResponse = 0;
    List("Combo1_7").SetListIndex(b.DecodeResponse);
    if (Outside(b.FirstDigitDelay, 0, 250)) b.FirstDigitDelay = 0;
    List("Combo1_8").SetListIndex(b.FirstDigitDelay);
    // The next three only show their first entry when out of range; OK stores that entry.
    List("Combo1_9").SetListIndex(Outside(b.PreSendDelay, 0, 4) ? 0 : b.PreSendDelay);
    List("Combo1_10").SetListIndex(Outside(b.ResetTime, 0, 250) ? 0 : b.ResetTime);
    // PostSendDelay 1..250 selects index 0..249, the items "10" to "2500"; OK adds the 1 back.
    List("Combo1_11").SetListIndex(Outside(b.PostSendDelay, 1, 250) ? 0 : b.PostSendDelay - 1);
    // Values up to 4, negatives included, are repaired to 0. Values 5..75 select index value − 4,
    // so 20 gives index 16, the item "20". Values above 75 show the off entry without changing the
    // block, and OK then stores 0.
    if (b.PauseTime <= 4) {
        b.PauseTime = 0;
        List("Combo1_12").SetListIndex(0);
    } else {
        List("Combo1_12").SetListIndex(b.PauseTime > 75 ? 0 : b.PauseTime - 4);
    }
    if (Outside(b.SideTone, 0, 1)) b.SideTone = 0;
    Check("Check1").SetValue(b.SideTone);
}

void FrmDTMFState::Text2GotFocus(int index) {
    // An out-of-range index keeps the previous target.
    if (index >= 0 && index < kCodeBoxes) CurDTMFEditID = index;
}

// A code "counterpart, separator, own ID" or "separator, own ID" follows a new separator,
// when it ends in the own ID.
void FrmDTMFState::SeparatorChanged() {
    // s is the separator just chosen; the own ID is the box text as it stands.
    const std::string s = List("Combo1_5").Text();
    const std::string own = Text("Text3").Text();
    // Boxes 0 to 17, the memory and PTT-ID codes; the kill and stun codes are never rewritten.
    for (int i = 0; i <= kPttIdEnd; ++i) {
        TextControl& box = Text(CodeBoxName(i));
        std::string t = box.Text();
        if (t.size() == 7) {
            const std::string first = t.substr(0, 3);
            const std::string last = t.substr(4, 3);
            // With the separator changed to "#" and own ID "123", "456*123" becomes "456#123"; the
            // middle character must not be a digit.
            if (Numeric(first) && Numeric(last) && last == own && !Numeric(t.substr(3, 1))) t = first + s + last;
        } else if (t.size() == 4) {
            const std::string last = t.substr(1, 3);
            // "*123" becomes "#123" under the same own ID.
            if (!Numeric(t.substr(0, 1)) && last == own && Numeric(last)) t = s + last;
        }
        box.SetText(t);
    }
}

// A new own ID goes into every code of those two forms, whatever own ID it held.
void FrmDTMFState::Text3LostFocus() {
    TextControl& ownBox = Text("Text3");
    // Padding comes first, so the comparisons below see the three-digit form.
    ownBox.SetText(PadZeros(ownBox.Text(), 3));
    const std::string s = List("Combo1_5").Text();
    const std::string own = ownBox.Text();
    for (int i = 0; i <= kPttIdEnd; ++i) {
        TextControl& box = Text(CodeBoxName(i));
        std::string t = box.Text();
        if (t.size() == 7) {
            // With own ID "789", "123*456" becomes "123*789". Unlike SeparatorChanged, the old
            // last three only need to be digits, but the middle must be the current separator.
            if (t.substr(3, 1) == s && Numeric(t.substr(0, 3)) && Numeric(t.substr(4, 3))) t = t.substr(0, 4) + own;
        } else if (t.size() == 4) {
            if (t.substr(0, 1) == s && Numeric(t.substr(1, 3))) t = s + own;
        }
        box.SetText(t);
    }
}

bool FrmDTMFState::CommandOKClick() {
    // Both codes are compared trimmed; an empty kill code skips the check, so two empty codes
    // pass.
    const std::string kill = TrimFixStr(Text(CodeBoxName(kKillBox)).Text());
    if (!kill.empty() && kill == TrimFixStr(Text(CodeBoxName(kStunBox)).Text())) {
        // A missing focus or prompt callback is skipped; the refusal still holds.
        if (onFocus) onFocus(CodeBoxName(kKillBox));
        if (app_.prompts) app_.prompts->Show(LangText(app_, 3001), platform::PromptButtons::Ok);
        return false;
    }
    // Nothing is stored yet: the window's timer calls OKTimerTimer, which acts only while this
    // flag is set.
    okTimerEnabled_ = true;
    return true;
}

void FrmDTMFState::OKTimerTimer() {
    // A Cancel in the meantime leaves nothing to store.
    if (!okTimerEnabled_ || unloaded_) return;
    okTimerEnabled_ = false;
    DTMFBlock& b = Block();
    const auto index = [this](int list) { return static_cast<std::int16_t>(List(ListName(list)).ListIndex()); };
    b.Ani = index(1);
    b.SendTime = index(2);
    b.PttIdMode = index(3);
    b.OwnId = PadZeros(Text("Text3").Text(), 3);
    // Index 4 stores 14.
    b.Separator = static_cast<std::int16_t>(index(5) + 10);
    // Index 0 stores 255; indices 1..6 store 10..15.
    b.GroupCode = static_cast<std::int16_t>(index(6) == 0 ? 255 : index(6) + 9);
    b.DecodeResponse = index(7);
    b.FirstDigitDelay = index(8);
    b.PreSendDelay = index(9);
    b.ResetTime = index(10);
    b.PostSendDelay = static_cast<std::int16_t>(index(11) + 1);
    // The pause is read from the chosen item's text, so index 16 ("20") stores 20; the off entry
    // stores 0.
    b.PauseTime = index(12) == 0 ? std::int16_t{0}
                                 : static_cast<std::int16_t>(ValOrDefault(List("Combo1_12").Text(), 0));
    b.SideTone = static_cast<std::int16_t>(Check("Check1").Value());
    // The kill and stun codes must be in the block before the check below reads them.
    StoreCode(Text(CodeBoxName(kPttIdBegin)).Text(), b.PttIdBegin);
    StoreCode(Text(CodeBoxName(kPttIdEnd)).Text(), b.PttIdEnd);
    StoreCode(Text(CodeBoxName(kKillBox)).Text(), b.KillCode);
    StoreCode(Text(CodeBoxName(kStunBox)).Text(), b.StunCode);

    std::string kill(b.KillCode.Code.Raw());
    std::string stun(b.StunCode.Code.Raw());
    // CheckKillStunCodes gets the own ID and copies of both codes; whatever it leaves in the
    // copies goes back into the block.
    CheckKillStunCodes(b.OwnId.Raw(), kill, stun);
    b.KillCode.Code = kill;
    b.StunCode.Code = stun;

    for (int i = 0; i < kMemoryBoxes; ++i) StoreCode(Text(CodeBoxName(i)).Text(), b.Codes[static_cast<std::size_t>(i)]);
    unloaded_ = true;
}

void FrmDTMFState::CommandCancelClick() {
    // Clearing the pending flag makes a later tick store nothing.
    okTimerEnabled_ = false;
    unloaded_ = true;
}

void FrmDTMFState::CommandSpecialClick() {
    // Once OK is under way its completion would close this dialog behind the special call
    // and lose the code composed there.
    if (okTimerEnabled_ || unloaded_) return;
    // Focus in boxes 0..17 opens the dialog; the kill and stun boxes (18, 19) do not, and a
    // missing showSpecial does nothing.
    if (CurDTMFEditID < kKillBox && showSpecial) showSpecial();
}

// ---- FrmDTMFSpecial ----

FrmDTMFSpecialState::FrmDTMFSpecialState(App& app, FrmDTMFState& dtmf) : app_(app), dtmf_(dtmf) {
    AddLabel("Label1");
    ListControl& mode = AddList("Combo1_0");
    AddFrame("Frame1");
    AddLabel("Label2");
    TextControl& counterpart = AddText("Text1");
    AddButton("CommandOK");
    AddButton("CommandCancel");
    // Index 0 is ANI and index 1 is PTTID.
    mode.SetItems({"ANI", "PTTID"});
    counterpart.SetMaxLength(3);
    counterpart.SetText("000");
    mode.onClick = [this] {
        const int i = List("Combo1_0").ListIndex();
        // The counterpart frame is shown only for ANI; any other index leaves its visibility as it
        // was.
        if (i == 0 || i == 1) Get("Frame1").SetVisible(i == 0);
    };
}

void FrmDTMFSpecialState::Load() {
    unloaded_ = false;
    SetCaption("DTMF Special Call");
    Get("Label1").SetCaption(OptionText(app_, 60064));
    Get("Label2").SetCaption(OptionText(app_, 60076));
    // Each load starts again at ANI with the counterpart frame shown.
    List("Combo1_0").SetListIndex(0);
    Get("Frame1").SetVisible(true);
    Get("CommandOK").SetCaption(LangText(app_, 101));
    Get("CommandCancel").SetCaption(LangText(app_, 102));
}

void FrmDTMFSpecialState::Text1LostFocus() {
    TextControl& box = Text("Text1");
    // Leaving the box pads "5" to "500".
    box.SetText(PadZeros(box.Text(), 3));
}

void FrmDTMFSpecialState::CommandOKClick() {
    // The target and the texts come from the DTMF dialog's live controls, not from the block.
    const int target = dtmf_.CurDTMFEditID;
    if (target >= 0 && target < FrmDTMFState::kKillBox) {
        const std::string separator = dtmf_.List("Combo1_5").Text();
        const std::string own = dtmf_.Text("Text3").Text();
        std::string code = separator + own;
        // With separator "*", own ID "123" and counterpart "45", ANI writes "450*123" and PTTID
        // writes "*123".
        if (List("Combo1_0").ListIndex() == 0) code = PadZeros(Text("Text1").Text(), 3) + code;
        dtmf_.Text(FrmDTMFState::CodeBoxName(target)).SetText(code);
    }
    // The dialog closes even when the target is out of range; the box is then left untouched.
    unloaded_ = true;
}

void FrmDTMFSpecialState::CommandCancelClick() { unloaded_ = true; }

}  // namespace kt::ui
