// The initial-setup link dialog: chooses the serial port and checks at once, on its own
// port, whether a radio answers the opening command there. Nothing in the program opens it.
#pragma once

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/serial_ports.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kt {
struct App;
}
namespace kt::platform {
class QtSerialPort;
}

namespace kt::ui {

class LoadFrmLink : public QDialog {
    Q_OBJECT

public:
    // sources: where the serial ports are looked for (the system when not given).
    LoadFrmLink(App& app, std::optional<platform::SerialPortSources> sources = std::nullopt,
                QWidget* parent = nullptr);
    ~LoadFrmLink() override;

    // Opens the dialog's own port with the program's port settings.
    bool initComm2();
    // The echo of "PROGRAM" followed by the handshake answer, exactly.
    static bool IsLink2(const std::vector<std::uint8_t>& reply);
    // Sends "PROGRAM" and starts the reply time-out.
    void WriteLink2();

    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel
    QTimer ReShowComPortTimer;
    QTimer LinkWaitTimer;
    QTimer EndTimer;
    platform::QtSerialPort& MSComm1() { return *port_; }

    void done(int result) override;

private:
    void ShowLinkHelpText();
    void FillPortList();
    void Combo1_Click();
    void Command1_Click();
    void MSComm1_OnComm();
    void LinkWaitTimer_Timer();

    App& app_;
    platform::SerialPortSources sources_;
    std::unique_ptr<platform::QtSerialPort> port_;
};

}  // namespace kt::ui
