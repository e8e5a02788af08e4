// A code-list grid without a window: cell texts, the grid's current cell, and editors (text
// boxes and lists of the dialog's FormState) laid over the cell being edited.
//
// The communication book, the two-tone and the five-tone code lists share one way of
// editing: entering a cell commits the cell edited before and opens the new cell's editor;
// the program moving the current cell enters cells just as the user does; scrolling commits
// and closes the editor; Enter in an editor goes where the dialog says. The dialog keeps its
// data in its own state and supplies the rules of its columns:
//
//   form::CodeList grid{*this, 101, 3, 1, 1};       // member of the dialog's state class
//   grid.SetColumnEditor(1, "Text1", 5);           // Call ID column: text box Text1, 5 chars
//   grid.SetColumnEditor(2, "Text1", 7);
//   grid.onCommit = [this](int row, int col) { ... read Text("Text1"), write entry and cell };
//   grid.onRoute  = [this](int row, int col) { return CodeList::Entry::Open; };  // optional
//   grid.onEnter  = [this](int row, int col) { grid.SetRow(grid.NextRow(row)); return true; };
//   ... fill the cells ...; grid.SetLoaded(true);
//
// Recipes:
//   - a cell that may not take an editor: onRoute returns Refuse (nothing committed) or
//     CommitOnly (the open editor is committed and stays over its own cell);
//   - sending the user elsewhere (the first column of the row instead): in onRoute, move the
//     current cell (SetCol(1): that cell is entered at once) and return Refuse;
//   - a command that needs the entry (OK, a special-call builder): Commit(); one that must
//     also close the editor: CloseEditor(); after replacing the data under the editor
//     (an import): DropEditor(), which commits nothing;
//   - Enter: onEnter moves the current cell (SetRow(NextRow(row)), SetCol(c)); each move
//     commits and opens like a click. Scrolling commits and closes the editor.
//   - The hidden load (a printout): construct the state and fill the cells; no window needed.
//
// The Qt side (ui/common/code_list_grid.h) shows it on a GridControl and places the editor
// widgets. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/form_state.h"

namespace kt::form {

class CodeList {
public:
    // What entering a cell does (onRoute's answer).
    enum class Entry {
        Open,        // commit the cell edited so far, open this cell's editor
        Refuse,      // nothing: nothing committed, the open editor stays open over its cell
        CommitOnly,  // commit the open editor, which stays open over its own cell
    };

    // A grid of rows x cols cells, the first fixedRows rows and fixedCols columns fixed
    // (headers). The current cell starts at the first non-fixed cell; no editor is open.
    CodeList(FormState& form, int rows, int cols, int fixedRows, int fixedCols);
    CodeList(const CodeList&) = delete;
    CodeList& operator=(const CodeList&) = delete;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

    // Cell texts; an address outside the grid reads "" and writes nothing.
    const std::string& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string text);
    // Counts every change of a cell text or of the current or edited cell.
    std::uint64_t Revision() const { return revision_; }

    // The editor of a column: a text box or list of the form, hidden until a cell of the
    // column is entered. maxLength (text boxes, > 0) applies while it edits this column.
    // Columns without an editor open nothing.
    void SetColumnEditor(int col, std::string controlName, int maxLength = 0);
    Control* EditorOf(int col) const;
    // The editor open over (EditRow, EditCol), or nullptr.
    Control* OpenEditor() const;
    bool EditorOpen() const { return OpenEditor() != nullptr; }
    // Increments each time an editor opens (the window gives it the focus).
    std::uint64_t OpenCount() const { return openCount_; }

    // While not loaded, entering and clicking cells does nothing (the dialog's load).
    bool Loaded() const { return loaded_; }
    void SetLoaded(bool on) { loaded_ = on; }

    // The grid's current cell. Moving it (by code or by the user) enters the new cell; a
    // cell outside the grid is refused (false) and changes nothing.
    int Row() const { return row_; }
    int Col() const { return col_; }
    bool SetRow(int row) { return SetCurrentCell(row, col_); }
    bool SetCol(int col) { return SetCurrentCell(row_, col); }
    bool SetCurrentCell(int row, int col);

    // The cell whose editor holds the text; 0, 0 before any cell was entered and after a
    // scroll.
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }

    // The dialog's rules. onCommit writes the open editor's value into the entry and the
    // cell; onOpen runs after the editor took the cell's value (a text box its text, a list
    // the entry equal to it or else its first entry) and before it shows; onEnter handles
    // Enter in the editor and returns false to let the window move the focus on as Tab does.
    std::function<Entry(int row, int col)> onRoute;
    std::function<void(int row, int col)> onCommit;
    std::function<void(int row, int col)> onOpen;
    std::function<bool(int row, int col)> onEnter;
    // After every change of cells, current cell or editors (the window refreshes from it).
    std::function<void()> onChanged;

    // The grid's events.
    void EnterCell();  // for the current cell
    void Click() { EnterCell(); }
    void Scroll() {
        if (loaded_) CloseEditor();
    }
    bool EnterKey();  // Enter in the open editor; false: move the focus on

    // Commits the open editor into (EditRow, EditCol); it stays open.
    void Commit();
    // Commits the open editor, hides every editor and forgets the edited cell.
    void CloseEditor();
    // Hides every editor and forgets the edited cell without committing: for a dialog that
    // has just replaced the data under it.
    void DropEditor();

    // The next non-fixed row, from the last to the first.
    int NextRow(int row) const;

private:
    bool ValidCell(int row, int col) const;
    void HideEditors();
    void Open(int row, int col);
    void Changed();

    FormState& form_;
    int rows_;
    int cols_;
    int fixedRows_;
    int fixedCols_;
    std::vector<std::string> cells_;
    struct ColumnEditor {
        std::string name;
        int maxLength = 0;
    };
    std::vector<ColumnEditor> editors_;
    int row_;
    int col_;
    int editRow_ = 0;
    int editCol_ = 0;
    bool open_ = false;
    bool loaded_ = false;
    std::uint64_t revision_ = 1;
    std::uint64_t openCount_ = 0;
};

}  // namespace kt::form
