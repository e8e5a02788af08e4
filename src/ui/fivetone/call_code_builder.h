// The special-call code builder: the window over FrmSpecialState.
#pragma once

#include <QDialog>

#include "ui/fivetone/call_code_builder_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;
class Frm5ToneState;

class FrmSpecial : public QDialog {
public:
    FrmSpecial(App& app, Frm5ToneState& five, QWidget* parent = nullptr);

    FrmSpecialState& state() { return state_; }
    ~FrmSpecial() override;
    void OnOk();

private:
    FrmSpecialState state_;
    FormMirror* mirror_ = nullptr;
};

}  // namespace kt::ui
