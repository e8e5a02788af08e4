// The simulator's memory images, fault names and the shared frame checksum.
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "link/frame_constants.h"
#include "radio_faults.h"
#include "radio_memory.h"

namespace kt::radiosim {
namespace {

using kt::test::FromHex;
using kt::test::ToHex;

// A fresh image stores the band at 0x0029 and has no password (four 0xFF bytes at 0x006C). It has
// 0x180 channel flag bytes and 0x20 code bitmap bytes set to 0xFF, and zeros everywhere from
// 0x03A0 to the end of the 0x8000 bytes.
TEST(RadioMemory, FreshRadioHasNothingInUseAndNoPassword) {
    for (int band : {0, 1}) {
        SCOPED_TRACE(band);
        const Memory m = FreshRadioMemory(band);
        EXPECT_EQ(m[0x0029], band);
        EXPECT_EQ(ToHex(m.data() + 0x006C, 4), "FF FF FF FF");
        EXPECT_EQ(std::count(m.begin() + 0x0100, m.begin() + 0x0280, 0xFF), 0x180);  // channel flags
        EXPECT_EQ(std::count(m.begin() + 0x0380, m.begin() + 0x03A0, 0xFF), 0x20);   // code bitmaps
        EXPECT_EQ(std::count(m.begin() + 0x03A0, m.end(), 0x00), 0x8000 - 0x03A0);
    }
}

// The password takes four bytes at 0x006C. A shorter one is padded with 0xFF and a longer one is
// cut after four bytes; the neighbours at 0x006B and 0x0070 stay zero.
TEST(RadioMemory, PasswordIsPaddedAndCut) {
    Memory m = FreshRadioMemory(0);
    SetPassword(m, "ab");
    EXPECT_EQ(ToHex(m.data() + 0x006C, 4), "61 62 FF FF");
    SetPassword(m, "abcdef");
    EXPECT_EQ(ToHex(m.data() + 0x006B, 6), "00 61 62 63 64 00");
}

// Saving then loading gives back the same image, down to the last byte at 0x7FFF. A file one byte
// short is refused with an error naming the 32768-byte size. A missing file, and a save into a
// missing directory, also fail.
TEST(RadioMemory, FilesMustHoldExactly32K) {
    kt::test::TempDir dir;
    Memory m = BlankMemory();
    m[0x7FFF] = 0x42;
    ASSERT_TRUE(SaveMemoryFile(dir / "ok.bin", m));
    EXPECT_EQ(LoadMemoryFile(dir / "ok.bin"), m);

    kt::test::WriteFileBytes(dir / "short.bin", std::vector<std::uint8_t>(0x7FFF, 0));
    std::string error;
    EXPECT_FALSE(LoadMemoryFile(dir / "short.bin", &error));
    EXPECT_NE(error.find("32768"), std::string::npos) << error;
    EXPECT_FALSE(LoadMemoryFile(dir / "missing.bin", &error));
    EXPECT_FALSE(SaveMemoryFile(dir / "no" / "such" / "dir.bin", m, &error));
}

TEST(RadioFaults, ParsesTheCommandLineNames) {
    struct Case {
        const char* text;
        FaultKind kind;
        FrameKind frames;
        std::optional<std::uint16_t> address;
        int first;
        int times;
    };
    // Without a count, first defaults to 1 and times to -1. Addresses are hex with or without 0x.
    // The default frame kind depends on the fault: reads for drop-replies, corrupt-checksum and
    // other-address, writes for repeat.
    const Case cases[] = {
        {"silent-from=read:3", FaultKind::NoReply, FrameKind::Read, std::nullopt, 3, -1},
        {"silent-from=any", FaultKind::NoReply, FrameKind::Any, std::nullopt, 1, -1},
        {"drop-replies=3@0x0030", FaultKind::NoReply, FrameKind::Read, 0x0030, 1, 3},
        {"corrupt-checksum", FaultKind::CorruptChecksum, FrameKind::Read, std::nullopt, 1, -1},
        {"corrupt-checksum=2@7ff0", FaultKind::CorruptChecksum, FrameKind::Read, 0x7FF0, 1, 2},
        {"extra-byte=ident", FaultKind::ExtraByte, FrameKind::Ident, std::nullopt, 1, -1},
        {"missing-byte=end:1", FaultKind::MissingByte, FrameKind::End, std::nullopt, 1, 1},
        {"other-address=@100", FaultKind::OtherAddress, FrameKind::Read, 0x0100, 1, -1},
        {"repeat=4", FaultKind::RepeatRequest, FrameKind::Write, std::nullopt, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto f = ParseFault(c.text);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kind, c.kind);
        EXPECT_EQ(f->frames, c.frames);
        EXPECT_EQ(f->address, c.address);
        EXPECT_EQ(f->first, c.first);
        EXPECT_EQ(f->times, c.times);
    }
    // Refused: an unknown name or frame kind, a first frame of 0, a missing count, the address
    // 0x8000 just past memory, a non-numeric or negative count, and an address on extra-byte.
    for (const char* bad : {"", "silence", "silent-from=radio:1", "silent-from=read:0", "drop-replies",
                            "drop-replies=2@8000", "repeat=x", "extra-byte=read@0030", "corrupt-checksum=-1"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(ParseFault(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(FrameChecksum, SumsFromTheGivenByteUpToTheChecksum) {
    auto frame = FromHex("57 01 00 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 00 06");
    // From byte 1 the sum is 01 + 00 + 10 + 00 + (00 + 01 + ... + 0F = 0x78) = 0x89. It is stored
    // at index 20, the byte before the trailer.
    kt::link::SetFrameChecksum(frame, 1);
    EXPECT_EQ(frame[20], 0x89);
    EXPECT_TRUE(kt::link::IsFrameChecksumOK(frame, 1));
    frame[5] ^= 1;
    EXPECT_FALSE(kt::link::IsFrameChecksumOK(frame, 1));
    // With the echo in front the sum starts after it.
    auto withEcho = FromHex("52 00 20 10 57 00 20 10 " "00 00 00 00 00 00 00 00 00 30 30 30 31 00 00 F1 06");
    // Starting at 5 skips the four-byte echo and the frame's first byte: 00 + 20 + 10 + 30 + 30 +
    // 30 + 31 = 0xF1, which matches.
    EXPECT_TRUE(kt::link::IsFrameChecksumOK(withEcho, 5));
    // Too short to carry a checksum.
    const auto one = FromHex("06");
    EXPECT_FALSE(kt::link::IsFrameChecksumOK(one, 1));
    EXPECT_FALSE(kt::link::IsFrameChecksumOK(std::vector<std::uint8_t>{}, 0));
}

}  // namespace
}  // namespace kt::radiosim
