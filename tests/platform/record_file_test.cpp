/*
 * Tests the fixed-size record file helpers on real files in a temporary directory. Records are
 * numbered from 1, so record n of size s starts at byte (n-1)*s. Reads past the end are filled
 * with zeros, and writes leave the surrounding bytes alone.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "platform/record_file.h"

using namespace kt::platform;
using kt::test::FromHex;
using kt::test::ReadFileBytes;
using kt::test::TempDir;
using kt::test::WriteFileBytes;

TEST(RecordFile, ReadPastEndGivesZerosAndMissingFileIsReported) {
    TempDir dir;
    std::vector<std::uint8_t> rec;
    // Without the create flag, a missing file is reported and is not made.
    EXPECT_EQ(ReadRecord(dir / "none", 8, 1, rec), RecordFileResult::Missing);
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));

    EXPECT_EQ(ReadRecord(dir / "made", 8, 1, rec, true), RecordFileResult::Ok);
    EXPECT_TRUE(std::filesystem::exists(dir / "made"));
    EXPECT_EQ(std::filesystem::file_size(dir / "made"), 0u);
    EXPECT_EQ(rec, std::vector<std::uint8_t>(8, 0));

    WriteFileBytes(dir / "short", FromHex("01 02 03"));
    // Record 1 of size 4 over a 3-byte file gets one zero of padding; record 2 starts at byte 4,
    // wholly past the end.
    EXPECT_EQ(ReadRecord(dir / "short", 4, 1, rec), RecordFileResult::Ok);
    EXPECT_EQ(rec, FromHex("01 02 03 00"));
    EXPECT_EQ(ReadRecord(dir / "short", 4, 2, rec), RecordFileResult::Ok);
    EXPECT_EQ(rec, FromHex("00 00 00 00"));
}

TEST(RecordFile, WriteInPlaceKeepsOtherBytes) {
    TempDir dir;
    auto file = dir / "r";
    WriteFileBytes(file, FromHex("AA AA AA AA BB BB BB BB CC"));
    ASSERT_EQ(WriteRecord(file, 4, 2, FromHex("01 02 03 04")), RecordFileResult::Ok);
    EXPECT_EQ(ReadFileBytes(file), FromHex("AA AA AA AA 01 02 03 04 CC"));

    // Record 3 of size 2 starts at byte 4, so the new file gets four zero bytes ahead of the
    // record.
    ASSERT_EQ(WriteRecord(dir / "new", 2, 3, FromHex("05 06")), RecordFileResult::Ok);
    EXPECT_EQ(ReadFileBytes(dir / "new"), FromHex("00 00 00 00 05 06"));
}

TEST(RecordFile, RefusesRecordZeroAndFolders) {
    TempDir dir;
    std::vector<std::uint8_t> rec;
    // Record numbers start at 1, so 0 is refused by both read and write, as is a directory in
    // place of a file.
    EXPECT_EQ(ReadRecord(dir / "x", 4, 0, rec), RecordFileResult::Error);
    EXPECT_EQ(WriteRecord(dir / "x", 4, 0, FromHex("01")), RecordFileResult::Error);
    EXPECT_EQ(ReadRecord(dir.path(), 4, 1, rec), RecordFileResult::Error);
}
