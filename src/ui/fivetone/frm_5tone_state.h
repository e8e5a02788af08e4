// The five-tone dialog without a window: its controls, the code-list cells, and every rule
// of loading, showing, editing and storing the five-tone settings of the working copy
// gSignalEdit. The Qt dialog (frm_5tone.h) mirrors it; the printout loads it hidden.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/code_list.h"
#include "core/form_state.h"

namespace kt {
struct App;
struct FiveToneBlock;
struct Tone5Code;
}

namespace kt::ui {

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
    // The own ID in Text2 (checked) into the working copy and every code that carries it.
    void ApplyOwnIdChange();
    void Text4LostFocus(int index);
    void ReplaceSelfIdInCodes();

    // Buttons.
    void Command1Click();  // special call for the code list
    void Command2Click();  // special call for the PTT-ID begin code
    void Command3Click();  // special call for the PTT-ID end code
    void Command4Click();  // user-defined standard

    // The code-list grid `MSHFlexGrid1`: 101 rows (row 0 the headings) by 6 columns, with the
    // cell editors Text3, Combo2, Combo3 and Text6 of columns 2 to 5.
    form::CodeList& Grid() { return grid_; }
    const form::CodeList& Grid() const { return grid_; }
    // Commits the editor of (row, col) into code entry `row` and the cell.
    void Save5ToneCell(int row, int col);
    // Double-click on the current cell: resets a special call after asking.
    void GridDblClick();

    // Dialog state: the cell whose editor is open (row 0 for none), the information code shown.
    bool Is5ToneLoaded() const { return grid_.Loaded(); }
    int CurTone5Row() const { return grid_.EditRow(); }
    int CurTone5Col() const { return grid_.EditCol(); }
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
    form::CodeList::Entry RouteCell(int row, int col);
    bool EnterInEditor();
    // Closes the code editor when it is open, committing it first.
    void CloseCodeEditor();
    void FocusTo(const std::string& name);
    void ShowMessage(const std::string& text);
    std::string OwnIdShown() const;

    App& app_;
    form::CodeList grid_{*this, 101, 6, 1, 2};
    // While the standard editor opens and selects the row's standard.
    bool openingStandard_ = false;
};

}  // namespace kt::ui
