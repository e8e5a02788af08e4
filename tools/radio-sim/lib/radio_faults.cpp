/*
 * Turns the command line's fault texts into Fault values and builds those values for the named
 * faults. ParseFault splits a text at '=' into a name and a value, takes an optional trailing
 * "@ADDR" off the value, then picks one of the named-fault builders by name. ParseCount,
 * ParseAddress and FrameKindFromName check the pieces along the way. FrameKindName and
 * FrameKindFromName read the same table, so a kind's name always reads back to that kind. On
 * failure the optional error text gets a reason followed by the whole input.
 */
#include "radio_faults.h"

#include <array>
#include <charconv>

namespace kt::radiosim {
namespace {

// Both name lookups read this table, so a FrameKind without a row here makes FrameKindName give
// "?" and the parser refuse that name.
constexpr std::array<std::pair<FrameKind, std::string_view>, 7> kKindNames{{
    {FrameKind::Program, "program"},
    {FrameKind::Factory, "factory"},
    {FrameKind::Ident, "ident"},
    {FrameKind::Read, "read"},
    {FrameKind::Write, "write"},
    {FrameKind::End, "end"},
    {FrameKind::Any, "any"},
}};

// from_chars must use up every character and the value must be at least 1: "3" gives 3, while "0",
// "-2", "3x" and "" give nullopt.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// A 0x or 0X prefix is optional and the value may be at most 0x7FFF: "0x0030" and "30" both give
// 0x30, while "8000" or "3g" give nullopt.
std::optional<std::uint16_t> ParseAddress(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > 0x7FFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string_view FrameKindName(FrameKind kind) {
    for (const auto& [k, name] : kKindNames) {
        if (k == kind) return name;
    }
    // Reached only for a value outside the seven kinds in the table.
    return "?";
}

std::optional<FrameKind> FrameKindFromName(std::string_view name) {
    for (const auto& [k, n] : kKindNames) {
        if (n == name) return k;
    }
    return std::nullopt;
}

// times -1 makes the n-th matching frame and every one after it silent. There is no address, so it
// can match frames that are not block frames.
Fault SilentFrom(FrameKind kind, int n) { return {FaultKind::NoReply, kind, std::nullopt, n, -1}; }

// The block-reply faults all count read frames from the first one. With an address, only reads of
// that block count.
Fault DropBlockReplies(int times, std::optional<std::uint16_t> address) {
    return {FaultKind::NoReply, FrameKind::Read, address, 1, times};
}

Fault CorruptChecksum(int times, std::optional<std::uint16_t> address) {
    return {FaultKind::CorruptChecksum, FrameKind::Read, address, 1, times};
}

Fault ExtraByte(FrameKind kind, int times) { return {FaultKind::ExtraByte, kind, std::nullopt, 1, times}; }

Fault MissingByte(FrameKind kind, int times) { return {FaultKind::MissingByte, kind, std::nullopt, 1, times}; }

Fault ReplyForOtherAddress(int times, std::optional<std::uint16_t> address) {
    return {FaultKind::OtherAddress, FrameKind::Read, address, 1, times};
}

// This one counts write frames, not reads, so the retried writes are the ones refused.
Fault RepeatRequests(int times, std::optional<std::uint16_t> address) {
    return {FaultKind::RepeatRequest, FrameKind::Write, address, 1, times};
}

// For example, "drop-replies=2@0x30" splits into name "drop-replies" and value "2@0x30". The
// address 0x30 comes off the value, and the count 2 gives DropBlockReplies(2, 0x30). A bare
// "corrupt-checksum" has an empty value, so optionalCount gives -1 and every read reply is
// corrupted.
std::optional<Fault> ParseFault(std::string_view text, std::string* error) {
    auto fail = [&](std::string_view reason) -> std::optional<Fault> {
        if (error) *error = std::string(reason) + ": " + std::string(text);
        return std::nullopt;
    };
    const auto eq = text.find('=');
    const std::string_view name = text.substr(0, eq);
    // Without '=', the whole text is the name and the value is empty.
    std::string_view value = eq == std::string_view::npos ? std::string_view() : text.substr(eq + 1);

    // "@ADDR" at the end, for the block faults.
    std::optional<std::uint16_t> address;
    // The address is taken off before any other parsing, so every branch knows about it. The
    // kind-based faults then refuse it.
    const auto at = value.find('@');
    if (at != std::string_view::npos) {
        address = ParseAddress(value.substr(at + 1));
        if (!address) return fail("bad address");
        value = value.substr(0, at);
    }
    // "KIND:N" or "KIND".
    auto kindAndCount = [&](int defaultCount) -> std::optional<std::pair<FrameKind, int>> {
        const auto colon = value.find(':');
        const auto kind = FrameKindFromName(value.substr(0, colon));
        if (!kind) return std::nullopt;
        if (colon == std::string_view::npos) return std::pair{*kind, defaultCount};
        const auto count = ParseCount(value.substr(colon + 1));
        if (!count) return std::nullopt;
        return std::pair{*kind, *count};
    };
    // An empty value means -1, every matching frame. A value that is present must be a count of at
    // least 1.
    auto optionalCount = [&]() -> std::optional<int> {
        if (value.empty()) return -1;
        return ParseCount(value);
    };

    if (name == "silent-from") {
        const auto kc = kindAndCount(1);
        // The default of 1 means "silent-from=read" silences every read from the first one on.
        if (!kc || address) return fail("expected silent-from=KIND:N");
        return SilentFrom(kc->first, kc->second);
    }
    if (name == "extra-byte" || name == "missing-byte") {
        // With the default -1, "extra-byte=write" affects every write reply, not just one.
        const auto kc = kindAndCount(-1);
        if (!kc || address) return fail("expected " + std::string(name) + "=KIND[:K]");
        return name == "extra-byte" ? ExtraByte(kc->first, kc->second) : MissingByte(kc->first, kc->second);
    }
    // These two need a count. An empty value fails ParseCount, so a bare "repeat" is refused.
    if (name == "drop-replies" || name == "repeat") {
        const auto count = ParseCount(value);
        if (!count) return fail("expected " + std::string(name) + "=K[@ADDR]");
        return name == "repeat" ? RepeatRequests(*count, address) : DropBlockReplies(*count, address);
    }
    if (name == "corrupt-checksum" || name == "other-address") {
        const auto count = optionalCount();
        if (!count) return fail("expected " + std::string(name) + "[=K][@ADDR]");
        return name == "other-address" ? ReplyForOtherAddress(*count, address) : CorruptChecksum(*count, address);
    }
    return fail("unknown fault");
}

}  // namespace kt::radiosim
