/*
 * Runs StartUp over a fresh installation in temporary folders. It checks the files that are
 * created, the settings that start up takes, the language chosen from the environment, and that a
 * second start keeps what ShutDownFiles saved. Installation builds the program folder with its
 * settings template, then the user folder from it, and points the port lookup at folders that do
 * not exist. ScopedEnv sets or clears the environment variables only for the span of each test.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "core/app.h"
#include "core/startup.h"
#include "platform/paths.h"

using namespace kt;
using kt::test::FromHex;
using kt::test::ReadFileBytes;
using kt::test::ReadFileText;
using kt::test::ScopedEnv;
using kt::test::TempDir;
using kt::test::WriteFileText;

namespace {

// A program folder with the shipped settings template, and a user folder made from it as the
// program's first start does.
struct Installation {
    // The template is written before EnsureUserDir runs, so the user folder's mysetup.ini starts
    // as a copy of it.
    Installation() {
        app.paths.programDir = dir / "program";
        app.paths.userDir = dir / "user";
        std::filesystem::create_directories(app.paths.programDir);
        WriteFileText(app.paths.programDir / "mysetup.ini",
                      "; shipped settings\n[language]\nIsFirstRun=1\nSkin=0\ncomPort=1\n");
        platform::EnsureUserDir(app.paths);
        ports.devDir = dir / "no-dev";
        ports.sysTtyDir = dir / "no-sys";
    }
    // The members, this TempDir among them, are built before the constructor body runs, so the
    // body can already use dir.
    TempDir dir;
    App app;
    platform::SerialPortSources ports;
};

}  // namespace

TEST(StartUp, FreshInstallCreatesItsFilesAndWritesTheFirstRunFlag) {
    // LC_ALL and LC_MESSAGES are cleared because, under POSIX locale rules, they take priority
    // over LANG.
    ScopedEnv lang("LANG", "en_US.UTF-8"), lcAll("LC_ALL", std::nullopt), lcMsg("LC_MESSAGES", std::nullopt);
    Installation inst;
    StartUp(inst.app, inst.ports);

    const auto& user = inst.app.paths.userDir;
    EXPECT_EQ(std::filesystem::file_size(user / "Setting.ini"), 0u);
    // BatchFun.ini is created with twenty 01 bytes followed by one 00 byte.
    EXPECT_EQ(ReadFileBytes(user / "BatchFun.ini"),
              FromHex("01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 00"));
    // The first run clears its flag; the port is written (no port listed: 0); the comment stays.
    EXPECT_EQ(ReadFileText(user / "mysetup.ini"),
              "; shipped settings\n[language]\nIsFirstRun=0\nSkin=0\ncomPort=0\n");

    const auto& s = inst.app.settings;
    EXPECT_EQ(s.gModelName, "KT-38W");
    EXPECT_EQ(s.gFileVersion, "V101");
    EXPECT_FALSE(s.gScanEnabled);
    EXPECT_TRUE(s.gAlertEnabled);
    EXPECT_FALSE(s.gHelpEnabled);
    EXPECT_FALSE(s.gTestMode);
    // English gives language index 1. The next test shows that only zh_CN gives 2.
    EXPECT_EQ(inst.app.texts.gLangIndex, 1);
    EXPECT_EQ(inst.app.bands.gBandType, 0);
    EXPECT_EQ(inst.app.link.gReadBlockSize, 16);
    EXPECT_EQ(inst.app.link.gWriteBlockSize, 16);
    // The default data model is in place, and counts as the file copy.
    EXPECT_GT(inst.app.model.gChannelCount(), 0);
    EXPECT_EQ(inst.app.model.gRadioData.ChannelCount, inst.app.model.gFileRadioData.ChannelCount);
    EXPECT_FALSE(inst.app.texts.gMsgConfirmRead[1].empty());

    inst.app.settings.gSettingFlags = {1, 0, 0, 1};
    ASSERT_TRUE(ShutDownFiles(inst.app));
    // The flags {1, 0, 0, 1} are saved as four little-endian int16 values.
    EXPECT_EQ(ReadFileBytes(user / "Setting.ini"), FromHex("01 00 00 00 00 00 01 00"));
}

TEST(StartUp, LanguageFollowsTheEnvironment) {
    struct Case { const char* lang; int index; };
    for (auto c : {Case{"zh_CN.UTF-8", 2}, Case{"zh_TW.UTF-8", 1}, Case{"de_DE.UTF-8", 1}}) {
        ScopedEnv lang("LANG", c.lang), lcAll("LC_ALL", std::nullopt), lcMsg("LC_MESSAGES", std::nullopt);
        Installation inst;
        StartUp(inst.app, inst.ports);
        EXPECT_EQ(inst.app.texts.gLangIndex, c.index) << c.lang;
    }
}

// LC_ALL and LC_MESSAGES are not cleared here, because the language is not checked in this test.
TEST(StartUp, SecondStartKeepsTheSettingsAndFlags) {
    ScopedEnv lang("LANG", "C");
    Installation inst;
    StartUp(inst.app, inst.ports);
    inst.app.settings.gSettingFlags = {0, 1, 0, 0};
    ASSERT_TRUE(ShutDownFiles(inst.app));
    auto before = ReadFileText(inst.app.paths.userDir / "mysetup.ini");

    // This fresh App shares the first one's folders, so everything it gets has to come from the
    // saved files.
    App again;
    again.paths = inst.app.paths;
    StartUp(again, inst.ports);
    EXPECT_FALSE(again.settings.gIsFirstRun);
    EXPECT_EQ(again.settings.gSettingFlags, (std::array<std::int16_t, 4>{0, 1, 0, 0}));
    // The port is written on every start, but it is written with the same value, so the file stays
    // byte for byte the same.
    EXPECT_EQ(ReadFileText(again.paths.userDir / "mysetup.ini"), before);
}
