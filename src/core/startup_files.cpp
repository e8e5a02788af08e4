/*
 * Reads the start-up keys of the settings file into app.settings, writes back the checked port,
 * and loads and saves the four radio feature flags as one 8-byte record in the user folder.
 * ReadSettingsFile must run before CheckAndWritePort, which uses the gIsFirstRun and gComPort it
 * fills; it also reads gSkipInitData, which must already be set.
 */
#include "core/startup_files.h"

#include <string>
#include <vector>

#include "core/app.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/record_file.h"

namespace kt {
namespace {

// Buffer length passed to GetProfileString for each key read.
constexpr std::size_t kReadBuffer = 512;
constexpr std::size_t kSettingFlagsRecord = 8;

std::string ReadKey(const App& app, std::string_view key) {
    return platform::GetProfileString(platform::SettingsFilePath(app.paths), kSettingsSection, key, "",
                                      kReadBuffer);
}

// The 16-bit value of a settings text; 0 for anything that is not a whole number in range.
std::int16_t ToInt16(const std::string& text) {
    // IsNumeric screens the text first, so an empty or missing key reads 0; values round half to
    // even ("2.5" gives 2), and anything outside -32768..32767, such as "40000", also reads 0.
    if (!platform::IsNumeric(text)) return 0;
    auto value = platform::ParseDouble(text);
    if (!value) return 0;
    auto rounded = platform::RoundHalfEven(*value);
    if (rounded < -32768 || rounded > 32767) return 0;
    return static_cast<std::int16_t>(rounded);
}

bool WriteKey(const App& app, std::string_view key, int value) {
    return platform::WriteProfileString(platform::SettingsFilePath(app.paths), kSettingsSection, key,
                                        std::to_string(value));
}

}  // namespace

void ReadSettingsFile(App& app) {
    auto& s = app.settings;
    s.gIsFirstRun = ToInt16(ReadKey(app, "IsFirstRun")) != 0;
    // A set gSkipInitData overrides whatever "IsFirstRun" held.
    if (s.gSkipInitData) s.gIsFirstRun = false;
    (void)ReadKey(app, "Skin");  // read and not used
    s.gComPort = ToInt16(ReadKey(app, "comPort"));
    s.gHandshaking = ToInt16(ReadKey(app, "Handshaking"));
    // Out-of-range values fall back to a default instead of being clipped: "Handshaking" 7 becomes
    // 0, and "StopBit" 0 becomes 1 below.
    if (s.gHandshaking < 0 || s.gHandshaking > 3) s.gHandshaking = 0;
    s.gStopBit = ToInt16(ReadKey(app, "StopBit"));
    if (s.gStopBit != 1 && s.gStopBit != 2) s.gStopBit = 1;
    s.gFactoryFres = ToInt16(ReadKey(app, "FactoryFres"));
}

void CheckAndWritePort(App& app, const platform::SerialPortSources& sources) {
    auto& s = app.settings;
    s.gComPort = static_cast<std::int16_t>(platform::CheckComPort(s.gComPort, s.gIsVista != 0, sources));
    // Writing 0 here means the next start no longer sees a first run.
    if (s.gIsFirstRun) WriteKey(app, "IsFirstRun", 0);
    WriteKey(app, "comPort", s.gComPort);
}

void LoadSettingFlags(App& app) {
    std::vector<std::uint8_t> record;
    auto result = platform::ReadRecord(app.paths.userDir / kSettingFlagsFileName, kSettingFlagsRecord, 1,
                                       record, /*createIfMissing=*/true);
    auto& flags = app.settings.gSettingFlags;
    if (result != platform::RecordFileResult::Ok) {
        flags = {1, 1, 1, 0};
        return;
    }
    // Each flag is two bytes, low byte first: bytes 01 00 give 1 and FF FF give -1.
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = static_cast<std::int16_t>(record[2 * i] | (record[2 * i + 1] << 8));
}

bool SaveSettingFlags(const App& app) {
    std::vector<std::uint8_t> record(kSettingFlagsRecord);
    const auto& flags = app.settings.gSettingFlags;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // The cast to unsigned keeps the bit pattern, so negative flags round-trip: -1 is written
        // as FF FF.
        auto v = static_cast<std::uint16_t>(flags[i]);
        record[2 * i] = static_cast<std::uint8_t>(v & 0xFF);
        record[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    return platform::WriteRecord(app.paths.userDir / kSettingFlagsFileName, kSettingFlagsRecord, 1, record) ==
           platform::RecordFileResult::Ok;
}

}  // namespace kt
