/*
 * Holds the event-record list without widgets, read from and written back to the record ring in
 * the model. Load sets the captions and lists the non-empty records newest first, walking
 * backwards from gNoteLast. CommandDel removes a line from the list only. CommandOK then rewrites
 * the whole ring packed from the remaining lines.
 */
#include "ui/settings/frm_note_state.h"

#include "core/app.h"
#include "core/lang_texts.h"
#include "core/record_text.h"

namespace kt::ui {

FrmNoteState::FrmNoteState(App& app) : app_(app) {
    AddList("List1");
    AddButton("CommandDel");
    AddButton("CommandOK");
    AddButton("CommandCancel");
}

int FrmNoteState::RingIndex(std::int16_t last) {
    // A file or the radio may hold any value; a negative one must not index the ring.
    constexpr int kSize = static_cast<int>(kNoteCount);
    // In C++ a negative value keeps its sign under %, so it is wrapped a second time. With 16
    // slots, -1 becomes -1 + 16 = 15 and 17 becomes 1.
    return ((last % kSize) + kSize) % kSize;
}

void FrmNoteState::Load() {
    SetCaption(LangText(app_, 3300));
    Get("CommandDel").SetCaption(LangText(app_, 1015));
    Get("CommandOK").SetCaption(LangText(app_, 101));
    Get("CommandCancel").SetCaption(LangText(app_, 102));
    ShowByData();
}

void FrmNoteState::ShowByData() {
    form::ListControl& list = List("List1");
    list.Clear();
    const int newest = RingIndex(app_.model.gNoteLast());
    const int size = static_cast<int>(kNoteCount);
    for (int step = 0; step < size; ++step) {
        // Step 0 is the newest record. Adding size keeps the index positive: with newest 2, step 3
        // reads slot (2 - 3 + 16) % 16 = 15.
        const auto& record = app_.model.gNotes()[static_cast<std::size_t>((newest - step + size) % size)];
        const std::string text = record.Trimmed();
        if (!text.empty()) list.AddItem(RecordTextForDisplay(text));
    }
}

void FrmNoteState::CommandDel() {
    form::ListControl& list = List("List1");
    const int selected = list.ListIndex();
    // No selection (-1) or an out-of-range index leaves the list unchanged.
    if (selected < 0 || selected >= list.Count()) return;
    std::vector<std::string> items = list.Items();
    items.erase(items.begin() + selected);
    list.SetItems(std::move(items));
}

void FrmNoteState::CommandOK() {
    const std::vector<std::string>& lines = List("List1").Items();
    const int n = static_cast<int>(lines.size());
    // An empty list stores 0 as the newest index.
    app_.model.gNoteLast() = static_cast<std::int16_t>(n > 0 ? n - 1 : 0);
    auto& notes = app_.model.gNotes();
    for (int i = 0; i < n && i < static_cast<int>(kNoteCount); ++i) {
        // A line that cannot be turned back into record bytes becomes an empty record.
        std::string bytes = RecordTextFromDisplay(lines[static_cast<std::size_t>(i)]).value_or(std::string());
        // Texts shorter than 8 bytes get one NUL terminator; longer ones are stored as they are.
        if (bytes.size() < 8) bytes.push_back('\0');
        notes[static_cast<std::size_t>(n - 1 - i)] = bytes;
    }
    // Each slot from n on is cleared to a single NUL byte.
    for (int k = n; k < static_cast<int>(kNoteCount); ++k) notes[static_cast<std::size_t>(k)] = std::string("\0", 1);
}

}  // namespace kt::ui
