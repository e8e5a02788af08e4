/*
 * Holds the special-call dialog's controls as state and turns the user's choice into a five-tone
 * code written back to the five-tone form. The constructor registers the controls, Load gives them
 * captions, items and defaults, Combo1Click shows the frame for the chosen call type, and
 * CommandOK builds the code. In gSpecialCallMode 0 the code goes into a five-tone grid row and the
 * model's code list. In any other mode it replaces the text of the form's Text4_0 box (mode 1) or
 * Text4_1 box.
 */
#include "ui/fivetone/call_code_builder_state.h"

#include <algorithm>

#include "core/app.h"
#include "core/combo_list.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "image/five_tone_codec.h"
#include "ui/fivetone/frm_5tone_state.h"

namespace kt::ui {
namespace {

std::string HexOfText(const std::string& text) {
    std::string out;
    for (char c : text) out += HexByte(static_cast<std::uint8_t>(c));
    return out;
}

using form::ListControl;
using form::TextControl;

std::string TooLongText(int langIndex) {
    const std::string digits = std::to_string(k5TonePttIdMaxLen);
    return langIndex == 2 ? "PTT-ID 码最多 " + digits + " 位，请缩短数据。"
                          : "A PTT-ID code holds at most " + digits + " digits: shorten the data.";
}

}  // namespace

FrmSpecialState::FrmSpecialState(App& app, Frm5ToneState& five) : app_(app), five_(five) {
    AddFrame("Frame1");
    AddList("Combo1_0");
    AddLabel("Label1_0");
    AddList("Combo1_1").onClick = [this] { Combo1Click(); };
    AddLabel("Label1_1");
    AddButton("CommandOK");
    AddButton("CommandCancel");
    AddFrame("Frame2");
    AddText("Text1_0").SetMaxLength(5);
    AddLabel("Label2_0");
    AddText("Text2").SetMaxLength(16);
    AddLabel("Label3");
    AddFrame("Frame4");
    AddText("Text1_1").SetMaxLength(5);
    AddLabel("Label2_1");
    AddList("Combo3");
    AddLabel("Label5");
}

void FrmSpecialState::Load() {
    auto opt = [this](int id) { return OptionText(app_, id); };
    SetCaption(opt(60062));
    Get("Label1_0").SetCaption(opt(60063));
    Get("Label1_1").SetCaption(opt(60064));
    Get("CommandOK").SetCaption(opt(60024));
    Get("CommandCancel").SetCaption(opt(60025));
    Get("Frame2").SetCaption(opt(60073));
    Get("Label2_0").SetCaption(opt(60076));
    Get("Label2_1").SetCaption(opt(60076));
    Get("Label3").SetCaption(opt(60077));
    Get("Label5").SetCaption(opt(60313));
    // The default called id has the full five characters, so it passes CalledIdOk until it is
    // edited.
    Text("Text1_0").SetText("12345");
    Text("Text1_1").SetText("12345");
    Text("Text2").SetText("");
    // Call type by index: 0 shows text 60073, the same as Frame2's caption, 1 is ANI and 2 is
    // PTTID. Combo1Click and CommandOK branch on this index.
    List("Combo1_1").SetItems({opt(60073), "ANI", "PTTID"});
    const int mode = app_.model.gSpecialCallMode;
    // Outside mode 0 the code number is not used, so its combo is hidden and its label shows
    // another text.
    if (mode == 1 || mode == 2) {
        Get("Label1_0").SetCaption(opt(mode == 1 ? 60302 : 60303));
        Get("Combo1_0").SetVisible(false);
    }
    List("Combo3").SetItems({opt(60318), "A", "B", "C", "D", "E", "F"});
    InitCodeList();
    ResetFrameShow();
    List("Combo1_1").SetListIndex(0);
}

void FrmSpecialState::InitCodeList() {
    std::vector<std::string> numbers;
    for (int i = 0; i <= 99; ++i) numbers.push_back(std::to_string(i));
    ListControl& list = List("Combo1_0");
    list.SetItems(numbers);
    const int row = five_.Grid().Row();
    // The grid's current row minus one is preselected, so row 5 gives code 4, and CommandOK adds
    // the one back.
    list.SetText(row <= 0 ? "0" : std::to_string(row - 1));
}

void FrmSpecialState::ResetFrameShow() {
    Get("Frame2").SetVisible(false);
    Get("Frame4").SetVisible(false);
    const int sep = app_.model.gSignalEdit.Tone5.AniSeparator;
    static constexpr char kHex[] = "0123456789ABCDEF";
    // 0 and any value outside 10 to 15 show the first entry (no separator).
    const std::string text = sep >= 0 && sep <= 15 ? std::string(1, kHex[sep]) : "";
    SelectComboText(List("Combo3"), text);
}

void FrmSpecialState::Combo1Click() {
    ResetFrameShow();
    const int type = List("Combo1_1").ListIndex();
    if (type == 0) {
        Get("Frame2").SetVisible(true);
    } else if (type == 1) {
        Get("Frame4").SetCaption(List("Combo1_1").Text());
        Get("Frame4").SetVisible(true);
    }
}

bool FrmSpecialState::CalledIdOk(int i) {
    // Only the length is checked, and with the box's maximum of 5, only a full five-character id
    // passes.
    if (Text(Indexed("Text1", i)).Text().size() >= 5) return true;
    if (app_.prompts) app_.prompts->Show(MsgText(app_, "900C"), platform::PromptButtons::Ok);
    return false;
}

void FrmSpecialState::Text1LostFocus(int i) { CalledIdOk(i); }

bool FrmSpecialState::CommandOK() {
    FiveToneBlock& b = app_.model.gSignalEdit.Tone5;
    const int mode = app_.model.gSpecialCallMode;
    // No selection (-1) counts as code 0, which writes grid row 1 and Codes[0].
    const int number = std::max(0, List("Combo1_0").ListIndex());
    const int row = number + 1;
    ListControl& sep = List("Combo3");
    // Combo3 index 1 to 6 (A to F) is stored as 10 to 15, and index 0 or no selection as 0, the
    // reverse of ResetFrameShow. It is stored before any check, so a refused OK still keeps it.
    b.AniSeparator = static_cast<std::int16_t>(sep.ListIndex() >= 1 ? 9 + sep.ListIndex() : std::max(0, sep.ListIndex()));

    const std::string own = five_.Text("Text2").Text();
    const int type = List("Combo1_1").ListIndex();
    const std::string data = Text("Text2").Text();
    std::string code;
    std::string target = mode == 1 ? "Text4_0" : "Text4_1";
    if (type == 0) {
        if (!CalledIdOk(0)) return false;
        // For example, called id 12345 gives E112345E.
        code = "E1" + Text("Text1_0").Text() + "E";
        if (mode == 0) {
            five_.Grid().SetTextMatrix(row, 2, Text("Text1_0").Text() + " " + OptionText(app_, 60084) + data);
        } else {
            // Each data byte is appended as HexByte renders it, and the whole code counts against
            // k5TonePttIdMaxLen.
            code += HexOfText(data);
            // A PTT-ID slot is shorter than a list code's; a longer data call is refused.
            if (code.size() > static_cast<std::size_t>(k5TonePttIdMaxLen)) {
                if (app_.prompts) app_.prompts->Show(TooLongText(app_.texts.gLangIndex), platform::PromptButtons::Ok);
                return false;
            }
            five_.Text(target).SetText(code);
        }
    } else if (type == 1) {
        if (!CalledIdOk(1)) return false;
        // Index 0 of Combo3 means no separator, so only A to F add one.
        const std::string separator = sep.ListIndex() > 0 ? sep.Text() : "";
        if (mode == 0) {
            code = Text("Text1_1").Text() + separator + "SelfID";
            five_.Grid().SetTextMatrix(row, 2, Text("Text1_1").Text() + separator);
        } else {
            five_.Text(target).SetText(Text("Text1_1").Text() + separator + own);
        }
    } else {
        if (mode == 0) {
            code = "E6SelfID";
            five_.Grid().SetTextMatrix(row, 2, "");
        } else {
            five_.Text(target).SetText("E6" + own);
        }
    }

    if (mode == 0) {
        // row - 1 is the chosen code number, so code n lands in Codes[n] and in grid row n + 1.
        Tone5Code& e = b.Codes[static_cast<std::size_t>(row - 1)];
        // Len keeps only the low 8 bits of the length.
        e.Len = static_cast<std::uint8_t>(code.size());
        e.Code = EncodeToneCode(code, own);
        e.Empty = 0;
        if (type == 0) {
            // For a type 0 call, the stored code and length are rebuilt from ApplyRepeatTone over
            // the code plus the hex data. This replaces the EncodeToneCode result written just
            // above.
            const std::string whole = ApplyRepeatTone(code, "X") + HexOfText(data);
            e.Len = static_cast<std::uint8_t>(whole.size());
            e.Code = ApplyRepeatTone(whole, "X");
        }
        // Column 1 of the row shows the call type's text.
        five_.Grid().SetTextMatrix(row, 1, List("Combo1_1").Text());
    } else {
        TextControl& box = five_.Text(target);
        // Outside mode 0, the target box's text is passed through EncodeToneCode with the own id
        // taken from the five-tone form.
        box.SetText(EncodeToneCode(box.Text(), own));
    }
    return true;
}

}  // namespace kt::ui
