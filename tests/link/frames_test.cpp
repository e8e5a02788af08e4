/*
 * Tests how link frames are built and how radio replies are recognised and parsed. Every reply is
 * passed as gEchoLen echoed bytes followed by the radio's answer. The recognisers skip that echo
 * and then require the answer's exact length and content. FakeRadio builds block and ident replies
 * from its own memory, so a test can place bytes at an address and see how the parser reads them.
 */
#include <gtest/gtest.h>

#include "link/frame_constants.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "link/link_fakes.h"

namespace kt::test {
namespace {

using link::Received;

// Prefixes echo bytes of 0x55 to the reply, matching gEchoLen in the state under test.
Bytes WithEcho(std::size_t echo, const Bytes& reply) {
    Bytes all(echo, 0x55);
    all.insert(all.end(), reply.begin(), reply.end());
    return all;
}

// Frame layout is 'W', the address high byte first, the length, the data, a checksum and 0x06. The
// checksum is the low byte of the sum of the address, length and data bytes, without the command:
// 0x7F + 0xF0 + 0x10 + (0xF0…0xFF) = 0x10F7, giving F7. A read frame stops after the length.
TEST(Frames, WriteFrameCarriesImageBytesAndChecksum) {
    std::array<std::uint8_t, 0x8000> image{};
    for (std::size_t i = 0; i < 16; ++i) image[0x7FF0 + i] = static_cast<std::uint8_t>(0xF0 + i);
    const Bytes frame = link::BuildWriteFrame(image, 0x7FF0, 16);
    EXPECT_EQ(ToHex(frame),
              "57 7F F0 10 F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF F7 06");
    EXPECT_EQ(ToHex(link::BuildReadFrame(0x0B30, 16)), "52 0B 30 10");
}

// A program ACK must be exactly 'Q' 'X' 0x06 after the echo. A plain ACK is exactly 0x06 and a
// repeat request exactly 0x0A. Any extra byte or a short echo fails.
TEST(Frames, SingleByteAndHandshakeRepliesNeedTheirExactLength) {
    LinkState st;
    st.gEchoLen = 7;
    // The echo bytes are not compared with what was sent.
    EXPECT_TRUE(link::IsProgramAck(st, WithEcho(7, {'Q', 'X', 0x06})));
    EXPECT_FALSE(link::IsProgramAck(st, WithEcho(7, {'Q', 'X', 0x06, 0x00})));
    EXPECT_FALSE(link::IsProgramAck(st, WithEcho(6, {'Q', 'X', 0x06})));
    EXPECT_FALSE(link::IsProgramAck(st, WithEcho(7, {'Q', 'Y', 0x06})));
    st.gEchoLen = 22;
    EXPECT_TRUE(link::IsAck(st, WithEcho(22, {0x06})));
    EXPECT_FALSE(link::IsAck(st, WithEcho(22, {0x06, 0x06})));
    EXPECT_FALSE(link::IsAck(st, WithEcho(21, {0x06})));
    EXPECT_TRUE(link::IsRepeatRequest(st, WithEcho(22, {0x0A})));
    EXPECT_FALSE(link::IsRepeatRequest(st, WithEcho(22, {0x06})));
}

// One change applied to a correct block reply, with whether the result should still be recognised.
struct BlockCase {
    const char* name;
    std::function<void(Bytes&)> change;
    bool recognised;
};

// The 22-byte reply has the same shape as a write frame: byte 3 is the length, byte 20 the
// checksum and byte 21 the closing ACK. Its address must equal gCommAddress, so a valid reply for
// 0x0020 is rejected.
TEST(Frames, BlockReplyRecogniser) {
    FakeRadio radio;
    const std::vector<BlockCase> cases = {
        {"as sent", [](Bytes&) {}, true},
        {"one byte more", [](Bytes& r) { r.push_back(0x06); }, false},
        {"one byte short", [](Bytes& r) { r.pop_back(); }, false},
        {"other address with a correct checksum",
         [&](Bytes& r) { r = radio.BlockReply(0x0020); }, false},
        {"bad checksum", [](Bytes& r) { r[20] ^= 0x01; }, false},
        {"no closing ACK", [](Bytes& r) { r[21] = 0x07; }, false},
        {"wrong length byte", [](Bytes& r) { r[3] = 0x0F; }, false},
    };
    LinkState st;
    st.gEchoLen = 4;
    st.gCommAddress = 0x0030;
    for (const auto& c : cases) {
        Bytes reply = radio.BlockReply(0x0030);
        c.change(reply);
        EXPECT_EQ(link::IsReadReplyOK(st, WithEcho(4, reply)), c.recognised) << c.name;
    }
}

// The data goes into the image at gCommAddress. Checking both ends of the last block shows all 16
// bytes land in place.
TEST(Frames, StoreReadBlockCopiesTheDataAtTheCurrentAddress) {
    LinkFixture f;
    f.app.link.gEchoLen = 4;
    f.app.link.gCommAddress = 0x7FF0;
    f.radio.memory[0x7FF0] = 0xAB;
    f.radio.memory[0x7FFF] = 0xCD;
    link::StoreReadBlock(f.app, WithEcho(4, f.radio.BlockReply(0x7FF0)));
    EXPECT_EQ(f.app.image.gCommData[0x7FF0], 0xAB);
    EXPECT_EQ(f.app.image.gCommData[0x7FFF], 0xCD);
}

// The reply is 0x49, seven model bytes, a band byte, four version bytes, 0x00, 0x03 and 0x06. In
// the texts a 0x00 ends the text and an 0xFF is dropped, so 'V' 0xFF '1' '0' reads as "V10". The
// 0x03 byte gives killed and stunned both 1.
TEST(Frames, IdentReplyFields) {
    struct Case {
        Bytes model;
        Bytes version;
        std::string wantModel;
        std::string wantVersion;
    };
    const std::vector<Case> cases = {
        {{'K', 'T', '-', '3', '8', 'W', 0xFF}, {'V', '1', '0', '1'}, "KT-38W", "V101"},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G'}, {'V', 0xFF, '1', '0'}, "ABCDEFG", "V10"},
        {{'A', 0x00, 'B', 0xFF, 'C', 'D', 'E'}, {0x00, 0xFF, 0x00, 0xFF}, "A", ""},
    };
    for (const auto& c : cases) {
        App app;
        app.link.gEchoLen = 1;
        Bytes reply{0x49};
        reply.insert(reply.end(), c.model.begin(), c.model.end());
        reply.push_back(1);
        reply.insert(reply.end(), c.version.begin(), c.version.end());
        reply.push_back(0x00);
        reply.push_back(0x03);
        reply.push_back(0x06);
        ASSERT_TRUE(link::ParseIdentReply(app, WithEcho(1, reply)));
        EXPECT_EQ(app.settings.gModelName, c.wantModel);
        EXPECT_EQ(app.settings.gFileVersion, c.wantVersion);
        EXPECT_EQ(app.link.gRadioBandType, 1);
        EXPECT_EQ(app.model.gRadioKilled, 1);
        EXPECT_EQ(app.model.gRadioStunned, 1);
    }
}

// A feature byte of 0x00 leaves flags that are already set untouched, while 0x10 sets the fourth
// flag.
TEST(Frames, IdentFeatureFlagsAreSetButNeverCleared) {
    App app;
    app.link.gEchoLen = 1;
    app.settings.gSettingFlags = {1, 1, 1, 0};
    FakeRadio radio;
    radio.features = 0x00;
    ASSERT_TRUE(link::ParseIdentReply(app, WithEcho(1, radio.IdentReply())));
    EXPECT_EQ(app.settings.gSettingFlags, (std::array<std::int16_t, 4>{1, 1, 1, 0}));
    radio.features = 0x10;
    ASSERT_TRUE(link::ParseIdentReply(app, WithEcho(1, radio.IdentReply())));
    EXPECT_EQ(app.settings.gSettingFlags, (std::array<std::int16_t, 4>{1, 1, 1, 1}));
}

// A reply one byte too long, or one starting with 0x48, is refused. The model name keeps its old
// value instead of taking "OTHER".
TEST(Frames, IdentReplyOfTheWrongShapeStoresNothing) {
    App app;
    app.link.gEchoLen = 1;
    FakeRadio radio;
    radio.model = "OTHER";
    Bytes longer = WithEcho(1, radio.IdentReply());
    longer.push_back(0x00);
    EXPECT_FALSE(link::ParseIdentReply(app, longer));
    Bytes badStart = WithEcho(1, radio.IdentReply());
    badStart[1] = 0x48;
    EXPECT_FALSE(link::ParseIdentReply(app, badStart));
    EXPECT_EQ(app.settings.gModelName, "KT-38W");
}

// The password is the four bytes at 0x006C, which sit at offset 12 of the block read from 0x0060.
// Four 0xFF bytes mean no password, so any entry passes. Otherwise the entry must match the bytes
// before the first 0x00 exactly, including case.
TEST(Frames, PassWordFromTheRadio) {
    struct Case {
        Bytes bytes;  // 0x006C..0x006F
        std::string entered;
        bool ok;
    };
    const std::vector<Case> cases = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, "", true},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "1234", true},  // no password in the radio
        {{'a', 'b', 0x00, 'c'}, "ab", true},       // only the characters before 0x00 count
        {{'a', 'b', 0x00, 'c'}, "abc", false},
        {{'A', 'b', 'C', 'd'}, "AbCd", true},
        {{'A', 'b', 'C', 'd'}, "abcd", false},      // case matters
        {{0x31, 0x32, 0x33, 0x34}, "1234", true},  // four characters need no end byte
    };
    for (const auto& c : cases) {
        FakeRadio radio;
        std::copy(c.bytes.begin(), c.bytes.end(), radio.memory.begin() + 0x006C);
        LinkState st;
        st.gEchoLen = 4;
        st.gCommStep = link::kStepPassWord;
        st.gEnteredPassWord = c.entered;
        const Bytes rx = WithEcho(4, radio.BlockReply(0x0060));
        ASSERT_TRUE(link::IsPassWordReply(st, rx));
        EXPECT_EQ(link::IsPassWordOK(st, rx), c.ok) << c.entered;
    }
}

