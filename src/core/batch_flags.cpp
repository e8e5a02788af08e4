/*
 * Loads, defaults and saves the batch dialog's item flags as one fixed-length byte record in the
 * user folder. It also parses tone-list entries and numeric texts into 16-bit channel fields.
 * LoadBatchFlags falls back to DefaultBatchFlags and writes the file when it is missing, and keeps
 * the flags in memory on a read error. The two ParseToneText overloads share one rule set; the App
 * overload only fetches the custom-tone text for a non-numeric entry.
 */
#include "core/batch_flags.h"

#include <string>
#include <vector>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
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
        // Cleared after every successful read, so a stored 1 in that byte never takes effect.
        app.settings.gBatchFlags[20] = 0;
        break;
    case platform::RecordFileResult::Missing:
        DefaultBatchFlags(app);
        // The defaults are written at once, so the next run finds the file.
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

void ParseToneText(const App& app, std::string_view text, std::int16_t position, std::int16_t& toneType,
                   std::int16_t& ctcssIndex, std::int16_t& dcsCode, std::int16_t& dcsPolarity) {
    if (position == 0) {
        toneType = 0;
        return;
    }
    // For a numeric entry the numeric test alone decides CTCSS, so the language lookup is skipped.
    ParseToneText(platform::IsNumeric(text) ? std::string() : LangText(app, 4030), text, position, toneType,
                  ctcssIndex, dcsCode, dcsPolarity);
}

void ParseToneText(std::string_view customToneText, std::string_view text, std::int16_t position,
                   std::int16_t& toneType, std::int16_t& ctcssIndex, std::int16_t& dcsCode,
                   std::int16_t& dcsPolarity) {
    if (position == 0) {
        toneType = 0;
        return;
    }
    // Example: position 3 with "71.9" gives type 1 and CTCSS index 2.
    if (platform::IsNumeric(text) || TrimFixStr(text) == customToneText) {
        toneType = 1;
        ctcssIndex = static_cast<std::int16_t>(position - 1);
        return;
    }
    if (text.size() == 5 && text[0] == 'D' && (text[4] == 'N' || text[4] == 'I') &&
        platform::IsNumeric(text.substr(1, 3))) {
        int code = 0;
        for (char c : text.substr(1, 3)) {
            // Digits 8 and 9 cannot stand in an octal code; the lists never hold them.
            if (c < '0' || c > '7') {
                toneType = 0;
                return;
            }
            // Read as octal: "D023N" gives 2×8 + 3 = 19 with polarity 0.
            code = code * 8 + (c - '0');
        }
        dcsPolarity = text[4] == 'I' ? 1 : 0;
        toneType = 2;
        dcsCode = static_cast<std::int16_t>(code);
        return;
    }
    toneType = 0;
}

std::int16_t StripAndVal(std::string_view text, std::int16_t defaultValue, std::string_view remove) {
    if (text.empty()) return defaultValue;
    std::string rest(text);
    // Every occurrence of each listed character is removed, e.g. "M12" with remove "M" gives "12".
    for (char c : remove) std::erase(rest, c);
    if (!platform::IsNumeric(rest)) return defaultValue;
    auto value = platform::ParseDouble(rest);
    if (!value) return defaultValue;
    // Half to even: 2.5 gives 2 and 3.5 gives 4.
    auto rounded = platform::RoundHalfEven(*value);
    if (rounded < -32768 || rounded > 32767) return defaultValue;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace kt
