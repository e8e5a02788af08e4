// The code-list grid on screen: a form::CodeList (core/code_list.h, the cells, the current
// cell and the rules, kept in the dialog's state) shown on a GridControl, with its editor
// widgets laid over the cell being edited.
//
// Use (the communication book, the two-tone and the five-tone code lists):
//
//   // state:  form::CodeList grid{*this, 101, 3, 1, 1}; grid.SetColumnEditor(1, "Text1", 5);
//   //         grid.onCommit / onRoute / onOpen / onEnter, as core/code_list.h says.
//   // dialog: create the GridControl "MSFlexGrid1" and the editor widgets ("Text1", a
//   //         QLineEdit; lists are QComboBox), lay out the grid (widths, colours), then
//   mirror_.BindAll();
//   codeGrid_ = new CodeListGrid(state_.grid, MSFlexGrid1, mirror_);
//   codeGrid_->SetColumnInput(1, BoxInput{DigitChar});   // the column's key rules
//   codeGrid_->Sync();
//   // buttons that touch the grid's state: codeGrid_->Act([&] { state_.CommandOK(); });
//
// The grid's cell entering, click and scroll (both bars) and Enter in an editor go to the
// state as user actions; after each, the cells, the current cell and the editors follow
// the state. An opened editor is scrolled into view, placed exactly over its cell (a list
// keeps its own height), raised, given the focus and its text selected. Editors take
// their column's characters on every insertion; Enter in an editor runs the state's
// onEnter or else moves the focus on as Tab does. Cell texts are shown as plain text.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <utility>

#include "core/code_list.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"

class QWidget;

namespace kt::ui {

class GridControl;

class CodeListGrid : public QObject {
public:
    // Belongs to the grid (its parent). The editor widgets must be bound to the mirror
    // already (their objectNames are the editor controls' names).
    CodeListGrid(form::CodeList& list, GridControl* grid, FormMirror& mirror);

    GridControl* grid() const { return grid_; }

    // Key rules of a column's text editor while it edits that column (characters, upper
    // case, clipboard keys, select-all on focus, context menu).
    void SetColumnInput(int col, BoxInput input);

    // Brings the grid's cells, current cell and the editors' places up to date now.
    void Sync();

    // Runs `action` on the state as a user's action, then brings everything up to date.
    template <typename F>
    void Act(F&& action) {
        mirror_.UserAction(std::forward<F>(action));
        Sync();
    }

    // The editor widget of a column (nullptr for none).
    QWidget* EditorWidget(int col) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Scrolled();
    void PlaceOpenEditor(bool focus);
    void ScheduleSync();

    form::CodeList& list_;
    GridControl* grid_;
    FormMirror& mirror_;
    std::map<int, BoxInput> inputs_;
    std::uint64_t revisionSeen_ = 0;
    std::uint64_t openSeen_ = 0;
    int inputCol_ = -1;       // the column whose key rules the text editor has now
    QWidget* inputBox_ = nullptr;
    bool syncing_ = false;    // moving the Qt grid to the state's current cell, or scrolling
    bool syncQueued_ = false;
};

}  // namespace kt::ui
