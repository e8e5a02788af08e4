// Frames to the radio and the recognisers of its replies. Every frame comes back from the
// line ahead of the reply (the echo); a reply is judged on the bytes after gEchoLen received
// bytes and must have its exact length.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/link_state.h"
#include "link/link.h"

namespace kt::link {

using Received = std::span<const std::uint8_t>;

// Reply lengths after the echo.
inline constexpr int kHandshakeReplyLength = 3;
inline constexpr int kAckReplyLength = 1;

// Frame bytes. A write frame carries 16 image bytes from `address`, its checksum and ACK.
std::vector<std::uint8_t> BuildReadFrame(std::int32_t address, std::int32_t length);
std::vector<std::uint8_t> BuildWriteFrame(std::span<const std::uint8_t> image, std::int32_t address,
                                          std::int32_t length);

// Sets gEchoLen, starts the wait timer, empties the port's buffers, sets the receive
// threshold to the echo plus `replyLength` and sends. False when the port did not take it.
bool SendFrame(Link& link, const std::vector<std::uint8_t>& frame, int replyLength, LinkFrame kind);

// Senders.
void SendProgramCommand(Link& link);
void SendFactoryCommand(Link& link);
void SendIdentRequest(Link& link);
void SendReadBlock(Link& link);   // block at gCommAddress; past 0x7FF0 it ends the exchange
void SendWriteBlock(Link& link);  // likewise
void SendEndCommand(Link& link);

// Recognisers; `rx` is every byte received, echo included.
bool IsProgramAck(const LinkState& st, Received rx);
bool IsAck(const LinkState& st, Received rx);
bool IsRepeatRequest(const LinkState& st, Received rx);
// Stores model, band type, version, feature flags, killed and stunned when it accepts.
bool ParseIdentReply(App& app, Received rx);
bool IsExpectedBlock(const LinkState& st, std::int32_t address, std::int32_t length);
bool IsReadReplyOK(const LinkState& st, Received rx);
// Copies the data of a recognised block reply into the image at gCommAddress.
void StoreReadBlock(App& app, Received rx);

// The programming password in block 0x0060.
void SendPassWordRequest(Link& link);
bool IsPassWordReply(const LinkState& st, Received rx);
// The radio's password from data bytes 12..15 of a block reply, ending before 0xFF or 0x00.
std::string RadioPassWord(const LinkState& st, Received rx);
bool IsPassWordOK(const LinkState& st, Received rx);
// What the password dialog gives back: OK stores the trimmed text, Cancel keeps the old one.
void StorePassWordEntry(LinkState& st, const std::optional<std::string>& entered);

// A text from the radio made fit to show, by the one rule for record texts: one character a
// byte, a byte with no letter of its own as a character of its own.
std::string VisibleRadioText(const std::string& text);

}  // namespace kt::link
