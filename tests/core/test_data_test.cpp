// The factory-mode marker file and the test-data files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "common/test_support.h"
#include "core/app.h"
#include "core/factory_marker.h"
#include "core/test_data.h"

namespace kt::test {
namespace {

// A copy of the built-in marker text, which the test cases compare against but never print.
const std::string kMarker = factory_marker::kText;

// The marker in another case: same length, differs only in letter case.
std::string OtherCase(std::string text) {
    // Swaps the case of each ASCII letter by moving it 32 codes between the upper-case and
    // lower-case ranges.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        else if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return text;
}

struct MarkerCase {
    const char* what;
    std::string content;
    bool on;
};

// Runs InitTestData with the given marker-file content. The marker is never printed: the
// cases are named by `what` only.
bool ModeWith(const std::string* content) {
    // A fresh folder is used for each call. With content null, no marker file is written.
    TempDir dir;
    auto app = std::make_unique<App>();
    app->paths.programDir = dir.path();
    if (content) WriteFileText(dir / "TestData.ini", *content);
    // Both arrays are filled with non-zero bytes first, to show that InitTestData zeroes both of
    // them whatever the marker is.
    app->model.gTestData.fill(7);
    app->model.gFileTestData.fill(9);
    InitTestData(*app);
    EXPECT_EQ(app->model.gTestData, TestData{});
    EXPECT_EQ(app->model.gFileTestData, TestData{});
    return app->settings.gTestMode;
}

TEST(FactoryMarker, BuildMarkerIs32Characters) { EXPECT_EQ(kMarker.size(), 32u); }

TEST(FactoryMarker, MarkerFileRules) {
    // The rows show these rules. The first 32 bytes must match the marker exactly, case included.
    // Within the first 128 bytes, only blanks and NULs may follow it, and a NUL ends the check at
    // once. Bytes from offset 128 onward are not looked at: the "x" at offset 128 passes, while
    // the one at 122 fails.
    const std::vector<MarkerCase> cases = {
        {"exactly the marker", kMarker, true},
        {"marker, CR LF", kMarker + "\r\n", false},
        {"marker, 96 blanks to 128 bytes", kMarker + std::string(96, ' '), true},
        {"marker, NUL bytes", kMarker + std::string(10, '\0'), true},
        {"marker, NUL, then other text", kMarker + std::string(1, '\0') + "xyz", true},
        {"marker, blanks beyond byte 128, then text", kMarker + std::string(96, ' ') + "xyz", true},
        {"marker, text inside the first 128 bytes", kMarker + std::string(90, ' ') + "x", false},
        {"marker in another case", OtherCase(kMarker), false},
        {"marker without its last character", kMarker.substr(0, 31), false},
        {"leading blank", " " + kMarker, false},
        {"empty file", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ModeWith(&c.content), c.on) << c.what;
    EXPECT_FALSE(ModeWith(nullptr)) << "no marker file";
}

TEST(FactoryMarker, OnlyAnOrdinaryFileCounts) {
    TempDir dir;
    auto app = std::make_unique<App>();
    app->paths.programDir = dir.path();
    // A folder with the marker file's name turns the mode off.
    std::filesystem::create_directories(dir / "TestData.ini");
    InitTestData(*app);
    EXPECT_FALSE(app->settings.gTestMode) << "a folder of that name";

    TempDir other;
    app->paths.programDir = other.path();
    WriteFileText(other / "TestData.ini", kMarker);
    // Root can read a file whatever its mode bits, so this case runs only for other users.
    if (::geteuid() != 0) {
        ::chmod((other / "TestData.ini").c_str(), 0);
        InitTestData(*app);
        EXPECT_FALSE(app->settings.gTestMode) << "an unreadable file";
    }
}

// Builds 32 bytes counting up from `from`, wrapping past 0xFF: starting at 0xF0, the seventeenth
// byte is 0x00.
TestData Counting(std::uint8_t from) {
    TestData t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(from + i);
    return t;
}

TEST(TestDataFile, WriteThenReadKeepsTheBytesAndThePath) {
    TempDir dir;
    auto app = std::make_unique<App>();
    const auto file = dir / "site1.ted";
    // A write creates a 32-byte file and records its path in gLastTedPath.
    ASSERT_TRUE(WriteTestDataFile(*app, file, Counting(0xF0)));
    EXPECT_EQ(ReadFileBytes(file).size(), 32u);
    EXPECT_EQ(app->model.gLastTedPath, file.string());

    // The path is cleared so that the read has to set it again on its own.
    app->model.gLastTedPath.clear();
    TestData read{};
    ASSERT_TRUE(ReadTestDataFile(*app, file, read));
    EXPECT_EQ(read, Counting(0xF0));
    EXPECT_EQ(app->model.gLastTedPath, file.string());
}

TEST(TestDataFile, WriteKeepsBytesBeyondTheRecord) {
    TempDir dir;
    auto app = std::make_unique<App>();
    const auto file = dir / "long.ted";
    // The write changes only the first 32 bytes; the 8 bytes of 0xAA after them stay in place, and
    // the file is not cut short.
    std::vector<std::uint8_t> old(40, 0xAA);
    WriteFileBytes(file, old);
    ASSERT_TRUE(WriteTestDataFile(*app, file, Counting(1)));
    const auto bytes = ReadFileBytes(file);
    ASSERT_EQ(bytes.size(), 40u);
    const TestData written = Counting(1);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 32),
              std::vector<std::uint8_t>(written.begin(), written.end()));
    EXPECT_EQ(bytes[32], 0xAA);
    EXPECT_EQ(bytes[39], 0xAA);

    TestData read{};
    ASSERT_TRUE(ReadTestDataFile(*app, file, read));
    EXPECT_EQ(read, Counting(1));
}

TEST(TestDataFile, RefusedFilesChangeNothing) {
    TempDir dir;
    auto app = std::make_unique<App>();
    app->model.gLastTedPath = "before.ted";
    // The file is 31 bytes, one short of a whole record.
    WriteFileBytes(dir / "short.ted", std::vector<std::uint8_t>(31, 0x55));
    std::filesystem::create_directories(dir / "folder.ted");
    // A failed read leaves both the buffer and gLastTedPath exactly as they were.
    for (const char* name : {"missing.ted", "short.ted", "folder.ted"}) {
        TestData bytes = Counting(3);
        EXPECT_FALSE(ReadTestDataFile(*app, dir / name, bytes)) << name;
        EXPECT_EQ(bytes, Counting(3)) << name;
        EXPECT_EQ(app->model.gLastTedPath, "before.ted") << name;
    }
    // Writes fail into a folder that does not exist and onto a folder, and they leave the path
    // unchanged too.
    EXPECT_FALSE(WriteTestDataFile(*app, dir / "no-such-folder/x.ted", Counting(0)));
    EXPECT_FALSE(WriteTestDataFile(*app, dir / "folder.ted", Counting(0)));
    EXPECT_EQ(app->model.gLastTedPath, "before.ted");
}

}  // namespace
}  // namespace kt::test
