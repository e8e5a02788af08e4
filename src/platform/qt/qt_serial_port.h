// The link's serial port on QSerialPort: raw 8-bit line, port numbers mapped to devices by
// serial_ports.h, receive event raised from the user-interface thread's event loop.
#pragma once

#include <QObject>
#include <QSerialPort>
#include <memory>
#include <optional>

#include "link/port.h"
#include "platform/serial_ports.h"

namespace kt::platform {

class QtSerialPort : public QObject, public link::Port {
    Q_OBJECT

public:
    // Looks the ports up in the system (and KT38W_SERIALCOMM) at every open.
    explicit QtSerialPort(QObject* parent = nullptr);
    // Looks the ports up in the given sources.
    explicit QtSerialPort(SerialPortSources sources, QObject* parent = nullptr);
    ~QtSerialPort() override;

    void SetPortNumber(int number) override { number_ = number; }
    int PortNumber() const override { return number_; }
    void SetSettings(const std::string& settings) override { settings_ = settings; }
    void SetHandshaking(int mode) override { handshaking_ = mode; }

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return port_.isOpen(); }
    link::PortFailure FailureReason() const override { return failure_; }
    std::string FailureDevice() const override { return failureDevice_; }
    std::string FailureDetail() const override { return failureDetail_; }

    void ClearBuffers() override;
    bool Send(const std::vector<std::uint8_t>& bytes) override;

    void SetReceiveThreshold(int count) override { threshold_ = count; }
    std::vector<std::uint8_t> ReadAll() override;
    int LastEvent() const override { return lastEvent_; }
    void SetReceiveHandler(ReceiveHandler handler) override { handler_ = std::move(handler); }

    // The device the port was opened on ("" when closed).
    std::string DevicePath() const;
    // The platform's file descriptor while open, -1 otherwise.
    int NativeHandle() const;

private:
    bool Fail(link::PortFailure reason, std::string device = {}, std::string detail = {});
    void OnReadyRead();
    void OnError(QSerialPort::SerialPortError error);
    void ScheduleCheck();
    void CheckReceive();
    void WaitForOutputBriefly();

    std::optional<SerialPortSources> sources_;
    QSerialPort port_;
    std::string device_;
    int number_ = 1;
    std::string settings_ = "9600,N,8,1";
    int handshaking_ = 0;
    int threshold_ = 0;
    int lastEvent_ = link::kCommEventNone;
    link::PortFailure failure_ = link::PortFailure::None;
    std::string failureDevice_;
    std::string failureDetail_;
    ReceiveHandler handler_;
    bool inHandler_ = false;
    bool dataArrived_ = false;
    bool checkQueued_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kt::platform
