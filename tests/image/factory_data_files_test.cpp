// Data files in the factory mode: the ".ted" file beside each data file.
#include "data_file_fixture.h"

#include "image/change_detection.h"

namespace kt::test {
namespace {

// Bytes run from, from + 1 and so on, wrapping past 0xFF through the cast, so Counting(0x10) and
// Counting(0x80) are easy to tell apart.
TestData Counting(std::uint8_t from) {
    TestData t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(from + i);
    return t;
}

class FactoryDataFileTest : public DataFileTest {
protected:
    // Factory mode is gTestMode; without it no .ted file is written, as the last test shows.
    FactoryDataFileTest() { app->settings.gTestMode = true; }
};

TEST_F(FactoryDataFileTest, SaveWritesTheTestDataBesideAndOpenReadsThem) {
    model().gTestData = Counting(0x10);
    const auto file = SaveAs("site1.dat");
    const auto ted = ReadFileBytes(dir / "site1.ted");
    const TestData saved = Counting(0x10);
    EXPECT_EQ(ted, std::vector<std::uint8_t>(saved.begin(), saved.end()));
    EXPECT_EQ(model().gFileTestData, Counting(0x10));
    EXPECT_EQ(model().gLastTedPath, (dir / "site1.ted").string());
    EXPECT_FALSE(IsDataModified(*app));

    // On reopening, the unsaved 0x80 pattern must give way to the file's 0x10 pattern, and the
    // cleared gLastTedPath must be set again.
    model().gTestData = Counting(0x80);  // unsaved change
    model().gLastTedPath.clear();
    ASSERT_TRUE(OpenDataFile(*app));
    EXPECT_EQ(model().gTestData, Counting(0x10));
    EXPECT_EQ(model().gLastTedPath, (dir / "site1.ted").string());
}

TEST_F(FactoryDataFileTest, OpenWithoutAUsableTestDataFileKeepsTheFileCopy) {
    model().gTestData = Counting(0x10);
    SaveAs("site1.dat");
    model().gTestData = Counting(0x80);  // unsaved change, dropped by the open
    model().gLastTedPath = "other.ted";
    // A missing .ted and one of only 31 bytes are both unusable. The open still succeeds, takes
    // the test data from gFileTestData and leaves gLastTedPath as "other.ted".
    for (bool shortFile : {false, true}) {
        if (shortFile) {
            WriteFileBytes(dir / "site1.ted", std::vector<std::uint8_t>(31, 0xEE));
        } else {
            std::filesystem::remove(dir / "site1.ted");
        }
        ASSERT_TRUE(OpenDataFile(*app)) << shortFile;
        EXPECT_EQ(model().gFileTestData, Counting(0x10)) << shortFile;
        EXPECT_EQ(model().gTestData, Counting(0x10)) << shortFile;
        EXPECT_EQ(model().gLastTedPath, "other.ted") << shortFile;
    }
}

TEST_F(DataFileTest, OutsideTheFactoryModeNoTestDataFileIsWritten) {
    SaveAs("site1.dat");
    EXPECT_FALSE(std::filesystem::exists(dir / "site1.ted"));
}

}  // namespace
}  // namespace kt::test
