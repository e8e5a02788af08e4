// The factory test-data steps inside reads and writes, against the fake radio.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app.h"
#include "link/frame_constants.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "link/link_fakes.h"
#include "link/test_data.h"

namespace kt::test {
namespace {

using platform::PromptAnswer;
using platform::PromptIcon;

// These are expected frames in the same spaced-hex form that SentHex produces, so whole
// transcripts compare as strings.
const std::string kProgram = "50 52 4F 47 52 41 4D";
const std::string kFactory = "43 41 4C 42 53 45 54";
const std::string kIdent = "02";
const std::string kPassWord = "52 00 60 10";
const std::string kEnd = "45 4E 44";

// Builds the expected 16-byte read request with the production frame builder, so the expectations
// follow that builder's format.
std::string ReadHex(std::int32_t address) { return ToHex(link::BuildReadFrame(address, 16)); }

// Byte i becomes from + i, truncated to 8 bits. Counting(0xA0) gives A0, A1, …, and byte 31 is
// 0xBF, which the password test checks on the radio.
TestData Counting(std::uint8_t from) {
    TestData t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(from + i);
    return t;
}

// The write frame the link should send for a 16-byte test block at the given address, built from
// the whole test data.
std::string TestWriteHex(const TestData& data, std::int32_t address) {
    return ToHex(link::BuildWriteFrame(data, address, 16));
}

// The radio's memory 0x00..0x1F as test data.
TestData RadioTestData(const FakeRadio& radio) {
    TestData t{};
    // The test data span the radio's first 32 bytes, covering the two test blocks at 0x00 and
    // 0x10.
    std::copy(radio.memory.begin(), radio.memory.begin() + 32, t.begin());
    return t;
}

std::vector<std::string> Slice(const std::vector<std::string>& v, std::size_t from, std::size_t count) {
    // When the range runs past the end, the whole vector is returned. A short transcript then
    // fails the comparison and shows everything sent, rather than reading out of range.
    if (from + count > v.size()) return v;
    return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// Test mode is on and the test data count from 0xA0. The radio's first two bytes, 0x12 and 0x34,
// differ from the counting data, so a test can tell whose bytes ended up where.
struct FactoryFixture : LinkFixture {
    FactoryFixture() {
        app.settings.gTestMode = true;
        app.model.gTestData = Counting(0xA0);
        radio.memory[0] = 0x12;
        radio.memory[1] = 0x34;
    }
};

// A factory write first reads both test blocks. It then writes the test data back with the radio's
// bytes 0 and 1 in place of its own, and only then starts the ordinary write.
TEST(FactoryTestData, WriteKeepsTheRadiosFirstTwoBytes) {
    FactoryFixture f;
    const TestData radioBefore = RadioTestData(f.radio);
    f.Begin(link::kModeWrite);
    f.Run();

    TestData expected = Counting(0xA0);
    expected[0] = 0x12;
    expected[1] = 0x34;
    const auto sent = f.SentHex();
    // In order: factory opening, ident, password, the two test reads, the two test writes, then
    // the ordinary opening, ident, password and the first image block at 0x0100.
    EXPECT_EQ(Slice(sent, 0, 11),
              (std::vector<std::string>{kFactory, kIdent, kPassWord, ReadHex(0x00), ReadHex(0x10),
                                        TestWriteHex(expected, 0x00), TestWriteHex(expected, 0x10), kProgram,
                                        kIdent, kPassWord, ToHex(link::BuildWriteFrame(f.app.image.gCommData, 0x0100, 16))}));
    EXPECT_EQ(sent.back(), kEnd);
    EXPECT_EQ(RadioTestData(f.radio), expected);
    EXPECT_EQ(f.app.model.gTestData, expected);
    // The radio's test data before the write differ from the result, so the match that follows is
    // proof the write reached the radio.
    EXPECT_NE(radioBefore, expected);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2005"});
    EXPECT_FALSE(f.app.link.gTestWritePending);
}

// A plain read with test mode off gives the baseline for progress values and the progress count.
TEST(FactoryTestData, ReadFetchesTheTestBlocksFirstAndCountsOnlyTheImage) {
    LinkFixture plain;
    plain.Begin(link::kModeRead);
    plain.Run();

    FactoryFixture f;
    f.Begin(link::kModeRead);
    f.Run();
    const auto sent = f.SentHex();
    EXPECT_EQ(Slice(sent, 0, 6),
              (std::vector<std::string>{kProgram, kIdent, kPassWord, ReadHex(0x00), ReadHex(0x10), ReadHex(0x20)}));
    // Block 0x00 is requested only once. The image read continues at 0x20 and does not fetch the
    // test blocks a second time.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), ReadHex(0x00)), 1);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
    EXPECT_EQ(f.app.model.gTestData, RadioTestData(f.radio));
    EXPECT_EQ(f.app.model.gFileTestData, f.app.model.gTestData);  // freshly read: unchanged
    // Identical progress steps to the plain read: the test blocks add nothing to the progress bar.
    EXPECT_EQ(f.ui.progress, plain.ui.progress);
    EXPECT_EQ(f.app.link.gProgressCount, plain.app.link.gProgressCount);
}

// A reply as the radio sends it after the echo of a test read, with edits.
struct ReplyCase {
    const char* what;
    std::function<void(Bytes&)> edit;
    int mode = link::kModeRead;
    LinkFrame last = LinkFrame::TestRead;
    // Whether IsTestDataReply should accept the edited reply. StoreTestBlock is expected to write
    // the test data only when it does.
    bool accepted;
};

// Each case uses a fresh App whose link state is set as just after a test read of block 0x00. Its
// four echo bytes are placed ahead of the reply.
TEST(FactoryTestData, OnlyTheRequestedBlockIsATestReply) {
    FakeRadio radio;
    const auto reply = [&](std::uint32_t address) { return radio.BlockReply(address); };
    const std::vector<ReplyCase> cases = {
        {"the block asked for", [](Bytes&) {}, link::kModeRead, LinkFrame::TestRead, true},
        {"in a factory write", [](Bytes&) {}, link::kModeWrite, LinkFrame::TestRead, true},
        {"other test block", [&](Bytes& r) { r = reply(0x10); }, link::kModeRead, LinkFrame::TestRead, false},
        {"address inside the block", [&](Bytes& r) { r = reply(0x08); }, link::kModeRead, LinkFrame::TestRead, false},
        {"one byte more", [](Bytes& r) { r.push_back(0x06); }, link::kModeRead, LinkFrame::TestRead, false},
        {"one byte short", [](Bytes& r) { r.erase(r.begin() + 5); }, link::kModeRead, LinkFrame::TestRead, false},
        {"bad checksum", [](Bytes& r) { r[20] ^= 1; }, link::kModeRead, LinkFrame::TestRead, false},
        {"no closing ACK", [](Bytes& r) { r[21] = 0x00; }, link::kModeRead, LinkFrame::TestRead, false},
        {"length byte 17 with 17 bytes",
         [](Bytes& r) {
             // The length byte and the byte count agree, and the checksum is recomputed, so the
             // frame is well formed. It is still rejected because a test block must hold 16 bytes.
             r[3] = 17;
             r.insert(r.begin() + 20, 0x00);
             link::SetFrameChecksum(r, 1);
         },
         link::kModeRead, LinkFrame::TestRead, false},
        {"embedded-information read", [](Bytes&) {}, link::kModeEmbedded, LinkFrame::TestRead, false},
        {"no test read outstanding", [](Bytes&) {}, link::kModeRead, LinkFrame::ReadBlock, false},
    };
    for (const auto& c : cases) {
        App app;
        app.link.gCommMode = c.mode;
        app.link.gLastFrame = c.last;
        app.link.gTestAddress = 0x00;
        // Must equal the four echo bytes prepended below, so the reply is looked for after them.
        app.link.gEchoLen = 4;
        Bytes r = reply(0x00);
        c.edit(r);
        // Echo, then the reply (sized first: GCC 12 at -O2 misreads an insert that grows the
        // vector as an out-of-bounds move).
        Bytes rx(4 + r.size());
        const std::uint8_t echo[] = {0x52, 0x00, 0x00, 0x10};
        std::copy(std::begin(echo), std::end(echo), rx.begin());
        std::copy(r.begin(), r.end(), rx.begin() + 4);
        EXPECT_EQ(link::IsTestDataReply(app.link, rx), c.accepted) << c.what;
        // Filling with 0xEE first makes a rejected reply show as untouched bytes throughout. An
        // accepted one puts the radio's first 16 bytes in front.
        app.model.gTestData.fill(0xEE);
        link::StoreTestBlock(app, rx);
        TestData expected{};
        expected.fill(0xEE);
        if (c.accepted) std::copy(radio.memory.begin(), radio.memory.begin() + 16, expected.begin());
        EXPECT_EQ(app.model.gTestData, expected) << c.what;
    }
}

// The hook answers the read of block 0x00 with block 0x10's reply. The exchange stops after that
// read, and the test data keep their 0x55 fill.
TEST(FactoryTestData, AReplyForAnotherBlockNeitherStoresNorMovesTheReadOn) {
    FactoryFixture f;
    f.radio.hook = [&](const Bytes& frame) -> std::optional<Bytes> {
        if (frame == link::BuildReadFrame(0x00, 16)) return f.radio.BlockReply(0x10);
        return std::nullopt;
    };
    f.app.model.gTestData.fill(0x55);
    f.Begin(link::kModeRead);
    f.Run();
    const auto sent = f.SentHex();
    EXPECT_EQ(sent, (std::vector<std::string>{kProgram, kIdent, kPassWord, ReadHex(0x00)}));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2006"});
    TestData untouched{};
    untouched.fill(0x55);
    EXPECT_EQ(f.app.model.gTestData, untouched);
}

// The test write of block 0x10 is silent once, and the prompt is answered Retry. The retry starts
// over from the factory command rather than from the ordinary opening.
TEST(FactoryTestData, RetryAfterATestSilenceOpensWithTheFactoryCommandAgain) {
    FactoryFixture f;
    // The first write of block 0x10 meets silence.
    int silent = 1;
    f.radio.hook = [&](const Bytes& frame) -> std::optional<Bytes> {
        // Only a 22-byte frame starting with 'W' whose byte 2 is 0x10 is silenced, and the counter
        // lets that happen only once.
        if (frame.size() == 22 && frame[0] == 'W' && frame[2] == 0x10 && silent-- > 0) return Bytes{};
        return std::nullopt;
    };
    f.prompts.answers = {PromptAnswer::Retry};
    f.Begin(link::kModeWrite);
    f.Run();

    TestData expected = Counting(0xA0);
    expected[0] = 0x12;
    expected[1] = 0x34;
    const auto sent = f.SentHex();
    // The slice starts at the silent test write (index 6), followed by the closing frame and the
    // full factory opening again, both test reads and both test writes.
    EXPECT_EQ(Slice(sent, 6, 12),
              (std::vector<std::string>{TestWriteHex(expected, 0x10), kEnd, kFactory, kIdent, kPassWord,
                                        ReadHex(0x00), ReadHex(0x10), TestWriteHex(expected, 0x00),
                                        TestWriteHex(expected, 0x10), kProgram, kIdent, kPassWord}));
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"T2003", "T2005"}));
    EXPECT_EQ(RadioTestData(f.radio), expected);
}

