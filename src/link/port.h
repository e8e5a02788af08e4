// The serial port as the radio link drives it. The windowed program hands in the
// QSerialPort form (platform/qt); tests hand in fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt::link {

// Values of LastEvent().
inline constexpr int kCommEventNone = 0;
inline constexpr int kCommEventReceive = 2;        // data received
inline constexpr int kCommEventRxParity = 1009;    // receive parity error

// Why the last Open() failed.
enum class PortFailure {
    None,
    BadNumber,     // port number outside 1..255
    BadSettings,   // the settings text cannot be read
    Missing,       // no such port now
    InUse,         // another program (or another handle) has it open
    NoPermission,  // the user may not open the device
    Other,
};

class Port {
public:
    using ReceiveHandler = std::function<void()>;

    virtual ~Port() = default;

    // Port number 1..255; taken by the next Open().
    virtual void SetPortNumber(int number) = 0;
    virtual int PortNumber() const = 0;
    // "9600,N,8," followed by the stop bits 1 or 2; taken by the next Open().
    virtual void SetSettings(const std::string& settings) = 0;
    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS and XON/XOFF; taken by the next Open().
    virtual void SetHandshaking(int mode) = 0;

    // False when the port cannot be opened; FailureReason(), FailureDevice() and
    // FailureDetail() say why, and the link puts that into words.
    virtual bool Open() = 0;
    // Does not wait for output the line will not take.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual PortFailure FailureReason() const = 0;
    // The device the failure concerns; "" when no device was found for the number.
    virtual std::string FailureDevice() const = 0;
    // The port driver's own words on the failure, in the program's language where the driver
    // has them translated; "" when it gave none.
    virtual std::string FailureDetail() const = 0;

    // Drops the bytes waiting in both directions.
    virtual void ClearBuffers() = 0;
    // Hands the whole frame to the port; false when the port is closed or refuses it.
    virtual bool Send(const std::vector<std::uint8_t>& bytes) = 0;

    // The receive event is raised once at least this many bytes are waiting; 0 disables it.
    virtual void SetReceiveThreshold(int count) = 0;
    // Every byte received so far; empties the input.
    virtual std::vector<std::uint8_t> ReadAll() = 0;
    virtual int LastEvent() const = 0;

    // Runs on the user-interface thread, never while an earlier call is still running
    // (also not from a modal dialog opened inside it).
    virtual void SetReceiveHandler(ReceiveHandler handler) = 0;
};

}  // namespace kt::link
