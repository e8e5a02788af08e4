// The link's timer on QTimer.
#pragma once

#include <QObject>
#include <QTimer>

#include "link/timer.h"

namespace kt::platform {

// Adapts link::Timer to a QTimer it owns. Each timeout calls a copy of the tick handler, so a
// handler may replace itself while it runs.
class QtTimer : public QObject, public link::Timer {
    Q_OBJECT

public:
    explicit QtTimer(QObject* parent = nullptr);

    void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
    int Interval() const override { return timer_.interval(); }
    void Start() override { timer_.start(); }
    void Stop() override { timer_.stop(); }
    bool IsRunning() const override { return timer_.isActive(); }
    // A handler set during a tick takes effect from the next timeout. The running one finishes as
    // its copy.
    void SetTickHandler(TickHandler handler) override { handler_ = std::move(handler); }

private:
    QTimer timer_;
    TickHandler handler_;
};

}  // namespace kt::platform
