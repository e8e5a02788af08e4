// A repeating timer as the radio link uses it; the QTimer form is in platform/qt.
#pragma once

#include <functional>

namespace kt::link {

class Timer {
public:
    using TickHandler = std::function<void()>;

    virtual ~Timer() = default;
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
    // Starting a running timer starts its interval again.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual void SetTickHandler(TickHandler handler) = 0;
};

}  // namespace kt::link
