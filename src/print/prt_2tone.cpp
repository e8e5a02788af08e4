// The two-tone settings and the code entries whose tone 1 the dialog shows, two entries to a
// line. The dialog's load refills the working copy gSignalEdit only.
#include <string>

#include "core/app.h"
#include "print/page_frame.h"
#include "print/print_sections.h"
#include "ui/signalling/frm_2tone_state.h"

namespace kt::print {

void Prt_2Tone(App& app, PageFrame& frame) {
    HiddenDialog<ui::Frm2ToneState> dialog(frame, app);
    ui::Frm2ToneState& s = *dialog;
    const std::string heading = s.Caption();
    const auto start = [&] {
        frame.PrintTitle();
        frame.Heading(heading);
    };
    start();
    const ContinueWith continuation(frame, start);
    const auto caption = [&s](const std::string& name) { return s.Get(name).Caption(); };
    const auto list = [&s](const std::string& name) { return s.List(name).Text(); };
    const auto box = [&s](const std::string& name) { return s.Text(name).Text(); };

    frame.CaptionLine(5, s.TabCaption(1));
    frame.Row({{10, caption("Label2_0")}, {35, list("Combo2_0")}, {55, caption("Label2_1")}, {75, list("Combo2_1")}});
    frame.Row({{10, caption("Label3_0")}, {35, box("Text2_0")}, {55, caption("Label3_1")}, {75, box("Text2_1")}});
    frame.Row({{10, caption("Label3_2")}, {35, box("Text2_2")}, {55, caption("Label3_3")}, {75, box("Text2_3")}});
    frame.Print("\r\n");
    frame.CaptionLine(5, s.TabCaption(0));
    frame.Row({{10, caption("Label1_0")}, {35, list("Combo1_0")}, {55, caption("Label1_1")}, {75, list("Combo1_1")}});
    frame.Row({{10, caption("Label1_2")}, {35, list("Combo1_2")}, {55, caption("Label1_3")}, {75, list("Combo1_3")}});
    frame.Row({{10, caption("Label1_4")},
               {35, list("Combo1_4")},
               {55, caption("Check1")},
               {75, PrtFlagText(app.texts, s.Check("Check1").Value())}});

    // Entries with a tone 1, the even-counted on the left half of a new line, the odd-counted
    // on the right half of the same line.
    std::vector<Cell> line;
    int k = 0;
    for (int r = 1; r < s.Rows(); ++r) {
        if (s.TextMatrix(r, 1).empty()) continue;
        const double x = k % 2 == 0 ? 0 : 45;
        line.push_back({10 + x, std::to_string(r - 1)});
        line.push_back({13 + x, s.TextMatrix(r, 1)});
        line.push_back({20 + x, s.TextMatrix(r, 2)});
        line.push_back({27 + x, s.TextMatrix(r, 3)});
        if (k % 2 == 1) {
            frame.Row(line);
            line.clear();
        }
        ++k;
    }
    if (!line.empty()) frame.Row(line);
    frame.PageEnd();
}

}  // namespace kt::print
