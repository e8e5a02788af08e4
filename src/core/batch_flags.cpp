#include "core/batch_flags.h"

#include <string>
#include <vector>

#include "core/app.h"
#include "platform/numbers.h"
#include "platform/record_file.h"

namespace kt {

void DefaultBatchFlags(App& app) {
    auto& flags = app.settings.gBatchFlags;
    for (std::size_t i = 0; i < kBatchFlagCount; ++i) flags[i] = 1;
    flags[20] = 0;
}

void LoadBatchFlags(App& app) {
    const auto path = app.paths.userDir / kBatchFlagsFileName;
    std::vector<std::uint8_t> record;
    switch (platform::ReadRecord(path, kBatchFlagCount, 1, record)) {
    case platform::RecordFileResult::Ok:
        // A short file reads its missing bytes as 0: those items start unchosen.
        for (std::size_t i = 0; i < kBatchFlagCount; ++i) app.settings.gBatchFlags[i] = record[i];
        app.settings.gBatchFlags[20] = 0;
        break;
    case platform::RecordFileResult::Missing:
        DefaultBatchFlags(app);
        SaveBatchFlags(app);
        break;
    case platform::RecordFileResult::Error:
        break;  // keep what the flags held
    }
}

bool SaveBatchFlags(const App& app) {
    const auto path = app.paths.userDir / kBatchFlagsFileName;
    return platform::WriteRecord(path, kBatchFlagCount, 1, app.settings.gBatchFlags) ==
           platform::RecordFileResult::Ok;
}

std::int16_t IsFlagSet(std::uint8_t flag) { return flag != 0 ? 1 : 0; }

std::int16_t StripAndVal(std::string_view text, std::int16_t defaultValue, std::string_view remove) {
    if (text.empty()) return defaultValue;
    std::string rest(text);
    for (char c : remove) std::erase(rest, c);
    if (!platform::IsNumeric(rest)) return defaultValue;
    auto value = platform::ParseDouble(rest);
    if (!value) return defaultValue;
    auto rounded = platform::RoundHalfEven(*value);
    if (rounded < -32768 || rounded > 32767) return defaultValue;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace kt
