// The user-defined standard dialog: the window over Frm5ToneDefTSState.
#pragma once

#include <QDialog>

#include "ui/fivetone/frm_5tone_def_ts_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

class Frm5ToneDefTS : public QDialog {
public:
    explicit Frm5ToneDefTS(App& app, QWidget* parent = nullptr);

    Frm5ToneDefTSState& state() { return state_; }
    ~Frm5ToneDefTS() override;
    void OnOk();

private:
    Frm5ToneDefTSState state_;
    FormMirror* mirror_ = nullptr;
};

}  // namespace kt::ui
