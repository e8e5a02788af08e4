// Start-up settings and flags that live for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kt {

struct Settings {
    // Keys of the settings file mysetup.ini, section "language".
    bool gIsFirstRun = false;
    std::int16_t gComPort = 0;
    std::int16_t gHandshaking = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
    std::int16_t gStopBit = 1;      // 1 or 2
    std::int16_t gFactoryFres = 0;  // non-zero keeps every channel of the default data file

    std::int16_t gSkipInitData = 0;  // never set in this program
    std::int16_t gTreeHidden = 0;    // never set in this program
    std::int16_t gInitNew = 0;       // true only while the initial-data command runs File New
    std::int16_t gIsVista = 0;       // the old system-version special case; always 0 here
    std::string gOldDecimal = ".";   // the decimal separator is never changed here

    std::string gModelName = "KT-38W";  // replaced by the radio's model after an identification
    std::string gModelText;             // display form of gModelName
    std::string gFileVersion = "V101";  // replaced by the radio's version after an identification

    double gFreqListLow = 10.0;
    double gFreqListHigh = 999.0;

    // Radio feature flags kept in Setting.ini; nothing decides on them.
    std::array<std::int16_t, 4> gSettingFlags{};

    // Fixed feature flags.
    bool gScanEnabled = false;
    bool gAlertEnabled = true;
    bool gHelpEnabled = false;

    // The hidden factory mode, decided once at start.
    bool gTestMode = false;

    // Items chosen in the batch dialog, kept in BatchFun.ini.
    std::array<std::uint8_t, 21> gBatchFlags{};

    // Run flags reset at start.
    int gEditCol = 0;
    int gFreqListRow = 0;
    int gFreqListCol = 0;
};

}  // namespace kt
