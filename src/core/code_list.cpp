/*
 * Keeps the cell texts in one row-major vector, with one editor control name per column, and
 * drives which form control is shown over the cell being edited. A move of the current cell runs
 * SetCurrentCell, then EnterCell, which asks onRoute, commits the previous edit through onCommit
 * and calls Open. Open loads the cell text into the editor and runs onOpen before showing it.
 * Every visible change goes through Changed, which bumps the revision and calls onChanged so the
 * window can refresh.
 */
#include "core/code_list.h"

#include <algorithm>

namespace kt::form {

// Negative sizes become 0 and the fixed counts are held to the grid, so 101 rows with one fixed
// row start at row 1, while a grid whose rows are all fixed starts at row 0.
CodeList::CodeList(FormState& form, int rows, int cols, int fixedRows, int fixedCols)
    : form_(form),
      rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      fixedRows_(std::clamp(fixedRows, 0, rows_)),
      fixedCols_(std::clamp(fixedCols, 0, cols_)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)),
      editors_(static_cast<std::size_t>(cols_)),
      row_(fixedRows_ < rows_ ? fixedRows_ : 0),
      col_(fixedCols_ < cols_ ? fixedCols_ : 0) {}

bool CodeList::ValidCell(int row, int col) const {
    return row >= 0 && col >= 0 && row < rows_ && col < cols_;
}

const std::string& CodeList::TextMatrix(int row, int col) const {
    static const std::string kNone;
    if (!ValidCell(row, col)) return kNone;
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
}

void CodeList::SetTextMatrix(int row, int col, std::string text) {
    if (!ValidCell(row, col)) return;
    std::string& cell =
        cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
    // Writing the same text again returns here, so it neither bumps the revision nor calls
    // onChanged.
    if (cell == text) return;
    cell = std::move(text);
    Changed();
}

void CodeList::SetColumnEditor(int col, std::string controlName, int maxLength) {
    if (col < 0 || col >= cols_) return;
    Control& editor = form_.Get(controlName);  // a missing control is a programming fault
    editor.SetVisible(false);
    editors_[static_cast<std::size_t>(col)] = ColumnEditor{std::move(controlName), maxLength};
}

Control* CodeList::EditorOf(int col) const {
    if (col < 0 || col >= cols_) return nullptr;
    const ColumnEditor& e = editors_[static_cast<std::size_t>(col)];
    return e.name.empty() ? nullptr : form_.Find(e.name);
}

Control* CodeList::OpenEditor() const { return open_ ? EditorOf(editCol_) : nullptr; }

bool CodeList::SetCurrentCell(int row, int col) {
    if (!ValidCell(row, col)) return false;
    // Selecting the current cell again reports success without entering it a second time.
    if (row == row_ && col == col_) return true;
    row_ = row;
    col_ = col;
    Changed();
    EnterCell();
    return true;
}

void CodeList::EnterCell() {
    if (!loaded_) return;
    if (row_ == editRow_ && col_ == editCol_) return;  // its editor is open already
    // Copies are kept because onRoute may move the current cell itself, and that cell is entered
    // at once; this entry must still act on the cell it was called for.
    const int row = row_;
    const int col = col_;
    const Entry entry = onRoute ? onRoute(row, col) : Entry::Open;
    if (entry == Entry::Refuse) return;
    Commit();
    if (entry == Entry::CommitOnly) return;
    Open(row, col);
}

void CodeList::Open(int row, int col) {
    HideEditors();
    open_ = false;
    editRow_ = row;
    editCol_ = col;
    Control* editor = EditorOf(col);
    // The edited cell is recorded even when no editor opens, so entering the same cell again
    // returns early in EnterCell.
    if (editor == nullptr || row < fixedRows_ || col < fixedCols_) {
        Changed();
        return;
    }
    const std::string& cell = TextMatrix(row, col);
    if (editor->GetKind() == Kind::Text) {
        auto& box = static_cast<TextControl&>(*editor);
        const int maxLength = editors_[static_cast<std::size_t>(col)].maxLength;
        // A maxLength of 0 sets no limit here, so the box keeps the limit last set on it.
        if (maxLength > 0) box.SetMaxLength(maxLength);
        box.SetText(cell);
    } else if (editor->GetKind() == Kind::List) {
        auto& list = static_cast<ListControl&>(*editor);
        // A list selects the first item equal to the cell text, else its first item, or nothing
        // when it is empty.
        int index = list.Count() > 0 ? 0 : -1;
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Item(i) == cell) {
                index = i;
                break;
            }
        }
        list.SetListIndex(index);
    }
    // open_ is set before onOpen, so a Commit or CloseEditor called from inside onOpen acts on
    // this cell.
    open_ = true;
    if (onOpen) onOpen(row, col);
    // A rule run by the preset may have moved on already.
    if (!open_ || editRow_ != row || editCol_ != col) return;
    editor->SetVisible(true);
    ++openCount_;
    Changed();
}

void CodeList::HideEditors() {
    for (const ColumnEditor& e : editors_)
        if (!e.name.empty())
            if (Control* c = form_.Find(e.name)) c->SetVisible(false);
}

void CodeList::Commit() {
    // Fixed cells never commit, and the editor stays visible afterwards.
    if (!open_ || editRow_ < fixedRows_ || editCol_ < fixedCols_) return;
    if (onCommit) onCommit(editRow_, editCol_);
    Changed();
}

void CodeList::CloseEditor() {
    Commit();
    DropEditor();
}

void CodeList::DropEditor() {
    HideEditors();
    open_ = false;
    editRow_ = 0;
    editCol_ = 0;
    Changed();
}

bool CodeList::EnterKey() {
    if (!open_ || !onEnter) return false;
    return onEnter(editRow_, editCol_);
}

// Wraps from the last row back to the first non-fixed row: with 101 rows and one fixed row,
// NextRow(100) is 1 and NextRow(5) is 6.
int CodeList::NextRow(int row) const { return row + 1 < rows_ ? row + 1 : fixedRows_; }

void CodeList::Changed() {
    ++revision_;
    if (onChanged) onChanged();
}

}  // namespace kt::form
