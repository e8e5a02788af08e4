// The simulated radio driven through a real QSerialPort on its pseudo-terminal.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <string>

#include "common/test_support.h"
#include "radio_sim.h"
#include "sim_port.h"

namespace kt::radiosim {
namespace {

using kt::test::FromHex;
using kt::test::ToHex;
using namespace std::chrono_literals;

// Normalises a hex text for comparison ("0a0B" -> "0A 0B").
std::string Hex(std::string_view text) { return ToHex(FromHex(text)); }
// Builds n copies of a hex byte, each followed by a space, so the result can be pasted between
// other hex text; Hex later normalises the spacing.
std::string Rep(std::string_view byte, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::string(byte) + " ";
    return text;
}

const std::string kProgram = "50 52 4F 47 52 41 4D";
const std::string kFactory = "43 41 4C 42 53 45 54";
const std::string kEnd = "45 4E 44";
const std::string kHandshake = "51 58 06";
const std::string kFreshIdent = "49 4B 54 2D 33 38 57 FF 00 56 31 30 31 00 00 06";
// Fresh radio, band 0: block 0x0020 holds the area code "0001"; 0x0030 is zero; 0x0100 is 0xFF.
const std::string kBlock0020 = "57 00 20 10 " + Rep("00", 10) + "30 30 30 31 00 00 F1 06";
const std::string kBlock0030 = "57 00 30 10 " + Rep("00", 16) + "40 06";
const std::string kBlock0100 = "57 01 00 10 " + Rep("FF", 16) + "01 06";
// The data bytes 00 to 0F sum with 01 00 10 to 0x89, the checksum here.
const std::string kWrite0100 = "57 01 00 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 89 06";
const std::string kRead0020 = "52 00 20 10";
const std::string kRead0030 = "52 00 30 10";
const std::string kRead0100 = "52 01 00 10";

class RadioSimTest : public ::testing::Test {
protected:
    // The simulator must be running before SimPort opens its device path, and a port that fails to
    // open stops the test.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim.start(&error)) << error;
        port = std::make_unique<kt::test::SimPort>(sim);
        ASSERT_TRUE(port->isOpen()) << port->port().errorString().toStdString();
    }

    // The hex of what follows the echo of `frame`.
    std::string send(const std::string& frame) { return ToHex(port->reply(FromHex(frame))); }

