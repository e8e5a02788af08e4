// The emergency-alarm dialog: FrmAlertState shown in widgets.
#pragma once

#include <QDialog>

#include "ui/settings/frm_alert_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

class FrmAlert : public QDialog {
    Q_OBJECT

public:
    FrmAlert(App& app, QWidget* owner = nullptr);
    ~FrmAlert() override;

    FrmAlertState& state() { return state_; }

private:
    FrmAlertState state_;
    FormMirror* mirror_ = nullptr;
};

}  // namespace kt::ui
