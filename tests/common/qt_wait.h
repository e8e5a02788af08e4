// Waiting on the event loop for something that does come, however loaded the machine.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <thread>

namespace kt::test {

// Far beyond what a busy machine delays a reply, an event or a timer's tick by: only a
// failing test waits this long, so it costs nothing to be generous.
inline constexpr std::chrono::milliseconds kComesWithin{20000};

// Runs the event loop until `done` gives true; false if it still does not after `timeout`.
// Unlike QTRY_VERIFY, whose failure a GoogleTest test never sees, the caller asserts on this.
inline bool EventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kComesWithin) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // leaves the processor to the others
    }
    return true;
}

}  // namespace kt::test
