/*
 * Keeps 16 text boxes for the user-defined standard's digit frequencies. Load fills them from the
 * working copy's UserFreqs through TenthsText. Leaving a box clamps it into 288.5 to 3106.0 Hz,
 * and CommandOK writes each box that parses back as rounded tenths of a hertz. Only gSignalEdit
 * changes here; it reaches the radio's settings when the five-tone dialog's OK copies it.
 */
#include "ui/fivetone/frm_5tone_def_ts_state.h"

#include <limits>

#include "core/app.h"
#include "core/lang_texts.h"
#include "platform/numbers.h"
#include "ui/fivetone/five_tone_rules.h"

namespace kt::ui {

Frm5ToneDefTSState::Frm5ToneDefTSState(App& app) : app_(app) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int i = 0; i < kBoxes; ++i) {
        // Six characters are enough for the widest repaired value, "3106.0".
        AddText(Indexed("Text1", i)).SetMaxLength(6);
        AddLabel(Indexed("Label1", i)).SetCaption(std::string(1, kHex[i]));
    }
    AddButton("CommandOK");
    AddButton("CommandCancel");
}

void Frm5ToneDefTSState::Load() {
    SetCaption(LangText(app_, 3103));
    Get("CommandOK").SetCaption(LangText(app_, 101));
    Get("CommandCancel").SetCaption(LangText(app_, 102));
    const auto& freqs = app_.model.gSignalEdit.Tone5.UserFreqs;
    for (int i = 0; i < kBoxes; ++i) Text(Indexed("Text1", i)).SetText(TenthsText(freqs[static_cast<std::size_t>(i)]));
}

std::string Frm5ToneDefTSState::RepairedText(const std::string& text) {
    const auto value = platform::ParseDouble(text);
    // Text that does not parse, or lies below the range, becomes "288.5"; text above it becomes
    // "3106.0"; text in range stays as typed. So "abc" gives "288.5", "5000" gives "3106.0" and
    // "1000" stays "1000".
    if (!value || *value < kLowHz) return "288.5";
    if (*value > kHighHz) return "3106.0";
    return text;
}

void Frm5ToneDefTSState::Text1LostFocus(int i) {
    if (i < 0 || i >= kBoxes) return;
    form::TextControl& box = Text(Indexed("Text1", i));
    box.SetText(RepairedText(box.Text()));
}

void Frm5ToneDefTSState::CommandOK(int focusedBox) {
    if (focusedBox >= 0) Text1LostFocus(focusedBox);
    auto& freqs = app_.model.gSignalEdit.Tone5.UserFreqs;
    for (int i = 0; i < kBoxes; ++i) {
        const auto value = platform::ParseDouble(Text(Indexed("Text1", i)).Text());
        if (!value) continue;
        // Rounded half to even after scaling, so "1060.25" gives 10602.5 and stores 10602.
        const std::int64_t tenths = platform::RoundHalfEven(*value * 10.0);
        // Only a box never left can hold a value beyond the field; it keeps the old one.
        if (tenths < std::numeric_limits<std::int16_t>::min() || tenths > std::numeric_limits<std::int16_t>::max()) continue;
        freqs[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(tenths);
    }
}

}  // namespace kt::ui
