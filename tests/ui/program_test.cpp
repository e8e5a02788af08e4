// The program as main() builds it: start-up into an empty user folder, the main window, and
// the shut-down when the window closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "common/test_support.h"
#include "ui/main/frm_main.h"
#include "ui/main/program.h"

namespace kt::ui {
namespace {

namespace fs = std::filesystem;
using test::FromHex;
using test::ReadFileBytes;
using test::ReadFileText;
using test::ScopedEnv;
using test::TempDir;

// Checks that Program, the object main() builds, starts into a fresh user folder, shows its main
// window bound to the App, and writes its user files when the window closes. A second test takes
// the paths from the KT38W_HOME variable, and a third expects start-up to fail when the language
// file is absent. Each test pins LANG to English so the compared titles and menu texts come out in
// English. Each test also points serial-port discovery at folders that don't exist.
TEST(Program, StartsIntoAnEmptyUserFolderAndWritesItsFilesOnClose) {
    ScopedEnv lang("LANG", "en_US.UTF-8"), lcAll("LC_ALL", std::nullopt), lcMsg("LC_MESSAGES", std::nullopt);
    TempDir dir;
    // The program folder is the build's binary folder, which holds the shipped files; the user
    // folder starts empty inside the temporary folder.
    platform::Paths paths{KT_BIN_DIR, dir / "user"};
    ASSERT_TRUE(platform::EnsureUserDir(paths));
    platform::SerialPortSources ports;
    // Neither port folder exists, so the program finds no serial ports to list.
    ports.devDir = dir / "no-dev";
    ports.sysTtyDir = dir / "no-sys";

    {
        // Program lives in this block so that its destructor, the shut-down, has run before the
        // checks after the block.
        Program program(paths, ports);
        frmMain& window = program.window();
        window.show();
        // The App's view pointer is expected to be this very window.
        EXPECT_EQ(program.app().view, &window);
        EXPECT_TRUE(window.windowTitle().startsWith("KT_38W_CP[KT-38W]"));
        // The shipped default data file of band type 0 was loaded.
        EXPECT_GT(program.app().model.gChannelCount(), 0);
        // At start-up Setting.ini exists but is still empty; it gets its content only at
        // shut-down.
        EXPECT_EQ(std::filesystem::file_size(paths.userDir / "Setting.ini"), 0u);
        EXPECT_EQ(ReadFileBytes(paths.userDir / "BatchFun.ini"),
                  FromHex("01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 00"));
        EXPECT_NE(ReadFileText(paths.userDir / "mysetup.ini").find("comPort=0"), std::string::npos);

        // File, Exit closes the window and runs the shut-down; nothing is asked.
        QAction* exit = window.menuItem("mnuFileExit");
        ASSERT_NE(exit, nullptr);
        // Triggering the action runs the same path as the menu click.
        exit->trigger();
        // Lets the queued close and its handlers run before visibility is checked.
        QApplication::processEvents();
        EXPECT_FALSE(window.isVisible());
    }
    // After Program is destroyed, Setting.ini has grown from zero to eight bytes and the .conf
    // file exists, both written by the shut-down.
    EXPECT_EQ(ReadFileBytes(paths.userDir / "Setting.ini").size(), 8u);
    EXPECT_TRUE(fs::exists(paths.userDir / "KT_38W_CP.conf"));
}

}  // namespace
}  // namespace kt::ui

namespace kt::ui {
namespace {

// Builds port sources whose two folders don't exist, so no serial ports are found.
platform::SerialPortSources NoPorts(const test::TempDir& dir) {
    platform::SerialPortSources ports;
    ports.devDir = dir / "no-dev";
    ports.sysTtyDir = dir / "no-sys";
    return ports;
}

TEST(Program, AHomeFolderSettingMovesOnlyTheUserFiles) {
    ScopedEnv lang("LANG", "en_US.UTF-8"), lcAll("LC_ALL", std::nullopt), lcMsg("LC_MESSAGES", std::nullopt);
    TempDir dir;
    fs::create_directories(dir / "empty");
    ScopedEnv home("KT38W_HOME", (dir / "empty").string());
    // Paths are resolved from the running test executable; with KT38W_HOME set, the user folder is
    // expected to be exactly that folder.
    platform::Paths paths = platform::ResolvePaths(platform::ExecutablePath());
    EXPECT_EQ(paths.userDir, dir / "empty");
    ASSERT_TRUE(platform::EnsureUserDir(paths));
    platform::ScriptedPrompts prompts;
    Program program(paths, NoPorts(dir), &prompts);
    EXPECT_FALSE(program.startFailed());
    // A clean start shows no message at all.
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(program.window().menuNamed("mnuFile")->title(), "&File");
    // The settings file is the shipped one, not a file of one key.
    EXPECT_NE(ReadFileText(paths.userDir / "mysetup.ini").find("Handshaking"), std::string::npos);
}

TEST(Program, AMissingLanguageFileIsNamedInAMessage) {
    ScopedEnv lang("LANG", "en_US.UTF-8"), lcAll("LC_ALL", std::nullopt), lcMsg("LC_MESSAGES", std::nullopt);
    TempDir dir;
    fs::create_directories(dir / "program");
    // The program folder exists but has no language subfolder, so the language file can't be read.
    platform::Paths paths{dir / "program", dir / "user"};
    ASSERT_TRUE(platform::EnsureUserDir(paths));
    platform::ScriptedPrompts prompts;
    Program program(paths, NoPorts(dir), &prompts);
    EXPECT_TRUE(program.startFailed());
    // Exactly one message is shown, and it carries the full path of the missing file.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_NE(prompts.shown()[0].text.find((dir / "program" / "language" / "english.ini").string()),
              std::string::npos);
}

}  // namespace
}  // namespace kt::ui
