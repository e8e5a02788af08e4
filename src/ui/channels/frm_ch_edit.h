// The channel edit dialog's window: widgets named like the controls of FrmCHEditState,
// laid out in twips, mirroring the state; the key rules of its boxes.
#pragma once

#include <QDialog>

#include "ui/channels/frm_ch_edit_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FormMirror;

class FrmCHEdit : public QDialog {
    Q_OBJECT

public:
    // Loads the dialog: captions, lists and record gEditChannelNo of the table of
    // gEditTarget shown. Not shown yet.
    explicit FrmCHEdit(App& app, QWidget* parent = nullptr);
    ~FrmCHEdit() override;

    FrmCHEditState& state() { return state_; }
    // The widget of a control ("Text1_0", "Combo1_9", "CommandOK"); null when unknown.
    QWidget* control(const std::string& name) const;

private:
    void CreateWidgets();
    void PlaceLabels();
    void InstallKeyRules();
    void CommandOK_Click();

    App& app_;
    FrmCHEditState state_;
    FormMirror* mirror_ = nullptr;
};

// The opener behind the ">>" column of the main window's channel grid: shows the dialog
// modally over `owner`.
void ShowChannelEditDialog(App& app, QWidget* owner);

}  // namespace kt::ui
