// Ways the simulated radio can misbehave, selected by name as a test or a user would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt::radiosim {

// The frames the radio understands; Any matches each of them.
enum class FrameKind : std::uint8_t { Program, Factory, Ident, Read, Write, End, Any };

// "program", "factory", "ident", "read", "write", "end", "any".
std::string_view FrameKindName(FrameKind kind);
std::optional<FrameKind> FrameKindFromName(std::string_view name);

enum class FaultKind : std::uint8_t {
    NoReply,          // only the cable's echo comes back
    CorruptChecksum,  // block reply with a wrong checksum
    ExtraByte,        // one byte more than the reply's length
    MissingByte,      // the reply's last byte left out
    OtherAddress,     // block reply for the next block instead of the one asked for
    RepeatRequest,    // 0x0A instead of the reply; a block write is not stored
};

// One fault. It counts the frames that match `frames` (and `address` for block frames) from
// the moment it is added, and affects the `first`-th of them and the `times` - 1 after it
// (times < 0: every one from `first` on).
struct Fault {
    FaultKind kind = FaultKind::NoReply;
    FrameKind frames = FrameKind::Any;
    std::optional<std::uint16_t> address;
    int first = 1;
    int times = -1;
};

// Named faults.
Fault SilentFrom(FrameKind kind, int n);
Fault DropBlockReplies(int times, std::optional<std::uint16_t> address = std::nullopt);
Fault CorruptChecksum(int times = -1, std::optional<std::uint16_t> address = std::nullopt);
Fault ExtraByte(FrameKind kind, int times = -1);
Fault MissingByte(FrameKind kind, int times = -1);
Fault ReplyForOtherAddress(int times = -1, std::optional<std::uint16_t> address = std::nullopt);
Fault RepeatRequests(int times, std::optional<std::uint16_t> address = std::nullopt);

// Parses the command line's fault texts (see the command's --help):
//   silent-from=KIND:N   drop-replies=K[@ADDR]   corrupt-checksum[=K][@ADDR]
//   extra-byte=KIND[:K]  missing-byte=KIND[:K]   other-address[=K][@ADDR]   repeat=R[@ADDR]
// ADDR is hexadecimal (0x0030 or 30). Gives nullopt and a reason for anything else.
std::optional<Fault> ParseFault(std::string_view text, std::string* error = nullptr);

}  // namespace kt::radiosim
