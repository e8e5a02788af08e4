// The DTMF settings and the 20 code rows as the DTMF dialog shows them after loading; the
// load writes its repairs into the working data, as opening the dialog does.
#include <string>

#include "core/app.h"
#include "print/page_frame.h"
#include "print/print_sections.h"
#include "ui/signalling/frm_dtmf_state.h"

namespace kt::print {

void Prt_DTMF(App& app, PageFrame& frame) {
    // The dialog loads here and counts in hiddenDialogs until the section returns, even when a
    // printer failure throws.
    HiddenDialog<ui::FrmDTMFState> dialog(frame, app);
    ui::FrmDTMFState& s = *dialog;
    const std::string heading = s.Caption();
    const auto start = [&] {
        frame.PrintTitle();
        frame.Heading(heading);
    };
    start();
    // A row that would reach the footer moves to a new page that starts with the title and heading
    // again.
    const ContinueWith continuation(frame, start);

    struct Setting {
        const char* label;
        const char* list;
    };
    // Each pair is a caption and the list that shows its value. The null list marks the one
    // setting read from the Text3 box instead.
    const Setting settings[] = {{"Label3_1", "Combo1_1"},   {"Label3_2", "Combo1_2"},   {"Label3_4", nullptr},
                                {"Label3_5", "Combo1_5"},   {"Label3_6", "Combo1_6"},   {"Label3_7", "Combo1_7"},
                                {"Label3_8", "Combo1_8"},   {"Label3_9", "Combo1_9"},   {"Label3_10", "Combo1_10"},
                                {"Label3_11", "Combo1_11"}, {"Label3_12", "Combo1_12"}};
    for (const Setting& row : settings) {
        const std::string value = row.list != nullptr ? s.List(row.list).Text() : s.Text("Text3").Text();
        frame.Row({{10, s.Get(row.label).Caption()}, {50, value}});
    }
    // Check1 prints as on/off words for 0 and 1, and as its number otherwise.
    frame.Row({{10, s.Get("Check1").Caption()}, {50, PrtFlagText(app.texts, s.Check("Check1").Value())}});
    // One row per code box, i from 0 to kCodeBoxes - 1, pairing label i with the box named by
    // CodeBoxName(i).
    for (int i = 0; i < ui::FrmDTMFState::kCodeBoxes; ++i) {
        frame.Row({{10, s.Get(ui::FrmDTMFState::Indexed("Label1", i)).Caption()},
                   {35, s.Text(ui::FrmDTMFState::CodeBoxName(i)).Text()}});
    }
    // Every section ends with a page end, so the next section starts on a page of its own.
    frame.PageEnd();
}

}  // namespace kt::print
