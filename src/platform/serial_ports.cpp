/*
 * Gives serial devices fixed port numbers and answers the start-up's port questions.
 * ListSerialPorts scans devDir and numbers each name through the kFamilies table, keeping only
 * character devices. For ttyS names it also asks sysTtyDir whether hardware is bound. It then
 * appends character-device entries parsed from serialComm, sorts them by number and caps the
 * count. The lookups further down each rescan through ListSerialPorts, so they see the devices
 * present at the call. The remaining functions parse list texts and "baud,parity,data,stop"
 * settings.
 */
#include "platform/serial_ports.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace kt::platform {

namespace {

// A run of numbered names: prefix<n> for n in 0..count-1 gets port firstNumber + n.
struct DeviceFamily {
    std::string_view prefix;
    int firstNumber;
    int count;
};

// ttyS0..31 -> 1..32, ttyUSB0..63 -> 33..96, ttyACM0..102 -> 97..199.
constexpr DeviceFamily kFamilies[] = {
    {"ttyS", 1, 32},
    {"ttyUSB", 33, 64},
    {"ttyACM", 97, 103},
};

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text as a decimal number without sign.
std::optional<int> WholeNumber(std::string_view text) {
    // Over 9 digits is refused so the value always fits in int. from_chars accepts a leading '-',
    // which the value < 0 test rejects. The end test rejects trailing text such as "12a".
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

SerialPortSources SerialPortSources::FromSystem() {
    SerialPortSources sources;
    if (const char* value = std::getenv(kSerialCommVariable)) sources.serialComm = value;
    return sources;
}

int PortNumberForDeviceName(std::string_view name) {
    for (const auto& family : kFamilies) {
        // "ttyUSB2" fails the ttyS test ("ttyU"), matches ttyUSB with digits "2" and gives 33 + 2
        // = 35. "ttyUSB64" gives 0 since 64 >= count.
        if (name.substr(0, family.prefix.size()) != family.prefix) continue;
        const std::string_view digits = name.substr(family.prefix.size());
        // No leading zeros: "ttyS01" is not ttyS1.
        if (digits.size() > 1 && digits.front() == '0') return 0;
        // A bare prefix such as "ttyS" passes all_of with no digits, but WholeNumber rejects the
        // empty text.
        if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return 0;
        const auto index = WholeNumber(digits);
        if (!index || *index >= family.count) return 0;
        return family.firstNumber + *index;
    }
    return 0;
}

std::vector<SerialPortEntry> ParseSerialComm(std::string_view text) {
    std::vector<SerialPortEntry> entries;
    // Items split on ';'. An empty item, such as one after a trailing ';', has no '=' and is
    // skipped. "200 = /dev/pts/7;200=/dev/x" keeps only the first entry, as 200 and "/dev/pts/7".
    while (!text.empty()) {
        const auto semicolon = text.find(';');
        const std::string_view item = text.substr(0, semicolon);
        text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);

        const auto equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        const auto number = WholeNumber(Trim(item.substr(0, equals)));
        const std::string_view device = Trim(item.substr(equals + 1));
        // 200..255 lies above every family's range (at most 199), so these entries never share a
        // number with scanned devices.
        if (!number || *number < kFirstUserPortNumber || *number > kMaxPortNumber) continue;
        if (device.empty() || device.front() != '/') continue;
        const bool taken = std::any_of(entries.begin(), entries.end(),
                                       [&](const SerialPortEntry& e) { return e.number == *number; });
        if (taken) continue;
        entries.push_back({*number, std::string(device)});
    }
    return entries;
}

bool IsCharacterDevice(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

bool IsHardwareSerialPort(const SerialPortSources& sources, std::string_view name) {
    const auto dir = sources.sysTtyDir / std::string(name);
    std::error_code ec;
    // Without a device link nothing is bound behind the node. An error while checking also counts
    // as absent.
    if (!std::filesystem::exists(dir / "device", ec)) return false;
    std::ifstream typeFile(dir / "type");
    if (!typeFile) return true;  // no serial-core attributes: a device is bound, trust it
    int type = 0;
    typeFile >> type;
    // An unreadable type or type 0 means no hardware.
    return typeFile && type != 0;
}

std::vector<SerialPortEntry> ListSerialPorts(const SerialPortSources& sources) {
    std::vector<SerialPortEntry> entries;
    std::error_code ec;
    // Iteration stops at the first error and keeps what was found. A missing devDir adds nothing
    // here.
    for (std::filesystem::directory_iterator it(sources.devDir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const int number = PortNumberForDeviceName(name);
        if (number == 0 || !IsCharacterDevice(it->path())) continue;
        // kFamilies[1].firstNumber is 33, so only ttyS numbers 1..32 take the sysfs check. USB and
        // ACM devices count once they exist.
        if (number < kFamilies[1].firstNumber && !IsHardwareSerialPort(sources, name)) continue;
        entries.push_back({number, it->path().string()});
    }
    for (auto& entry : ParseSerialComm(sources.serialComm)) {
        if (IsCharacterDevice(entry.device)) entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const SerialPortEntry& a, const SerialPortEntry& b) { return a.number < b.number; });
    // Sorting first means the cap drops the highest numbers.
    if (entries.size() > kMaxListedPorts) entries.resize(kMaxListedPorts);
    return entries;
}

std::optional<std::string> DeviceForPort(const SerialPortSources& sources, int number) {
    // Out-of-range numbers return before any scan.
    if (number < kMinPortNumber || number > kMaxPortNumber) return std::nullopt;
    for (const auto& entry : ListSerialPorts(sources)) {
        if (entry.number == number) return entry.device;
    }
    return std::nullopt;
}

// Number 35 with /dev/ttyUSB2 gives "COM35 (/dev/ttyUSB2)".
std::string ComPortEntryText(const SerialPortEntry& entry) {
    return "COM" + std::to_string(entry.number) + " (" + entry.device + ")";
}

int ComPortNumberFromText(std::string_view text) {
    // The prefix is not checked. "COM35 (/dev/ttyUSB2)" reads "35 ", trimmed to "35", giving 35.
    // "COM7 (/dev/ttyS6)" reads "7 (" and the digit loop stops at the blank, giving 7.
    if (text.size() <= 3) return 0;
    const std::string_view part = Trim(text.substr(3, 3));
    int value = 0;
    for (const char c : part) {
        if (!IsDigit(c)) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<int> GetComPortList(const SerialPortSources& sources) {
    std::vector<int> numbers;
    for (const auto& entry : ListSerialPorts(sources)) numbers.push_back(entry.number);
    return numbers;
}

bool IsComPortPresent(int number, const SerialPortSources& sources) {
    const auto numbers = GetComPortList(sources);
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

int GetFirstComPort(const SerialPortSources& sources) {
    const auto numbers = GetComPortList(sources);
    return numbers.empty() ? 0 : numbers.front();
}

int CheckComPort(int gComPort, bool gIsVista, const SerialPortSources& sources) {
    // With gIsVista the remembered port is returned unchecked and no scan runs. Otherwise a
    // vanished port falls back to the lowest listed, or to 0.
    if (gIsVista) return gComPort;
    if (IsComPortPresent(gComPort, sources)) return gComPort;
    return GetFirstComPort(sources);
}

std::optional<SerialSettings> ParseSerialSettings(std::string_view text) {
    std::string_view fields[4];
    // Exactly four fields: the first three must end at a comma and the last must hold none.
    // "9600,N,8" and "9600,N,8,1,x" both fail.
    for (int i = 0; i < 4; ++i) {
        const auto comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == 3)) return std::nullopt;
        fields[i] = Trim(text.substr(0, comma));
        text = i == 3 ? std::string_view() : text.substr(comma + 1);
    }
    SerialSettings settings;
    const auto baud = WholeNumber(fields[0]);
    const auto dataBits = WholeNumber(fields[2]);
    const auto stopBits = WholeNumber(fields[3]);
    if (!baud || *baud < 50 || *baud > 4000000) return std::nullopt;
    if (fields[1].size() != 1) return std::nullopt;
    char parity = fields[1].front();
    // Lower-case parity is accepted and stored upper-case: "e" becomes 'E'.
    if (parity >= 'a' && parity <= 'z') parity = static_cast<char>(parity - 'a' + 'A');
    if (std::string_view("NEOMS").find(parity) == std::string_view::npos) return std::nullopt;
    if (!dataBits || *dataBits < 5 || *dataBits > 8) return std::nullopt;
    if (!stopBits || (*stopBits != 1 && *stopBits != 2)) return std::nullopt;
    settings.baud = *baud;
    settings.parity = parity;
    settings.dataBits = *dataBits;
    settings.stopBits = *stopBits;
    return settings;
}

}  // namespace kt::platform
