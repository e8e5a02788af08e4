// The simulated radio's 32 KB memory: what the program reads and writes by address.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "link/frame_constants.h"

namespace kt::radiosim {

using Memory = std::array<std::uint8_t, kt::link::kImageSize>;

// Erased memory: every byte 0xFF.
Memory BlankMemory();

// A radio as it might leave the factory, band type 0 or 1: test data, embedded information
// and the header in place, no password, no channel or signalling entry in use.
Memory FreshRadioMemory(int bandType);

// Stores the password text at 0x006C-0x006F, padded with 0xFF; longer texts are cut at 4.
void SetPassword(Memory& memory, std::string_view password);

// Loads a raw 32 KB file; any other size is refused with a reason.
std::optional<Memory> LoadMemoryFile(const std::filesystem::path& file, std::string* error = nullptr);
bool SaveMemoryFile(const std::filesystem::path& file, const Memory& memory, std::string* error = nullptr);

}  // namespace kt::radiosim
