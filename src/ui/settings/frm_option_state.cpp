/*
 * Keeps the function-options controls without widgets and maps them to OptionInfo. Load sets the
 * captions and fills the lists; ShowByData then copies gOptionInfo into the working copy
 * gOptionEdit and shows it. LoadDone stays false until ShowByData finishes, so list clicks raised
 * while filling write nothing. After loading, each list or check click writes its field of
 * gOptionEdit at once. CommandOK converts the scrambler, password and power-on texts, stores the
 * beep tone and external speaker, and copies gOptionEdit into gOptionInfo. Until OK, only
 * gOptionEdit changes.
 */
#include "ui/settings/frm_option_state.h"

#include <array>
#include <cmath>

#include "core/app.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

namespace kt::ui {

using form::CheckControl;
using form::ListControl;
using form::TextControl;
namespace {

using Field = std::int16_t OptionInfo::*;

// The field of each Combo1 member that holds a list index; null where the member has its
// own rule (10 long-press time, 17/19/20/21 keys, 28 beep tone).
constexpr std::array<Field, FrmOptionState::kComboCount> kComboFields = {
    &OptionInfo::DisplayMode,  &OptionInfo::SquelchLeft,   &OptionInfo::SquelchRight, &OptionInfo::DisplayManner,
    &OptionInfo::ScanTime,     &OptionInfo::ScanMode,      &OptionInfo::Tbst,         &OptionInfo::Tot,
    &OptionInfo::PttLock,      &OptionInfo::AutoPowerOff,  nullptr,                   &OptionInfo::SubChannelMute,
    &OptionInfo::Arts,         &OptionInfo::ClkShift,      &OptionInfo::RightBandKey, &OptionInfo::SqlKey,
    &OptionInfo::TailMode,     nullptr,                    &OptionInfo::DisplaySub,   nullptr,
    nullptr,                   nullptr,                    &OptionInfo::RfSquelchLeft, &OptionInfo::RfSquelchRight,
    &OptionInfo::KeyLight,     &OptionInfo::BackRed,       &OptionInfo::BackGreen,    &OptionInfo::BackBlue,
    nullptr,
};

// These key lists copy Combo2's items. Their OptionInfo field holds an index into Combo2, not into
// their own list.
constexpr std::array<int, 4> kKeyCombos = {17, 19, 20, 21};
constexpr std::array<Field, 4> kKeyFields = {&OptionInfo::KeyPA, &OptionInfo::KeyPB, &OptionInfo::KeyPC,
                                             &OptionInfo::KeyPD};

// Check1(0) to Check1(7); Check1(8) is the external speaker, taken by OK.
constexpr std::array<Field, 8> kCheckFields = {&OptionInfo::KeyLock, &OptionInfo::ClearMemLock, &OptionInfo::MicLock,
                                               &OptionInfo::SetupLock, &OptionInfo::TxSpread, &OptionInfo::Am,
                                               &OptionInfo::Beep, &OptionInfo::TailNoSignal};

// Show order of the lists: as the dialog's table lists them.
constexpr std::array<int, 24> kShowOrder = {0, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11,
                                            12, 13, 14, 15, 16, 22, 23, 24, 25, 26, 27, 28};

std::string Combo(int k) { return form::FormState::Indexed("Combo1", k); }
std::string Label(int k) { return form::FormState::Indexed("Label1", k); }
std::string CheckName(int k) { return form::FormState::Indexed("Check1", k); }
std::string PowerOnBox(int k) { return form::FormState::Indexed("Text1", k); }
std::string Scrambler(int k) { return form::FormState::Indexed("Text4", k); }

// Returns the position of combo in kKeyCombos, or -1 for any other member.
int KeyIndex(int combo) {
    for (std::size_t i = 0; i < kKeyCombos.size(); ++i)
        if (kKeyCombos[i] == combo) return static_cast<int>(i);
    return -1;
}

}  // namespace

FrmOptionState::FrmOptionState(App& app) : app_(app) {
    for (int k = 0; k < kComboCount; ++k) {
        AddLabel(Label(k));
        ListControl& list = AddList(Combo(k));
        // Each list's click goes to Combo1Click with its own member number.
        list.onClick = [this, k] { Combo1Click(k); };
    }
    AddList("Combo2").SetVisible(false);
    // Combo1_12 and both labels stay hidden. Combo1_18 starts hidden; ShowByData and Combo1Click
    // show it only when display mode index 1 is chosen.
    List(Combo(12)).SetVisible(false);
    Get(Label(12)).SetVisible(false);
    Get(Label(18)).SetVisible(false);
    List(Combo(18)).SetVisible(false);

    AddFrame("Frame1");
    for (int k = 0; k < kCheckCount; ++k) {
        CheckControl& check = AddCheck(CheckName(k));
        check.onClick = [this, k] { Check1Click(k); };
        // Only checks 1 and 6 onwards are visible.
        check.SetVisible(k == 1 || k >= 6);
    }
    AddCheck("Check2").onClick = [this] { EnablePassWord(Check("Check2").Value()); };

    AddLabel("Label2");
    for (int k = 0; k < kPowerOnBoxes; ++k) {
        TextControl& box = AddText(PowerOnBox(k));
        box.SetMaxLength(1);
        // Only the first seven power-on boxes are visible, although ShowByData and CommandOK use
        // fourteen.
        box.SetVisible(k < 7);
    }
    AddLabel("Label3").SetVisible(false);
    TextControl& pass = AddText("Text2");
    pass.SetMaxLength(7);
    pass.SetVisible(false);
    AddCheck(kShowPassWord).SetVisible(false);
    for (int k = 0; k < 2; ++k) {
        AddLabel(Indexed("Label5", k)).SetVisible(false);
        TextControl& box = AddText(Scrambler(k));
        box.SetMaxLength(4);
        box.SetVisible(false);
    }
    AddLabel("Label4").SetVisible(false);
    TextControl& swatch = AddText("Text3");
    swatch.SetLocked(true);
    swatch.SetVisible(false);
    AddButton("CommandOK");
    AddButton("CommandCancel");
}

void FrmOptionState::Load() {
    // Keeps Combo1Click from writing to gOptionEdit while the lists are filled and set.
    LoadDone = false;
    ChangShowByLanguage();
    InitShowList();
    ShowByData();
    LoadDone = true;
}

void FrmOptionState::ChangShowByLanguage() {
    SetCaption(LangText(app_, 1701));
    // Label1_k uses text 1702 + k for k from 0 to 17 and 1701 + k for k from 19 to 24, so
    // Label1_19 uses 1720. Label1_18 gets no caption here.
    for (int k = 0; k <= 17; ++k) Get(Label(k)).SetCaption(LangText(app_, 1702 + k));
    for (int k = 19; k <= 24; ++k) Get(Label(k)).SetCaption(LangText(app_, 1701 + k));
    for (int k = 25; k <= 28; ++k) Get(Label(k)).SetCaption(LangText(app_, 8010 + k - 25));
    for (int k = 0; k < kCheckCount; ++k) Get(CheckName(k)).SetCaption(LangText(app_, 1730 + k));
    Get("Check2").SetCaption(LangText(app_, 1740));
    Get("Label3").SetCaption(LangText(app_, 1741));
    Get("Label2").SetCaption(LangText(app_, 1742));
    Get("Label4").SetCaption(LangText(app_, 1743));
    Get("Label5_0").SetCaption(LangText(app_, 1744));
    Get("Label5_1").SetCaption(LangText(app_, 1745));
    // gLangIndex 2 selects the Chinese word; any other value selects "Show".
    Get(kShowPassWord).SetCaption(app_.texts.gLangIndex == 2 ? "显示" : "Show");
    Get("CommandOK").SetCaption(LangText(app_, 101));
    Get("CommandCancel").SetCaption(LangText(app_, 102));
}

void FrmOptionState::InitShowList() {
    auto texts = [this](std::initializer_list<int> ids) {
        std::vector<std::string> items;
        for (int id : ids) items.push_back(LangText(app_, id));
        return items;
    };
    auto numbers = [](int from, int to) {
        std::vector<std::string> items;
        for (int n = from; n <= to; ++n) items.push_back(std::to_string(n));
        return items;
    };
    const std::string off = LangText(app_, 1755);

    // The master key list is the off text, texts 1784 to 1798, and texts 1850 to 1852: 19 items in
    // all.
    std::vector<std::string> keys = texts({1755});
    for (int id = 1784; id <= 1798; ++id) keys.push_back(LangText(app_, id));
    for (int id : {1850, 1851, 1852}) keys.push_back(LangText(app_, id));
    List("Combo2").SetItems(keys);

    List(Combo(0)).SetItems(texts({1750, 1751, 1752}));
    List(Combo(18)).SetItems(texts({1773, 1774}));
    List(Combo(1)).SetItems(numbers(0, 20));
    List(Combo(2)).SetItems(numbers(0, 20));
    List(Combo(3)).SetItems(texts({1753, 1754}));
    List(Combo(4)).SetItems(texts({1747, 1748, 1749}));
    List(Combo(5)).SetItems(texts({1758, 1759}));
    List(Combo(6)).SetItems({off, "1750Hz", "2100Hz", "1000Hz", "1450Hz"});
    std::vector<std::string> tot{off};
    const std::string minutes = LangText(app_, 1782);
    // Index n means n minutes; index 0 is off.
    for (int n = 1; n <= 30; ++n) tot.push_back(std::to_string(n) + minutes);
    List(Combo(7)).SetItems(tot);
    List(Combo(8)).SetItems(texts({1755, 1760, 1761, 1762}));
    std::vector<std::string> power{off};
    const std::string hours = LangText(app_, 1783);
    // Index n means n * 0.5 hours, from 0.5 to 12.0, with index 0 being off.
    for (int n = 1; n <= 24; ++n) power.push_back(platform::FormatNumber(n * 0.5, "#0.0") + hours);
    List(Combo(9)).SetItems(power);
    std::vector<std::string> press;
    const std::string seconds = LangText(app_, 1781);
    // The items are 1.0, 1.5, 2.0 and 2.5 seconds at indexes 0 to 3. LongPressTime stores tenths
    // of a second, 10 + 5 * index.
    for (int t = 10; t <= 25; t += 5) press.push_back(platform::FormatNumber(t * 0.1, "#0.0") + seconds);
    List(Combo(10)).SetItems(press);
    List(Combo(11)).SetItems({off, "TX", "RX", "RX&TX"});
    List(Combo(12)).SetItems(texts({1763, 1764}));
    List(Combo(13)).SetItems(texts({1755, 1756}));
    List(Combo(14)).SetItems(texts({1767, 1768}));
    List(Combo(15)).SetItems(texts({1769, 1770}));
    List(Combo(16)).SetItems(texts({1755, 1771, 1772}));
    // Each key list gets its own copy of every Combo2 item.
    for (int k : kKeyCombos) {
        ListControl& list = List(Combo(k));
        list.Clear();
        for (int i = 0; i < List("Combo2").Count(); ++i) list.AddItem(List("Combo2").Item(i));
    }
    List(Combo(22)).SetItems({off, "S-2", "S-5", "S-9", "FULL"});
    List(Combo(23)).SetItems({off, "S-2", "S-5", "S-9", "FULL"});
    // Index i shows the number i + 1.
    for (int k = 24; k <= 27; ++k) List(Combo(k)).SetItems(numbers(1, 32));
    List(Combo(28)).SetItems(texts({8100, 8101}));

    // The scrambler boxes and their labels, hidden by the constructor, are shown from here on.
    for (int k = 0; k < 2; ++k) {
        Get(Indexed("Label5", k)).SetVisible(true);
        Get(Scrambler(k)).SetVisible(true);
    }
}

void FrmOptionState::ShowByData() {
    OptionInfo& edit = app_.model.gOptionEdit;
    // The working copy is reset from gOptionInfo each time, so any edits not confirmed with OK are
    // dropped.
    edit = app_.model.gOptionInfo();

    // Members 10, 17, 19, 20 and 21 are left out because they have their own rules below. Member
    // 28 reads the beep tone from the model rather than from OptionInfo.
    for (int k : kShowOrder) {
        ListControl& list = List(Combo(k));
        const int value = k == 28 ? app_.model.gBeepTone() : edit.*kComboFields[static_cast<std::size_t>(k)];
        list.SetText(ComboListSafe(list, value));
        // Member 0 comes before 18 in kShowOrder, so the sub-list's visibility is set before it is
        // filled.
        if (k == 0) List(Combo(18)).SetVisible(List(Combo(0)).ListIndex() == 1);
    }
    ListControl& press = List(Combo(10));
    // A stored 15 gives index 15 / 5 - 2 = 1, which shows "1.5".
    press.SetText(ComboListSafe(press, edit.LongPressTime / 5 - 2));
    for (std::size_t i = 0; i < kKeyCombos.size(); ++i) {
        ListControl& list = List(Combo(kKeyCombos[i]));
        // The stored Combo2 index is turned into text, and the same text is then looked up in the
        // key list.
        list.SetText(FindComboText(list, ComboListSafe(List("Combo2"), edit.*kKeyFields[i])));
    }

    // Check1_8 comes from gExtSpeaker, not from OptionInfo.
    Check(CheckName(8)).SetValue(app_.model.gExtSpeaker());
    for (std::size_t k = 0; k < kCheckFields.size(); ++k)
        Check(CheckName(static_cast<int>(k))).SetValue(edit.*kCheckFields[k]);
    Check("Check2").SetValue(edit.PassWordOn);

    Text("Text2").SetText(RecordTextForDisplay(edit.PassWord.Trimmed()));
    Text(Scrambler(0)).SetText(std::to_string(ScramblerToHz(edit.Scrambler1)));
    Text(Scrambler(1)).SetText(std::to_string(ScramblerToHz(edit.Scrambler2)));

    std::string power = edit.PowerOnText.Trimmed();
    // Padding or cutting to 14 gives every box a position. Spaces are shown as empty boxes.
    power.resize(14, ' ');
    for (int k = 0; k < 14; ++k) {
        const char c = power[static_cast<std::size_t>(k)];
        Text(PowerOnBox(k)).SetText(c == ' ' ? std::string() : RecordTextForDisplay(std::string(1, c)));
    }

    EnablePassWord(Check("Check2").Value());
}

void FrmOptionState::EnablePassWord(int rValue) {
    // Only the value 1 shows the password controls; any other value hides them.
    const bool on = rValue == 1;
    Get("Label3").SetVisible(on);
    Get("Text2").SetVisible(on);
    Get(kShowPassWord).SetVisible(on);
}

void FrmOptionState::Combo1Click(int k) {
    if (!LoadDone) return;
    OptionInfo& edit = app_.model.gOptionEdit;
    const int index = List(Combo(k)).ListIndex();
    if (k == 0) {
        ListControl& sub = List(Combo(18));
        if (index == 1) {
            sub.SetVisible(true);
        } else {
            // Leaving mode 1 resets the sub-list to its first item and hides it.
            sub.SetListIndex(0);
            sub.SetVisible(false);
        }
        edit.DisplayMode = static_cast<std::int16_t>(index);
    } else if (k == 10) {
        // This is the inverse of ShowByData: index 1 stores (1 + 2) * 5 = 15.
        edit.LongPressTime = static_cast<std::int16_t>((index + 2) * 5);
    } else if (const int key = KeyIndex(k); key >= 0) {
        // The chosen text is set on Combo2 as well, and its index there is what gets stored.
        const std::string text = List(Combo(k)).Text();
        ListControl& master = List("Combo2");
        master.SetText(text);
        edit.*kKeyFields[static_cast<std::size_t>(key)] = ComboIndexOf(master, text, 0);
    } else if (k == 28) {
        // OK takes the beep tone from the list.
    } else {
        // Every other member, including 12 and 18, stores its list index directly.
        edit.*kComboFields[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(index);
    }
}

void FrmOptionState::Check1Click(int k) {
    if (k < 0 || k >= static_cast<int>(kCheckFields.size())) return;  // Check1(8): taken by OK
    app_.model.gOptionEdit.*kCheckFields[static_cast<std::size_t>(k)] =
        static_cast<std::int16_t>(Check(CheckName(k)).Value());
}

std::int64_t FrmOptionState::ScramblerToHz(std::int32_t stored) {
    // The stored value is multiplied by 0.7324 / 2 and rounded half to even. For example, 1000
    // gives 366.2, which becomes 366.
    return platform::RoundHalfEven(static_cast<double>(stored) * 0.7324 / 2);
}

std::optional<std::int64_t> FrmOptionState::HzTextToScrambler(const std::string& text) {
    // An empty box counts as 0; text that cannot be parsed yields nullopt.
    if (text.empty()) return 0;
    const auto hz = platform::ParseDouble(text);
    if (!hz) return std::nullopt;
    // For example, 100 Hz gives 200 / 0.7324 = 273.07, which is stored as 273.
    return platform::RoundHalfEven(*hz * 2 / 0.7324);
}

void FrmOptionState::RadioTextRefused(int captionId) {
    // Without a prompts object, nothing is shown.
    if (!app_.prompts) return;
    // The box never took the character, so the words say so; Write's refusals speak of what
    // a field holds.
    static const LangTable kNotTaken = {"", ": the character was not taken, because the radio cannot store it.",
                                        "：该字符未被接受，因为电台无法存储它。"};
    // The caption of the field is followed by the sentence for the current language.
    app_.prompts->Show(LangText(app_, captionId) + LangPick(app_.texts, kNotTaken), platform::PromptButtons::Ok,
                       platform::PromptIcon::Warning);
}

std::optional<std::string> FrmOptionState::CommandOK() {
    std::array<std::int32_t, 2> scramblers{};
    for (int k = 0; k < 2; ++k) {
        const auto stored = HzTextToScrambler(Text(Scrambler(k)).Text());
        // Both scramblers are checked before anything is written, so a refusal leaves gOptionEdit
        // and gOptionInfo untouched. The returned name lets the dialog focus the box in question.
        if (!stored || *stored < 0 || *stored > kScramblerStoredMax) {
            const std::string name = Get(Indexed("Label5", k)).Caption();
            // The upper limit is shown in Hz, converted from the largest stored value.
            const std::string limit = std::to_string(ScramblerToHz(kScramblerStoredMax));
            const std::string message =
                app_.texts.gLangIndex == 2 ? "“" + name + "”的值无效：请输入 0 到 " + limit + " 之间的数值。"
                                           : "\"" + name + "\" is not valid: enter a value from 0 to " + limit + ".";
            if (app_.prompts) app_.prompts->Show(message, platform::PromptButtons::Ok, platform::PromptIcon::Warning);
            return Scrambler(k);
        }
        scramblers[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(*stored);
    }

    // The texts as record bytes. The boxes refuse what the user puts in that the radio
    // cannot store; a loaded text goes back as it came (hidden boxes included), to the file and
    // to the radio.
    std::string pass = RecordTextFromDisplay(Text("Text2").Text()).value_or(std::string());
    std::string power;
    for (int k = 0; k < 14; ++k) {
        // One byte a box, so no other character moves.
        const std::optional<std::string> bytes = RecordTextFromDisplay(Text(PowerOnBox(k)).Text());
        // An empty box, or one that cannot be converted, becomes a space. A character that turns
        // into several bytes keeps only its first byte.
        power.push_back(bytes && !bytes->empty() ? bytes->front() : ' ');
    }

    OptionInfo& edit = app_.model.gOptionEdit;
    edit.Scrambler1 = scramblers[0];
    edit.Scrambler2 = scramblers[1];
    edit.PassWordOn = static_cast<std::int16_t>(Check("Check2").Value());
    // A password under 7 bytes gets one NUL terminator.
    if (pass.size() < 7) pass.push_back('\0');
    edit.PassWord = pass;
    edit.PowerOnText = power;
    // The beep tone is taken here because Combo1Click ignores member 28.
    app_.model.gBeepTone() = static_cast<std::int16_t>(List(Combo(28)).ListIndex());
    app_.model.gExtSpeaker() = static_cast<std::int16_t>(Check(CheckName(8)).Value());
    // The working copy becomes the stored options only at this point, after every conversion has
    // succeeded.
    app_.model.gOptionInfo() = edit;
    return std::nullopt;
}

}  // namespace kt::ui
