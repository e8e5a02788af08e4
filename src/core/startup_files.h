// The start-up's settings file (mysetup.ini) and the radio feature flags file (Setting.ini).
#pragma once

#include <string_view>

#include "platform/serial_ports.h"

namespace kt {

struct App;

inline constexpr std::string_view kSettingsSection = "language";
inline constexpr std::string_view kSettingFlagsFileName = "Setting.ini";

// Reads "IsFirstRun", "Skin", "comPort", "Handshaking", "StopBit" and "FactoryFres" in that
// order. A missing or non-numeric value reads as 0; a "StopBit" other than 1 or 2 as 1.
void ReadSettingsFile(App& app);

// Start-up port check and write-back: the remembered port is replaced by the first listed one
// when the system does not list it; "IsFirstRun" is written "0" after a first run and
// "comPort" always.
void CheckAndWritePort(App& app, const platform::SerialPortSources& sources);

// Reads record 1 of Setting.ini (creating the file empty when missing); an error gives the
// flags 1, 1, 1, 0.
void LoadSettingFlags(App& app);

// Writes the flags as record 1; false when the file cannot be written.
bool SaveSettingFlags(const App& app);

}  // namespace kt
