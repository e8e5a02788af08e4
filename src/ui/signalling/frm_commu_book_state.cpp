/*
 * Holds the book dialog's data without a window: controls registered by name, a 101 x 3 code list
 * whose columns 1 and 2 both edit through Text1, and the working copy app_.model.gBookEdit. Load
 * copies gBook into gBookEdit and fills the grid; each editor commit goes through SaveBookCell
 * into both gBookEdit and the cell. OK commits the open cell and copies gBookEdit back into gBook,
 * while Cancel leaves gBook untouched. Import replaces the working copy from a file, Export writes
 * it out, and Unload sorts the book on every close.
 */
#include "ui/signalling/frm_commu_book_state.h"

#include <optional>
#include <string_view>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "image/book_file.h"
#include "image/codecs.h"

namespace kt::ui {

namespace {

constexpr int kColCallId = 1;
constexpr int kColName = 2;

// A record text as the grid shows it.
std::string Shown(std::string_view raw) { return RecordTextForDisplay(TrimFixStr(raw)); }

// The editor's (shown) text back to record bytes.
std::string RecordBytes(const std::string& shown) {
    // When the shown text cannot be turned back into record bytes, the text is kept as typed.
    std::optional<std::string> bytes = RecordTextFromDisplay(shown);
    return bytes ? *bytes : shown;
}

}  // namespace

FrmCommuBookState::FrmCommuBookState(App& app)
    : Text1(AddText("Text1")),
      CommandInput(AddButton("CommandInput")),
      CommandOutput(AddButton("CommandOutput")),
      CommandOK(AddButton("CommandOK")),
      CommandCancel(AddButton("CommandCancel")),
      MSFlexGrid1(*this, kRows, kCols, 1, 1),
      app_(app) {
    // Both columns share the one editor Text1, with limits 5 (Call ID) and 7 (name).
    MSFlexGrid1.SetColumnEditor(kColCallId, "Text1", 5);
    MSFlexGrid1.SetColumnEditor(kColName, "Text1", 7);
    // Every commit of the editor lands in SaveBookCell, which writes the entry and the cell.
    MSFlexGrid1.onCommit = [this](int row, int col) { SaveBookCell(row, col); };
}

bool FrmCommuBookState::CallIdChar(char32_t c) { return c >= '0' && c <= '9'; }

bool FrmCommuBookState::NameChar(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

void FrmCommuBookState::Load() {
    // The grid counts as not loaded while it is filled, and any open editor is dropped so no stale
    // text is committed.
    MSFlexGrid1.SetLoaded(false);
    MSFlexGrid1.DropEditor();
    // Captions.
    SetCaption(LangText(app_, 1800));
    MSFlexGrid1.SetTextMatrix(0, 0, LangText(app_, 3007));
    MSFlexGrid1.SetTextMatrix(0, kColCallId, "Call ID");
    MSFlexGrid1.SetTextMatrix(0, kColName, LangText(app_, 1801));
    CommandInput.SetCaption(LangText(app_, 1802));
    CommandOutput.SetCaption(LangText(app_, 1803));
    CommandOK.SetCaption(LangText(app_, 101));
    CommandCancel.SetCaption(LangText(app_, 102));
    // Laying out the grid leaves its current cell on the last row's position.
    MSFlexGrid1.SetCurrentCell(kRows - 1, 0);
    GetBookData();
    ShowBookData();
    MSFlexGrid1.SetLoaded(true);
}

// Whole-table copies; only SetBookData touches gBook, so a dialog closed without OK leaves it as
// it was.
void FrmCommuBookState::GetBookData() { app_.model.gBookEdit = app_.model.gBook(); }

void FrmCommuBookState::SetBookData() { app_.model.gBook() = app_.model.gBookEdit; }

void FrmCommuBookState::ShowBookData() {
    const BookTable& book = app_.model.gBookEdit;
    // Grid row r shows entry r - 1: row 1 is entry 0 and row 100 is entry 99; column 0 holds that
    // entry number.
    for (int row = 1; row < kRows; ++row) {
        const BookEntry& e = book[static_cast<std::size_t>(row - 1)];
        MSFlexGrid1.SetTextMatrix(row, 0, std::to_string(row - 1));
        MSFlexGrid1.SetTextMatrix(row, kColCallId, Shown(e.CallId.Raw()));
        MSFlexGrid1.SetTextMatrix(row, kColName, Shown(e.Name.Raw()));
    }
}

void FrmCommuBookState::SaveBookCell(int row, int col) {
    // The header row, the position column and anything outside the grid are ignored.
    if (row <= 0 || col <= 0 || row >= kRows || col >= kCols) return;
    BookEntry& e = app_.model.gBookEdit[static_cast<std::size_t>(row - 1)];
    std::string t = TrimFixStr(RecordBytes(Text1.Text()));
    if (col == kColCallId) {
        // A shorter Call ID ends with a NUL; an empty one is two NULs.
        if (t.empty()) t.push_back('\0');
        if (t.size() <= 4) t.push_back('\0');
        e.CallId = t;
    } else {
        // A name gets one NUL when shorter than 7: "" becomes "\0", "ABC" becomes "ABC\0", and 7
        // characters stay as they are.
        if (t.empty()) t.push_back('\0');
        else if (t.size() < 7) t.push_back('\0');
        e.Name = t;
    }
    // The cell shows what was stored, so the trimmed value appears at once.
    MSFlexGrid1.SetTextMatrix(row, col, Shown(t));
}

void FrmCommuBookState::CommandOK_Click() {
    // Without this commit, an edit still open in the editor would be missing from what is stored.
    MSFlexGrid1.Commit();
    SetBookData();
}

void FrmCommuBookState::Unload() { SortBookData(app_); }

bool FrmCommuBookState::Import(const std::string& file) {
    // The commit comes first, so a failed import keeps the edit already in gBookEdit.
    MSFlexGrid1.Commit();
    const BookFileRead read = ReadBookFile(file);
    if (read.status != BookFileRead::Status::Ok) {
        std::string text = LangPick(app_.texts, app_.texts.gMsgFileError);
        if (read.status == BookFileRead::Status::BadCallId)
            text += "\n" + LangText(app_, 3007) + " " + std::to_string(read.badEntry) + ": Call ID";
        ShowMessage(text);
        return false;
    }
    // Only a successful read changes the file name and the working copy.
    app_.model.gBookFileName = file;
    app_.model.gBookEdit = read.book;
    MSFlexGrid1.DropEditor();  // its text belongs to the book just replaced
    ShowBookData();
    return true;
}

bool FrmCommuBookState::Export(const std::string& file) {
    // The file name is recorded before the write, so it changes even when the write fails.
    app_.model.gBookFileName = file;
    MSFlexGrid1.Commit();
    if (!WriteBookFile(file, app_.model.gBookEdit)) {
        ShowMessage(LangPick(app_.texts, app_.texts.gMsgFileError));
        return false;
    }
    return true;
}

void FrmCommuBookState::ShowMessage(const std::string& text) const {
    // With no prompts object the message is not shown.
    if (app_.prompts != nullptr) app_.prompts->Show(text, platform::PromptButtons::Ok);
}

}  // namespace kt::ui
