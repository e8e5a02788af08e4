// Bytes of the serial protocol between the program and the radio, shared by the link and the
// simulated radio so both sides agree on one definition.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kt::link {

// Opening frames and the end frame, sent as plain ASCII.
inline constexpr std::array<std::uint8_t, 7> kProgramCommand{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
inline constexpr std::array<std::uint8_t, 7> kFactoryCommand{'C', 'A', 'L', 'B', 'S', 'E', 'T'};
inline constexpr std::array<std::uint8_t, 3> kEndCommand{'E', 'N', 'D'};

// The radio's answer to either opening frame: two letters of this build, then ACK.
inline constexpr std::array<std::uint8_t, 3> kHandshakeAnswer{'Q', 'X', 0x06};

inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kRepeatRequest = 0x0A;

// Identification: a one-byte request, a 16-byte reply without checksum.
inline constexpr std::uint8_t kIdentRequest = 0x02;
inline constexpr std::uint8_t kIdentReplyStart = 0x49;  // 'I'
inline constexpr std::size_t kIdentReplyLength = 16;
inline constexpr std::size_t kIdentModelOffset = 1;
inline constexpr std::size_t kIdentModelLength = 7;
inline constexpr std::size_t kIdentBandOffset = 8;
inline constexpr std::size_t kIdentVersionOffset = 9;
inline constexpr std::size_t kIdentVersionLength = 4;
inline constexpr std::size_t kIdentFeatureOffset = 13;
inline constexpr std::size_t kIdentStatusOffset = 14;
inline constexpr std::uint8_t kIdentKilledBit = 0x01;
inline constexpr std::uint8_t kIdentStunnedBit = 0x02;

// Block frames. Read: 'R', address high, address low, length. Write and block reply:
// 'W', address high, address low, length, data, checksum, ACK.
inline constexpr std::uint8_t kReadCommand = 0x52;   // 'R'
inline constexpr std::uint8_t kWriteCommand = 0x57;  // 'W', also the first byte of a block reply
inline constexpr std::size_t kBlockSize = 16;
inline constexpr std::size_t kBlockHeaderLength = 4;  // command, address high, address low, length
inline constexpr std::size_t kReadFrameLength = kBlockHeaderLength;
inline constexpr std::size_t kWriteFrameLength = kBlockHeaderLength + kBlockSize + 2;
inline constexpr std::size_t kBlockReplyLength = kWriteFrameLength;
inline constexpr std::uint32_t kHighestBlockAddress = 0x7FF0;
inline constexpr std::size_t kImageSize = 0x8000;

// The programming password and the factory test data in the radio's memory.
inline constexpr std::uint32_t kPasswordBlockAddress = 0x0060;
inline constexpr std::uint32_t kPasswordAddress = 0x006C;
inline constexpr std::size_t kPasswordLength = 4;
inline constexpr std::uint32_t kTestDataAddress = 0x0000;
inline constexpr std::size_t kTestDataLength = 32;

// Low 8 bits of the sum of frame[first] up to the third-last byte (the checksum sits in the
// second-last byte, ACK in the last). 0 when that range is empty.
std::uint8_t FrameChecksum(std::span<const std::uint8_t> frame, std::size_t first);

// Stores FrameChecksum in the second-last byte; a frame shorter than two bytes is left alone.
void SetFrameChecksum(std::span<std::uint8_t> frame, std::size_t first);

// True when the second-last byte holds FrameChecksum; false for a frame too short to carry one.
bool IsFrameChecksumOK(std::span<const std::uint8_t> frame, std::size_t first);

}  // namespace kt::link