// The reply is accepted only while in kStepPassWord and only for a 16-byte block at 0x0060. Byte
// 24, four echo bytes plus 20, is the checksum, so flipping it rejects the reply.
TEST(Frames, PassWordReplyOnlyInItsStepAndForItsBlock) {
    FakeRadio radio;
    LinkState st;
    st.gEchoLen = 4;
    st.gCommStep = link::kStepPassWord;
    EXPECT_FALSE(link::IsPassWordReply(st, WithEcho(4, radio.BlockReply(0x0070))));
    Bytes bad = WithEcho(4, radio.BlockReply(0x0060));
    bad[24] ^= 0xFF;
    EXPECT_FALSE(link::IsPassWordReply(st, bad));
    // A reply longer than the 16-byte block, complete with its checksum and ACK.
    Bytes longer = {link::kWriteCommand, 0x00, 0x60, 0x20};
    longer.resize(4 + 32 + 2, 0);
    longer.back() = link::kAck;
    link::SetFrameChecksum(longer, 1);
    EXPECT_FALSE(link::IsPassWordReply(st, WithEcho(4, longer)));
    st.gCommStep = link::kStepBlocks;
    EXPECT_FALSE(link::IsPassWordReply(st, WithEcho(4, radio.BlockReply(0x0060))));
}

// Trailing blanks are trimmed from the entry. A cancel, given as nullopt, clears the entered flag
// but keeps the earlier text.
TEST(Frames, PassWordEntryIsTrimmedAndCancelKeepsTheOldOne) {
    LinkState st;
    link::StorePassWordEntry(st, std::string("ab  "));
    EXPECT_TRUE(st.gPassWordEntered);
    EXPECT_EQ(st.gEnteredPassWord, "ab");
    link::StorePassWordEntry(st, std::nullopt);
    EXPECT_FALSE(st.gPassWordEntered);
    EXPECT_EQ(st.gEnteredPassWord, "ab");
}

// Control bytes such as 0x1B, 0x7F and 0x80 are shown as the private-use character U+E000 plus the
// byte. Printable high bytes such as 0xE9 and 0xFF keep their Latin-1 characters.
TEST(Frames, RadioTextsShowNonPrintableBytes) {
    EXPECT_EQ(link::VisibleRadioText("KT-38W"), "KT-38W");
    EXPECT_EQ(link::VisibleRadioText(std::string("A\x1B\x7F\x80\xE9\xFF", 6)),
              "A\ue01b\ue07f\ue080\u00e9\u00ff");
}

}  // namespace
}  // namespace kt::test
