// Random-access files of fixed-length records (record numbers count from 1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace kt::platform {

enum class RecordFileResult { Ok, Missing, Error };

// Reads record `recordNo` of `recordLength` bytes into `out` (resized to recordLength);
// bytes past the end of the file read as 0. With createIfMissing a missing file is created
// empty first (and the record reads as zeros).
RecordFileResult ReadRecord(const std::filesystem::path& file, std::size_t recordLength,
                            std::size_t recordNo, std::vector<std::uint8_t>& out,
                            bool createIfMissing = false);

// Writes record `recordNo` in place, creating the file when missing and keeping the bytes
// before and beyond it; a gap before the record is filled with zeros.
RecordFileResult WriteRecord(const std::filesystem::path& file, std::size_t recordLength,
                             std::size_t recordNo, std::span<const std::uint8_t> data);

}  // namespace kt::platform
