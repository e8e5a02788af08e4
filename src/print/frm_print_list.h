// The print selection dialog: ten check boxes (two of them hidden), select all, clear all,
// the printer set-up, OK that starts the print job and Cancel.
#pragma once

#include <QDialog>

#include "core/form_state.h"
#include "print/print_job.h"

namespace kt {
struct App;
}

namespace kt::ui {
class FormMirror;
}

namespace kt::print {

class PrinterSeam;

class FrmPrintListState : public form::FormState {
public:
    static constexpr int kBoxes = 10;

    FrmPrintListState(App& app, PrinterSeam& seam);

    // Form.Load: every caption in the current language; all boxes start clear.
    void Load();
    void CommandSelAllClick();
    void CommandClrAllClick();
    // The printer dialog's print-setup form; what the user accepts there is kept for the job.
    void CommandSetClick();
    // OK: the warning when nothing is ticked, else the print job. True when the dialog is to
    // close (the job printed).
    bool Command1Click();

    static std::string BoxName(int i) { return Indexed("Check1", i); }

    // The selection last started and the outcome of the last job.
    PrintItems gPrintItem{};
    bool gPrintOK = false;
    PrintResult lastResult;
    // Flags of the printer dialog control; Set leaves the print-setup flag on it.
    int commonDialogFlags = 0;
    // The paper and orientation last accepted in Set, for the jobs of this opening.
    std::optional<QPageLayout> pageSetup;
    // The sections the job runs; tests replace them.
    PrintSections sections;
    // Owner of the printer dialogs.
    QWidget* owner = nullptr;

private:
    void ShowPrintListByLanguage();
    void SavePrintSelection();

    App& app_;
    PrinterSeam& seam_;
};

class FrmPrintList : public QDialog {
public:
    FrmPrintList(App& app, PrinterSeam& seam, QWidget* parent = nullptr);
    ~FrmPrintList() override;

    FrmPrintListState& state() { return state_; }

private:
    FrmPrintListState state_;
    ui::FormMirror* mirror_ = nullptr;
};

// The command of the File menu's Print item: opens the dialog modally.
void ShowPrintListDialog(App& app, QWidget* owner);

}  // namespace kt::print
