// Text settings files with the private-profile rules the program's files were written for:
// sections and keys matched without regard to case, the first match wins, blanks around keys
// and values trimmed, a value in matching quotes loses them, ";" lines are comments, anything
// missing gives the caller's default. Writing keeps every other line byte for byte.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kt::platform {

// The value of `key` in `section`, cut to bufferSize - 1 bytes (as a fixed read buffer would).
std::string GetProfileString(const std::filesystem::path& file, std::string_view section,
                             std::string_view key, std::string_view defaultValue,
                             std::size_t bufferSize);

// Replaces the key's line in place, else adds it after the section's last entry, else appends
// the section. Creates the file when missing. False when the file cannot be written.
bool WriteProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value);

}  // namespace kt::platform
