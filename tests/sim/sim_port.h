// A QSerialPort on the simulated radio's pseudo-terminal, with a blocking exchange for tests.
#pragma once

#include <QSerialPort>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/qt_wait.h"
#include "radio_sim.h"

namespace kt::test {

class SimPort {
public:
    explicit SimPort(const radiosim::RadioSimulator& sim);
    bool isOpen() const { return port_.isOpen(); }
    QSerialPort& port() { return port_; }

    // Sends `frame` and collects what comes back until `expected` bytes arrived (or `timeout`),
    // then `settle` longer for bytes beyond it.
    std::vector<std::uint8_t> exchange(const std::vector<std::uint8_t>& frame, std::size_t expected,
                                       std::chrono::milliseconds timeout = kComesWithin,
                                       std::chrono::milliseconds settle = std::chrono::milliseconds(30));
    // Collects what arrives without sending anything.
    std::vector<std::uint8_t> collect(std::size_t expected, std::chrono::milliseconds timeout,
                                      std::chrono::milliseconds settle);
    // Sends `frame`, checks that its echo comes back first and returns the bytes after the echo
    // (empty when the radio stayed silent).
    std::vector<std::uint8_t> reply(const std::vector<std::uint8_t>& frame);

private:
    const radiosim::RadioSimulator& sim_;
    QSerialPort port_;
};

}  // namespace kt::test
