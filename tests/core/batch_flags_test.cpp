/*
 * Tests the stored batch item flags and two text helpers of the batch dialog. Each flag test
 * points an App at a fresh temporary directory. LoadBatchFlags fills app.settings.gBatchFlags from
 * BatchFun.ini there, or creates the file, and SaveBatchFlags writes the flags back. StripAndVal
 * and ParseToneText are checked against case tables.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "core/app.h"
#include "core/batch_flags.h"

using namespace kt;
using kt::test::FromHex;
using kt::test::ReadFileBytes;
using kt::test::TempDir;
using kt::test::WriteFileBytes;

namespace {
// Both program and user directories go to the temporary directory, so every file read or written
// stays inside it.
App AppIn(const TempDir& dir) {
    App app;
    app.paths.programDir = dir.path();
    app.paths.userDir = dir.path();
    return app;
}
}  // namespace

TEST(BatchFlags, MissingFileIsCreatedWithDefaults) {
    TempDir dir;
    App app = AppIn(dir);
    LoadBatchFlags(app);
    // Twenty selected bytes then a zero: the created file holds these 21 bytes, and the loaded
    // flags equal them.
    auto expected = FromHex("01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 00");
    EXPECT_EQ(ReadFileBytes(dir / "BatchFun.ini"), expected);
    EXPECT_EQ(std::vector<std::uint8_t>(app.settings.gBatchFlags.begin(), app.settings.gBatchFlags.end()),
              expected);
}

TEST(BatchFlags, ExistingFileLoadsWithAutoAmClearedAndIsNotRewritten) {
    TempDir dir;
    auto stored = FromHex("00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 05 01 EE");
    WriteFileBytes(dir / "BatchFun.ini", stored);
    App app = AppIn(dir);
    LoadBatchFlags(app);
    // Byte 20 loads as 0 whatever the file holds, the other bytes load as stored, and loading
    // alone leaves the file untouched.
    EXPECT_EQ(app.settings.gBatchFlags[19], 5);
    EXPECT_EQ(app.settings.gBatchFlags[20], 0);
    EXPECT_EQ(app.settings.gBatchFlags[1], 1);
    EXPECT_EQ(ReadFileBytes(dir / "BatchFun.ini"), stored);

    // The dialog's write replaces the record and keeps what lies behind it.
    app.settings.gBatchFlags[0] = 1;
    ASSERT_TRUE(SaveBatchFlags(app));
    auto after = ReadFileBytes(dir / "BatchFun.ini");
    EXPECT_EQ(after[0], 1);
    EXPECT_EQ(after[20], 0);
    // Only the 21-byte record is replaced; the trailing 0xEE survives.
    EXPECT_EQ(after[21], 0xEE);
}

TEST(BatchFlags, ShortFileReadsMissingBytesAsUnchosen) {
    TempDir dir;
    WriteFileBytes(dir / "BatchFun.ini", FromHex("01 01"));
    App app = AppIn(dir);
    LoadBatchFlags(app);
    EXPECT_EQ(app.settings.gBatchFlags[1], 1);
    EXPECT_EQ(app.settings.gBatchFlags[2], 0);
}

TEST(BatchFlags, IsFlagSet) {
    for (auto [flag, expected] : {std::pair{0, 0}, {1, 1}, {2, 1}, {255, 1}})
        EXPECT_EQ(IsFlagSet(static_cast<std::uint8_t>(flag)), expected) << flag;
}

TEST(BatchFlags, StripAndVal) {
    struct Case { const char* text; std::int16_t def; const char* remove; std::int16_t expected; };
    const Case cases[] = {
        {"M12", 1, "M", 12}, {"M", 1, "M", 1}, {"", 1, "M", 1}, {"7", 0, "", 7},
        {"x7", 0, "", 0}, {"2.5", 0, "", 2}, {"3.5", 0, "", 4}, {"40000", 9, "", 9},
        {"-32768", 0, "", -32768}, {"m12", 1, "M", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(StripAndVal(c.text, c.def, c.remove), c.expected) << c.text;
}

TEST(BatchFlags, ParseToneText) {
    TempDir dir;
    App app = AppIn(dir);
    std::filesystem::create_directories(dir / "language");
    kt::test::WriteFileText(dir / "language" / "english.ini", "[OTHER]\n4030=Custom\n");
    struct Case {
        const char* text;
        std::int16_t position;
        std::int16_t type, ctcss, dcs, polarity;  // -1: left as it was
    };
    // The position decides as well as the text. "62.5" at 0 gives type 0. CTCSS texts give type 1
    // with index position - 1, and the custom label matches at 52 despite trailing spaces. A DCS
    // text at 53 + code gives type 2, e.g. D023N at 72 is octal 23 = 19. Wrong case or non-octal
    // digits give type 0, and untouched outputs keep -1.
    const Case cases[] = {
        {"62.5", 0, 0, -1, -1, -1},       {"62.5", 1, 1, 0, -1, -1},
        {"254.1", 51, 1, 50, -1, -1},     {"Custom  ", 52, 1, 51, -1, -1},
        {"D023N", 72, 2, -1, 19, 0},      {"D777I", 1076, 2, -1, 511, 1},
        {"d023N", 72, 0, -1, -1, -1},     {"D023n", 72, 0, -1, -1, -1},
        {"D089N", 100, 0, -1, -1, -1},    {"Other", 5, 0, -1, -1, -1},
    };
    for (const auto& c : cases) {
        std::int16_t type = -1, ctcss = -1, dcs = -1, polarity = -1;
        ParseToneText(app, c.text, c.position, type, ctcss, dcs, polarity);
        EXPECT_EQ(type, c.type) << c.text << " at " << c.position;
        EXPECT_EQ(ctcss, c.ctcss) << c.text;
        EXPECT_EQ(dcs, c.dcs) << c.text;
        EXPECT_EQ(polarity, c.polarity) << c.text;
    }
}
