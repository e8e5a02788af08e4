// The five-tone settings and PTT-ID rows as the dialog shows them after loading, then the
// information codes and the code list from a snapshot of the working data. The dialog's load
// refills the working copy gSignalEdit only.
#include <algorithm>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "core/settings_records.h"
#include "print/page_frame.h"
#include "print/print_sections.h"
#include "ui/fivetone/frm_5tone_state.h"

namespace kt::print {
namespace {

using form::FormState;

std::string Name(const char* base, int i) { return FormState::Indexed(base, i); }

// Strips only spaces, not tabs, from both ends. An empty or all-space view returns an empty string
// before last is looked up.
std::string TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

void Prt_5Tone(App& app, PageFrame& frame) {
    HiddenDialog<ui::Frm5ToneState> dialog(frame, app);
    ui::Frm5ToneState& s = *dialog;
    // A copy taken once after the dialog has loaded; the information codes and the code list read
    // it, not the dialog.
    const FiveToneBlock snapshot = app.model.gRadioData.Settings.Tone5;
    const auto caption = [&s](const std::string& name) { return s.Get(name).Caption(); };
    const auto list = [&s](const std::string& name) { return s.List(name).Text(); };
    const auto head = [&s](int col) { return s.Grid().TextMatrix(0, col); };

    const std::string heading = s.Caption();
    frame.PrintTitle();
    frame.Heading(heading);
    // This continuation repeats only title and heading for the settings and information-code rows.
    // The codeList object below replaces it, and both destructors clear onContinue.
    const ContinueWith first(frame, [&] {
        frame.PrintTitle();
        frame.Heading(heading);
    });

    frame.Row({{10, caption("Label1_0")}, {35, s.Text("Text2").Text()}, {55, caption("Label1_1")}, {75, list("Combo1_1")}});
    // i = 2, 4, 6, 8 prints four rows, each with control i on the left and control i + 1 on the
    // right, so controls 2 to 9 appear.
    for (int i = 2; i <= 8; i += 2) {
        frame.Row({{10, caption(Name("Label1", i))},
                   {35, list(Name("Combo1", i))},
                   {55, caption(Name("Label1", i + 1))},
                   {75, list(Name("Combo1", i + 1))}});
    }
    frame.Row({{10, caption("Check1")}, {35, PrtFlagText(app.texts, s.Check("Check1").Value())}});

    frame.Row({{10, caption("Label3")},
               {25, caption("Label4_0")},
               {40, caption("Label4_1")},
               {60, caption("Label4_2")},
               {80, caption("Label4_3")}});
    // Responses from the whole list: the dialog shortens its list while code 1 has function 1.
    const std::string responses[] = {OptionText(app, 60057), OptionText(app, 60058), OptionText(app, 60059)};
    for (int i = 1; i <= 16; ++i) {
        const Tone5InfoCode& code = snapshot.InfoCodes[static_cast<std::size_t>(i - 1)];
        // The stored length is capped at the field size, so an oversized Len prints the whole code
        // field and no more.
        const std::size_t len = std::min<std::size_t>(code.Len, code.Code.size());
        frame.Row({{10, std::to_string(i)},
                   {25, s.List("Combo7_0").Item(code.Function)},
                   {40, code.Response < 3 ? responses[code.Response] : std::string()},
                   {60, RecordTextForDisplay(code.Code.Raw().substr(0, len))},
                   {80, RecordTextForDisplay(TrimFixStr(code.Name.Raw()))}});
    }

    // The PTT-ID rows reuse the grid's column heads 2 to 4 as their own heads.
    frame.Row({{35, head(2)}, {65, head(3)}, {80, head(4)}});
    for (int i = 0; i <= 1; ++i) {
        frame.Row({{10, caption(Name("Frame1", i))},
                   {35, s.Text(Name("Text4", i)).Text()},
                   {65, list(Name("Combo4", i))},
                   {80, list(Name("Combo5", i))}});
    }

    // Only codes with a stored length of 1 to 40 are listed. n is counted from 1 here but printed
    // as n - 1.
    std::vector<int> printable;
    for (int n = 1; n <= 100; ++n) {
        const int len = snapshot.Codes[static_cast<std::size_t>(n - 1)].Len;
        if (len >= 1 && len <= 40) printable.push_back(n);
    }
    // Prints an empty line before the heads, on the first page and on every continuation page.
    const auto heads = [&] {
        frame.Print("\r\n");
        frame.Row({{10, head(0)}, {15, head(2)}, {55, head(3)}, {70, head(4)}, {92, head(5)}});
    };
    const auto continuation = [&] {
        frame.PrintTitle();
        frame.Heading(LangPick(app.texts, app.texts.gPrt5Tone));
        heads();
    };
    heads();
    const ContinueWith codeList(frame, continuation);
    // The manual break limit is 95% of the printable height. For example, a height of 2000 gives
    // 2000 - 100 = 1900.
    const auto limit = static_cast<float>(frame.ScaleHeight() - frame.ScaleHeight() * 5 / 100);
    for (std::size_t k = 0; k < printable.size(); ++k) {
        const int n = printable[k];
        const Tone5Code& code = snapshot.Codes[static_cast<std::size_t>(n - 1)];
        // A tone length outside 30..100 prints as 70.
        const int length = code.ToneLength >= 30 && code.ToneLength <= 100 ? code.ToneLength : 70;
        frame.Row({{10, std::to_string(n - 1)},
                   {15, RecordTextForDisplay(TrimBlanks(code.Code.Raw()))},
                   {55, s.List("Combo2").Item(code.Standard)},
                   {70, std::to_string(length)},
                   {92, RecordTextForDisplay(TrimFixStr(code.Name.Raw()))}});
        // Breaks after a row that ends at or past the limit, except after the last row. The final
        // PageEnd then never leaves a page with only heads. Row's own footer check can still break
        // earlier, through the same continuation.
        if (static_cast<float>(frame.CurrentY) >= limit && k + 1 < printable.size()) {
            frame.PageEnd();
            continuation();
        }
    }
    frame.PageEnd();
}

}  // namespace kt::print
