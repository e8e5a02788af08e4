// The hidden factory mode and its 32 bytes of test data (radio addresses 0x00 to 0x1F).
#pragma once

#include <filesystem>
#include <string_view>

#include "core/records.h"

namespace kt {

struct App;

// Name of the marker file beside the program.
inline constexpr std::string_view kTestDataMarkerFile = "TestData.ini";
// Record length of the marker file; its first record is compared with the marker.
inline constexpr std::size_t kMarkerRecordLength = 128;

// Zeroes the working test data and their file copy, then decides once whether the factory
// mode is on: the marker file must be an ordinary file whose first 128 bytes (missing ones
// count as NUL), with trailing blanks removed and cut before the first NUL, equal the
// build's factory marker byte for byte. Any failure leaves the mode off, silently.
void InitTestData(App& app);

// True when `record` (the first record of a marker file) holds the given marker.
bool IsFactoryMarkerRecord(std::string_view record, std::string_view marker);

// Reads the 32 bytes of a test-data file into `bytes` and remembers the path in
// gLastTedPath. A missing file, one shorter than 32 bytes or one that cannot be read is
// refused: false, and neither `bytes` nor gLastTedPath changes.
bool ReadTestDataFile(App& app, const std::filesystem::path& path, TestData& bytes);
// Writes `bytes` over the first 32 bytes of the file (created when missing; bytes beyond
// are kept) and remembers the path. False, and gLastTedPath unchanged, when writing fails.
bool WriteTestDataFile(App& app, const std::filesystem::path& path, const TestData& bytes);

}  // namespace kt
