// The communication book: 50 rows, entries 0 to 49 in the first column group and 50 to 99 in
// the second; the third group's heads stand over an empty column.
#include <string>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "print/page_frame.h"
#include "print/print_sections.h"

namespace kt::print {

void Prt_CommBook(App& app, PageFrame& frame) {
    const Texts& t = app.texts;
    const std::string heading = LangPick(t, t.gPrtCommBook);
    const std::string index = LangText(app, 3007);
    const auto heads = [&] {
        frame.Row({{10, index}, {18, "Call ID"}, {28, "Name"}, {38, index}, {46, "Call ID"}, {56, "Name"},
                   {66, index}, {74, "Call ID"}, {84, "Name"}});
    };
    const auto start = [&] {
        frame.PrintTitle();
        frame.Heading(heading);
    };
    start();
    heads();
    // Rows that would reach the footer go on a page of their own with the heads again.
    const ContinueWith continuation(frame, [&] {
        start();
        heads();
    });
    const auto& book = app.model.gBook();
    const auto text = [](const auto& field) { return RecordTextForDisplay(TrimFixStr(field.Raw())); };
    for (std::size_t i = 0; i < 50; ++i) {
        const auto& left = book[i];
        const auto& right = book[i + 50];
        frame.Row({{10, std::to_string(i)},
                   {18, text(left.CallId)},
                   {28, text(left.Name)},
                   {38, std::to_string(i + 50)},
                   {46, text(right.CallId)},
                   {56, text(right.Name)}});
    }
    frame.PageEnd();
}

}  // namespace kt::print
