#include "sim_port.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "common/test_support.h"

namespace kt::test {

SimPort::SimPort(const std::string& device) {
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.open(QIODevice::ReadWrite);
}

std::vector<std::uint8_t> SimPort::exchange(const std::vector<std::uint8_t>& frame, std::size_t expected,
                                            std::chrono::milliseconds timeout, std::chrono::milliseconds settle) {
    port_.clear();
    port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    port_.waitForBytesWritten(1000);
    return collect(expected, timeout, settle);
}

std::vector<std::uint8_t> SimPort::collect(std::size_t expected, std::chrono::milliseconds timeout,
                                           std::chrono::milliseconds settle) {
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

std::vector<std::uint8_t> SimPort::reply(const std::vector<std::uint8_t>& frame, std::size_t replyLength) {
    // The simulator answers at once; waiting longer only slows the silent cases down.
    const auto got = exchange(frame, frame.size() + replyLength, std::chrono::milliseconds(400));
    EXPECT_GE(got.size(), frame.size()) << "no echo of " << ToHex(frame);
    if (got.size() < frame.size()) return {};
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), got.begin())) << "echo " << ToHex(got);
    return {got.begin() + static_cast<std::ptrdiff_t>(frame.size()), got.end()};
}

}  // namespace kt::test
