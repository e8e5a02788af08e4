// The five-tone dialog without a window: its controls, the code-list cells, and every rule
// of loading, showing, editing and storing the five-tone settings of the working copy
// gSignalEdit. The Qt dialog (frm_5tone.h) mirrors it; the printout loads it hidden.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/form_state.h"

namespace kt {
struct App;
struct FiveToneBlock;
struct Tone5Code;
}

namespace kt::ui {

// The cells of the code-list grid `MSHFlexGrid1`: 101 rows (row 0 the headings) by 6
// columns, and the current cell.
class CodeGridCells {
public:
    static constexpr int kRows = 101;
    static constexpr int kCols = 6;

    const std::string& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string text);
    int Row() const { return row_; }
    int Col() const { return col_; }
    // Moves the current cell (no rule runs; the dialog's state runs EnterCell itself).
    void SetCurrent(int row, int col);
    std::uint64_t Revision() const { return revision_; }

private:
    std::array<std::array<std::string, kCols>, kRows> cells_{};
    int row_ = kRows - 1;
    int col_ = 0;
    std::uint64_t revision_ = 1;
};

class Frm5ToneState : public form::FormState {
public:
    explicit Frm5ToneState(App& app);

    // The load routine: captions, lists, grid, working copy from the working data, shown.
    void Load();

    // OK: true when the working copy was committed and the dialog closes; false when a check
    // failed and it stays open.
    bool CommandOK();
    // Cancel and the close box: nothing to store.
    void CommandCancel() {}

    void Show5ToneData();
    void Save5ToneData();
    void Show5ToneStandard(const std::string& name);

    // Information codes.
    void SaveInfoCode(int rID);
    void ShowInfoCode();
    bool IsInfoKillStunWakenOK();

    // Own ID and PTT-ID boxes leaving the focus. Text2LostFocus is false when the own ID was
    // refused (message shown, focus asked back).
    bool Text2LostFocus();
    void Text4LostFocus(int index);
    void ReplaceSelfIdInCodes();

    // Buttons.
    void Command1Click();  // special call for the code list
    void Command2Click();  // special call for the PTT-ID begin code
    void Command3Click();  // special call for the PTT-ID end code
    void Command4Click();  // user-defined standard

    // The code-list grid.
    CodeGridCells& Grid() { return grid_; }
    const CodeGridCells& Grid() const { return grid_; }
    // The grid's current cell moved to (row, col), by the user or by a program move.
    void MoveGridCell(int row, int col);
    void GridEnterCell();
    void GridClick();
    void GridDblClick();
    void GridScroll();
    void Save5ToneCell(int row, int col);
    // Enter in one of the four cell editors ("Text3", "Combo2", "Combo3", "Text6").
    void EditorEnter(const std::string& editor);

    // Dialog state.
    bool Is5ToneLoaded = false;
    int CurTone5Row = 0;
    int CurTone5Col = 0;
    int CurInfoCodeID = 0;
    std::string OldSelfID;

    // Set by the window: focus to a control by name, and the two small dialogs, shown
    // modally (headless tests script them).
    std::function<void(const std::string& control)> onFocus;
    std::function<void()> showUserStandard;
    std::function<void()> showSpecial;

    App& app() { return app_; }
    FiveToneBlock& Edit();

private:
    void SetCaptions();
    void Init5ToneList();
    void Init5ToneGrid();
    void Combo1Click(int index);
    void Combo2Click();
    void Combo4Click(int index);
    void Combo6Click();
    void Combo7Click(int index);
    void ShowCodeRow(int row);
    void HideEditors();
    void OpenEditor(int row, int col);
    void FocusTo(const std::string& name);
    void ShowMessage(const std::string& text);
    std::string OwnIdShown() const;

    App& app_;
    CodeGridCells grid_;
};

}  // namespace kt::ui
