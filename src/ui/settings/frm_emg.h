// The embedded-information dialog: FrmEMGState shown read-only.
#pragma once

#include <QDialog>

#include "ui/settings/frm_emg_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

// Owns the state and a FormMirror. The destructor deletes the mirror before the state_ member is
// destroyed.
class FrmEMG : public QDialog {
    Q_OBJECT

public:
    FrmEMG(const App& app, QWidget* owner = nullptr);
    ~FrmEMG() override;

    FrmEMGState& state() { return state_; }

private:
    void Build();
    void PlaceLabels();

    FrmEMGState state_;
    FormMirror* mirror_ = nullptr;
};

}  // namespace kt::ui
