/*
 * Tests how the program picks its language index and its folders from environment variables, and
 * how it prepares the per-user settings folder. Each row sets or clears its variables through
 * ScopedEnv objects declared inside the loop body, with nullopt meaning unset. ResolvePaths
 * derives the program folder from the executable path and the user folder from KT38W_HOME,
 * XDG_CONFIG_HOME or HOME. EnsureUserDir then creates that folder and copies the settings template
 * from the program folder into it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/test_support.h"
#include "platform/language_choice.h"
#include "platform/paths.h"

using namespace kt::platform;
using kt::test::ScopedEnv;
using kt::test::TempDir;
namespace fs = std::filesystem;

// The first non-empty variable among LC_ALL, LC_MESSAGES and LANG decides. Only zh_CN, with or
// without an encoding, gives 2; other zh regions, C and English give 1. An empty value is skipped
// like an unset one, so the lookup moves on to the next variable.
TEST(LanguageChoice, FirstSetVariableDecides) {
    struct Case {
        std::optional<std::string> lcAll, lcMessages, lang;
        int expected;
    };
    const std::nullopt_t unset = std::nullopt;
    const Case cases[] = {
        {unset, unset, unset, 1},
        {unset, unset, std::string("zh_CN.UTF-8"), 2},
        {unset, unset, std::string("zh_CN"), 2},
        {unset, unset, std::string("zh_TW.UTF-8"), 1},
        {unset, unset, std::string("zh_SG.UTF-8"), 1},
        {unset, unset, std::string("zh_HK.UTF-8"), 1},
        {unset, unset, std::string("C"), 1},
        {unset, unset, std::string("en_US.UTF-8"), 1},
        {unset, std::string("zh_CN.UTF-8"), std::string("en_US.UTF-8"), 2},
        {unset, std::string("en_US.UTF-8"), std::string("zh_CN.UTF-8"), 1},
        {std::string("zh_CN.GB2312"), std::string("en_US.UTF-8"), std::string("C"), 2},
        {std::string("C"), std::string("zh_CN.UTF-8"), std::string("zh_CN.UTF-8"), 1},
        // Empty counts as not set.
        {std::string(""), std::string(""), std::string("zh_CN.UTF-8"), 2},
        {std::string(""), unset, std::string(""), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "LC_ALL=" << c.lcAll.value_or("<unset>")
                                        << " LC_MESSAGES=" << c.lcMessages.value_or("<unset>")
                                        << " LANG=" << c.lang.value_or("<unset>"));
        ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        EXPECT_EQ(ChooseLanguageIndex(), c.expected);
    }
}

// A non-empty KT38W_HOME is used as the user folder as it stands. Otherwise an absolute
// XDG_CONFIG_HOME gets the folder name appended. An empty or relative XDG_CONFIG_HOME falls back
// to HOME/.config. The program folder is the executable's parent in every row.
TEST(Paths, ResolvePathsFromEnvironment) {
    struct Case {
        std::optional<std::string> ktHome, xdg, home;
        fs::path programDir, userDir;
    };
    const std::nullopt_t unset = std::nullopt;
    const fs::path exe = "/opt/kt/bin/kt38w-cp";
    const Case cases[] = {
        {unset, unset, std::string("/home/u"), "/opt/kt/bin", "/home/u/.config/KT_38W_CP"},
        {unset, std::string("/cfg"), std::string("/home/u"), "/opt/kt/bin", "/cfg/KT_38W_CP"},
        {unset, std::string(""), std::string("/home/u"), "/opt/kt/bin", "/home/u/.config/KT_38W_CP"},
        {unset, std::string("relative/cfg"), std::string("/home/u"), "/opt/kt/bin",
         "/home/u/.config/KT_38W_CP"},
        {std::string("/data/kt"), std::string("/cfg"), std::string("/home/u"), "/opt/kt/bin", "/data/kt"},
        {std::string(""), std::string("/cfg"), std::string("/home/u"), "/opt/kt/bin", "/cfg/KT_38W_CP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "KT38W_HOME=" << c.ktHome.value_or("<unset>")
                                        << " XDG_CONFIG_HOME=" << c.xdg.value_or("<unset>"));
        ScopedEnv kt("KT38W_HOME", c.ktHome), xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
        const Paths paths = ResolvePaths(exe);
        EXPECT_EQ(paths.programDir, c.programDir);
        EXPECT_EQ(paths.userDir, c.userDir);
    }
}

TEST(Paths, ExecutablePathIsThisTestProgram) {
    const fs::path exe = ExecutablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(exe.is_absolute());
    // The name checked is this test binary's own, so the path must point at the running program
    // rather than at a fixed install location.
    EXPECT_EQ(exe.filename(), "platform_tests");
}

// Backslashes become path separators, and any leading separators, whether one or two and of either
// kind, are dropped so the suffix stays under the base. An empty suffix gives the base itself.
TEST(Paths, JoinProgramPathTurnsBackslashNamesIntoPaths) {
    struct Case {
        const char* suffix;
        fs::path expected;
    };
    const Case cases[] = {
        {"\\language\\mysetup.ini", "/opt/kt/language/mysetup.ini"},
        {"\\Init\\KT-38W_0.dat", "/opt/kt/Init/KT-38W_0.dat"},
        {"\\TestData.ini", "/opt/kt/TestData.ini"},
        {"BatchFun.ini", "/opt/kt/BatchFun.ini"},
        {"/Setting.ini", "/opt/kt/Setting.ini"},
        {"\\\\double.ini", "/opt/kt/double.ini"},
        {"", "/opt/kt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        EXPECT_EQ(JoinProgramPath("/opt/kt", c.suffix), c.expected);
    }
}

namespace {

// A program folder with the shipped settings template and a user folder below a config root
// that does not exist yet.
struct UserDirFixture : testing::Test {
    TempDir tmp;
    // The user folder sits two levels below a config root that does not exist, so EnsureUserDir
    // must create every missing level.
    Paths paths{tmp / "program", tmp / "config" / "deeper" / "KT_38W_CP"};

    void SetUp() override {
        fs::create_directories(paths.programDir);
        // The template content is a small known text, so later checks can tell a copy from an
        // untouched or rewritten file.
        kt::test::WriteFileText(paths.programDir / "mysetup.ini", "[language]\nIsFirstRun=1\n");
    }
};

// Masks to the rwx bits only, so special bits such as set-group-id, which some parent folders pass
// on, do not spoil the comparisons.
fs::perms PermsOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; }

}  // namespace

// The new folder must be owner-only (0700) and the copy must keep the template's content. The copy
// must be owner read-write (0600) even though its source was made read-only just before.
TEST_F(UserDirFixture, CreatesPrivateFolderAndWritableCopyOfTemplate) {
    // Installed templates are often read-only; the copy must still be writable.
    fs::permissions(paths.programDir / "mysetup.ini", fs::perms::owner_read | fs::perms::group_read |
                                                          fs::perms::others_read);
    ASSERT_TRUE(EnsureUserDir(paths));
    EXPECT_EQ(PermsOf(paths.userDir), fs::perms::owner_all);
    EXPECT_EQ(SettingsFilePath(paths), paths.userDir / "mysetup.ini");
    EXPECT_EQ(kt::test::ReadFileText(SettingsFilePath(paths)), "[language]\nIsFirstRun=1\n");
    EXPECT_EQ(PermsOf(SettingsFilePath(paths)), fs::perms::owner_read | fs::perms::owner_write);
}

// A folder that already exists keeps its 0750 mode, and an existing settings file is not
// overwritten by the template.
TEST_F(UserDirFixture, KeepsExistingSettingsAndFolderMode) {
    fs::create_directories(paths.userDir);
    fs::permissions(paths.userDir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    kt::test::WriteFileText(SettingsFilePath(paths), "[language]\ncomPort=3\n");
    ASSERT_TRUE(EnsureUserDir(paths));
    EXPECT_EQ(kt::test::ReadFileText(SettingsFilePath(paths)), "[language]\ncomPort=3\n");
    EXPECT_EQ(PermsOf(paths.userDir), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// A missing template is not an error: the folder is still made and no settings file appears.
TEST_F(UserDirFixture, MissingTemplateLeavesNoSettingsFile) {
    fs::remove(paths.programDir / "mysetup.ini");
    ASSERT_TRUE(EnsureUserDir(paths));
    EXPECT_TRUE(fs::is_directory(paths.userDir));
    EXPECT_FALSE(fs::exists(SettingsFilePath(paths)));
}

// When both folders are the same, the file must not be copied onto itself, and its content
// survives unchanged.
TEST_F(UserDirFixture, SameFolderForBothLeavesTheFileAlone) {
    paths.userDir = paths.programDir;
    ASSERT_TRUE(EnsureUserDir(paths));
    EXPECT_EQ(kt::test::ReadFileText(SettingsFilePath(paths)), "[language]\nIsFirstRun=1\n");
}

// A regular file stands where a parent folder should be, so creating the folder fails and
// EnsureUserDir reports false.
TEST_F(UserDirFixture, FailsWhenTheFolderCannotBeMade) {
    kt::test::WriteFileText(tmp / "afile", "x");
    paths.userDir = tmp / "afile" / "KT_38W_CP";
    EXPECT_FALSE(EnsureUserDir(paths));
}
