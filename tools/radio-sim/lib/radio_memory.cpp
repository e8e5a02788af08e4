#include "radio_memory.h"

#include <algorithm>
#include <fstream>

namespace kt::radiosim {
namespace {

void PutText(Memory& memory, std::size_t address, std::string_view text) {
    std::copy(text.begin(), text.end(), memory.begin() + static_cast<std::ptrdiff_t>(address));
}

}  // namespace

Memory BlankMemory() {
    Memory memory;
    memory.fill(0xFF);
    return memory;
}

// Until the image codec can provide the default configuration, a fresh radio is the program's
// own blank image pattern (flags 0xFF = nothing in use, settings 0x00), with plausible factory
// bytes below 0x0100. A read of it moves only the header blocks plus the rest of the window
// that the flags do not skip.
Memory FreshRadioMemory(int bandType) {
    Memory memory{};
    // Factory test data: two bytes the radio keeps for itself, then mid-scale adjustments.
    std::fill(memory.begin(), memory.begin() + 0x20, 0x80);
    memory[0x00] = 0x12;
    memory[0x01] = 0x34;
    // Embedded information.
    memory[0x0029] = static_cast<std::uint8_t>(bandType == 1 ? 1 : 0);
    PutText(memory, 0x002A, "0001");
    PutText(memory, 0x0040, "SIM0000000000001");
    PutText(memory, 0x0050, "2026-01-01");
    PutText(memory, 0x0060, "B0001");
    // No programming password.
    std::fill(memory.begin() + 0x006C, memory.begin() + 0x0070, 0xFF);
    // Channel flags and both code bitmaps: nothing in use.
    std::fill(memory.begin() + 0x0100, memory.begin() + 0x0280, 0xFF);
    std::fill(memory.begin() + 0x0380, memory.begin() + 0x03A0, 0xFF);
    return memory;
}

void SetPassword(Memory& memory, std::string_view password) {
    for (std::size_t i = 0; i < kt::link::kPasswordLength; ++i) {
        memory[kt::link::kPasswordAddress + i] =
            i < password.size() ? static_cast<std::uint8_t>(password[i]) : 0xFF;
    }
}

std::optional<Memory> LoadMemoryFile(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<Memory> {
        if (error) *error = file.string() + ": " + reason;
        return std::nullopt;
    };
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return fail(ec.message());
    if (size != kt::link::kImageSize) {
        return fail("must be exactly 32768 bytes, is " + std::to_string(size));
    }
    std::ifstream in(file, std::ios::binary);
    Memory memory{};
    if (!in.read(reinterpret_cast<char*>(memory.data()), static_cast<std::streamsize>(memory.size()))) {
        return fail("cannot be read");
    }
    return memory;
}

bool SaveMemoryFile(const std::filesystem::path& file, const Memory& memory, std::string* error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(memory.data()), static_cast<std::streamsize>(memory.size()));
    if (out) out.close();
    if (!out) {
        if (error) *error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace kt::radiosim
