/*
 * Tests how device names map to COM numbers, how the extra-port variable is parsed, COM entry
 * texts and line settings. It then tests the port listing against a fake /dev and /sys/class/tty
 * built in a temporary directory. The listing combines named devices with the variable's entries
 * and keeps only existing character devices, sorted by number. ttyS devices here also need a sys
 * entry whose type is not 0, while the ttyUSB and ttyACM devices are listed without one.
 * CheckComPort and FromSystem are checked on top of that listing.
 */
#include "platform/serial_ports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/test_support.h"

namespace kt::platform {
namespace {

namespace fs = std::filesystem;
using kt::test::TempDir;
using kt::test::WriteFileText;

// Each family has a fixed block of numbers: ttyS0-31 give 1-32, ttyUSB0-63 give 33-96 and
// ttyACM0-102 give 97-199. A number past its block, a leading zero, trailing text, a sign or any
// other prefix gives 0.
TEST(SerialPorts, DeviceNamesMapToStableNumbers) {
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"ttyS0", 1},      {"ttyS31", 32},    {"ttyS32", 0},     {"ttyUSB0", 33},
        {"ttyUSB63", 96},  {"ttyUSB64", 0},   {"ttyACM0", 97},   {"ttyACM102", 199},
        {"ttyACM103", 0},  {"ttyS", 0},       {"ttyS01", 0},     {"ttyS1a", 0},
        {"ttyUSB-1", 0},   {"tty1", 0},       {"ttyAMA0", 0},    {"pts7", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortNumberForDeviceName(c.name), c.number) << c.name;
    }
}

// Entries are number=path pairs split on ';', with spaces trimmed and only the first '='
// splitting. Numbers must lie in 200-255 and paths must start with '/'. When a number repeats, the
// first entry wins.
TEST(SerialPorts, SerialCommVariableKeepsGoodEntriesOnly) {
    const struct {
        const char* text;
        std::vector<SerialPortEntry> entries;
    } cases[] = {
        {"200=/dev/pts/7;201=/dev/rfcomm0", {{200, "/dev/pts/7"}, {201, "/dev/rfcomm0"}}},
        {" 255 = /dev/pts/3 ;", {{255, "/dev/pts/3"}}},
        {"", {}},
        {";;", {}},
        {"199=/dev/pts/1;256=/dev/pts/2;-200=/dev/pts/3", {}},
        {"200/dev/pts/1;=/dev/pts/2;abc=/dev/pts/3;20x=/dev/pts/4", {}},
        {"200=;201=pts/5;202=/dev/pts/6", {{202, "/dev/pts/6"}}},
        {"210=/dev/pts/1;210=/dev/pts/2", {{210, "/dev/pts/1"}}},
        {"200=/dev/a=b", {{200, "/dev/a=b"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSerialComm(c.text), c.entries) << c.text;
    }
}

// The number is read as at most three digits after "COM", with a space allowed in between, so
// "COM1234" yields 123 and text without digits yields 0.
TEST(SerialPorts, EntryTextKeepsTheNumberWhereTheListParsesIt) {
    EXPECT_EQ(ComPortEntryText({3, "/dev/ttyS2"}), "COM3 (/dev/ttyS2)");
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"COM3 (/dev/ttyS2)", 3},   {"COM33 (/dev/ttyUSB0)", 33}, {"COM123 (/dev/pts/1)", 123},
        {"COM1234", 123},           {"COM 7", 7},                 {"COM", 0},
        {"COMx", 0},                {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComPortNumberFromText(c.text), c.number) << c.text;
    }
}

// There must be exactly four comma-separated fields: baud, a parity letter (lower case is raised),
// data bits and stop bits of 1 or 2. 9 data bits, an unknown parity, a word for the baud, or a
// missing or extra field all fail.
TEST(SerialPorts, SettingsText) {
    EXPECT_EQ(ParseSerialSettings("9600,N,8,1"), (SerialSettings{9600, 'N', 8, 1}));
    EXPECT_EQ(ParseSerialSettings("9600,N,8,2"), (SerialSettings{9600, 'N', 8, 2}));
    EXPECT_EQ(ParseSerialSettings("4800,e,7,1"), (SerialSettings{4800, 'E', 7, 1}));
    for (const char* bad : {"9600,N,8,", "9600,N,8,3", "9600,N,8", "9600,N,8,1,1", "9600,X,8,1",
                            "9600,N,9,1", "fast,N,8,1", "", "9600,NN,8,1"}) {
        EXPECT_FALSE(ParseSerialSettings(bad).has_value()) << bad;
    }
}