TEST(FactoryTestData, UnansweredFactoryCommandIsSentAgainAsItself) {
    FactoryFixture f;
    int silent = 1;
    f.radio.hook = [&](const Bytes& frame) -> std::optional<Bytes> {
        // Only the first factory command is silenced. The expected transcript shows the same
        // command sent twice before the ident.
        if (frame == AsciiBytes("CALBSET") && silent-- > 0) return Bytes{};
        return std::nullopt;
    };
    f.Begin(link::kModeWrite);
    f.Run();
    EXPECT_EQ(Slice(f.SentHex(), 0, 3), (std::vector<std::string>{kFactory, kFactory, kIdent}));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2005"});
    // 0xA2 is Counting(0xA0)[2], so the test write went through after the repeated command.
    EXPECT_EQ(f.radio.memory[2], 0xA2);
}

// After the password step, the session is closed and reopened with the factory command, not the
// ordinary one, and the test data still reach byte 31.
TEST(FactoryTestData, PassWordRestartOpensWithTheFactoryCommand) {
    FactoryFixture f;
    f.radio.SetPassword("7a");
    f.ui.passWordAnswers = {std::string("7a")};
    f.Begin(link::kModeWrite);
    f.Run();
    EXPECT_EQ(Slice(f.SentHex(), 0, 6), (std::vector<std::string>{kFactory, kIdent, kPassWord, kEnd, kFactory, kIdent}));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2005"});
    EXPECT_EQ(f.radio.memory[31], 0xA0 + 31);
}

