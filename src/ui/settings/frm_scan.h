// The scan dialog: FrmScanState shown in widgets.
#pragma once

#include <QDialog>

#include "ui/settings/frm_scan_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

class FrmScan : public QDialog {
    Q_OBJECT

public:
    FrmScan(App& app, QWidget* owner = nullptr);
    ~FrmScan() override;

    FrmScanState& state() { return state_; }

private:
    FrmScanState state_;
    FormMirror* mirror_ = nullptr;
};

}  // namespace kt::ui
