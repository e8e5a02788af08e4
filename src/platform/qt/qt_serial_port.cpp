#include "platform/qt/qt_serial_port.h"

#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QMetaObject>
#include <algorithm>
#include <cerrno>
#include <thread>

namespace kt::platform {

namespace {

QSerialPort::Parity ToQtParity(char parity) {
    switch (parity) {
        case 'E': return QSerialPort::EvenParity;
        case 'O': return QSerialPort::OddParity;
        case 'M': return QSerialPort::MarkParity;
        case 'S': return QSerialPort::SpaceParity;
        default: return QSerialPort::NoParity;
    }
}

}  // namespace

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::OnReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::OnError);
}

QtSerialPort::QtSerialPort(SerialPortSources sources, QObject* parent) : QtSerialPort(parent) {
    sources_ = std::move(sources);
}

QtSerialPort::~QtSerialPort() {
    *alive_ = false;
    Close();
}

bool QtSerialPort::Fail(link::PortFailure reason, std::string device, std::string detail) {
    failure_ = reason;
    failureDevice_ = std::move(device);
    failureDetail_ = std::move(detail);
    return false;
}

bool QtSerialPort::Open() {
    if (port_.isOpen()) return true;
    Fail(link::PortFailure::None);

    if (number_ < kMinPortNumber || number_ > kMaxPortNumber) return Fail(link::PortFailure::BadNumber);
    const auto settings = ParseSerialSettings(settings_);
    if (!settings || handshaking_ < 0 || handshaking_ > 3) return Fail(link::PortFailure::BadSettings);
    const auto device =
        DeviceForPort(sources_ ? *sources_ : SerialPortSources::FromSystem(), number_);
    if (!device) return Fail(link::PortFailure::Missing);

    if (::access(device->c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        return Fail(link::PortFailure::NoPermission, *device);
    }

    port_.setPortName(QString::fromStdString(*device));
    port_.setBaudRate(settings->baud);
    port_.setDataBits(static_cast<QSerialPort::DataBits>(settings->dataBits));
    port_.setParity(ToQtParity(settings->parity));
    port_.setStopBits(settings->stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_.setFlowControl(handshaking_ == 1   ? QSerialPort::SoftwareControl
                         : handshaking_ >= 2 ? QSerialPort::HardwareControl
                                             : QSerialPort::NoFlowControl);

    if (!port_.open(QIODevice::ReadWrite)) {
        const auto error = port_.error();
        // Qt's own words, translated by its serial-port catalogue where it has them.
        std::string detail = port_.errorString().toStdString();
        port_.clearError();
        if (error == QSerialPort::DeviceNotFoundError) {
            return Fail(link::PortFailure::Missing, *device, std::move(detail));
        }
        // Access was checked above, so a refusal here means another program holds the
        // device (its lock file or exclusive mode).
        if (error == QSerialPort::PermissionError) {
            return Fail(link::PortFailure::InUse, *device, std::move(detail));
        }
        return Fail(link::PortFailure::Other, *device, std::move(detail));
    }

    // Exclusive mode does not hold off root, and a second handle of this process passes the
    // lock file: an advisory lock on the device covers both.
    const int fd = static_cast<int>(port_.handle());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        port_.close();
        port_.clearError();
        return Fail(link::PortFailure::InUse, *device);
    }

    // QSerialPort knows no "both": add XON/XOFF to RTS/CTS by hand.
    if (handshaking_ == 3) {
        termios tio {};
        if (::tcgetattr(fd, &tio) == 0) {
            tio.c_iflag |= IXON | IXOFF;
            ::tcsetattr(fd, TCSANOW, &tio);
        }
    }
    port_.clear(QSerialPort::AllDirections);
    device_ = *device;
    dataArrived_ = false;
    return true;
}

void QtSerialPort::WaitForOutputBriefly() {
    // Let the frame just sent leave, but never hang on a line that takes nothing
    // (flow control holding it): about 1.1 ms a byte at 9600 baud, capped at one second.
    port_.flush();
    const int fd = static_cast<int>(port_.handle());
    QElapsedTimer clock;
    clock.start();
    int waiting = 0;
    const auto queued = [&] {
        int count = 0;
        if (::ioctl(fd, TIOCOUTQ, &count) != 0) count = 0;
        return count + static_cast<int>(port_.bytesToWrite());
    };
    waiting = queued();
    const qint64 limit = std::min<qint64>(1000, 50 + waiting * 2);
    while (waiting > 0 && clock.elapsed() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        port_.flush();
        waiting = queued();
    }
}

void QtSerialPort::Close() {
    if (!port_.isOpen()) return;
    WaitForOutputBriefly();
    port_.clear(QSerialPort::AllDirections);  // what is left would hold close() up
    port_.close();
    port_.clearError();
    dataArrived_ = false;
}

void QtSerialPort::ClearBuffers() {
    if (!port_.isOpen()) return;
    port_.clear(QSerialPort::AllDirections);
    dataArrived_ = false;
}

bool QtSerialPort::Send(const std::vector<std::uint8_t>& bytes) {
    if (!port_.isOpen()) return false;
    if (bytes.empty()) return true;
    const auto written =
        port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return written == static_cast<qint64>(bytes.size());
}

std::vector<std::uint8_t> QtSerialPort::ReadAll() {
    if (!port_.isOpen()) return {};
    const QByteArray data = port_.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::string QtSerialPort::DevicePath() const {
    return port_.isOpen() ? device_ : std::string();
}

int QtSerialPort::NativeHandle() const {
    return port_.isOpen() ? static_cast<int>(port_.handle()) : -1;
}

void QtSerialPort::OnReadyRead() {
    dataArrived_ = true;
    ScheduleCheck();
}

void QtSerialPort::OnError(QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
        case QSerialPort::ResourceError: {
            if (!port_.isOpen()) return;
            // The device went away or broke: close from the event loop, not inside
            // QSerialPort's own notifier.
            Fail(link::PortFailure::Other, device_, port_.errorString().toStdString());
            QMetaObject::invokeMethod(this, [this] { Close(); }, Qt::QueuedConnection);
            break;
        }
        default:
            // Modem lines and line status are unsupported on pseudo-terminals and
            // some adapters; nothing the link needs.
            break;
    }
}

void QtSerialPort::ScheduleCheck() {
    if (checkQueued_) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkQueued_ = false;
            CheckReceive();
        },
        Qt::QueuedConnection);
}

void QtSerialPort::CheckReceive() {
    // A handler still running (perhaps in a modal dialog) is finished first; it looks again
    // when it returns.
    if (inHandler_ || !dataArrived_) return;
    dataArrived_ = false;
    if (!port_.isOpen() || threshold_ <= 0 || !handler_) return;
    if (port_.bytesAvailable() < threshold_) return;

    lastEvent_ = link::kCommEventReceive;
    const ReceiveHandler handler = handler_;  // the handler may replace itself
    const std::shared_ptr<bool> alive = alive_;
    inHandler_ = true;
    handler();
    if (!*alive) return;  // the handler destroyed the port
    inHandler_ = false;
    if (dataArrived_) ScheduleCheck();
}

}  // namespace kt::platform
