/*
 * Builds the frames the program sends to the radio and recognises the replies. Every send goes
 * through SendFrame, which records the frame length as the echo length, the frame kind and a zero
 * repeat count in the link state. The received bytes are therefore expected to start with that
 * many echoed bytes, followed by the reply. The recognisers skip the echo through Echo and test
 * length and content, and the parse and store functions then copy reply fields into the image, the
 * settings or the link state. The opening frames also set the communication step and the factory
 * flag before sending.
 */
#include "link/frames.h"

#include <algorithm>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "link/frame_constants.h"
#include "link/link_engine.h"

namespace kt::link {
namespace {

// A length of zero or less counts as no echo.
std::size_t Echo(const LinkState& st) { return st.gEchoLen > 0 ? static_cast<std::size_t>(st.gEchoLen) : 0; }

// A one-byte reply after the echo, nothing more.
bool IsSingleByte(const LinkState& st, Received rx, std::uint8_t value) {
    const std::size_t e = Echo(st);
    return rx.size() == e + 1 && rx[e] == value;
}

// The block reply checks shared by the block and the password recognisers, after the
// address test: total length from the length byte, closing ACK, checksum.
bool BlockReplyTailOK(std::size_t e, Received rx) {
    // The expected total is the echo, four header bytes, the data bytes, the checksum and the ACK;
    // a 16-byte block after a 4-byte echo gives 26. Callers check the size first, so rx[e + 3]
    // exists.
    const std::size_t length = rx[e + 3];
    if (rx.size() != e + length + 6) return false;
    if (rx.back() != kAck) return false;
    // The checksum starts at the byte after the command and covers the address, the length and the
    // data.
    return IsFrameChecksumOK(rx, e + 1);
}

bool SendOpening(Link& link, const std::array<std::uint8_t, 7>& word, bool factory) {
    LinkState& st = link.app.link;
    if (!link.port.IsOpen()) link.port.Open();
    st.gLastPercent = 0;
    st.gCommStep = kStepOpening;
    st.gFactorySession = factory;
    if (factory) st.gTestWritePending = true;
    const std::vector<std::uint8_t> frame(word.begin(), word.end());
    if (SendFrame(link, frame, kHandshakeReplyLength, factory ? LinkFrame::Factory : LinkFrame::Program)) {
        return true;
    }
    // The frame counts as sent and unanswered: the wait timer handles the silence, but only
    // after the message is closed, so no frame or message piles up behind it.
    link.waitTimer.Stop();
    link.port.SetReceiveThreshold(0);
    if (link.app.prompts) link.app.prompts->Show(CannotOpenPortText(link));
    // The timer restarts only when the mode is not idle, so an idle link gets no timeout after the
    // message.
    if (st.gCommMode != kModeIdle) link.waitTimer.Start();
    return false;
}

}  // namespace

std::vector<std::uint8_t> BuildReadFrame(std::int32_t address, std::int32_t length) {
    // Only the low 16 bits of the address and the low 8 bits of the length are kept: address
    // 0x1230 and length 16 give 'R', 0x12, 0x30, 0x10.
    return {kReadCommand, static_cast<std::uint8_t>((address >> 8) & 0xFF),
            static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(length & 0xFF)};
}

std::vector<std::uint8_t> BuildWriteFrame(std::span<const std::uint8_t> image, std::int32_t address,
                                          std::int32_t length) {
    std::vector<std::uint8_t> frame = BuildReadFrame(address, length);
    frame[0] = kWriteCommand;
    for (std::int32_t i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(address + i);
        // Bytes outside the image are sent as 0.
        frame.push_back(address >= 0 && at < image.size() ? image[at] : 0);
    }
    frame.push_back(0);  // checksum
    frame.push_back(kAck);
    SetFrameChecksum(frame, 1);
    return frame;
}

bool SendFrame(Link& link, const std::vector<std::uint8_t>& frame, int replyLength, LinkFrame kind) {
    LinkState& st = link.app.link;
    st.gEchoLen = static_cast<std::int32_t>(frame.size());
    st.gLastFrame = kind;
    st.gRepeatCount = 0;
    // The timer starts and stale input is cleared before sending; the threshold is the echo plus
    // the reply, 26 bytes for a read frame.
    link.waitTimer.Start();
    link.port.ClearBuffers();
    link.port.SetReceiveThreshold(st.gEchoLen + replyLength);
    return link.port.Send(frame);
}

void SendProgramCommand(Link& link) { SendOpening(link, kProgramCommand, false); }

void SendFactoryCommand(Link& link) { SendOpening(link, kFactoryCommand, true); }

void SendIdentRequest(Link& link) {
    SendFrame(link, {kIdentRequest}, static_cast<int>(kIdentReplyLength), LinkFrame::Ident);
}

void SendReadBlock(Link& link) {
    const LinkState& st = link.app.link;
    // Past the last block address, the transfer ends instead of sending a frame.
    if (st.gCommAddress > static_cast<std::int32_t>(kHighestBlockAddress)) {
        SendEnd(link);
        return;
    }
    SendFrame(link, BuildReadFrame(st.gCommAddress, st.gReadBlockSize),
              static_cast<int>(kBlockReplyLength), LinkFrame::ReadBlock);
}

void SendWriteBlock(Link& link) {
    const LinkState& st = link.app.link;
    if (st.gCommAddress > static_cast<std::int32_t>(kHighestBlockAddress)) {
        SendEnd(link);
        return;
    }
    SendFrame(link, BuildWriteFrame(link.app.image.gCommData, st.gCommAddress, st.gWriteBlockSize),
              kAckReplyLength, LinkFrame::WriteBlock);
}

void SendEndCommand(Link& link) {
    SendFrame(link, std::vector<std::uint8_t>(kEndCommand.begin(), kEndCommand.end()), kAckReplyLength,
              LinkFrame::End);
}

bool IsProgramAck(const LinkState& st, Received rx) {
    const std::size_t e = Echo(st);
    return rx.size() == e + kHandshakeAnswer.size() &&
           std::equal(kHandshakeAnswer.begin(), kHandshakeAnswer.end(), rx.begin() + static_cast<std::ptrdiff_t>(e));
}

bool IsAck(const LinkState& st, Received rx) { return IsSingleByte(st, rx, kAck); }

bool IsRepeatRequest(const LinkState& st, Received rx) { return IsSingleByte(st, rx, kRepeatRequest); }

bool ParseIdentReply(App& app, Received rx) {
    const std::size_t e = Echo(app.link);
    // Only the length, the leading 'I' and the closing ACK are checked, since this reply carries
    // no checksum.
    if (rx.size() != e + kIdentReplyLength) return false;
    if (rx[e] != kIdentReplyStart || rx.back() != kAck) return false;
    const Received reply = rx.subspan(e);

    std::string model;
    for (std::size_t i = 0; i < kIdentModelLength; ++i) {
        const std::uint8_t b = reply[kIdentModelOffset + i];
        if (b == 0xFF || b == 0x00) break;
        model.push_back(static_cast<char>(b));
    }
    app.settings.gModelName = model;
    app.link.gRadioBandType = reply[kIdentBandOffset];

    std::string version;
    for (std::size_t i = 0; i < kIdentVersionLength; ++i) {
        const std::uint8_t b = reply[kIdentVersionOffset + i];
        // Unlike the model name, the version skips 0xFF and 0x00 and goes on, so '1', 0x00, '2',
        // '3' gives "123".
        if (b != 0xFF && b != 0x00) version.push_back(static_cast<char>(b));
    }
    app.settings.gFileVersion = version;

    // A flag can be set by the radio but never cleared.
    const std::uint8_t features = reply[kIdentFeatureOffset];
    for (int k = 0; k < 4; ++k) {
        auto& flag = app.settings.gSettingFlags[static_cast<std::size_t>(k)];
        // Flag k takes bit 7 − k of the feature byte: flag 0 takes bit 7 and flag 3 takes bit 4.
        if (flag == 0) flag = (features >> (7 - k)) & 1;
    }
    const std::uint8_t status = reply[kIdentStatusOffset];
    app.model.gRadioKilled = (status & kIdentKilledBit) ? 1 : 0;
    app.model.gRadioStunned = (status & kIdentStunnedBit) ? 1 : 0;
    return true;
}

bool IsExpectedBlock(const LinkState& st, std::int32_t address, std::int32_t length) {
    return address == st.gCommAddress && length == st.gReadBlockSize;
}

bool IsReadReplyOK(const LinkState& st, Received rx) {
    const std::size_t e = Echo(st);
    if (rx.size() <= e || rx[e] != kWriteCommand) return false;
    if (rx.size() < e + kBlockReplyLength) return false;
    const std::int32_t address = rx[e + 1] * 256 + rx[e + 2];
    if (!IsExpectedBlock(st, address, rx[e + 3])) return false;
    return BlockReplyTailOK(e, rx);
}

void StoreReadBlock(App& app, Received rx) {
    const LinkState& st = app.link;
    const std::size_t e = Echo(st);
    auto& image = app.image.gCommData;
    for (std::int32_t i = 0; i < st.gReadBlockSize; ++i) {
        const std::size_t from = e + 4 + static_cast<std::size_t>(i);
        const auto to = static_cast<std::size_t>(st.gCommAddress + i);
        // Copying stops at the end of the image or of the reply rather than going past either.
        if (st.gCommAddress < 0 || to >= image.size() || from >= rx.size()) break;
        image[to] = rx[from];
    }
}

void SendPassWordRequest(Link& link) {
    // The password is read as an ordinary 16-byte block at 0x0060, so IsPassWordReply recognises
    // its reply only during the password step.
    SendFrame(link, BuildReadFrame(kPasswordBlockAddress, 0x10), static_cast<int>(kBlockReplyLength),
              LinkFrame::ReadBlock);
}

bool IsPassWordReply(const LinkState& st, Received rx) {
    if (st.gCommStep != kStepPassWord) return false;
    const std::size_t e = Echo(st);
    if (rx.size() <= e || rx[e] != kWriteCommand) return false;
    if (rx.size() < e + kBlockReplyLength) return false;
    if (rx[e + 1] != ((kPasswordBlockAddress >> 8) & 0xFF) || rx[e + 2] != (kPasswordBlockAddress & 0xFF) ||
        rx[e + 3] != kBlockSize) {
        return false;
    }
    return BlockReplyTailOK(e, rx);
}

std::string RadioPassWord(const LinkState& st, Received rx) {
    // The password starts twelve bytes into the block data (0x006C − 0x0060).
    const std::size_t first = Echo(st) + 4 + (kPasswordAddress - kPasswordBlockAddress);
    // Bytes after the first 0xFF or 0x00 stay NUL before trimming.
    std::string bytes(kPasswordLength, '\0');
    std::size_t n = 0;
    for (std::size_t i = 0; i < kPasswordLength && first + i < rx.size(); ++i) {
        const std::uint8_t b = rx[first + i];
        if (b == 0xFF || b == 0x00) break;
        bytes[n++] = static_cast<char>(b);
    }
    return TrimFixStr(bytes);
}

bool IsPassWordOK(const LinkState& st, Received rx) {
    const std::string radio = RadioPassWord(st, rx);
    // An empty radio password lets any entry through; otherwise the radio password must equal the
    // trimmed entry.
    return radio.empty() || radio == st.gEnteredPassWord;
}

void StorePassWordEntry(LinkState& st, const std::optional<std::string>& entered) {
    st.gPassWordEntered = entered.has_value();
    // With no entry, the earlier password is kept and only the entered flag is cleared.
    if (entered) st.gEnteredPassWord = TrimFixStr(*entered);
}

std::string VisibleRadioText(const std::string& text) { return RecordTextForDisplay(text); }

}  // namespace kt::link
