#include "platform/qt/qt_timer.h"

namespace kt::platform {

QtTimer::QtTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (handler_) {
            const TickHandler handler = handler_;  // the handler may replace itself
            handler();
        }
    });
}

}  // namespace kt::platform
