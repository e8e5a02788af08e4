/*
 * Exercises QtSerialPort against a pseudo-terminal. SetUp points the device sources at empty temp
 * folders and maps port number 200 to the pty's slave device, so Open can only find that device.
 * PtyPair holds the master side, which plays the far end of the line: tests write to it to feed
 * the port and read from it to see what the port sent. The Qt event loop is spun throughout
 * (RunEventsFor, EventsUntil), since the port moves data through events. The tests cover line
 * settings, the receive threshold event and its guard against re-entry, open failures, buffer
 * clearing, a close that cannot drain, and QtTimer ticking.
 */
#include "platform/qt/qt_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "common/qt_wait.h"
#include "common/test_support.h"
#include "platform/qt/qt_timer.h"

namespace kt::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using kt::test::EventsUntil;
using kt::test::FromHex;
using kt::test::kComesWithin;
using kt::test::ToHex;

// This is the only port number mapped to a device; 201 is left unmapped to produce the Missing
// failure.
constexpr int kPtyPort = 200;

// The far end of the line: the master of a pseudo-terminal pair, kept open for the test.
class PtyPair {
public:
    PtyPair() {
        // O_NONBLOCK keeps Read and Write on the master from ever blocking the test thread.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        // The slave name is taken only after grantpt and unlockpt both succeed; otherwise slave_
        // stays empty and ok() reports false.
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            slave_ = ::ptsname(master_);
        }
    }
    ~PtyPair() {
        // Only the master is held here; the slave side is opened by the port under test.
        if (master_ >= 0) ::close(master_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return !slave_.empty(); }
    const std::string& slave() const { return slave_; }

    void Write(const Bytes& bytes) const {
        // A single write must take every byte, so a short write fails the test rather than
        // silently dropping data.
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What the port sent, gathered until `count` bytes came.
    Bytes Read(std::size_t count) const {
        Bytes result;
        QElapsedTimer clock;
        clock.start();
        // Stops once count bytes have come or kComesWithin has passed, and returns whatever
        // arrived, which may be short.
        while (result.size() < count && clock.elapsed() < kComesWithin.count()) {
            // Qt events are processed on each pass because the port writes from the event loop;
            // without this its output would never reach the master.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            pollfd pfd {master_, POLLIN, 0};
            // Polls in 5 ms slices, alternating with event processing, so neither side starves the
            // other.
            if (::poll(&pfd, 1, 5) > 0 && (pfd.revents & POLLIN)) {
                std::uint8_t buffer[256];
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n > 0) result.insert(result.end(), buffer, buffer + n);
            }
        }
        return result;
    }

private:
    int master_ = -1;
    std::string slave_;
};

// Lets queued data settle, or proves that nothing happens within the given time.
void RunEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class QtSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty_.ok());
        // Missing dev and sys folders keep real machine ports out of the lookup.
        sources_.devDir = temp_ / "dev";  // no real ports in the way
        sources_.sysTtyDir = temp_ / "sys";
        // Maps port number to device path as "number=device", the only source Open can use here.
        sources_.serialComm = std::to_string(kPtyPort) + "=" + pty_.slave();
    }

    // Builds a settings text of 9600 baud, no parity, 8 data bits and the given stop bits, for
    // example "9600,N,8,2".
    std::unique_ptr<QtSerialPort> MakePort(int stopBits = 1, int handshaking = 0) {
        auto port = std::make_unique<QtSerialPort>(sources_);
        port->SetPortNumber(kPtyPort);
        port->SetSettings("9600,N,8," + std::to_string(stopBits));
        port->SetHandshaking(handshaking);
        return port;
    }

    Bytes Receive(QtSerialPort& port, std::size_t count) {
        Bytes result;
        EventsUntil([&] {
            const Bytes piece = port.ReadAll();
            result.insert(result.end(), piece.begin(), piece.end());
            return result.size() >= count;
        });
        // After reaching count, waits another 30 ms and reads again, so any unexpected extra bytes
        // show in the result instead of being missed.
        RunEventsFor(30);  // anything beyond the expected bytes shows up too
        const Bytes rest = port.ReadAll();
        result.insert(result.end(), rest.begin(), rest.end());
        return result;
    }

    kt::test::TempDir temp_;
    PtyPair pty_;
    SerialPortSources sources_;
};

