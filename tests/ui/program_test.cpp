// The program as main() builds it: start-up into an empty user folder, the main window, and
// the shut-down when the window closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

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

TEST(Program, StartsIntoAnEmptyUserFolderAndWritesItsFilesOnClose) {
    ScopedEnv lang("LANG", "en_US.UTF-8"), lcAll("LC_ALL", std::nullopt), lcMsg("LC_MESSAGES", std::nullopt);
    TempDir dir;
    platform::Paths paths{KT_BIN_DIR, dir / "user"};
    ASSERT_TRUE(platform::EnsureUserDir(paths));
    platform::SerialPortSources ports;
    ports.devDir = dir / "no-dev";
    ports.sysTtyDir = dir / "no-sys";

    {
        Program program(paths, ports);
        frmMain& window = program.window();
        window.show();
        EXPECT_EQ(program.app().view, &window);
        EXPECT_TRUE(window.windowTitle().startsWith("KT_38W_CP[KT-38W]"));
        // The shipped default data file of band type 0 was loaded.
        EXPECT_GT(program.app().model.gChannelCount(), 0);
        EXPECT_EQ(std::filesystem::file_size(paths.userDir / "Setting.ini"), 0u);
        EXPECT_EQ(ReadFileBytes(paths.userDir / "BatchFun.ini"),
                  FromHex("01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 00"));
        EXPECT_NE(ReadFileText(paths.userDir / "mysetup.ini").find("comPort=0"), std::string::npos);

        // File, Exit closes the window and runs the shut-down; nothing is asked.
        QAction* exit = window.menuItem("mnuFileExit");
        ASSERT_NE(exit, nullptr);
        exit->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(ReadFileBytes(paths.userDir / "Setting.ini").size(), 8u);
    EXPECT_TRUE(fs::exists(paths.userDir / "KT_38W_CP.conf"));
}

}  // namespace
}  // namespace kt::ui
