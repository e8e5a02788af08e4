/*
 * Collects the distinct ChannelNo values of the used part of the channel table, sorts them as
 * integers and returns them as decimal strings, so duplicates collapse and 10 sorts after 7.
 */
#include "ui/settings/channel_numbers.h"

#include <algorithm>

#include "core/app.h"

namespace kt::ui {

std::vector<std::string> ChannelNumbersInUse(const App& app) {
    std::vector<int> numbers;
    // The count comes from files and the radio: never beyond the table.
    const int count = std::clamp<int>(app.model.gChannelCount(), 0, static_cast<int>(app.model.gChannels.size()));
    for (int i = 0; i < count; ++i) {
        const int no = app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo;
        // A linear search keeps each number once; the order comes only from the sort below.
        if (std::find(numbers.begin(), numbers.end(), no) == numbers.end()) numbers.push_back(no);
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> texts;
    for (int no : numbers) texts.push_back(std::to_string(no));
    return texts;
}

}  // namespace kt::ui
