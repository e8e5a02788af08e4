/*
 * Holds the five-tone dialog's controls and code-list grid as window-free state and moves data
 * between them and the working copy gSignalEdit.Tone5. Load copies the radio's settings into the
 * working copy, fills the lists, numbers the grid and shows the block. Edits go back into the
 * block cell by cell through Save5ToneCell, or all at once through Save5ToneData. A change of own
 * ID stores everything, rewrites the codes built on the old ID and shows the block again.
 * CommandOK checks the own ID and the information codes, then copies the working copy into the
 * settings and updates the signal-code references. The information code being edited is written
 * back only when the list moves to another code or on OK, and CurInfoCodeID tracks which one that
 * is.
 */
#include "ui/fivetone/frm_5tone_state.h"

#include <algorithm>

#include "core/app.h"
#include "core/channel_ops.h"
#include "core/combo_list.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "core/shared_routines.h"
#include "image/five_tone_codec.h"
#include "platform/numbers.h"
#include "ui/fivetone/five_tone_rules.h"

namespace kt::ui {
namespace {

using form::FormState;
using form::ListControl;
using form::TextControl;

std::string N(const char* base, int index) { return FormState::Indexed(base, index); }

std::string TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

// A stored record text for the screen, and a shown one back to record bytes.
std::string Shown(std::string_view bytes) { return RecordTextForDisplay(bytes); }
// Falls back to the shown text itself when it cannot be turned back into record bytes.
std::string Stored(const std::string& shown) { return RecordTextFromDisplay(shown).value_or(shown); }

// Gives def when the text does not parse or lies outside the 16-bit range. With def 70, "85" gives
// 85, and both "" and "99999" give 70.
int Number(const std::string& text, int def) {
    const auto v = platform::ParseInt(text);
    if (!v || *v < -32768 || *v > 32767) return def;
    return static_cast<int>(*v);
}

std::string Hex1(int v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Only the low four bits count, so 17 gives "1".
    return std::string(1, kHex[v & 15]);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The character whose code two hexadecimal digits give; leading valid digits only, 0 when
// none is valid.
char HexPairChar(char hi, char lo) {
    const int h = HexValue(hi);
    if (h < 0) return '\0';
    const int l = HexValue(lo);
    return static_cast<char>(l < 0 ? h : h * 16 + l);
}

}  // namespace

// ---- Controls ----

Frm5ToneState::Frm5ToneState(App& app) : app_(app) {
    SetCaption("");
    AddText("Text2").SetMaxLength(5);
    for (int i = 0; i <= 12; ++i) AddLabel(N("Label1", i));
    for (int i = 1; i <= 12; ++i) {
        ListControl& list = AddList(N("Combo1", i));
        // Combo1_11 and Combo1_12 get the handler too, but Combo1Click acts only on lists 1 and
        // 10.
        list.onClick = [this, i] { Combo1Click(i); };
    }
    AddCheck("Check1");
    TextControl& side = AddText("Text1");
    side.SetLocked(true);
    AddButton("Command4");
    AddFrame("Frame2");
    ListControl& combo6 = AddList("Combo6");
    std::vector<std::string> numbers;
    for (int i = 1; i <= 16; ++i) numbers.push_back(std::to_string(i));
    combo6.SetItems(numbers);
    // The list shows information codes 1 to 16; list index + 1 is the code number, which
    // Combo6Click keeps in CurInfoCodeID.
    combo6.onClick = [this] { Combo6Click(); };
    AddLabel("Label3");
    AddFrame("Frame3");
    for (int i = 0; i <= 1; ++i) {
        ListControl& list = AddList(N("Combo7", i));
        list.onClick = [this, i] { Combo7Click(i); };
    }
    AddText("Text5").SetMaxLength(k5ToneInfoCodeMaxLen);
    AddText("Text7").SetMaxLength(7);
    for (int i = 0; i <= 3; ++i) AddLabel(N("Label4", i));
    // Cell editors of the code list.
    AddText("Text3").SetMaxLength(k5ToneCodeMaxLen);
    AddList("Combo2").onClick = [this] { Combo2Click(); };
    AddList("Combo3");
    AddText("Text6").SetMaxLength(7);
    AddButton("Command1");
    for (int i = 0; i <= 1; ++i) {
        AddFrame(N("Frame1", i));
        AddText(N("Text4", i)).SetMaxLength(k5TonePttIdMaxLen);
        AddLabel(N("Label2", i));
        ListControl& standard = AddList(N("Combo4", i));
        standard.onClick = [this, i] { Combo4Click(i); };
        AddList(N("Combo5", i));
    }
    AddButton("Command2");
    AddButton("Command3");
    AddButton("CommandOK");
    AddButton("CommandCancel");

    // Columns 2 to 5 each open their own editor control; columns 0 and 1 have none.
    grid_.SetColumnEditor(2, "Text3", k5ToneCodeMaxLen);
    grid_.SetColumnEditor(3, "Combo2");
    grid_.SetColumnEditor(4, "Combo3");
    grid_.SetColumnEditor(5, "Text6", 7);
    // onRoute decides whether a cell opens and onCommit stores it into the block. onOpen clears
    // openingStandard_ once the editor is open, so from then on Combo2 clicks count as the user's
    // choice. onEnter moves the current cell when Enter is pressed.
    grid_.onRoute = [this](int row, int col) { return RouteCell(row, col); };
    grid_.onCommit = [this](int row, int col) { Save5ToneCell(row, col); };
    grid_.onOpen = [this](int, int) { openingStandard_ = false; };
    grid_.onEnter = [this](int, int) { return EnterInEditor(); };
}

FiveToneBlock& Frm5ToneState::Edit() { return app_.model.gSignalEdit.Tone5; }

// Read from the box, not from the block, so it includes typing that has not been stored yet.
std::string Frm5ToneState::OwnIdShown() const { return Stored(Text("Text2").Text()); }

void Frm5ToneState::FocusTo(const std::string& name) {
    if (onFocus) onFocus(name);
}

void Frm5ToneState::ShowMessage(const std::string& text) {
    // With no prompt service, the message is dropped.
    if (app_.prompts) app_.prompts->Show(text, platform::PromptButtons::Ok);
}

// ---- Load ----

void Frm5ToneState::Load() {
    // The grid counts as not loaded while it is filled, so setting the current cell enters
    // nothing. Any open editor is dropped rather than committed.
    grid_.SetLoaded(false);
    grid_.DropEditor();
    CurInfoCodeID = 0;
    SetCaptions();
    Init5ToneList();
    Init5ToneGrid();
    // The copy comes after the lists are filled and before the show. Until OK, edits touch only
    // this copy, never gRadioData.Settings.
    app_.model.gSignalEdit = app_.model.gRadioData.Settings;
    Show5ToneData();
    grid_.SetLoaded(true);
}

void Frm5ToneState::SetCaptions() {
    auto opt = [this](int id) { return OptionText(app_, id); };
    Get("Command4").SetCaption(LangText(app_, 3104));
    SetCaption(opt(60052));
    Get("CommandOK").SetCaption(opt(60024));
    Get("CommandCancel").SetCaption(opt(60025));
    Get("Label1_0").SetCaption(opt(60072));
    Get("Label1_1").SetCaption(LangText(app_, 3004));
    grid_.SetTextMatrix(0, 3, opt(60061));
    Get("Label1_2").SetCaption(opt(60070));
    Get("Label1_3").SetCaption(opt(60071));
    // The same three responses fill both the own-ID response list and the information code's
    // response list.
    std::vector<std::string> responses = {opt(60057), opt(60058), opt(60059)};
    List("Combo1_2").SetItems(responses);
    List("Combo7_1").SetItems(responses);
    grid_.SetTextMatrix(0, 0, opt(60053));
    grid_.SetTextMatrix(0, 1, opt(60062));
    grid_.SetTextMatrix(0, 2, opt(60079));
    Get("Label2_0").SetCaption(opt(60079));
    Get("Label2_1").SetCaption(opt(60079));
    Get("Frame1_0").SetCaption(opt(60302));
    Get("Frame1_1").SetCaption(opt(60303));
    grid_.SetTextMatrix(0, 4, opt(60080));
    grid_.SetTextMatrix(0, 5, opt(60305));
    const int labelIds[] = {60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
    // labelIds[i - 4] covers Label1_4 to Label1_12, nine captions in list order.
    for (int i = 4; i <= 12; ++i) Get(N("Label1", i)).SetCaption(opt(labelIds[i - 4]));
    Check("Check1").SetCaption(opt(60312));
    for (const char* b : {"Command1", "Command2", "Command3"}) Get(b).SetCaption(opt(60062));
    Get("Label3").SetCaption(opt(60095));
    const int infoLabels[] = {60096, 60070, 60097, 60306};
    for (int i = 0; i <= 3; ++i) Get(N("Label4", i)).SetCaption(opt(infoLabels[i]));
    std::vector<std::string> functions;
    for (int id : {60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100}) functions.push_back(opt(id));
    List("Combo7_0").SetItems(functions);
}

void Frm5ToneState::Init5ToneList() {
    std::vector<std::string> standards;
    for (const FiveToneStandard& s : BuiltInStandards()) standards.emplace_back(s.name);
    // The user-defined entry comes last, at index 15 (kUserStandard), after the 15 built-in
    // standards.
    standards.push_back(LangText(app_, 3102));
    for (const char* name : {"Combo1_1", "Combo2", "Combo4_0", "Combo4_1"}) List(name).SetItems(standards);

    std::vector<std::string> lengths;
    // The lengths run from 30 to 100, 71 entries, so index 0 is 30 ms.
    for (int i = 30; i <= 100; ++i) lengths.push_back(std::to_string(i));
    for (const char* name : {"Combo3", "Combo1_3", "Combo5_0", "Combo5_1"}) List(name).SetItems(lengths);

    std::vector<std::string> tenths;
    // These are 0.0 to 25.0 in steps of 0.1. Index k shows k / 10, which matches how ResetTime is
    // shown and stored as the list index.
    for (int i = 0; i <= 250; ++i) tenths.push_back(platform::FormatNumber(i / 10.0, "0.0"));
    List("Combo1_5").SetItems(tenths);

    // steps(from, count) yields 10 from up to 10 (from + count - 1). So steps(1, 255) is 10 to
    // 2550 and steps(0, 251) is 0 to 2500.
    auto steps = [](int from, int count) {
        std::vector<std::string> v;
        for (int i = 0; i < count; ++i) v.push_back(std::to_string(10 * (from + i)));
        return v;
    };
    // In these three lists index k shows 10 (k + 1), and Save5ToneData stores the index + 1. For
    // example, "30" sits at index 2 and stores 3.
    for (const char* name : {"Combo1_4", "Combo1_6", "Combo1_8"}) List(name).SetItems(steps(1, 255));
    List("Combo1_12").SetItems(steps(0, 251));
    List("Combo1_9").SetItems(steps(0, 256));

    std::vector<std::string> interval = {LangText(app_, 1755)};
    // Entry 0 is the text 1755, and entry k > 0 shows k + 4. Save5ToneData stores 0 for entry 0
    // and the shown number otherwise.
    for (int i = 5; i <= 75; ++i) interval.push_back(std::to_string(i));
    List("Combo1_7").SetItems(interval);
    // Pause digits: entry 0, then B, C, D and F. The store takes the hexadecimal value of the
    // first character, so "D" stores 13.
    List("Combo1_10").SetItems({LangText(app_, 1755), "B", "C", "D", "F"});
    List("Combo1_11").SetItems(steps(0, 201));
}

void Frm5ToneState::Init5ToneGrid() {
    // Row r is labelled r - 1, so rows 1 to 100 show 0 to 99.
    for (int r = 1; r < grid_.Rows(); ++r) grid_.SetTextMatrix(r, 0, std::to_string(r - 1));
    grid_.SetCurrentCell(grid_.Rows() - 1, 0);  // not loaded yet: enters nothing
}

// ---- Settings lists ----

void Frm5ToneState::Combo1Click(int index) {
    if (index == 1) {
        const std::string name = List("Combo1_1").Text();
        // Choosing a standard shows its table and resets the tone length to that standard's
        // preset, replacing whatever length was set before.
        Show5ToneStandard(name);
        List("Combo1_3").SetText(std::to_string(DefaultToneLength(name)));
    } else if (index == 10) {
        // The pause time list is usable only when a pause digit other than entry 0 is chosen.
        Get("Combo1_9").SetEnabled(List("Combo1_10").ListIndex() > 0);
    }
}

void Frm5ToneState::Show5ToneStandard(const std::string& name) {
    Text("Text1").SetText(StandardTableText(app_, Edit(), name));
}

// ---- Show and store ----

void Frm5ToneState::Show5ToneData() {
    FiveToneBlock& b = Edit();
    Text("Text2").SetText(Shown(TrimFixStr(b.OwnId.Raw())));
    // A standard beyond the list shows (and stores) the user-defined one, a response beyond
    // it the first entry.
    List("Combo1_1").SetListIndex(std::min<int>(b.Standard, kUserStandard));
    List("Combo1_2").SetListIndex(b.OwnIdResponse <= 2 ? b.OwnIdResponse : 0);
    // An out-of-range tone length is replaced in the block itself, not only on screen, so the next
    // store keeps 70.
    if (b.ToneLength < 30 || b.ToneLength > 100) b.ToneLength = 70;
    List("Combo1_3").SetText(std::to_string(b.ToneLength));
    // Stored steps of ten are shown multiplied by 10 to match the list texts: Delay1 3 selects
    // "30".
    SelectComboText(List("Combo1_4"), std::to_string(b.Delay1 * 10));
    // ResetTime is in tenths, so 25 shows "2.5".
    SelectComboText(List("Combo1_5"), platform::FormatNumber(b.ResetTime / 10.0, "#0.0"));
    SelectComboText(List("Combo1_6"), std::to_string(b.Delay2 * 10));
    // An interval below 5 has no list entry. It is written back as 0 and shows entry 0.
    if (b.Interval >= 5) {
        SelectComboText(List("Combo1_7"), std::to_string(b.Interval));
    } else {
        b.Interval = 0;
        List("Combo1_7").SetListIndex(0);
    }
    SelectComboText(List("Combo1_8"), std::to_string(b.FirstDigitDelay * 10));
    SelectComboText(List("Combo1_9"), std::to_string(b.PauseTime * 10));
    const std::string pauseDigit =
        b.PauseDigit == 0 ? LangText(app_, 1755) : (b.PauseDigit > 0 && b.PauseDigit < 16 ? Hex1(b.PauseDigit) : "?");
    SelectComboText(List("Combo1_10"), pauseDigit);
    Get("Combo1_9").SetEnabled(List("Combo1_10").ListIndex() > 0);
    SelectComboText(List("Combo1_11"), ComboListSafe(List("Combo1_11"), app_.model.gTone5DecodeTime()));
    SelectComboText(List("Combo1_12"), ComboListSafe(List("Combo1_12"), b.FirstCodeDelay));
    // Any value but 0 shows ticked.
    Check("Check1").SetValue(b.SideTone == 0 ? 0 : 1);
    // A code length beyond the field counts as no code, also for the codes not shown yet.
    for (Tone5InfoCode& info : b.InfoCodes)
        if (info.Len > k5ToneInfoCodeMaxLen) info.Len = 0;
    List("Combo6").SetListIndex(0);

    // Every row is shown, which also repairs out-of-range fields of each entry in the block.
    for (int row = 1; row <= 100; ++row) ShowCodeRow(row);

    for (int i = 0; i <= 1; ++i) {
        Tone5Code& c = i == 0 ? b.PttIdBegin : b.PttIdEnd;
        // A PTT-ID slot holds fewer digits than a list code; a longer length (a data file)
        // counts as no code, as a list code's length beyond its slot does.
        if (c.Len > k5TonePttIdMaxLen) c.Len = 0;
        if (c.Standard > 15) c.Standard = 0;
        std::string code = TrimBlanks(c.Code.Raw());
        // The code is cut or padded with "E" to its stored length. With Len 5, a stored "123"
        // shows "123EE".
        if (code.size() > c.Len) code.resize(c.Len);
        while (code.size() < c.Len) code += 'E';
        Text(N("Text4", i)).SetText(Shown(code));
        List(N("Combo4", i)).SetListIndex(c.Standard);
        // An out-of-range tone length shows "70" but, unlike the list codes, is left unchanged in
        // the block.
        List(N("Combo5", i)).SetText(c.ToneLength >= 30 && c.ToneLength <= 100 ? std::to_string(c.ToneLength) : "70");
    }
}

void Frm5ToneState::ShowCodeRow(int row) {
    Tone5Code& c = Edit().Codes[static_cast<std::size_t>(row - 1)];
    // Out-of-range length, standard and tone length are repaired in the entry itself before it is
    // shown.
    if (c.Len > k5ToneCodeMaxLen) c.Len = 0;
    if (c.Standard > 15) c.Standard = 0;
    if (c.ToneLength < 30 || c.ToneLength > 100) c.ToneLength = 70;
    // A free row's cells are blanked or set to the defaults, whatever its entry holds.
    if (c.Empty != 0) {
        grid_.SetTextMatrix(row, 1, "");
        grid_.SetTextMatrix(row, 2, "");
        grid_.SetTextMatrix(row, 3, List("Combo2").Item(0));
        grid_.SetTextMatrix(row, 4, "70");
        grid_.SetTextMatrix(row, 5, "");
        return;
    }
    // Three forms of the same field are used: code is the raw field, s has its blanks trimmed, and
    // t is trimmed by TrimFixStr.
    const std::string code(c.Code.Raw());
    const std::string s = TrimBlanks(code);
    const std::string t = TrimFixStr(code);
    bool plain = true;
    if (s.size() > 1) {
        // A data call is "E1", the five-digit called ID at positions 3 to 7, then hexadecimal
        // pairs from index 8. count = (s.size() - 8) / 2, so a 12-character s decodes two pairs,
        // at indexes 8 and 9, and 10 and 11.
        if (code.starts_with("E1") && s.size() >= 8) {
            plain = false;
            std::string data;
            const int count = (static_cast<int>(s.size()) - 8) / 2;
            for (int k = 1; k <= count; ++k) {
                const std::size_t at = static_cast<std::size_t>(2 * k + 6);  // position 2k + 7, from 0
                data += HexPairChar(code[at], code[at + 1]);
            }
            grid_.SetTextMatrix(row, 1, OptionText(app_, 60073));
            // Decoded bytes are shown as record text: control bytes made visible.
            grid_.SetTextMatrix(row, 2, Mid5ToneNoE(code, 3, 5) + std::string(8, ' ') + OptionText(app_, 60084) + Shown(data));
        } else if (code.starts_with("E6") && s.size() >= 6) {
            plain = false;
            grid_.SetTextMatrix(row, 1, "PTTID");
            grid_.SetTextMatrix(row, 2, "");
        }
        // This runs after the E1 and E6 checks, so a code that matches the own-ID pattern is
        // labelled ANI even if it was labelled above.
        if (IsSelfIdCode(t, OwnIdShown())) {
            plain = false;
            grid_.SetTextMatrix(row, 1, "ANI");
            std::string id = Mid5ToneNoE(code, 1, 5);
            // The sixth raw character is added to the shown ID when t is 11 or 12 long and does
            // not end in "SelfID".
            if (!t.ends_with("SelfID") && (t.size() == 11 || t.size() == 12)) id += code[5];
            grid_.SetTextMatrix(row, 2, Shown(id));
        }
    }
    if (plain) {
        // Codes of one character or none are shown blank-trimmed; longer ones are shown trimmed by
        // TrimFixStr.
        std::string shown = s.size() <= 1 ? s : t;
        if (shown.size() > c.Len) shown.resize(c.Len);
        while (shown.size() < c.Len) shown += 'E';
        grid_.SetTextMatrix(row, 2, Shown(shown));
    }
    grid_.SetTextMatrix(row, 3, List("Combo2").Item(c.Standard));
    grid_.SetTextMatrix(row, 4, std::to_string(c.ToneLength));
    grid_.SetTextMatrix(row, 5, Shown(TrimFixStr(c.Name.Raw())));
}

void Frm5ToneState::Save5ToneData() {
    FiveToneBlock& b = Edit();
    const std::string own = OwnIdShown();
    b.OwnId = own;
    b.OwnIdLen = static_cast<std::uint8_t>(own.size());
    // A list with no selection (-1) stores 0 for the standard and the response.
    b.Standard = static_cast<std::uint8_t>(std::max(0, List("Combo1_1").ListIndex()));
    b.OwnIdResponse = static_cast<std::uint8_t>(std::max(0, List("Combo1_2").ListIndex()));
    // The list's text is parsed, so "85" stores 85 and unparseable text stores 70.
    b.ToneLength = static_cast<std::uint8_t>(Number(List("Combo1_3").Text(), 70));
    // The record's names of the settings the lists are labelled after: Delay1 is the list of
    // text 60081, ResetTime 60307, Delay2 60308, Interval 60309. RadioByte (the block's first
    // byte) and Spare (of each code) are passed through unread.
    b.Delay1 = static_cast<std::uint8_t>(List("Combo1_4").ListIndex() + 1);
    b.ResetTime = static_cast<std::uint8_t>(std::max(0, List("Combo1_5").ListIndex()));
    b.Delay2 = static_cast<std::uint8_t>(List("Combo1_6").ListIndex() + 1);
    // Entry 0, or no selection, stores 0; otherwise the shown number is stored, so "12" stores 12.
    b.Interval = static_cast<std::uint8_t>(List("Combo1_7").ListIndex() <= 0 ? 0 : Number(List("Combo1_7").Text(), 0));
    b.FirstDigitDelay = static_cast<std::int16_t>(List("Combo1_8").ListIndex() + 1);
    b.PauseDigit = static_cast<std::int16_t>(
        List("Combo1_10").ListIndex() <= 0 ? 0 : std::max(0, HexValue(List("Combo1_10").Text().front())));
    b.PauseTime = static_cast<std::int16_t>(std::max(0, List("Combo1_9").ListIndex()));
    app_.model.gTone5DecodeTime() = static_cast<std::uint8_t>(std::max(0, List("Combo1_11").ListIndex()));
    b.FirstCodeDelay = static_cast<std::int16_t>(std::max(0, List("Combo1_12").ListIndex()));
    b.SideTone = static_cast<std::int16_t>(Check("Check1").Value());

    for (int i = 0; i <= 1; ++i) {
        Tone5Code& c = i == 0 ? b.PttIdBegin : b.PttIdEnd;
        // PTT-ID codes are encoded against the own ID as typed. The length is capped at 255
        // because Len is a single byte.
        const std::string code = EncodeToneCode(Stored(Text(N("Text4", i)).Text()), own);
        c.Len = static_cast<std::uint8_t>(std::min<std::size_t>(code.size(), 255));
        c.Code = code;
        c.Standard = static_cast<std::uint8_t>(std::max(0, List(N("Combo4", i)).ListIndex()));
        c.ToneLength = static_cast<std::uint8_t>(Number(List(N("Combo5", i)).Text(), 70));
    }

    // ownField is the own-ID field as stored, including any padding, which the rebuilt codes carry
    // as it is.
    const std::string ownField(b.OwnId.Raw());
    for (int row = 1; row <= 100; ++row) {
        Tone5Code& c = b.Codes[static_cast<std::size_t>(row - 1)];
        // Only codes longer than two characters after trimming are rewritten; every row's Len is
        // recomputed below.
        if (TrimFixStr(c.Code.Raw()).size() > 2) {
            const std::string now = TrimFixStr(c.Code.Raw());
            // "E2" and "E6" codes are rebuilt as their prefix followed by the stored own-ID field.
            if (now.starts_with("E2") || now.starts_with("E6")) c.Code = now.substr(0, 2) + ownField;
            const std::string t = TrimFixStr(c.Code.Raw());
            // For an own-ID code, the trailing ID is dropped (6 characters when it ends in
            // "SelfID", 5 otherwise) and replaced by the own-ID field.
            if (IsSelfIdCode(t, own)) c.Code = t.substr(0, t.size() - (t.ends_with("SelfID") ? 6 : 5)) + ownField;
            c.Code = EncodeToneCode(TrimBlanks(c.Code.Raw()), own);
        }
        c.Len = static_cast<std::uint8_t>(TrimBlanks(c.Code.Raw()).size());
        // A free row shows the first standard, 70 and no name, not what its entry holds, and
        // opens no editor on them: the entry keeps its own, also through the store and show
        // of an own-ID change.
        if (c.Empty != 0) continue;
        // The standard is taken from the cell text's position in Combo2, or 0 when the text is not
        // found.
        c.Standard = static_cast<std::uint8_t>(ComboIndexOf(List("Combo2"), grid_.TextMatrix(row, 3), 0));
        const std::string lengthText = grid_.TextMatrix(row, 4);
        int length = 70;
        // The cell is parsed as a number and rounded half to even, so "85.5" gives 86. A value
        // outside 30 to 100 stores 70.
        if (const auto v = platform::ParseDouble(lengthText)) length = static_cast<int>(platform::RoundHalfEven(*v));
        c.ToneLength = static_cast<std::uint8_t>(length < 30 || length > 100 ? 70 : length);
        // Names are cut to 7 bytes, the size of the name field.
        c.Name = Stored(TrimFixStr(grid_.TextMatrix(row, 5))).substr(0, 7);
    }
}

// ---- OK ----

bool Frm5ToneState::CommandOK() {
    // OK needs exactly five characters, while leaving the box refuses only fewer than five.
    if (OwnIdShown().size() != 5) {
        ShowMessage(MsgText(app_, "900C"));
        FocusTo("Text2");
        return false;
    }
    // However OK is pressed, the own ID goes into the codes first (the box may still have the
    // focus, so its focus-lost rule has not run).
    ApplyOwnIdChange();
    // Commits the open cell editor before the full store reads the grid, so the last edit is kept.
    grid_.Commit();
    Save5ToneData();
    // The information code on screen has not been written back since it was last switched to, so
    // it is stored here.
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    // On a refusal the working copy already holds the stores made above, but the settings stay as
    // they were and the dialog stays open.
    if (!IsInfoKillStunWakenOK()) return false;
    // The working copy becomes the radio's settings; the two calls that follow bring the
    // signal-code references into line with the new codes.
    app_.model.gRadioData.Settings = app_.model.gSignalEdit;
    FixSignalCodeRefs(app_);
    FixAlertSignalCodeRef(app_);
    return true;
}

// ---- Information codes ----

void Frm5ToneState::Combo6Click() {
    // CurInfoCodeID is 0 before the first choice, so nothing is saved then.
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    CurInfoCodeID = List("Combo6").ListIndex() + 1;
    Get("Frame3").SetCaption(LangText(app_, 3005) + List("Combo6").Text());
    ShowInfoCode();
}

void Frm5ToneState::ShowInfoCode() {
    const int n = List("Combo6").ListIndex() + 1;
    // With no selection, n is 0 and nothing is shown.
    if (n < 1 || n > 16) return;
    const Tone5InfoCode& info = Edit().InfoCodes[static_cast<std::size_t>(n - 1)];
    // A function or response without an entry shows (and stores) the first entry.
    List("Combo7_0").SetListIndex(info.Function <= 7 ? info.Function : 0);
    ListControl& response = List("Combo7_1");
    response.SetListIndex(info.Response < response.Count() ? info.Response : 0);
    // A length beyond the field counts as empty.
    const std::size_t len = info.Len <= k5ToneInfoCodeMaxLen ? info.Len : 0;
    Text("Text5").SetText(Shown(info.Code.Raw().substr(0, len)));
    const int f = List("Combo7_0").ListIndex();
    // Functions 0 and 6 have no name, which matches Combo7Click disabling the name box for them.
    Text("Text7").SetText(f != 0 && f != 6 ? Shown(TrimFixStr(info.Name.Raw())) : "");
}

void Frm5ToneState::SaveInfoCode(int rID) {
    if (rID < 1 || rID > 16) return;
    Tone5InfoCode& info = Edit().InfoCodes[static_cast<std::size_t>(rID - 1)];
    info.Function = static_cast<std::uint8_t>(std::max(0, List("Combo7_0").ListIndex()));
    info.Response = static_cast<std::uint8_t>(std::max(0, List("Combo7_1").ListIndex()));
    // The code is cut to the field size before its length is taken, so Len always matches the
    // stored code.
    const std::string code = Stored(Text("Text5").Text()).substr(0, k5ToneInfoCodeMaxLen);
    info.Code = code;
    info.Len = static_cast<std::uint8_t>(code.size());
    info.Name = Stored(TrimFixStr(Text("Text7").Text()));
}

void Frm5ToneState::Combo7Click(int index) {
    if (index != 0) return;
    ListControl& response = List("Combo7_1");
    const int r = response.ListIndex();
    // The three responses are rebuilt every time because function 1 narrows them to two; the
    // previous choice is then restored.
    const std::vector<std::string> three = {OptionText(app_, 60057), OptionText(app_, 60058), OptionText(app_, 60059)};
    response.SetItems(three);
    response.SetListIndex(r);
    TextControl& name = Text("Text7");
    // Function 0 leaves the response free and clears the name. Function 1 allows only the first
    // two responses and resets to the first. Functions 2 and 7 fix the first response, 3 to 5 fix
    // the third, and 6 fixes the first and clears the name.
    switch (List("Combo7_0").ListIndex()) {
        case 0:
            response.SetEnabled(true);
            name.SetText("");
            name.SetEnabled(false);
            break;
        case 1:
            response.SetEnabled(true);
            response.SetItems({three[0], three[1]});
            response.SetListIndex(0);
            name.SetEnabled(true);
            break;
        case 2:
        case 7:
            response.SetListIndex(0);
            response.SetEnabled(false);
            name.SetEnabled(true);
            break;
        case 3:
        case 4:
        case 5:
            response.SetListIndex(2);
            response.SetEnabled(false);
            name.SetEnabled(true);
            break;
        case 6:
            response.SetListIndex(0);
            response.SetEnabled(false);
            name.SetText("");
            name.SetEnabled(false);
            break;
        default: break;
    }
}

bool Frm5ToneState::IsInfoKillStunWakenOK() {
    const FiveToneBlock& b = Edit();
    const std::string own = TrimFixStr(b.OwnId.Raw());
    auto codeOf = [&](const Tone5InfoCode& info) {
        // A length beyond the field counts as empty.
        return std::string(info.Code.Raw().substr(0, info.Len <= k5ToneInfoCodeMaxLen ? info.Len : 0));
    };
    bool killOrStun = false;
    bool wake = false;
    bool shared = false;
    // Functions 3 to 5 are checked. A code equal to the own ID is refused at once with a single
    // message.
    for (std::size_t n = 0; n < 16; ++n) {
        const int f = b.InfoCodes[n].Function;
        if (f == 3 || f == 4) killOrStun = true;
        if (f == 5) wake = true;
        if (f < 3 || f > 5) continue;
        const std::string code = codeOf(b.InfoCodes[n]);
        if (code == own) {
            ShowMessage(OptionText(app_, 60350));
            return false;
        }
        // The scan covers this entry and the later ones, with any function. For example, code "12"
        // with function 3 here and "12" with function 0 at a later index sets shared.
        for (std::size_t m = n; m < 16; ++m) {
            if (b.InfoCodes[m].Function != f && codeOf(b.InfoCodes[m]) == code) shared = true;
        }
    }
    bool ok = true;
    // Kill or stun without a wake code, and a shared code, each show their own message, so both
    // can appear before false is returned.
    if (killOrStun && !wake) {
        ShowMessage(OptionText(app_, 60300));
        ok = false;
    }
    if (shared) {
        ShowMessage(OptionText(app_, 60301));
        ok = false;
    }
    return ok;
}

// ---- Own ID and PTT-ID codes ----

bool Frm5ToneState::Text2LostFocus() {
    // The state is left untouched on refusal; the focus request sends the user back to the box.
    if (OwnIdShown().size() < 5) {
        ShowMessage(MsgText(app_, "900C"));
        FocusTo("Text2");
        return false;
    }
    ApplyOwnIdChange();
    return true;
}

void Frm5ToneState::ApplyOwnIdChange() {
    // The old ID is read from the block before it is overwritten, so ReplaceSelfIdInCodes can
    // recognise codes built on it.
    OldSelfID = TrimFixStr(Edit().OwnId.Raw());
    Edit().OwnId = OwnIdShown();
    // Only the code column's editor is closed; other cell editors stay as they are.
    CloseCodeEditor();
    // The store first brings every control's edits into the block; the show at the end displays
    // the rewritten codes.
    Save5ToneData();
    ReplaceSelfIdInCodes();
    Show5ToneData();
}

void Frm5ToneState::ReplaceSelfIdInCodes() {
    FiveToneBlock& b = Edit();
    const std::string own = OwnIdShown();
    // n from 1 to 100 covers the list codes; 101 is the PTT-ID begin code and 102 the end code.
    for (int n = 1; n <= 102; ++n) {
        Tone5Code& c = n <= 100 ? b.Codes[static_cast<std::size_t>(n - 1)] : (n == 101 ? b.PttIdBegin : b.PttIdEnd);
        const std::string before(c.Code.Raw());
        const std::string trimmed = TrimBlanks(before);
        if (trimmed.size() < 2) continue;
        if (trimmed.starts_with("E2")) c.Code = "E2" + own;
        else if (trimmed.starts_with("E6")) c.Code = "E6" + own;
        const std::string code(c.Code.Raw());
        const std::string s = TrimFixStr(code);
        if (IsSelfIdCode(s, OldSelfID)) {
            // An 11-character code keeps its first five digits with "E" expanded, plus the sixth
            // raw character, then the new own ID. A 10-character code keeps five digits plus the
            // own ID.
            if (s.size() == 11) c.Code = Mid5ToneNoE(code, 1, 5) + code[5] + own;
            else if (s.size() == 10) c.Code = Mid5ToneNoE(code, 1, 5) + own;
        }
        // The show cuts a code to its length: a rewritten code must keep all of it, or an "E6"
        // built before there was an own ID would be cut back to two characters.
        if (c.Code.Raw() != before) c.Len = static_cast<std::uint8_t>(TrimBlanks(c.Code.Raw()).size());
    }
}

void Frm5ToneState::Text4LostFocus(int index) {
    TextControl& box = Text(N("Text4", index));
    // The box text is turned into stored bytes, encoded against the own ID as typed, and shown
    // again.
    box.SetText(Shown(EncodeToneCode(Stored(box.Text()), OwnIdShown())));
}

void Frm5ToneState::Combo4Click(int index) {
    const std::string name = List(N("Combo4", index)).Text();
    // The tone length is reset to the standard's preset, for example 100 for "CCIR1".
    List(N("Combo5", index)).SetText(std::to_string(DefaultToneLength(name)));
    Show5ToneStandard(name);
}

void Frm5ToneState::CloseCodeEditor() {
    // The editor is closed only when it is the code cell's Text3.
    if (grid_.OpenEditor() == &Get("Text3")) grid_.CloseEditor();
}

void Frm5ToneState::Command1Click() {
    CloseCodeEditor();
    // Mode 0 builds a code for the current row's list entry; modes 1 and 2, set below, build the
    // begin and end PTT-ID codes.
    app_.model.gSpecialCallMode = 0;
    if (showSpecial) showSpecial();
}

void Frm5ToneState::Command2Click() {
    app_.model.gSpecialCallMode = 1;
    if (showSpecial) showSpecial();
}

void Frm5ToneState::Command3Click() {
    app_.model.gSpecialCallMode = 2;
    if (showSpecial) showSpecial();
}

void Frm5ToneState::Command4Click() {
    if (showUserStandard) showUserStandard();
    // Shown again after the dialog so that new user-defined frequencies appear when the
    // user-defined standard is selected.
    Show5ToneStandard(List("Combo1_1").Text());
}

// ---- Code-list grid ----

form::CodeList::Entry Frm5ToneState::RouteCell(int row, int col) {
    using Entry = form::CodeList::Entry;
    // The code of a special call has no editor: it is reset by a double-click.
    if (col == 2 && !grid_.TextMatrix(row, 1).empty()) return Entry::Refuse;
    // Standard, tone length and name belong to a row with a code or a PTT-ID code, as the
    // cell shows it once the open editor is committed (committing twice writes the same).
    grid_.Commit();
    // Columns 3 to 5 only commit when the row has neither a code nor the PTTID type.
    if (col > 2 && grid_.TextMatrix(row, 2).empty() && grid_.TextMatrix(row, 1) != "PTTID") return Entry::CommitOnly;
    // openingStandard_ is set only for the standard column and is cleared by onOpen once the
    // editor is open.
    openingStandard_ = col == 3;
    return Entry::Open;
}

void Frm5ToneState::Save5ToneCell(int row, int col) {
    if (col < 2 || row < 1 || row > 100) return;
    Tone5Code& e = Edit().Codes[static_cast<std::size_t>(row - 1)];
    std::string v;
    switch (col) {
        case 2:
            v = EncodeToneCode(Stored(Text("Text3").Text()), OwnIdShown());
            e.Code = v;
            // Len is capped at the field size; an empty code marks the row as free.
            e.Len = static_cast<std::uint8_t>(std::min<std::size_t>(v.size(), k5ToneCodeMaxLen));
            e.Empty = v.empty() ? 1 : 0;
            v = Shown(v);
            break;
        case 3:
            v = List("Combo2").Text();
            e.Standard = static_cast<std::uint8_t>(std::max(0, List("Combo2").ListIndex()));
            // A row that was free has a blank length cell; it gets 70 before the length is stored.
            if (grid_.TextMatrix(row, 4).empty()) grid_.SetTextMatrix(row, 4, "70");
            e.ToneLength = static_cast<std::uint8_t>(Number(grid_.TextMatrix(row, 4), 70));
            break;
        case 4:
            v = List("Combo3").Text();
            e.ToneLength = static_cast<std::uint8_t>(Number(v, 70));
            break;
        case 5:
            v = TrimFixStr(Text("Text6").Text());
            e.Name = Stored(v);
            break;
        default: return;
    }
    grid_.SetTextMatrix(row, col, v);
}

void Frm5ToneState::Combo2Click() {
    // Opening the editor selects the row's standard: no choice of the user's, so the row's
    // tone length stays.
    if (openingStandard_) return;
    const int row = CurTone5Row();
    if (row < 1 || row > 100) return;
    const std::string name = List("Combo2").Text();
    Show5ToneStandard(name);
    const int length = DefaultToneLength(name);
    // Choosing a standard writes its preset length into both the entry and the cell, for example
    // 40 for "EEA".
    Edit().Codes[static_cast<std::size_t>(row - 1)].ToneLength = static_cast<std::uint8_t>(length);
    grid_.SetTextMatrix(row, 4, std::to_string(length));
}

void Frm5ToneState::GridDblClick() {
    const int r = grid_.Row();
    const int c = grid_.Col();
    // Acts only on a special-call row (type column filled), in the code column, below the header.
    if (grid_.TextMatrix(r, 1).empty() || c != 2 || r < 1) return;
    if (app_.prompts == nullptr ||
        app_.prompts->Show("Reset Special Call of this channel,OK or Not?", platform::PromptButtons::OkCancel) !=
            platform::PromptAnswer::Ok) {
        return;
    }
    Tone5Code& e = Edit().Codes[static_cast<std::size_t>(r - 1)];
    // The entry is cleared and marked free; its standard, length and name stay in the block.
    e.Len = 0;
    e.Code = "";
    e.Empty = 1;
    grid_.SetTextMatrix(r, 1, "");
    grid_.SetTextMatrix(r, 2, "");
    // Re-enters the current cell after the reset, so the grid acts on the now-empty code cell.
    grid_.EnterCell();
}

bool Frm5ToneState::EnterInEditor() {
    // Each move of the current cell enters the new cell: the editor is committed there.
    const int r = grid_.Row();
    const int c = grid_.Col();
    const int next = grid_.NextRow(r);
    switch (c) {
        case 2:
            // A filled code moves right to the standard column; an empty one moves down to the
            // next row.
            if (!Text("Text3").Text().empty()) grid_.SetCol(c + 1);
            else grid_.SetRow(next);
            break;
        case 3: grid_.SetCol(c + 1); break;
        case 4:
            // After the tone length, Enter moves to the next row's code column, so the name column
            // is reached only by clicking.
            grid_.SetCol(2);
            grid_.SetRow(next);
            break;
        case 5:
            grid_.SetRow(next);
            grid_.SetCol(1);
            break;
        // In other columns Enter is not handled here.
        default: return false;
    }
    return true;
}

}  // namespace kt::ui