TEST(FactoryTestData, AWriteThatLostItsTestPartSaysSo) {
    FactoryFixture f;
    f.Begin(link::kModeWrite);
    // As when a port search probes with "PROGRAM" and then carries on: the factory session
    // is gone, so the exchange becomes an ordinary write.
    link::SendProgramCommand(f.link);
    f.Run();
    // No test read is sent at all, and the prompt carries the extra line on test data with a
    // Warning icon.
    EXPECT_EQ(std::count(f.port.sent.begin(), f.port.sent.end(), link::BuildReadFrame(0x00, 16)), 0);
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].text, "T2005\r\n" + link::TestDataNotWrittenText(1));
    EXPECT_EQ(f.prompts.shown[0].icon, PromptIcon::Warning);
    EXPECT_EQ(f.radio.memory[2], 0x03 + 2 * 7);  // the radio's own test data stay
}

TEST(FactoryTestData, RepeatRequestResendsTheTestWrite) {
    FactoryFixture f;
    int repeats = 1;
    f.radio.hook = [&](const Bytes& frame) -> std::optional<Bytes> {
        // Bytes 1 and 2 both 0x00 pick out the 16-byte write at address 0x00. It is answered once
        // with the repeat request instead of the radio's reply.
        if (frame.size() == 22 && frame[0] == 'W' && frame[2] == 0x00 && frame[1] == 0x00 && repeats-- > 0) {
            return Bytes{link::kRepeatRequest};
        }
        return std::nullopt;
    };
    f.Begin(link::kModeWrite);
    f.Run();
    const auto sent = f.SentHex();
    // The repeated frame is the same as the one before it, and the next frame sent is the test
    // write for block 0x10.
    EXPECT_EQ(sent[5], sent[6]);
    EXPECT_EQ(sent[7].substr(0, 11), "57 00 10 10");
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2005"});
}

}  // namespace
}  // namespace kt::test
