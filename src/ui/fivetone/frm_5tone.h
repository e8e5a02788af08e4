// The five-tone dialog: the window over Frm5ToneState.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "ui/fivetone/frm_5tone_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class CodeListGrid;
class FormMirror;
class GridControl;

class Frm5Tone : public QDialog {
public:
    // Runs the load routine; the dialog then shows the working data's five-tone settings.
    explicit Frm5Tone(App& app, QWidget* parent = nullptr);
    ~Frm5Tone() override;

    Frm5ToneState& state() { return state_; }
    FormMirror& mirror() { return *mirror_; }
    GridControl* grid() const { return grid_; }

    // The user's OK and Cancel (also what the buttons do).
    void OnOk();
    void OnCancel();
    // Refreshes every widget, the grid and the open cell editor from the state.
    void SyncAll();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ConnectGrid();
    void FocusControl(const std::string& name);
    // The own-ID box was left: its check and change (a refusal's message after the focus
    // change).
    void OwnIdLeft();
    // Runs a rule as the user's action, then refreshes.
    void Act(const std::function<void()>& action);

    App& app_;
    Frm5ToneState state_;
    FormMirror* mirror_ = nullptr;
    GridControl* grid_ = nullptr;
    CodeListGrid* codeGrid_ = nullptr;
    std::string pendingFocus_;
    // The own-ID box lost the focus to OK, whose click has not come yet.
    bool ownIdPending_ = false;
};

// Opens the five-tone dialog modally over `owner`.
void ShowFrm5Tone(App& app, QWidget* owner);

}  // namespace kt::ui
