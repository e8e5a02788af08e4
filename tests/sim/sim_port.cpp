/*
 * Drives the simulator's pseudo-terminal through a QSerialPort for the tests. The constructor
 * opens it at 9600 baud, 8 data bits, no parity, one stop bit and no flow control. exchange sends
 * a frame and gathers a given number of bytes within a time limit. reply instead learns the
 * answer's length from the simulator's frame log, waits for exactly the echo plus that answer,
 * checks the echo and returns only the bytes after it.
 */
#include "sim_port.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "common/test_support.h"

namespace kt::test {

SimPort::SimPort(const radiosim::RadioSimulator& sim) : sim_(sim) {
    port_.setPortName(QString::fromStdString(sim.devicePath()));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.open(QIODevice::ReadWrite);
}

std::vector<std::uint8_t> SimPort::exchange(const std::vector<std::uint8_t>& frame, std::size_t expected,
                                            std::chrono::milliseconds timeout, std::chrono::milliseconds settle) {
    // Clearing first drops bytes left from an earlier frame, so they are not taken for this echo.
    port_.clear();
    port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    port_.waitForBytesWritten(static_cast<int>(kComesWithin.count()));
    return collect(expected, timeout, settle);
}

std::vector<std::uint8_t> SimPort::collect(std::size_t expected, std::chrono::milliseconds timeout,
                                           std::chrono::milliseconds settle) {
    // Bytes already buffered count first. The loop then waits until expected bytes arrive or the
    // timeout passes, after which settle keeps listening to catch bytes beyond the expected count.
    QByteArray got = port_.readAll();
    QElapsedTimer timer;
    timer.start();
    while (static_cast<std::size_t>(got.size()) < expected && timer.elapsed() < timeout.count()) {
        if (port_.waitForReadyRead(static_cast<int>(timeout.count() - timer.elapsed()))) got += port_.readAll();
    }
    QElapsedTimer extra;
    extra.start();
    while (extra.elapsed() < settle.count()) {
        if (port_.waitForReadyRead(static_cast<int>(settle.count() - extra.elapsed()))) got += port_.readAll();
    }
    return {got.begin(), got.end()};
}

std::vector<std::uint8_t> SimPort::reply(const std::vector<std::uint8_t>& frame) {
    // Once the radio lists the frame its answer is known, so the wait is for exactly the bytes
    // it sends: silence costs no time-out, and a slow machine no reply.
    const std::size_t before = sim_.frames().size();
    port_.clear();
    port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    port_.waitForBytesWritten(static_cast<int>(kComesWithin.count()));
    std::size_t replyLength = 0;
    if (sim_.waitForFrames(before + 1, kComesWithin)) {
        replyLength = sim_.frames()[before].reply.size();
    } else {
        ADD_FAILURE() << "the radio did not take " << ToHex(frame);
    }
    // The expected length is echo plus reply, e.g. 7 + 3 = 10 for kProgram. The extra 30 ms would
    // reveal surplus bytes, such as those from an extra-byte fault.
    const auto got = collect(frame.size() + replyLength, kComesWithin, std::chrono::milliseconds(30));
    EXPECT_GE(got.size(), frame.size()) << "no echo of " << ToHex(frame);
    // Without a full echo there is no reply to separate, so an empty result follows the recorded
    // failure.
    if (got.size() < frame.size()) return {};
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), got.begin())) << "echo " << ToHex(got);
    return {got.begin() + static_cast<std::ptrdiff_t>(frame.size()), got.end()};
}

}  // namespace kt::test
