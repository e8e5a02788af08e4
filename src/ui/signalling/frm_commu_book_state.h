// The communication-book dialog without its window: the 100-entry grid with its Call ID and
// name editor, the working copy gBookEdit, import and export of the book file, and the
// sort of the book whenever the dialog closes.
#pragma once

#include <string>

#include "core/code_list.h"
#include "core/form_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmCommuBookState : public form::FormState {
public:
    static constexpr int kRows = 101;  // header and entries 0 to 99
    static constexpr int kCols = 3;    // position, Call ID, name

    explicit FrmCommuBookState(App& app);

    form::TextControl& Text1;
    form::PlainControl& CommandInput;
    form::PlainControl& CommandOutput;
    form::PlainControl& CommandOK;
    form::PlainControl& CommandCancel;
    form::CodeList MSFlexGrid1;

    // The cell whose text the editor holds (0, 0 before any cell was entered).
    int CurBookEditRow() const { return MSFlexGrid1.EditRow(); }
    int CurBookEditCol() const { return MSFlexGrid1.EditCol(); }
    bool IsBookLoaded() const { return MSFlexGrid1.Loaded(); }

    // Captions, the grid's fixed texts, the working copy and its display.
    void Load();
    void GetBookData();   // gBook to gBookEdit
    void SetBookData();   // gBookEdit to gBook
    void ShowBookData();  // gBookEdit to the grid
    // Commits the editor's text into the entry of `row` (column 1 Call ID, 2 name) and the cell.
    void SaveBookCell(int row, int col);

    // OK: the cell being edited is committed and the working copy stored. The window then
    // closes, which runs Unload.
    void CommandOK_Click();
    // Every close (OK, Cancel, close box): the book is sorted by Call ID.
    void Unload();

    // Import of a chosen file. The open editor is committed first; the file is read
    // read-only and must hold a whole book whose Call IDs are digits, blanks and NULs.
    // On success the book and the grid show the file's entries, no editor is open and the
    // file becomes gBookFileName; otherwise a message says why and nothing changed.
    bool Import(const std::string& file);
    // Export to a chosen file (it becomes gBookFileName): the open editor is committed, then
    // the working copy is written whole. A failure shows the file error and changes nothing
    // on disk.
    bool Export(const std::string& file);

    // Characters the editor takes in the Call ID and in the name column (names upper-case
    // what they take first).
    static bool CallIdChar(char32_t c);
    static bool NameChar(char32_t c);

private:
    void ShowMessage(const std::string& text) const;

    App& app_;
};

}  // namespace kt::ui
