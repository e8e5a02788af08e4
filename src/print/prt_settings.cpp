// The function-option, embedded-information and emergency-alarm pages: what their dialogs
// show after loading without a window. None of the three loads changes the working data.
#include <string>

#include "core/app.h"
#include "core/lang_texts.h"
#include "print/page_frame.h"
#include "print/print_sections.h"
#include "ui/settings/frm_alert_state.h"
#include "ui/settings/frm_emg_state.h"
#include "ui/settings/frm_option_state.h"

namespace kt::print {
namespace {

using form::FormState;

// Forwards to FormState::Indexed, so the page code can name one member of a control array from its
// base name and an index.
std::string Name(const char* base, int i) { return FormState::Indexed(base, i); }

// The title block and heading of the section's page, also at the top of a page it would
// continue on.
template <class F>
void Start(PageFrame& frame, const std::string& heading, F&& body) {
    // Title and heading are kept as one callable so the continuation can repeat them at the top of
    // a following page; the call just below prints them once for the first page.
    const auto start = [&] {
        frame.PrintTitle();
        frame.Heading(heading);
    };
    start();
    // The continuation holds the frame and the callable while the body prints its rows. It is
    // destroyed at the end of Start, after PageEnd has run.
    const ContinueWith continuation(frame, start);
    body();
    frame.PageEnd();
}

}  // namespace

void Prt_Option(App& app, PageFrame& frame) {
    // The dialog state is loaded through the frame and the app. The reference s points into
    // dialog, so it is used only inside this function.
    HiddenDialog<ui::FrmOptionState> dialog(frame, app);
    ui::FrmOptionState& s = *dialog;
    Start(frame, s.Caption(), [&] {
        std::string power;
        // The seven boxes Text1_0 to Text1_6 are joined into one string. An empty box adds one
        // space so the later characters keep their places: "1", "", "3" print as "1 3".
        for (int i = 0; i <= 6; ++i) {
            const std::string& box = s.Text(Name("Text1", i)).Text();
            power += box.empty() ? " " : box;
        }
        frame.Row({{10, s.Get("Label2").Caption()}, {35, power}});
        std::string mode = s.List("Combo1_0").Text();
        // Only when the first list stands at index 1 is the text of Combo1_18 added to the mode
        // text.
        if (s.List("Combo1_0").ListIndex() == 1) mode += s.List("Combo1_18").Text();
        frame.Row({{10, s.Get("Label1_0").Caption()}, {50, mode}});
        // Indices 0 and 18 are printed above. Indices 4, 6, 7, 13 and 15 get no row on this page.
        for (int i : {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23})
            frame.Row({{10, s.Get(Name("Label1", i)).Caption()}, {50, s.List(Name("Combo1", i)).Text()}});
        for (int i = 1; i <= 3; ++i) {
            const auto& check = s.Check(Name("Check1", i));
            // PrtFlagText turns the check value into text from the app's language texts.
            frame.Row({{10, check.Caption()}, {55, PrtFlagText(app.texts, check.Value())}});
        }
    });
}

void Prt_EMG(App& app, PageFrame& frame) {
    HiddenDialog<ui::FrmEMGState> dialog(frame, app);
    ui::FrmEMGState& s = *dialog;
    const auto caption = [&s](const std::string& name) { return s.Get(name).Caption(); };
    const auto box = [&s](int i) { return s.Text(Name("Text1", i)).Text(); };
    // Unlike the other two pages, the heading comes from a language text rather than from the
    // dialog caption.
    Start(frame, LangPick(app.texts, app.texts.gPrtEmbeddedMsg), [&] {
        frame.Row({{10, caption("Label2")}, {35, box(0)}});
        // Label suffixes and box indices do not match here. For example, Label1_0 pairs with box
        // 6, and Label1_8 with box 5.
        frame.Row({{10, caption("Label1_0")}, {35, box(6)}});
        frame.Row({{10, caption("Label1_9")}, {35, box(7)}});
        frame.Row({{10, caption("Label1_1")}, {35, s.List("Combo1_0").Text()}});
        frame.Row({{10, caption("Label1_2")}, {35, s.List("Combo1_1").Text()}});
        frame.Row({{10, caption("Label1_3")}, {35, box(1)}});
        frame.Row({{10, caption("Label1_4")}, {35, box(2)}});
        frame.Row({{10, caption("Label1_5")}, {35, box(3)}});
        frame.Row({{10, caption("Label1_8")}, {35, box(5)}});
        // Two captions are joined with a space and share the single box 4.
        frame.Row({{10, caption("Label1_6") + " " + caption("Label1_7")}, {35, box(4)}});
        frame.Row({{10, caption("Label1_10")}, {35, box(8)}});
        frame.Row({{10, caption("Label1_11")}, {35, box(9)}});
        frame.Row({{10, caption("Label1_12")}, {35, box(10)}});
        frame.Row({{10, caption("Label1_13")}, {35, box(11)}});
    });
}

void Prt_Alert(App& app, PageFrame& frame) {
    HiddenDialog<ui::FrmAlertState> dialog(frame, app);
    ui::FrmAlertState& s = *dialog;
    Start(frame, s.Caption(), [&] {
        for (int i = 0; i <= 9; ++i) {
            // Label1_7 and Combo1_7 get no row. The other nine pairs, 0 to 9, print in index
            // order.
            if (i == 7) continue;
            frame.Row({{10, s.Get(Name("Label1", i)).Caption()}, {45, s.List(Name("Combo1", i)).Text()}});
        }
        // The frame caption heads the last rows. Those rows are indented to columns 15 and 50,
        // below the first block at 10 and 45.
        frame.CaptionLine(10, s.Get("Frame1").Caption());
        frame.Row({{15, s.Get("Check1").Caption()}, {50, PrtFlagText(app.texts, s.Check("Check1").Value())}});
        for (int i = 0; i <= 1; ++i)
            frame.Row({{15, s.Get(Name("Label2", i)).Caption()}, {50, s.List(Name("Combo2", i)).Text()}});
    });
}

}  // namespace kt::print
