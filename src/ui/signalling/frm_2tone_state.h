// The two-tone dialog without a window: the tone pair with tones A to D, the time settings,
// response and side tone, and the 24-entry code list with its two overlay editors.
//
// It edits the two-tone part of a copy of the whole settings block (gSignalEdit); OK stores
// the copy back and moves channels off codes that were freed. Load() alone is what the
// printout runs: every control, tab caption and code-list cell is filled without a window.
//
// The code list is the shared code-list grid (core/code_list.h) with this list's rules:
// what each cell shows, what a commit stores, where Enter goes, which cell is refused.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/code_list.h"
#include "core/form_state.h"

namespace kt {
struct App;
struct TwoToneBlock;
}  // namespace kt

namespace kt::ui {

class Frm2ToneState : public form::FormState {
public:
    static constexpr int kGridRows = 25;  // header row and codes 0 to 23
    static constexpr int kGridCols = 4;   // number, tone 1, tone 2, name

    explicit Frm2ToneState(App& app);

    // The load: captions, lists, grid, the working copy and the show routine.
    void Load();
    bool Is2ToneLoaded() const { return MSHFlexGrid1.Loaded(); }

    // ---- Tab control SSTab1 ----
    const std::string& TabCaption(int tab) const;  // "" outside 0..1
    int Tab() const { return tab_; }
    // SSTab1.Click: the tab becomes current; its help context is 3401 + tab.
    void SetTab(int tab);
    int TabHelpContext() const { return 3401 + tab_; }

    // ---- Tone boxes Text2_0 .. Text2_3 ----
    // Leaving a box: empty (or no number) counts as 0; kept within 288..3116 and shown in
    // its shortest form.
    void Text2LostFocus(int index);

    // ---- Code list MSHFlexGrid1 with editors Text1 (tones) and Text3 (name) ----
    // The grid: cells, current cell, entering, click, scroll and Enter (core/code_list.h).
    // A tone-2 or name cell of a code without tone 1 sends the user to that code's tone 1.
    form::CodeList MSHFlexGrid1;
    int Rows() const { return kGridRows; }
    int Cols() const { return kGridCols; }
    // Cell texts (UTF-8); "" outside the grid. TextArray(row * Cols() + col) is the same cell.
    const std::string& TextMatrix(int row, int col) const { return MSHFlexGrid1.TextMatrix(row, col); }
    const std::string& TextArray(int index) const;
    // Commits the open editor's text into cell (row, col) and that row's code entry.
    void Save2ToneCell(int row, int col);
    // The cell whose editor is open (0, 0 for none).
    int CurTone2Row() const { return MSHFlexGrid1.EditRow(); }
    int CurTone2Col() const { return MSHFlexGrid1.EditCol(); }
    // Help context of the tone editor: 3410 + its column.
    int Text1HelpContext() const { return text1Help_; }

    // ---- Buttons ----
    // OK: stores the header and the open cell, copies the settings block back, repairs the
    // channels' code references and redraws the main window. The dialog then closes.
    void CommandOKClick();
    // Cancel: stores nothing.
    void CommandCancelClick();
    bool Unloaded() const { return unloaded_; }

    // The tone boxes of pair item 0..14 (first, second; -1 for none).
    static std::pair<int, int> PairBoxes(int item);

    // The working copy's two-tone block (gSignalEdit).
    TwoToneBlock& Edit();
    const TwoToneBlock& Edit() const;

private:
    void Init2ToneList();
    void Init2ToneGrid();
    void Show2ToneData();
    void ShowCodeRows();
    void EnableToneBoxes(int pair);
    void Combo2Click(int index);
    void Save2ToneData();
    void Check2ToneFre(int index);
    form::CodeList::Entry RouteCell(int row, int col);
    bool EnterInEditor(int row, int col);

    App& app_;
    bool unloaded_ = false;
    std::array<std::string, 2> tabCaptions_{};
    int tab_ = 0;
    int text1Help_ = 0;
    bool routing_ = false;
};

}  // namespace kt::ui
