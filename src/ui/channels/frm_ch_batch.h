// The batch dialog's window: the range row, the values page and the item page laid out in
// twips, mirroring FrmCHBatchState. Apply writes the channels and leaves the dialog open;
// Close or the close box unloads it.
#pragma once

#include <QDialog>

#include "ui/channels/frm_ch_batch_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

class FrmCHBatch : public QDialog {
public:
    // Loads the dialog (lists, captions, the values of a fresh opening).
    explicit FrmCHBatch(App& app, QWidget* parent = nullptr);
    ~FrmCHBatch() override;

    FrmCHBatchState& state() { return state_; }
    FormMirror& mirror() { return *mirror_; }

private:
    void Build();
    void InstallRules();

    App& app_;
    FrmCHBatchState state_;
    FormMirror* mirror_ = nullptr;
};

// Shows the dialog modally over `owner`.
void ShowBatchDialog(App& app, QWidget* owner);

}  // namespace kt::ui
