/*
 * Moves the factory test data between gTestData and the radio, one kBlockSize block per frame.
 * gTestAddress is the cursor shared by reads, stored replies, writes and resends. The start
 * functions put the cursor one block before 0, so the first Next call lands on address 0. Each
 * Next call advances one block and sends it; once the cursor passes the end, the call hands back
 * to CommNextStep with -1. A reply must pass IsTestDataReply before any of its bytes reach
 * gTestData.
 */
#include "link/test_data.h"

#include "core/app.h"
#include "link/frame_constants.h"
#include "link/link_engine.h"

namespace kt::link {
namespace {

constexpr std::int32_t kTestBlock = static_cast<std::int32_t>(kBlockSize);
constexpr std::int32_t kTestEnd = static_cast<std::int32_t>(kTestDataLength);  // first address past them

// Rejects the starting value -kTestBlock, addresses off a block boundary and any block that would
// run past the end. With 16-byte blocks at 0x0000 and 0x0010, only 0 and 16 pass; 32 fails because
// 32 + 16 exceeds the end.
bool TestAddressValid(std::int32_t address) {
    return address >= 0 && address + kTestBlock <= kTestEnd && address % kTestBlock == 0;
}

void SendTestWrite(Link& link) {
    const LinkState& st = link.app.link;
    SendFrame(link, BuildWriteFrame(link.app.model.gTestData, st.gTestAddress, kTestBlock),
              kAckReplyLength, LinkFrame::TestWrite);
}

}  // namespace

void StartReadTestData(Link& link) {
    // One block before 0, so the increment in ReadNextTestBlock gives address 0.
    link.app.link.gTestAddress = -kTestBlock;
    ReadNextTestBlock(link);
}

void ReadNextTestBlock(Link& link) {
    LinkState& st = link.app.link;
    st.gTestAddress += kTestBlock;
    if (TestAddressValid(st.gTestAddress)) {
        SendFrame(link, BuildReadFrame(st.gTestAddress, kTestBlock), static_cast<int>(kBlockReplyLength),
                  LinkFrame::TestRead);
    } else {
        CommNextStep(link, -1);
    }
}

bool IsTestDataReply(const LinkState& st, Received rx) {
    if (st.gCommMode != kModeRead && st.gCommMode != kModeWrite) return false;
    if (st.gLastFrame != LinkFrame::TestRead || !TestAddressValid(st.gTestAddress)) return false;
    // A negative echo length cannot be placed, so the reply is refused.
    if (st.gEchoLen < 0) return false;
    const auto e = static_cast<std::size_t>(st.gEchoLen);
    // The layout after the echo is the write command, the address high and low bytes, the block
    // length, the data, and the ACK last.
    if (rx.size() != e + kBlockReplyLength || rx[e] != kWriteCommand) return false;
    // For example, the bytes 0x00 0x10 give address 16.
    const std::int32_t address = rx[e + 1] * 256 + rx[e + 2];
    if (address != st.gTestAddress || rx[e + 3] != kBlockSize) return false;
    if (rx.back() != kAck) return false;
    // The checksum covers the frame from the address bytes on, after the echo and the command
    // byte.
    return IsFrameChecksumOK(rx, e + 1);
}

void StoreTestBlock(App& app, Received rx) {
    const LinkState& st = app.link;
    if (!IsTestDataReply(st, rx)) return;
    // Data starts after the echoed bytes and the block header.
    const auto data = static_cast<std::size_t>(st.gEchoLen) + kBlockHeaderLength;
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        app.model.gTestData[static_cast<std::size_t>(st.gTestAddress) + i] = rx[data + i];
    }
}

void StoreTestBlockKeep01(App& app, Received rx) {
    const LinkState& st = app.link;
    if (!IsTestDataReply(st, rx)) return;
    const auto data = static_cast<std::size_t>(st.gEchoLen) + kBlockHeaderLength;
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        const std::size_t at = static_cast<std::size_t>(st.gTestAddress) + i;
        // Only addresses 0 and 1 are taken, so only the first block changes anything.
        if (at <= 1) app.model.gTestData[at] = rx[data + i];
    }
}

void StartWriteTestData(Link& link) {
    LinkState& st = link.app.link;
    st.gTestWriteDone = false;
    // Same start as the read: the first increment gives address 0.
    st.gTestAddress = -kTestBlock;
    WriteNextTestBlock(link);
}

void WriteNextTestBlock(Link& link) {
    LinkState& st = link.app.link;
    st.gTestAddress += kTestBlock;
    if (TestAddressValid(st.gTestAddress)) {
        SendTestWrite(link);
        return;
    }
    // Clearing gTestWritePending makes SendOpeningCommand send "PROGRAM" again instead of the
    // factory command.
    st.gTestWriteDone = true;
    st.gTestWritePending = false;
    CommNextStep(link, -1);
}

void ResendTestBlock(Link& link) {
    // With the cursor before the first block or past the last, nothing is sent.
    if (TestAddressValid(link.app.link.gTestAddress)) SendTestWrite(link);
}

void SendOpeningCommand(Link& link) {
    const LinkState& st = link.app.link;
    // The factory command needs both the pending test part and the write mode.
    if (st.gTestWritePending && st.gCommMode == kModeWrite) {
        SendFactoryCommand(link);
    } else {
        SendProgramCommand(link);
    }
}

std::string TestDataNotWrittenText(int langIndex) {
    // Index 2 gives Chinese; any other index gives English.
    return langIndex == 2 ? "测试数据未写入电台。" : "The test data were not written to the radio.";
}

}  // namespace kt::link
