// One radio link: the program state, the port, the 300 ms wait timer and what it shows.
// Every routine of the exchange takes it; nothing of the link is global.
#pragma once

#include <functional>
#include <vector>

#include "link/link_ui.h"
#include "link/port.h"
#include "link/timer.h"

namespace kt {
struct App;
}

namespace kt::link {

inline constexpr int kWaitTimerInterval = 300;  // ms

struct Link {
    App& app;
    Port& port;
    Timer& waitTimer;
    LinkUi& ui;
    // The port numbers the port search tries, in order; empty: the system's list.
    std::function<std::vector<int>()> portList = {};
    // The password dialog is open from the receive handler: bytes arriving meanwhile are
    // dropped, so no second dialog opens inside the first.
    bool askingPassWord = false;
};

// Gives the port its receive handler and the timer its interval and tick handler. The link
// must outlive both handlers.
void AttachLink(Link& link);

}  // namespace kt::link