// A /dev and /sys/class/tty of our own: character devices are links to /dev/null.
class SerialPortListTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dev_);
        // ttyS01 and pts7 have names that map to no number, so they can appear only through the
        // variable; pts7 does, at 200.
        for (const char* name : {"ttyS0", "ttyS1", "ttyS4", "ttyUSB0", "ttyACM2", "ttyS01", "pts7"}) {
            fs::create_symlink("/dev/null", dev_ / name);
        }
        WriteFileText(dev_ / "ttyUSB1", "");  // a plain file is no port
        AddSysPort("ttyS0", "4");             // a UART answered
        AddSysPort("ttyS1", "0");             // placeholder without hardware
        // ttyS4 has no entry at all
        sources_.devDir = dev_;
        sources_.sysTtyDir = sys_;
        // Only 203 and 200 survive: /nonexistent is missing, ttyUSB1 is a plain file, 199 is out
        // of range and "junk" does not parse.
        sources_.serialComm = "203=/dev/null;200=" + (dev_ / "pts7").string() +
                              ";201=/nonexistent;202=" + (dev_ / "ttyUSB1").string() +
                              ";199=/dev/null;junk";
    }

    void AddSysPort(const char* name, const char* type) {
        fs::create_directories(sys_ / name / "device");
        WriteFileText(sys_ / name / "type", std::string(type) + "\n");
    }

    TempDir temp_;
    fs::path dev_ = temp_ / "dev";
    fs::path sys_ = temp_ / "sys";
    SerialPortSources sources_;
};

TEST_F(SerialPortListTest, ListsPresentPortsInAscendingNumber) {
    // Sorted by number even though the variable lists 203 before 200; ttyACM2 gets 97 + 2 = 99.
    const std::vector<SerialPortEntry> expected = {
        {1, (dev_ / "ttyS0").string()},
        {33, (dev_ / "ttyUSB0").string()},
        {99, (dev_ / "ttyACM2").string()},
        {200, (dev_ / "pts7").string()},
        {203, "/dev/null"},
    };
    EXPECT_EQ(ListSerialPorts(sources_), expected);
    EXPECT_EQ(GetComPortList(sources_), (std::vector<int>{1, 33, 99, 200, 203}));
    EXPECT_EQ(GetFirstComPort(sources_), 1);
    EXPECT_TRUE(IsComPortPresent(99, sources_));
    EXPECT_FALSE(IsComPortPresent(2, sources_));   // ttyS1 without hardware
    EXPECT_FALSE(IsComPortPresent(34, sources_));  // not a character device
    EXPECT_FALSE(IsComPortPresent(201, sources_)); // missing device
    EXPECT_EQ(DeviceForPort(sources_, 33), (dev_ / "ttyUSB0").string());
    // Number 5 would be ttyS4, which has no sys entry.
    EXPECT_EQ(DeviceForPort(sources_, 5), std::nullopt);
}

TEST_F(SerialPortListTest, StartupPortCheck) {
    // Both directories point at a path that is never created, so nothing is listed.
    SerialPortSources none;
    none.devDir = temp_ / "empty";
    none.sysTtyDir = temp_ / "empty";
    const struct {
        int remembered;
        bool isVista;
        const SerialPortSources* sources;
        int result;
    } cases[] = {
        {33, false, &sources_, 33},  // listed: kept
        {203, false, &sources_, 203},
        {2, false, &sources_, 1},    // not listed: first listed port
        {0, false, &sources_, 1},
        {7, true, &sources_, 7},     // the list is not read there
        {7, false, &none, 0},        // nothing listed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckComPort(c.remembered, c.isVista, *c.sources), c.result)
            << c.remembered << " " << c.isVista;
    }
}

TEST_F(SerialPortListTest, SystemSourcesReadTheEnvironment) {
    kt::test::ScopedEnv env(kSerialCommVariable, "250=/dev/null");
    const auto sources = SerialPortSources::FromSystem();
    EXPECT_EQ(sources.serialComm, "250=/dev/null");
    // Called without sources, it finds 250 through the environment value just set.
    EXPECT_TRUE(IsComPortPresent(250));
}

}  // namespace
}  // namespace kt::platform
