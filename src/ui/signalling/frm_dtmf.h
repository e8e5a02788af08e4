// The DTMF settings dialog and its special-call dialog: windows over the headless states
// of frm_dtmf_state.h.
#pragma once

#include <QDialog>

#include "ui/signalling/frm_dtmf_state.h"

class QTimer;

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

class FrmDTMF : public QDialog {
public:
    explicit FrmDTMF(App& app, QWidget* parent = nullptr);
    ~FrmDTMF() override;

    FrmDTMFState& state() { return state_; }
    FormMirror& mirror() { return *mirror_; }
    // The one-shot 50 ms timer that completes OK.
    QTimer* OKTimer() const { return okTimer_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void LayoutWidgets();
    void OnOk();
    void OnOkTimer();
    void OnCancel();
    void ShowSpecial();

    App& app_;
    FrmDTMFState state_;
    FormMirror* mirror_ = nullptr;
    QTimer* okTimer_ = nullptr;
};

class FrmDTMFSpecial : public QDialog {
public:
    FrmDTMFSpecial(App& app, FrmDTMFState& dtmf, QWidget* parent = nullptr);
    ~FrmDTMFSpecial() override;

    FrmDTMFSpecialState& state() { return state_; }

private:
    FrmDTMFSpecialState state_;
    FormMirror* mirror_ = nullptr;
};

// The command of the DTMF menu item and tree node: opens the dialog modally.
void ShowDTMFDialog(App& app, QWidget* owner);

}  // namespace kt::ui
