// The link's wait timer for exchanges with simulated radios, driven by what the radios do
// instead of by the clock. A frame a radio stays silent on times out as soon as its echo is
// through; a reply that comes is waited for however slow the machine is. So a loaded machine
// changes no frame of an exchange, and a test that needs the silence still gets it.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/qt_wait.h"
#include "link/timer.h"
#include "radio_sim.h"

namespace kt::test {

class SimWaitTimer : public link::Timer {
public:
    template <class... Radios>
    explicit SimWaitTimer(const Radios&... radios) : radios_{&radios...} {
        poll_.setInterval(2);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Check(); });
    }

    // The interval the link sets is only reported back; the radios decide when a wait ends.
    void SetInterval(int milliseconds) override { interval_ = milliseconds; }
    int Interval() const override { return interval_; }
    void Start() override {
        ++starts;
        Restart();
    }
    void Stop() override { poll_.stop(); }
    bool IsRunning() const override { return poll_.isActive(); }
    void SetTickHandler(TickHandler handler) override { handler_ = std::move(handler); }

    // While this gives true, a silence waits: the test lets something happen first.
    std::function<bool()> hold;
    int ticks = 0;
    int starts = 0;  // waits the link started

    // False when a radio heard the link while the link never started a wait here: a link
    // handed this timer that waits on a clock of its own, which a busy machine turns into
    // resent frames.
    bool UsedByTheLink() const {
        if (starts > 0) return true;
        return std::all_of(radios_.begin(), radios_.end(), [](const auto* radio) { return radio->frames().empty(); });
    }

private:
    void Restart() {
        silences_ = Silences();
        since_.start();
        poll_.start();
    }

    std::size_t Silences() const {
        std::size_t n = 0;
        for (const auto* radio : radios_) n += radio->silencesEchoed();
        return n;
    }

    void Check() {
        const bool silence = Silences() > silences_ && !(hold && hold());
        if (!silence && since_.elapsed() < kComesWithin.count()) return;  // a refused reply waits this long
        // A repeating timer: the next interval starts, unless the handler stops it.
        Restart();
        ++ticks;
        if (handler_) {
            const TickHandler handler = handler_;  // the handler may replace itself
            handler();
        }
    }

    std::vector<const radiosim::RadioSimulator*> radios_;
    QTimer poll_;
    QElapsedTimer since_;
    std::size_t silences_ = 0;
    int interval_ = 0;
    TickHandler handler_;
};

}  // namespace kt::test