TEST_F(QtSerialPortTest, OpensRawAt9600WithEachStopBitAndHandshaking) {
    // The bytes include CR, XOFF (13), XON (11), LF, NUL and FF, to catch any line translation or
    // flow-control handling.
    const Bytes special = FromHex("0D 13 FF 11 0A 00 41");
    for (int stopBits : {1, 2}) {
        // Eight combinations are checked: handshaking 1 and 3 turn on XON/XOFF, and 2 and 3 turn
        // on RTS/CTS.
        for (int handshaking = 0; handshaking <= 3; ++handshaking) {
            SCOPED_TRACE("stop bits " + std::to_string(stopBits) + ", handshaking " +
                         std::to_string(handshaking));
            auto port = MakePort(stopBits, handshaking);
            ASSERT_TRUE(port->Open()) << port->FailureDetail();
            EXPECT_TRUE(port->IsOpen());
            EXPECT_EQ(port->DevicePath(), pty_.slave());

            termios tio {};
            ASSERT_EQ(::tcgetattr(port->NativeHandle(), &tio), 0);
            EXPECT_EQ(cfgetispeed(&tio), B9600);
            EXPECT_EQ(cfgetospeed(&tio), B9600);
            EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
            EXPECT_FALSE(tio.c_cflag & PARENB);
            EXPECT_EQ(bool(tio.c_cflag & CSTOPB), stopBits == 2);
            EXPECT_TRUE(tio.c_cflag & CREAD);
            EXPECT_TRUE(tio.c_cflag & CLOCAL);
            EXPECT_EQ(bool(tio.c_cflag & CRTSCTS), handshaking >= 2);
            const bool xonXoff = handshaking == 1 || handshaking == 3;
            EXPECT_EQ(bool(tio.c_iflag & IXON), xonXoff);
            EXPECT_EQ(bool(tio.c_iflag & IXOFF), xonXoff);
            // Raw mode means no line editing, echo or signals, no input CR/LF translation,
            // stripping or break handling, and no output processing.
            EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN));
            EXPECT_FALSE(tio.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | PARMRK | IGNBRK | BRKINT));
            EXPECT_FALSE(tio.c_oflag & OPOST);

            // Outgoing bytes leave unchanged in every mode.
            ASSERT_TRUE(port->Send(special));
            EXPECT_EQ(ToHex(pty_.Read(special.size())), ToHex(special));

            // Incoming XON/XOFF are taken by the line when that handshaking is on.
            pty_.Write(special);
            // With XON/XOFF on, the 13 and 11 bytes are consumed by the line and only the five
            // others arrive.
            const Bytes expected = xonXoff ? FromHex("0D FF 0A 00 41") : special;
            EXPECT_EQ(ToHex(Receive(*port, expected.size())), ToHex(expected));

            port->Close();
            EXPECT_FALSE(port->IsOpen());
        }
    }
}

// With a threshold of 10, pieces of 3 and 3 bytes stay silent. The next 4 make 10, and one event
// brings all ten bytes together.
TEST_F(QtSerialPortTest, ThresholdEventFiresOnceForAReplyInPieces) {
    auto port = MakePort();
    std::vector<Bytes> events;
    port->SetReceiveHandler([&] { events.push_back(port->ReadAll()); });
    ASSERT_TRUE(port->Open()) << port->FailureDetail();
    EXPECT_EQ(port->LastEvent(), link::kCommEventNone);
    port->SetReceiveThreshold(10);

    pty_.Write(FromHex("01 02 03"));
    RunEventsFor(60);
    pty_.Write(FromHex("04 05 06"));
    RunEventsFor(60);
    EXPECT_TRUE(events.empty());
    pty_.Write(FromHex("07 08 09 0A"));
    ASSERT_TRUE(EventsUntil([&] { return !events.empty(); }));
    RunEventsFor(60);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(ToHex(events[0]), "01 02 03 04 05 06 07 08 09 0A");
    EXPECT_EQ(port->LastEvent(), link::kCommEventReceive);

    // Threshold 0 raises no event.
    port->SetReceiveThreshold(0);
    pty_.Write(FromHex("0B"));
    RunEventsFor(60);
    EXPECT_EQ(events.size(), 1u);
}

// The handler runs a nested event loop, as a modal box would, while more bytes arrive. Their event
// must wait until the handler returns, so the deepest nesting stays 1 and the second event carries
// "22 23".
TEST_F(QtSerialPortTest, HandlerIsNotReenteredFromANestedEventLoop) {
    auto port = MakePort();
    int depth = 0;
    int deepest = 0;
    std::vector<Bytes> events;
    port->SetReceiveHandler([&] {
        ++depth;
        deepest = std::max(deepest, depth);
        events.push_back(port->ReadAll());
        if (events.size() == 1) {
            // As a modal message box would: more bytes arrive while this loop runs.
            pty_.Write(FromHex("22 23"));
            QEventLoop loop;
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
            loop.exec();
        }
        --depth;
    });
    ASSERT_TRUE(port->Open()) << port->FailureDetail();
    port->SetReceiveThreshold(1);
    pty_.Write(FromHex("21"));

    ASSERT_TRUE(EventsUntil([&] { return events.size() >= 2; }));
    RunEventsFor(60);
    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(events.size(), 2u);  // the deferred event came once the handler returned
    EXPECT_EQ(ToHex(events[0]), "21");
    EXPECT_EQ(ToHex(events[1]), "22 23");
}

