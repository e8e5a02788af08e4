// The two-tone settings dialog: tab 0 the time settings, side tone and code list, tab 1 the
// decode tone pair, tones A to D and the response. Its rules live in Frm2ToneState; this
// window shows that state and hands the user's actions to it.
#pragma once

#include <QDialog>

#include <array>

#include "ui/signalling/frm_2tone_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kt {
struct App;
}

namespace kt::ui {

class CodeListGrid;
class FormMirror;
class GridControl;

namespace detail {
// Built before the window and destroyed after it, so no widget outlives the state.
struct Frm2ToneStateHolder {
    explicit Frm2ToneStateHolder(App& app) : state_(app) {}
    Frm2ToneState state_;
};
}  // namespace detail

class Frm2Tone : private detail::Frm2ToneStateHolder, public QDialog {
public:
    // Loads the dialog (captions, lists, the working copy and the show routine).
    explicit Frm2Tone(App& app, QWidget* parent = nullptr);
    ~Frm2Tone() override;

    Frm2ToneState& State() { return state_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    QCheckBox* Check1 = nullptr;
    GridControl* MSHFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;  // tone editor of the code list
    QLineEdit* Text3 = nullptr;  // name editor
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, 4> Label3{};
    std::array<QLineEdit*, 4> Text2{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildTab0(QWidget* page);
    void BuildTab1(QWidget* page);
    void Init2ToneGrid();
    void PlaceLabels();
    void CommandOK_Click();

    App& app_;
    FormMirror* mirror_ = nullptr;
    CodeListGrid* codeGrid_ = nullptr;
};

// The opener of the Edit menu item and the tree node.
void ShowFrm2Tone(App& app, QWidget* owner);

}  // namespace kt::ui
