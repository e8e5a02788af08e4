// The port dialog: the serial ports of the machine, refreshed every second, and the one the
// radio is on. OK keeps the chosen port for this run and in the settings file.
#pragma once

#include <QDialog>
#include <optional>

#include "platform/serial_ports.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace kt {
struct App;
}

namespace kt::ui {

inline constexpr int kComSetRefreshMs = 1000;

// Fills the combo box with "COM<n> (<device>)" for every listed port, in order (an unchanged
// list is kept as it is); the first port number, 0 when none is listed.
int FillComPortList(QComboBox* combo, const platform::SerialPortSources& sources);

class FrmComSet : public QDialog {
    Q_OBJECT

public:
    // Without sources the system's ports (and KT38W_SERIALCOMM) are read at every refresh.
    FrmComSet(App& app, QWidget* parent = nullptr,
              std::optional<platform::SerialPortSources> sources = std::nullopt);

    int PortID = 0;  // number of the selected entry, 0 when none is selected

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* ReShowComPortTimer = nullptr;

    // The timer's refresh.
    void ReShowComPortTimer_Timer();

    void done(int result) override;

private:
    void Form_Load();
    void Combo1_Click();
    void CommandOK_Click();
    platform::SerialPortSources Sources() const;
    // Selects the entry of port `number`, else the first; PortID follows the selection.
    void SelectPort(int number);
    // The list as wide as its widest entry (the entries name their device), never narrower
    // than designed; the dialog widens with it and keeps its margin.
    void FitPortList();

    App& app_;
    std::optional<platform::SerialPortSources> sources_;
};

// The command of the menu item and toolbar button: the dialog, modal.
void ShowFrmComSet(App& app, QWidget* parent);

}  // namespace kt::ui
