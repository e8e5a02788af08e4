// The machine's serial ports under the port numbers 1..255 that the settings file keeps.
//
// Numbers are stable across plugging: /dev/ttyS<n> (hardware-backed only) is n+1,
// /dev/ttyUSB<n> is 33+n, /dev/ttyACM<n> is 97+n, and KT38W_SERIALCOMM
// ("200=/dev/pts/7;201=/dev/rfcomm0") adds 200..255 for pseudo-terminals and other devices.
// Only character devices count.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::platform {

inline constexpr int kMinPortNumber = 1;
inline constexpr int kMaxPortNumber = 255;
inline constexpr int kFirstUserPortNumber = 200;
inline constexpr std::size_t kMaxListedPorts = 256;
inline constexpr const char* kSerialCommVariable = "KT38W_SERIALCOMM";

// Where the ports are looked for; tests point these at folders of their own.
struct SerialPortSources {
    std::filesystem::path devDir = "/dev";
    std::filesystem::path sysTtyDir = "/sys/class/tty";
    std::string serialComm;  // the value of KT38W_SERIALCOMM

    // /dev, /sys/class/tty and the environment variable as it is now.
    static SerialPortSources FromSystem();
};

struct SerialPortEntry {
    int number = 0;
    std::string device;  // full path
    friend bool operator==(const SerialPortEntry&, const SerialPortEntry&) = default;
};

// The number of a device name under /dev ("ttyUSB2" gives 35), 0 for names outside the scheme.
int PortNumberForDeviceName(std::string_view name);

// The entries of a KT38W_SERIALCOMM value, in their order. Entries without "=", with a
// number outside 200..255, a relative or empty path, or a number given before are ignored.
std::vector<SerialPortEntry> ParseSerialComm(std::string_view text);

// True when the path names a character device (symbolic links followed).
bool IsCharacterDevice(const std::filesystem::path& path);

// A ttyS port only counts when a UART answers behind it: the kernel registers ttyS0..ttyS31
// placeholders for ports that are absent, whose "type" is 0 (unknown).
bool IsHardwareSerialPort(const SerialPortSources& sources, std::string_view name);

// Every port present, ascending by number, at most kMaxListedPorts.
std::vector<SerialPortEntry> ListSerialPorts(const SerialPortSources& sources);

// The device of a port number if that port is present now.
std::optional<std::string> DeviceForPort(const SerialPortSources& sources, int number);

// "COM<n> (<device>)": the number sits where a plain "COM<n>" keeps it.
std::string ComPortEntryText(const SerialPortEntry& entry);

// The number of a list entry: from its 4th character on, at most 3 characters, blanks
// trimmed, leading digits read; 0 when there are none.
int ComPortNumberFromText(std::string_view text);

// The port numbers of the list, in order (at most 256).
std::vector<int> GetComPortList(const SerialPortSources& sources = SerialPortSources::FromSystem());
bool IsComPortPresent(int number,
                      const SerialPortSources& sources = SerialPortSources::FromSystem());
// The first listed port, 0 when none is listed.
int GetFirstComPort(const SerialPortSources& sources = SerialPortSources::FromSystem());

// The start-up's port check: the remembered port when the system lists it (or on the
// system where the list is not read), otherwise the first listed port, or 0.
int CheckComPort(int gComPort, bool gIsVista,
                 const SerialPortSources& sources = SerialPortSources::FromSystem());

// A serial settings text such as "9600,N,8,1": speed, parity N/E/O/M/S, data bits 5..8,
// stop bits 1 or 2.
struct SerialSettings {
    int baud = 9600;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
    friend bool operator==(const SerialSettings&, const SerialSettings&) = default;
};
std::optional<SerialSettings> ParseSerialSettings(std::string_view text);

}  // namespace kt::platform
