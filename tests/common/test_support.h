// Small helpers shared by the tests: temporary folders, environment overrides, hex bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Sets (or, with nullopt, removes) an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// "0C 91 24" (blanks optional) to bytes, and back with one blank between bytes.
std::vector<std::uint8_t> FromHex(std::string_view hex);
std::string ToHex(const std::uint8_t* data, std::size_t size);
inline std::string ToHex(const std::vector<std::uint8_t>& bytes) { return ToHex(bytes.data(), bytes.size()); }

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
void WriteFileText(const std::filesystem::path& file, std::string_view text);
std::string ReadFileText(const std::filesystem::path& file);

// An encoder's failure message in English, captions as the language file (if any) gives
// them: the encoder's own text, then the record and field it names ("Channel 2, Name").
inline std::string EncoderFault(std::string_view encoder, std::string_view where, bool text) {
    return std::string(encoder) + "\n" + std::string(where) +
           (text ? ": holds a character that the radio cannot store." : ": holds a value that the radio cannot store.");
}

}  // namespace kt::test