    RadioSimulator sim;
    std::unique_ptr<kt::test::SimPort> port;
};

TEST_F(RadioSimTest, ReadsAndWritesBlocksThroughASession) {
    EXPECT_EQ(send(kProgram), Hex(kHandshake));
    EXPECT_EQ(send("02"), Hex(kFreshIdent));
    EXPECT_EQ(send(kRead0020), Hex(kBlock0020));
    EXPECT_EQ(send(kRead0100), Hex(kBlock0100));
    EXPECT_EQ(send(kWrite0100), "06");
    EXPECT_EQ(ToHex(sim.readMemory(0x0100, 16)), Hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"));
    EXPECT_EQ(send(kRead0100), Hex("57 01 00 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 89 06"));
    EXPECT_EQ(send(kEnd), "06");

    // Seven frames were sent; a wait for an eighth that gives up after 10 ms checks that nothing
    // more was logged.
    EXPECT_TRUE(sim.waitForFrames(7, kt::test::kComesWithin));
    EXPECT_FALSE(sim.waitForFrames(8, 10ms));
    const auto frames = sim.frames();
    std::vector<FrameKind> kinds;
    for (const auto& f : frames) kinds.push_back(f.kind);
    EXPECT_EQ(kinds, (std::vector<FrameKind>{FrameKind::Program, FrameKind::Ident, FrameKind::Read, FrameKind::Read,
                                             FrameKind::Write, FrameKind::Read, FrameKind::End}));
    // Index 4 is the write, after Program, Ident and two reads.
    EXPECT_EQ(ToHex(frames[4].bytes), Hex(kWrite0100));
    EXPECT_EQ(ToHex(frames[4].reply), "06");
}

TEST_F(RadioSimTest, FactoryOpeningLetsTheTestDataBeWritten) {
    EXPECT_EQ(send(kFactory), Hex(kHandshake));
    // Test data block 0x0000: 0x12 0x34 then 0x80 (fresh radio).
    EXPECT_EQ(send("52 00 00 10"), Hex("57 00 00 10 12 34 " + Rep("80", 14) + "56 06"));
    // A write to 0x0010 with checksum 00 + 10 + 10 + 16 * 01 = 0x30, accepted in this factory
    // session.
    EXPECT_EQ(send("57 00 10 10 " + Rep("01", 16) + "30 06"), "06");
    EXPECT_EQ(ToHex(sim.readMemory(0x0010, 16)), Hex(Rep("01", 16)));
    EXPECT_EQ(sim.frames().front().kind, FrameKind::Factory);
}

TEST_F(RadioSimTest, DamagedWriteIsAnsweredWithARepeatRequestAndNotStored) {
    send(kProgram);
    // This frame's right checksum is 01 + 00 + 10 = 0x11. One frame is off by one; the other keeps
    // 0x11 but ends in 07 instead of 06.
    const std::string badChecksum = "57 01 00 10 " + Rep("00", 16) + "12 06";
    const std::string badTrailer = "57 01 00 10 " + Rep("00", 16) + "11 07";
    EXPECT_EQ(send(badChecksum), "0A");
    EXPECT_EQ(send(badTrailer), "0A");
    // Both refused writes leave the fresh 0xFF bytes in place.
    EXPECT_EQ(ToHex(sim.readMemory(0x0100, 16)), Hex(Rep("FF", 16)));
}

TEST_F(RadioSimTest, OnlyTheOpeningFramesAreAnsweredOutsideASession) {
    // Before a session opens, ident, read and END frames get only their echo.
    EXPECT_EQ(send("02"), "");
    EXPECT_EQ(send(kRead0020), "");
    EXPECT_EQ(send(kEnd), "");
    EXPECT_EQ(send(kProgram), Hex(kHandshake));
    EXPECT_EQ(send(kEnd), "06");
    EXPECT_EQ(send("02"), "");  // END closed the session
}

TEST_F(RadioSimTest, StrayAndIncompleteBytesAreEchoedAndForgotten) {
    // A stray byte followed by the first three bytes of kProgram comes back as an echo and nothing
    // else. The full kProgram after it still gets the handshake, so the partial frame was not
    // kept.
    EXPECT_EQ(ToHex(port->exchange(FromHex("7A 50 52 4F"), 4)), "7A 50 52 4F");
    EXPECT_EQ(send(kProgram), Hex(kHandshake));
}

TEST_F(RadioSimTest, AnswersOnlyAtTheChosenLineSetting) {
    // The port opens at one stop bit without flow control, so the first Program gets no answer.
    sim.answerOnlyAt(LineSetting{2, 0});
    EXPECT_EQ(sim.programLineSetting(), (LineSetting{1, 0}));
    EXPECT_EQ(send(kProgram), "");

    struct Case {
        QSerialPort::StopBits stop;
        QSerialPort::FlowControl flow;
        LineSetting seen;
        bool answers;
    };
    const Case cases[] = {
        {QSerialPort::TwoStop, QSerialPort::HardwareControl, {2, 2}, false},
        {QSerialPort::TwoStop, QSerialPort::SoftwareControl, {2, 1}, false},
        {QSerialPort::OneStop, QSerialPort::NoFlowControl, {1, 0}, false},
        {QSerialPort::TwoStop, QSerialPort::NoFlowControl, {2, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seen.stopBits << " stop bits, handshaking " << c.seen.handshaking);
        ASSERT_TRUE(port->port().setStopBits(c.stop));
        ASSERT_TRUE(port->port().setFlowControl(c.flow));
        EXPECT_EQ(sim.programLineSetting(), c.seen);
        EXPECT_EQ(send(kProgram), c.answers ? Hex(kHandshake) : "");
    }
}

// Measures real time: the echo must be read before the delayed reply is due, so this allows the
// test to be up to about 950 ms late in taking the echo, far beyond a machine with three busy
// processes a core.
TEST_F(RadioSimTest, DelayedReplyFollowsTheEchoLater) {
    sim.setReplyDelay(1000ms);
    EXPECT_EQ(send(kProgram), Hex(kHandshake));
    // After the 1-byte echo, listening 50 ms more checks that the reply delayed by 1000 ms has not
    // come early.
    const auto early = port->exchange(FromHex("02"), 1, kt::test::kComesWithin, 50ms);
    EXPECT_EQ(ToHex(early), "02");
    // With zero settle time, collect returns as soon as the 16 reply bytes are in.
    const auto later = port->collect(16, kt::test::kComesWithin, 0ms);
    EXPECT_EQ(ToHex(later), Hex(kFreshIdent));
}

TEST_F(RadioSimTest, PacingTakesTheLinesTimeForEveryByte) {
    sim.setPacing(true);
    QElapsedTimer timer;
    timer.start();
    // 10 bytes are expected: the 7-byte echo of kProgram and the 3-byte handshake.
    const auto got = port->exchange(FromHex(kProgram), 10, kt::test::kComesWithin, 0ms);
    const auto elapsed = timer.elapsed();
    EXPECT_EQ(ToHex(got), Hex(kProgram + " " + kHandshake));
    // Echo and answer: 10 bytes of 10 bit times at 9600 baud, at least 10.4 ms. A lower bound
    // only, which no load can break.
    EXPECT_GE(elapsed, 10);
}

// What tests time a silent radio out on: a silence counts once its echo is out, an answer never.
TEST_F(RadioSimTest, CountsEachSilenceOnceItsEchoIsOut) {
    // Reads from the second one on go silent; Program and ident frames are still answered.
    sim.addFault(SilentFrom(FrameKind::Read, 2));
    // The echo may reach this side just before the radio's thread counts it; the answers before
    // it have gone out, and been counted if they were, by then.
    const auto silencesAfterWaiting = [&](std::size_t n) {
        QElapsedTimer clock;
        clock.start();
        while (sim.silencesEchoed() < n && clock.elapsed() < kt::test::kComesWithin.count()) QThread::msleep(1);
        return sim.silencesEchoed();
    };
    EXPECT_EQ(send(kProgram), Hex(kHandshake));
    EXPECT_EQ(send(kRead0020), Hex(kBlock0020));
    // The second read, so it is silent.
    EXPECT_EQ(send(kRead0030), "");
    EXPECT_EQ(silencesAfterWaiting(1), 1u);
    // An ident frame in between is answered and adds no silence.
    EXPECT_EQ(send("02"), Hex(kFreshIdent));
    EXPECT_EQ(send(kRead0030), "");
    EXPECT_EQ(silencesAfterWaiting(2), 2u);
}

// One parameterised case: a name for test output, a setup that installs faults on the simulator,
// and the frames to send with the reply expected for each, matched by index.
struct FaultCase {
    const char* name;
    std::function<void(RadioSimulator&)> setup;
    std::vector<std::string> frames;
    std::vector<std::string> replies;
};

// Lets gtest print a case by its name rather than its contents.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class RadioSimFaultTest : public RadioSimTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RadioSimFaultTest, TakesEffect) {
    const FaultCase& c = GetParam();
    c.setup(sim);
    // Frames and replies pair by index, so both lists must have the same length.
    ASSERT_EQ(c.frames.size(), c.replies.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i << ": " << c.frames[i]);
        EXPECT_EQ(send(c.frames[i]), Hex(c.replies[i]));
    }
}

// Short names for the frames used in the table below.
const std::string P = kProgram;
const std::string I = "02";
const std::string R20 = kRead0020;
const std::string R30 = kRead0030;
const std::string R100 = kRead0100;
const std::string W100 = kWrite0100;
const std::string E = kEnd;

// Fault counts apply per matching frame. DropBlockReplies(2, 0x0030) drops the first two reads of
// 0x0030 but not the read of 0x0020. CorruptChecksum(1) turns block 0x0100's checksum 01 into 02
// once. MissingByte drops the trailing byte. RepeatRequests(2) answers two writes with 0A and
// takes the third. The password block's checksum is 0x70 + 0x103 + 0x2C1 = 0x434, low byte 34.
INSTANTIATE_TEST_SUITE_P(
    Faults, RadioSimFaultTest,
    ::testing::Values(
        FaultCase{"SilentFromSecondRead", [](RadioSimulator& s) { s.addFault(SilentFrom(FrameKind::Read, 2)); },
                  {P, R20, R30, R20, I},
                  {kHandshake, kBlock0020, "", "", kFreshIdent}},
        FaultCase{"SilentFromFirstFrame", [](RadioSimulator& s) { s.addFault(SilentFrom(FrameKind::Any, 1)); },
                  {P, P},
                  {"", ""}},
        FaultCase{"SilentEnd", [](RadioSimulator& s) { s.addFault(SilentFrom(FrameKind::End, 1)); },
                  {P, R20, E},
                  {kHandshake, kBlock0020, ""}},
        FaultCase{"DropBlockRepliesAtAnAddress",
                  [](RadioSimulator& s) { s.addFault(DropBlockReplies(2, 0x0030)); },
                  {P, R20, R30, R30, R30},
                  {kHandshake, kBlock0020, "", "", kBlock0030}},
        FaultCase{"CorruptChecksumOnce", [](RadioSimulator& s) { s.addFault(CorruptChecksum(1)); },
                  {P, R100, R100},
                  {kHandshake, "57 01 00 10 " + Rep("FF", 16) + "02 06", kBlock0100}},
        FaultCase{"ExtraByteAfterTheIdentification",
                  [](RadioSimulator& s) { s.addFault(ExtraByte(FrameKind::Ident)); },
                  {P, I},
                  {kHandshake, kFreshIdent + " 00"}},
        FaultCase{"MissingByteOfABlockReply", [](RadioSimulator& s) { s.addFault(MissingByte(FrameKind::Read, 1)); },
                  {P, R30, R30},
                  {kHandshake, "57 00 30 10 " + Rep("00", 16) + "40", kBlock0030}},
        FaultCase{"MissingByteOfTheHandshake",
                  [](RadioSimulator& s) { s.addFault(MissingByte(FrameKind::Program, 1)); },
                  {P, P},
                  {"51 58", kHandshake}},
        FaultCase{"ReplyForAnotherAddress", [](RadioSimulator& s) { s.addFault(ReplyForOtherAddress(1)); },
                  {P, R20, R20},
                  {kHandshake, kBlock0030, kBlock0020}},
        FaultCase{"RepeatRequestsBeforeTheWriteIsTaken",
                  [](RadioSimulator& s) { s.addFault(RepeatRequests(2)); },
                  {P, R100, W100, R100, W100, W100, R100},
                  {kHandshake, kBlock0100, "0A", kBlock0100, "0A", "06",
                   "57 01 00 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 89 06"}},
        FaultCase{"OtherModelVersionAndBand",
                  [](RadioSimulator& s) {
                      // Model, version and band set here all show in the ident reply in place of
                      // the fresh radio's values.
                      RadioIdentity id;
                      id.model = "KT-99";
                      id.version = "V200";
                      id.bandType = 1;
                      s.setIdentity(id);
                  },
                  {P, I},
                  {kHandshake, "49 4B 54 2D 39 39 FF FF 01 56 32 30 30 00 00 06"}},
        FaultCase{"KilledStunnedAndFeatureBits",
                  [](RadioSimulator& s) {
                      // featureBits 0x90 appears unchanged in the ident reply, next to the bytes
                      // the killed and stunned flags alter.
                      RadioIdentity id;
                      id.killed = true;
                      id.stunned = true;
                      id.featureBits = 0x90;
                      id.version = "V10";
                      s.setIdentity(id);
                  },
                  {P, I},
                  {kHandshake, "49 4B 54 2D 33 38 57 FF 00 56 31 30 FF 90 03 06"}},
        FaultCase{"ProgrammingPassword", [](RadioSimulator& s) { s.setPassword("ab"); },
                  {P, "52 00 60 10"},
                  {kHandshake, "57 00 60 10 42 30 30 30 31 00 00 00 00 00 00 00 61 62 FF FF 34 06"}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(RadioSimTest, SessionLogMasksThePassword) {
    std::vector<std::string> lines;
    std::mutex mutex;
    // Lines are collected under a mutex, since the simulator answers on its own thread.
    sim.setLog([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    sim.setPassword("ab");
    send(kProgram);
    send("52 00 60 10");
    // The checksum byte is 00, so the write may be refused; only how the log shows it matters
    // here.
    send("57 00 6C 04 61 62 63 64 " "00 06");  // a write over the password, checksum aside
    // Clearing the log before joining the lines keeps the callback from adding to the vector while
    // it is read.
    sim.setLog(nullptr);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_NE(all.find("read    > 52 00 60 10"), std::string::npos) << all;
    // In the read reply, the four password bytes and the checksum after them are masked: five
    // stars before the trailer.
    EXPECT_NE(all.find("00 00 ** ** ** ** ** 06"), std::string::npos) << all;
    EXPECT_NE(all.find("write   > 57 00 6C 04 ** ** ** ** ** 06"), std::string::npos) << all;
    // Neither the set password nor the written bytes appear in plain form.
    EXPECT_EQ(all.find("61 62"), std::string::npos) << all;
}

TEST_F(RadioSimTest, MemoryIsSavedAfterASession) {
    send(kProgram);
    send(kWrite0100);
    kt::test::TempDir dir;
    std::string error;
    // The saved image must hold the write made in the session and equal sim.memory() in full.
    ASSERT_TRUE(sim.saveMemory(dir / "radio.bin", &error)) << error;
    const auto loaded = LoadMemoryFile(dir / "radio.bin", &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(ToHex((*loaded).data() + 0x0100, 16), Hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"));
    EXPECT_EQ(*loaded, sim.memory());
}

}  // namespace
}  // namespace kt::radiosim
