// The communication-book dialog: the book's grid with its in-place editor, import and
// export of the book file, OK and Cancel. Its rules live in FrmCommuBookState.
#pragma once

#include <QDialog>

#include <memory>

#include "ui/common/form_mirror.h"
#include "ui/signalling/frm_commu_book_state.h"

class QLineEdit;
class QPushButton;

namespace kt {
struct App;
}

namespace kt::ui {

class CodeListGrid;
class FileDialogs;
class GridControl;

class FrmCommuBook : public QDialog {
    Q_OBJECT

public:
    // dialogs: where import and export ask for their file (the Qt dialogs when null).
    FrmCommuBook(App& app, FileDialogs* dialogs, QWidget* parent = nullptr);
    ~FrmCommuBook() override;

    FrmCommuBookState& state() { return state_; }
    CodeListGrid& codeGrid() { return *codeGrid_; }

    GridControl* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandInput = nullptr;
    QPushButton* CommandOutput = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    void CommandInput_Click();
    void CommandOutput_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    // Every way of closing sorts the book.
    void done(int result) override;

private:
    void InitBookGrid();

    App& app_;
    FrmCommuBookState state_;
    FormMirror* mirror_ = nullptr;
    CodeListGrid* codeGrid_ = nullptr;
    FileDialogs* dialogs_;
    std::unique_ptr<FileDialogs> ownDialogs_;
    bool unloaded_ = false;
};

// The command of the menu item and the tree node: the dialog, modal.
void ShowFrmCommuBook(App& app, FileDialogs* dialogs, QWidget* owner);

}  // namespace kt::ui