// The second port fails as InUse and names the device. Once the first closes, the same object can
// open, and its failure reason resets to None.
TEST_F(QtSerialPortTest, SecondOpenOfTheSamePortFailsAsInUse) {
    auto first = MakePort();
    ASSERT_TRUE(first->Open()) << first->FailureDetail();
    auto second = MakePort();
    EXPECT_FALSE(second->Open());
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(second->FailureReason(), link::PortFailure::InUse);
    EXPECT_EQ(second->FailureDevice(), pty_.slave());

    first->Close();
    EXPECT_TRUE(second->Open()) << second->FailureDetail();
    EXPECT_EQ(second->FailureReason(), link::PortFailure::None);
}

// Numbers 0 and 256 fall outside the accepted range. 201 has no mapping and 1 finds nothing in the
// empty dev folder. A missing stop-bit field and handshaking 4 are bad settings. In none of these
// cases is a device reported.
TEST_F(QtSerialPortTest, OpenFailuresKeepTheirReason) {
    const struct {
        int number;
        const char* settings;
        int handshaking;
        link::PortFailure reason;
    } cases[] = {
        {0, "9600,N,8,1", 0, link::PortFailure::BadNumber},
        {256, "9600,N,8,1", 0, link::PortFailure::BadNumber},
        {201, "9600,N,8,1", 0, link::PortFailure::Missing},
        {1, "9600,N,8,1", 0, link::PortFailure::Missing},
        {kPtyPort, "9600,N,8,", 0, link::PortFailure::BadSettings},
        {kPtyPort, "9600,N,8,1", 4, link::PortFailure::BadSettings},
    };
    for (const auto& c : cases) {
        QtSerialPort port(sources_);
        port.SetPortNumber(c.number);
        port.SetSettings(c.settings);
        port.SetHandshaking(c.handshaking);
        EXPECT_FALSE(port.Open()) << c.number;
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(port.FailureReason(), c.reason) << c.number << " " << c.settings;
        EXPECT_EQ(port.FailureDevice(), "");  // none was found or looked for
    }
}

TEST_F(QtSerialPortTest, ClearBuffersDropsWaitingInput) {
    auto port = MakePort();
    ASSERT_TRUE(port->Open()) << port->FailureDetail();
    pty_.Write(FromHex("55 66 77"));
    RunEventsFor(60);
    // Bytes already received before the clear must be gone, while bytes sent afterwards still
    // arrive normally.
    port->ClearBuffers();
    RunEventsFor(30);
    EXPECT_TRUE(port->ReadAll().empty());
    pty_.Write(FromHex("88"));
    EXPECT_EQ(ToHex(Receive(*port, 1)), "88");
}

TEST_F(QtSerialPortTest, CloseDoesNotWaitForOutputTheLineHoldsBack) {
    auto port = MakePort(1, 1);
    ASSERT_TRUE(port->Open()) << port->FailureDetail();
    // With XON/XOFF on, this byte stops the port from sending, so the 8 KiB written next stays
    // queued.
    pty_.Write(FromHex("13"));  // XOFF: the far end takes nothing more
    RunEventsFor(30);
    ASSERT_TRUE(port->Send(Bytes(8192, 0x5A)));
    RunEventsFor(30);
    QElapsedTimer clock;
    clock.start();
    port->Close();
    // Guards against a hang, not a timing: the close gives up on the line after about a
    // second, and 10 s leave room for a loaded machine.
    EXPECT_LT(clock.elapsed(), 10000);
    // After a close that gave up draining, the port is shut: Send fails and nothing is left to
    // read.
    EXPECT_FALSE(port->IsOpen());
    EXPECT_FALSE(port->Send(FromHex("01")));
    EXPECT_TRUE(port->ReadAll().empty());
}

// Ticks arrive at the set interval until Stop, and no further ticks come in the 50 ms after
// stopping.
TEST(QtTimer, TicksUntilStopped) {
    QtTimer timer;
    int ticks = 0;
    timer.SetTickHandler([&] { ++ticks; });
    timer.SetInterval(10);
    EXPECT_EQ(timer.Interval(), 10);
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_TRUE(EventsUntil([&] { return ticks >= 3; }));
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    const int stoppedAt = ticks;
    RunEventsFor(50);
    EXPECT_EQ(ticks, stoppedAt);
}

}  // namespace
}  // namespace kt::platform
