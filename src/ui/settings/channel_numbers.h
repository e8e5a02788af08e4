// The channel lists of the alarm and scan dialogs.
#pragma once

#include <string>
#include <vector>

namespace kt {
struct App;
}

namespace kt::ui {

// Every channel number of the table in use once, ascending by value ("2", "7", "10").
std::vector<std::string> ChannelNumbersInUse(const App& app);

}  // namespace kt::ui
