/*
 * Tests how mysetup.ini and Setting.ini are read and written, inside a temporary folder that
 * serves as both program and user folder. ReadSettingsFile fills app.settings from the file.
 * CheckAndWritePort must run after it, since it writes the chosen port and the cleared first-run
 * flag back into the same file in place. Setting.ini holds four int16 flags as raw little-endian
 * bytes.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "core/app.h"
#include "core/startup_files.h"

using namespace kt;
using kt::test::FromHex;
using kt::test::ReadFileBytes;
using kt::test::ReadFileText;
using kt::test::TempDir;
using kt::test::WriteFileBytes;
using kt::test::WriteFileText;

namespace {
App AppIn(const TempDir& dir) {
    App app;
    app.paths.programDir = dir.path();
    app.paths.userDir = dir.path();
    return app;
}

// Neither folder exists, so no serial port is found. The tests then expect port 0.
platform::SerialPortSources NoPorts(const TempDir& dir) {
    platform::SerialPortSources sources;
    sources.devDir = dir / "no-dev";
    sources.sysTtyDir = dir / "no-sys";
    return sources;
}
}  // namespace

TEST(SettingsFile, ReadsKeysAndMendsMissingOrBadValues) {
    struct Case {
        const char* content;
        bool firstRun;
        int port, handshaking, stopBit, factory;
    };
    // A value that is missing or not valid falls back to these defaults: first run false, port 0,
    // handshaking 0, stop bit 1, factory 0. The file's values are used only for "IsFirstRun=1" and
    // "-1", for ports 3 and 7, and for handshaking 2 and stop bit 2. The upper-case section and
    // keys still match, and blanks around values are trimmed.
    const Case cases[] = {
        {"[language]\nIsFirstRun=1\ncomPort=3\nHandshaking=2\nStopBit=2\nFactoryFres=1\n", true, 3, 2, 2, 1},
        {"", false, 0, 0, 1, 0},
        {"[language]\nIsFirstRun=yes\ncomPort=abc\nHandshaking=\nStopBit=3\n", false, 0, 0, 1, 0},
        {"[LANGUAGE]\nisfirstrun = -1\nCOMPORT= 7 \nStopBit=0\n", true, 7, 0, 1, 0},
        {"[language]\nHandshaking=9\ncomPort=99999\n", false, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh folder, so no file carries over from the row before.
        TempDir dir;
        WriteFileText(dir / "mysetup.ini", c.content);
        App app = AppIn(dir);
        ReadSettingsFile(app);
        EXPECT_EQ(app.settings.gIsFirstRun, c.firstRun) << c.content;
        EXPECT_EQ(app.settings.gComPort, c.port) << c.content;
        EXPECT_EQ(app.settings.gHandshaking, c.handshaking) << c.content;
        EXPECT_EQ(app.settings.gStopBit, c.stopBit) << c.content;
        EXPECT_EQ(app.settings.gFactoryFres, c.factory) << c.content;
    }
}

TEST(SettingsFile, FirstRunWritesFlagAndPortKeepingOtherLines) {
    TempDir dir;
    WriteFileText(dir / "mysetup.ini", "; shipped settings\n[language]\nIsFirstRun=1\nSkin=0\ncomPort=5\n");
    App app = AppIn(dir);
    ReadSettingsFile(app);
    CheckAndWritePort(app, NoPorts(dir));
    // Port 5 is not listed and no port is: the first listed port is 0.
    EXPECT_EQ(app.settings.gComPort, 0);
    // Only the IsFirstRun and comPort values change; the comment line and the Skin line stay where
    // they were.
    EXPECT_EQ(ReadFileText(dir / "mysetup.ini"),
              "; shipped settings\n[language]\nIsFirstRun=0\nSkin=0\ncomPort=0\n");
}

TEST(SettingsFile, PortIsWrittenOnEveryStartEvenUnchanged) {
    TempDir dir;
    WriteFileText(dir / "mysetup.ini", "[language]\nIsFirstRun=0\n");
    App app = AppIn(dir);
    ReadSettingsFile(app);
    CheckAndWritePort(app, NoPorts(dir));
    // The file had no comPort key, so the write appends one after the existing lines.
    EXPECT_EQ(ReadFileText(dir / "mysetup.ini"), "[language]\nIsFirstRun=0\ncomPort=0\n");
}

// A missing file is created with zero length and gives all-zero flags. The flag -2 is saved as FE
// FF, its 16-bit little-endian pattern.
TEST(SettingFlags, MissingFileIsCreatedEmptyAndHoldsTheRecordAfterSave) {
    TempDir dir;
    App app = AppIn(dir);
    LoadSettingFlags(app);
    EXPECT_EQ(app.settings.gSettingFlags, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    ASSERT_TRUE(std::filesystem::exists(dir / "Setting.ini"));
    EXPECT_EQ(std::filesystem::file_size(dir / "Setting.ini"), 0u);

    app.settings.gSettingFlags = {1, 0, 1, -2};
    ASSERT_TRUE(SaveSettingFlags(app));
    EXPECT_EQ(ReadFileBytes(dir / "Setting.ini"), FromHex("01 00 00 00 01 00 FE FF"));
    App again = AppIn(dir);
    LoadSettingFlags(again);
    EXPECT_EQ(again.settings.gSettingFlags, (std::array<std::int16_t, 4>{1, 0, 1, -2}));
}

TEST(SettingFlags, UnreadableFileGivesOneOneOneZero) {
    TempDir dir;
    // Loading fails here, which gives the fallback flags, and the save returns false.
    std::filesystem::create_directory(dir / "Setting.ini");  // a folder cannot be read as records
    App app = AppIn(dir);
    LoadSettingFlags(app);
    EXPECT_EQ(app.settings.gSettingFlags, (std::array<std::int16_t, 4>{1, 1, 1, 0}));
    EXPECT_FALSE(SaveSettingFlags(app));
}
