/*
 * Holds the fixed table of built-in five-tone standards and the text helpers built on it. A name
 * lookup gives a standard's preset tone length, StandardTableText renders the side table either
 * from the built-in frequency strings or from the block's user frequencies in tenths of a hertz,
 * and Mid5ToneNoE cuts a stretch out of a stored code while expanding each repeat digit "E". Names
 * are compared exactly, so any name missing from the table takes the user-defined path and 70 ms.
 */
#include "ui/fivetone/five_tone_rules.h"

#include <cstdlib>

#include "core/app.h"
#include "core/lang_texts.h"
#include "platform/numbers.h"

namespace kt::ui {
namespace {

constexpr const char* kCrLf = "\r\n";

// Strips spaces only, not tabs or line ends; an empty or all-space string gives an empty result.
// It is used on the option texts so that the headings carry no padding.
std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

}  // namespace

// A function-local static that is built once on first use, so the references and name pointers it
// hands out stay valid for the program's life. Its order is the list order: entry k is list index
// k, from 0 to 14.
const std::array<FiveToneStandard, 15>& BuiltInStandards() {
    static const std::array<FiveToneStandard, 15> table = {{
        {"ZVEI1", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"}},
        {"ZVEI2", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"}},
        {"ZVEI3", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""}},
        {"PZVEI", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"}},
        {"DZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"}},
        {"PDZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""}},
        {"CCIR1", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}},
        {"CCIR2", 70, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}},
        {"PCCIR", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""}},
        {"EEA", 40, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"}},
        {"EURO SIGNAL", 100, {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""}},
        {"NATEL", 70, {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"}},
        {"MODAT", 40, {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""}},
        {"CCITT", 70, {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}},
        {"EIA", 33, {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}},
    }};
    return table;
}

// A linear search with an exact, case-sensitive match, so "zvei1" or the user-defined name falls
// through to 70.
int DefaultToneLength(std::string_view name) {
    for (const FiveToneStandard& s : BuiltInStandards()) {
        if (name == s.name) return s.toneLength;
    }
    return 70;
}

std::string TenthsText(std::int32_t tenths) {
    return platform::FormatNumber(static_cast<double>(tenths) / 10.0, "#.0");
}

std::string StandardTableText(const App& app, const FiveToneBlock& block, std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = std::string(name) + kCrLf;
    const std::string freqHead = Trimmed(OptionText(app, 60085));
    const std::string lengthHead = Trimmed(OptionText(app, 60086));
    const std::string groupHead = Trimmed(OptionText(app, 60087));
    const std::string repeatHead = Trimmed(OptionText(app, 60088));
    out += freqHead + "(Hz)" + kCrLf;

    // found stays null for the user-defined name or any unknown name; that switches all 16
    // frequencies to block.UserFreqs and the tone length to 70.
    const FiveToneStandard* found = nullptr;
    for (const FiveToneStandard& s : BuiltInStandards()) {
        if (name == s.name) {
            found = &s;
            break;
        }
    }
    // There are always 16 rows, one per digit 0 to F, matching the sizes of freqs and UserFreqs.
    // Each row is the digit, a space and the frequency, so for example a row reads "A 2400" for
    // ZVEI1.
    for (std::size_t i = 0; i < 16; ++i) {
        out += kHex[i];
        out += ' ';
        out += found != nullptr ? std::string(found->freqs[i]) : TenthsText(block.UserFreqs[i]);
        out += kCrLf;
    }
    out += lengthHead + "(ms) " + std::to_string(found != nullptr ? found->toneLength : 70) + kCrLf;
    // The group and repeat lines are always A and E, whatever standard is shown.
    out += groupHead + " A" + kCrLf;
    out += repeatHead + " E" + kCrLf;
    return out;
}

std::string Mid5ToneNoE(std::string_view rStr, int rStart, int rLen) {
    std::string out;
    const int size = static_cast<int>(rStr.size());
    // Positions count from 1. Any position below 1 or past the end is skipped, so a stretch that
    // runs off either end just yields fewer characters. For example, rStr "12E45" with rStart 1
    // and rLen 5 gives "12245", and with rStart 4 and rLen 5 it gives "45".
    for (int pos = rStart; pos < rStart + rLen; ++pos) {
        if (pos < 1 || pos > size) continue;
        const char c = rStr[static_cast<std::size_t>(pos - 1)];
        // The replacement reads the input at pos - 2, not the output. So for "1EE" the second "E"
        // takes the "1" and the third takes the raw "E" before it, which gives "11E".
        out += (c == 'E' && pos > 1) ? rStr[static_cast<std::size_t>(pos - 2)] : c;
    }
    return out;
}

}  // namespace kt::ui
