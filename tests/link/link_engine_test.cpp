/*
 * Drives the link engine end to end against the simulated radio, port, timer and prompt recorder
 * in link_fakes. The tests check the frames sent, the prompts shown, the timer ticks and the final
 * state of the app image. Each test builds a fresh LinkFixture and may install a radio hook that
 * silences or replaces the answers to chosen frames. It then starts an exchange with Begin or
 * BeginEmbedded and calls Run, which alternates between delivering queued replies and firing the
 * timer until the mode returns to idle. Engine messages appear as "T" plus their text id, because
 * the fixture's language file maps ids 2002 to 2008 that way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/app.h"
#include "core/lang_texts.h"
#include "link/block_plan.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "link/link_fakes.h"

namespace kt::test {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

// Frames are written as the space-separated hex that ToHex produces, so they compare directly with
// the strings from SentHex.
const std::string kProgram = "50 52 4F 47 52 41 4D";
const std::string kFactory = "43 41 4C 42 53 45 54";
const std::string kIdent = "02";
const std::string kPassWord = "52 00 60 10";
const std::string kEnd = "45 4E 44";

// Builds the hex of the 16-byte read request for an address, so a test can find that block's
// request in the sent list.
std::string ReadHex(std::uint32_t address) { return ToHex(link::BuildReadFrame(static_cast<std::int32_t>(address), 16)); }

bool IsBlockFrame(const Bytes& frame, std::uint8_t command, std::uint32_t address) {
    // The size check keeps short frames, such as the one-byte identification frame, from being
    // indexed past their end. The address is big-endian in bytes 1 and 2: a frame starting 'R',
    // 0x00, 0x40 gives 0 * 256 + 0x40 = 0x0040.
    return frame.size() >= 4 && frame[0] == command && frame[1] * 256u + frame[2] == address;
}

// Silence for the first `times` frames the predicate matches.
std::function<std::optional<Bytes>(const Bytes&)> SilentFor(std::function<bool(const Bytes&)> match, int times) {
    // The counter sits behind a shared_ptr so every copy of the std::function shares it. Only
    // positive counts are decremented, so -1 never reaches zero and silences the frame forever.
    // The empty answer leaves only the cable's echo on the line, while nullopt lets FakeRadio
    // answer as usual.
    auto left = std::make_shared<int>(times);
    return [match, left](const Bytes& frame) -> std::optional<Bytes> {
        if (match(frame) && *left != 0) {
            if (*left > 0) --*left;
            return Bytes{};
        }
        return std::nullopt;
    };
}

bool ImageMatchesRadio(const LinkFixture& f, std::uint32_t first, std::uint32_t last) {
    // The range is inclusive, so the end iterator is last + 1.
    return std::equal(f.app.image.gCommData.begin() + first, f.app.image.gCommData.begin() + last + 1,
                      f.radio.memory.begin() + first);
}

void ExpectEnded(const LinkFixture& f) {
    // These four checks describe the resting state after any exchange, whether it succeeded or
    // failed.
    EXPECT_EQ(f.app.link.gCommMode, 0);
    EXPECT_EQ(f.app.link.gCommStep, 0);
    EXPECT_FALSE(f.port.IsOpen());
    EXPECT_FALSE(f.timer.IsRunning());
}

TEST(LinkExchange, FullReadTakesTheRadioData) {
    LinkFixture f;
    f.radio.band = 1;
    // Each reply arrives in 5-byte pushes, so the receive handler must assemble frames across
    // several events.
    f.port.pieceSize = 5;
    f.Begin(link::kModeRead);
    f.Run();
    const auto sent = f.SentHex();
    ASSERT_GE(sent.size(), 6u);
    EXPECT_EQ(sent[0], kProgram);
    EXPECT_EQ(sent[1], kIdent);
    EXPECT_EQ(sent[2], kPassWord);
    EXPECT_EQ(sent[3], ReadHex(0x0020));
    EXPECT_EQ(sent.back(), kEnd);
    // There are three opening frames and one END. In between are (0x8000 - 0x0020) / 16 = 2046
    // block reads, covering 0x0020 to 0x7FF0.
    EXPECT_EQ(sent.size(), 3u + 2046u + 1u);
    // A tick count of zero means no wait ever expired, because every frame was answered before the
    // timer fired.
    EXPECT_EQ(f.timer.ticks, 0);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
    EXPECT_TRUE(ImageMatchesRadio(f, 0x0020, 0x7FFF));
    // The read takes the radio's band type (1) into the app.
    EXPECT_EQ(f.app.bands.gBandType, 1);
    EXPECT_TRUE(f.app.model.gUntitled);
    EXPECT_EQ(f.app.model.gDataFileName, "new.dat");
    EXPECT_EQ(f.ui.closeCount, 1);
    ASSERT_FALSE(f.ui.progress.empty());
    EXPECT_EQ(f.ui.progress.front(), 0);
    EXPECT_EQ(f.ui.progress.back(), 100);
    // The header climbs to 98 %, then the bar falls back for the rest of the plan.
    EXPECT_NE(std::find(f.ui.progress.begin(), f.ui.progress.end(), 98), f.ui.progress.end());
    ExpectEnded(f);
}

TEST(LinkExchange, ReadPlanAfterTheHeaderSkipsUnusedEntries) {
    LinkFixture f;
    f.radio.memory[0x038D] = 0x06;  // two-tone entries 2 and 3 not in use
    f.Begin(link::kModeRead);
    f.Run();
    const auto sent = f.SentHex();
    // After the block at 0x0B00 the next request is 0x0B30, so the plan leaves out the blocks at
    // 0x0B10 and 0x0B20.
    const auto at = std::find(sent.begin(), sent.end(), ReadHex(0x0B00));
    ASSERT_NE(at, sent.end());
    EXPECT_EQ(*(at + 1), ReadHex(0x0B30));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
}

TEST(LinkExchange, FullWriteMovesThePlannedBlocks) {
    LinkFixture f;
    // 251 is not a multiple of 16, so the pattern shifts from block to block and a block written
    // to the wrong address fails the comparison.
    for (std::size_t i = 0; i < f.app.image.gCommData.size(); ++i) f.app.image.gCommData[i] = static_cast<std::uint8_t>(i % 251);
    const auto before = f.radio.memory;
    // No channel in use: the plan stops at 0x1FF0.
    f.Begin(link::kModeWrite);
    f.Run();
    const auto sent = f.SentHex();
    EXPECT_EQ(sent[0], kProgram);
    EXPECT_EQ(sent[1], kIdent);
    EXPECT_EQ(sent[2], kPassWord);
    // The blocks from 0x0100 up to 0x1FF0 give (0x2000 - 0x0100) / 16 = 496 writes.
    EXPECT_EQ(sent.size(), 3u + 496u + 1u);
    EXPECT_EQ(sent.back(), kEnd);
    EXPECT_TRUE(ImageMatchesRadio(f, 0x0100, 0x1FFF));
    // Radio memory outside 0x0100 to 0x1FFF must be unchanged, which shows the write touches
    // nothing beyond its plan.
    EXPECT_TRUE(std::equal(before.begin() + 0x2000, before.end(), f.radio.memory.begin() + 0x2000));
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x0100, f.radio.memory.begin()));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2005"});
    EXPECT_EQ(f.ui.progress.back(), 100);
    ExpectEnded(f);
}

TEST(LinkExchange, EmbeddedInformationRead) {
    LinkFixture f;
    f.BeginEmbedded();
    f.Run();
    std::vector<std::string> want{kProgram, kIdent, kPassWord};
    // The embedded read covers the 14 blocks from 0x0020 to 0x00F0 and nothing else.
    for (std::uint32_t a = 0x0020; a <= 0x00F0; a += 16) want.push_back(ReadHex(a));
    want.push_back(kEnd);
    EXPECT_EQ(f.SentHex(), want);
    EXPECT_EQ(f.ui.embeddedShown, 1);
    EXPECT_TRUE(f.prompts.texts().empty());
    // The embedded read shows neither progress nor a final message, only the embedded view.
    EXPECT_TRUE(f.ui.progress.empty());
    EXPECT_TRUE(ImageMatchesRadio(f, 0x0020, 0x00FF));
    ExpectEnded(f);
}

TEST(LinkExchange, SilentRadio) {
    struct Case {
        const char* name;
        int mode;
        std::string silentFrame;
        std::vector<std::string> wantSent;
        int wantTicks;
        std::string wantText;
    };
    const std::vector<Case> cases = {
        // The embedded-information read gives up without a port search, 900 ms after the first frame.
        {"embedded, no handshake", link::kModeEmbedded, kProgram, {kProgram, kProgram, kProgram}, 3, "T2008"},
        // A read hands over to the port search, which fails here as no other port answers.
        {"read, no handshake", link::kModeRead, kProgram, {kProgram, kProgram, kProgram}, 3, "T2006"},
        {"write, no identification", link::kModeWrite, kIdent, {kProgram, kIdent, kIdent, kIdent}, 3, "T2007"},
        {"embedded, no password block", link::kModeEmbedded, kPassWord,
         {kProgram, kIdent, kPassWord, kPassWord, kPassWord}, 3, "T2008"},
    };
    for (const auto& c : cases) {
        LinkFixture f;
        const std::string silent = c.silentFrame;
        // A count of -1 makes the chosen frame go unanswered every time it is sent.
        f.radio.hook = SilentFor([silent](const Bytes& b) { return ToHex(b) == silent; }, -1);
        if (c.mode == link::kModeEmbedded) {
            f.BeginEmbedded();
        } else {
            f.Begin(c.mode);
        }
        f.Run();
        EXPECT_EQ(f.SentHex(), c.wantSent) << c.name;
        // Three ticks: the first two resend the silent frame and the third finds the tries used
        // up.
        EXPECT_EQ(f.timer.ticks, c.wantTicks) << c.name;
        // The wait interval stays at 300 ms throughout the tries.
        EXPECT_EQ(f.timer.Interval(), 300);
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{c.wantText}) << c.name;
        ExpectEnded(f);
    }
}

TEST(LinkExchange, UnrecognisedBlockReplyIsResentAfterTheWait) {
    // shape is used only to build replies. Its memory is copied from the fixture's radio, so apart
    // from the altered part each reply carries the right data.
    FakeRadio shape;
    struct Case {
        const char* name;
        std::function<Bytes(const Bytes&)> reply;
    };
    const std::vector<Case> cases = {
        {"other address", [&](const Bytes&) { return shape.BlockReply(0x0040); }},
        {"one byte too many",
         [&](const Bytes& f) {
             Bytes r = shape.BlockReply(f[1] * 256u + f[2]);
             r.push_back(0x06);
             return r;
         }},
        {"bad checksum",
         [&](const Bytes& f) {
             Bytes r = shape.BlockReply(f[1] * 256u + f[2]);
             // The byte is changed after the checksum has been set, so the reply no longer agrees
             // with its checksum.
             r[20] ^= 0x5A;
             return r;
         }},
    };
    for (const auto& c : cases) {
        LinkFixture f;
        shape.memory = f.radio.memory;
        // Only the first request for 0x0030 gets the bad reply; the resend is answered normally.
        auto once = std::make_shared<bool>(true);
        auto reply = c.reply;
        f.radio.hook = [once, reply](const Bytes& frame) -> std::optional<Bytes> {
            if (IsBlockFrame(frame, 'R', 0x0030) && *once) {
                *once = false;
                return reply(frame);
            }
            return std::nullopt;
        };
        f.BeginEmbedded();
        f.Run();
        const auto sent = f.SentHex();
        const auto at = std::find(sent.begin(), sent.end(), ReadHex(0x0030));
        ASSERT_NE(at, sent.end()) << c.name;
        // The bad reply is dropped, the same request goes out again after one wait, and the plan
        // then moves on to 0x0040.
        EXPECT_EQ(*(at + 1), ReadHex(0x0030)) << c.name;
        EXPECT_EQ(*(at + 2), ReadHex(0x0040)) << c.name;
        EXPECT_EQ(f.timer.ticks, 1) << c.name;
        EXPECT_EQ(f.ui.embeddedShown, 1) << c.name;
        // The image still matches, so nothing from the unrecognised reply was stored.
        EXPECT_TRUE(ImageMatchesRadio(f, 0x0020, 0x00FF)) << c.name;
    }
}

TEST(LinkExchange, BlockLostThreeTimesRetryResumesWithThatBlock) {
    for (const int mode : {link::kModeRead, link::kModeWrite}) {
        LinkFixture f;
        const std::uint8_t command = mode == link::kModeRead ? 'R' : 'W';
        // 0x0040 is a read block and 0x0120 a write block, each a few entries into its plan.
        const std::uint32_t failing = mode == link::kModeRead ? 0x0040 : 0x0120;
        f.radio.hook = SilentFor([=](const Bytes& b) { return IsBlockFrame(b, command, failing); }, 3);
        // The single queued Retry answers the T2003 question; later prompts fall back to the
        // recorder's defaults.
        f.prompts.answers = {PromptAnswer::Retry};
        f.Begin(mode);
        f.Run();
        const std::string failingHex =
            mode == link::kModeRead ? ReadHex(failing) : ToHex(link::BuildWriteFrame(f.app.image.gCommData, failing, 16));
        const auto sent = f.SentHex();
        auto at = std::find(sent.begin(), sent.end(), failingHex);
        ASSERT_NE(at, sent.end());
        // The block is sent three times unanswered and once more after the restart, so it appears
        // four times.
        ASSERT_EQ(std::count(sent.begin(), sent.end(), failingHex), 4);
        at += 2;  // the third send
        // END, a new opening, identification and password block, then the block that failed.
        const std::vector<std::string> restart(at, at + 6);
        EXPECT_EQ(restart, (std::vector<std::string>{failingHex, kEnd, kProgram, kIdent, kPassWord, failingHex}))
            << mode;
        ASSERT_EQ(f.prompts.shown.size(), 2u);
        EXPECT_EQ(f.prompts.shown[0].text, "T2003");
        EXPECT_EQ(f.prompts.shown[0].buttons, PromptButtons::RetryCancel);
        // The question is shown while the wait timer is stopped.
        EXPECT_FALSE(f.prompts.shown[0].timerRunning);
        EXPECT_EQ(f.prompts.shown[1].text, mode == link::kModeRead ? "T2004" : "T2005");
        if (mode == link::kModeRead) {
            EXPECT_TRUE(ImageMatchesRadio(f, 0x0020, 0x7FFF));
        } else {
            EXPECT_TRUE(ImageMatchesRadio(f, 0x0100, 0x1FFF));
        }
    }
}

TEST(LinkExchange, CancelAtTheRetryQuestionFails) {
    LinkFixture f;
    // With no queued answer the recorder returns Cancel for the retry question, which ends the
    // read with T2006.
    f.radio.hook = SilentFor([](const Bytes& b) { return ToHex(b) == kPassWord; }, -1);
    f.Begin(link::kModeRead);
    f.Run();
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"T2003", "T2006"}));
    // Three waits exhaust the password block's tries before the question is asked.
    EXPECT_EQ(f.timer.ticks, 3);
    ExpectEnded(f);
}

TEST(LinkExchange, LateReplyWhileTheRetryQuestionIsOpenIsIgnored) {
    LinkFixture f;
    f.radio.hook = SilentFor([](const Bytes& b) { return IsBlockFrame(b, 'R', 0x0040); }, -1);
    std::size_t sentAtQuestion = 0;
    f.prompts.duringShow = [&] {
        if (f.prompts.shown.back().text != "T2003") return;
        sentAtQuestion = f.port.sent.size();
        // The block's reply is pushed while the question is still open.
        f.port.Push(f.radio.BlockReply(0x0040));  // its echo came in before the silence
    };
    f.Begin(link::kModeRead);
    f.Run();
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"T2003", "T2006"}));
    // The sent count is unchanged from the moment of the question, so the late reply triggered no
    // further frame.
    EXPECT_EQ(f.port.sent.size(), sentAtQuestion);
    ExpectEnded(f);
}

TEST(LinkExchange, EndFrameSilence) {
    // The final END needs no answer.
    LinkFixture f;
    f.radio.hook = SilentFor([](const Bytes& b) { return ToHex(b) == kEnd; }, -1);
    f.BeginEmbedded();
    f.Run();
    EXPECT_EQ(f.ui.embeddedShown, 1);
    // One wait after END ends the exchange as a success.
    EXPECT_EQ(f.timer.ticks, 1);
    ExpectEnded(f);
}

TEST(LinkExchange, PassWordDialog) {
    struct Case {
        const char* name;
        int mode;
        std::string entered;  // before the exchange
        std::deque<std::optional<std::string>> answers;
        int wantDialogs;
        std::vector<std::string> wantTexts;
        bool restarted;
    };
    const std::vector<Case> cases = {
        {"entered beforehand", link::kModeEmbedded, "ab", {}, 0, {}, false},
        {"right password in the dialog", link::kModeEmbedded, "", {std::string("ab")}, 1, {}, true},
        {"case differs", link::kModeEmbedded, "AB", {std::string("AB")}, 1, {"T2008"}, false},
        {"cancel in a read", link::kModeRead, "", {std::nullopt}, 1, {"T2006"}, false},
        {"cancel in a write", link::kModeWrite, "", {std::nullopt}, 1, {"T2007"}, false},
        {"cancel in an embedded read", link::kModeEmbedded, "", {std::nullopt}, 1, {"T2008"}, false},
    };
    for (const auto& c : cases) {
        LinkFixture f;
        // The radio's password is "ab" in every case.
        f.radio.SetPassword("ab");
        f.app.link.gEnteredPassWord = c.entered;
        f.ui.passWordAnswers = c.answers;
        if (c.mode == link::kModeEmbedded) {
            f.BeginEmbedded();
        } else {
            f.Begin(c.mode);
        }
        f.Run();
        EXPECT_EQ(f.ui.passWordShownWith.size(), static_cast<std::size_t>(c.wantDialogs)) << c.name;
        EXPECT_EQ(f.prompts.texts(), c.wantTexts) << c.name;
        const auto sent = f.SentHex();
        // After the right password the engine sends END and opens again. The password block is
        // therefore sent twice around that END.
        if (c.restarted) {
            ASSERT_GE(sent.size(), 7u);
            EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 7),
                      (std::vector<std::string>{kProgram, kIdent, kPassWord, kEnd, kProgram, kIdent, kPassWord}))
                << c.name;
        }
        // The embedded view appears exactly when no message was shown.
        EXPECT_EQ(f.ui.embeddedShown, c.wantTexts.empty() ? 1 : 0) << c.name;
        ExpectEnded(f);
    }
}

// A reply that arrives again while the password dialog is open opens no second dialog.
TEST(LinkExchange, NoSecondPassWordDialogFromTheReceiveHandler) {
    LinkFixture f;
    f.radio.SetPassword("ab");
    f.ui.passWordAnswers = {std::string("ab")};
    bool again = true;
    // While the dialog is open, the password block's echo and reply arrive a second time, as a
    // repeated receive event would bring them.
    f.ui.duringAsk = [&] {
        if (!again) return;
        again = false;
        const Bytes frame = FromHex(kPassWord);
        Bytes line = frame;
        const Bytes reply = f.radio.Answer(frame);
        line.insert(line.end(), reply.begin(), reply.end());
        f.port.Push(line);
    };
    f.BeginEmbedded();
    f.Run();
    EXPECT_EQ(f.ui.passWordShownWith.size(), 1u);
    EXPECT_TRUE(f.prompts.texts().empty());
    EXPECT_EQ(f.ui.embeddedShown, 1);
    ExpectEnded(f);
}

TEST(LinkExchange, RestartEndUnansweredAsksRetryInEveryMode) {
    LinkFixture f;
    f.radio.SetPassword("ab");
    f.ui.passWordAnswers = {std::string("ab")};
    // END goes unanswered forever, including the END that follows the accepted password.
    f.radio.hook = SilentFor([](const Bytes& b) { return ToHex(b) == kEnd; }, -1);
    f.BeginEmbedded();
    f.Run();
    // The END in the restart gets a retry question even in an embedded read; the default Cancel
    // then ends it with T2008.
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"T2003", "T2008"}));
    EXPECT_EQ(f.timer.ticks, 1);
}

TEST(LinkExchange, IdentityChecks) {
    struct Case {
        const char* name;
        int mode;
        std::function<void(FakeRadio&)> radio;
        std::vector<std::string> wantTexts;
    };
    // These messages are fixed English strings, not language texts. The PC side expects model
    // KT-38W and version V101.
    const std::string model = "Model type is wrong. Overwrite?\r\nPC is KT-38W\r\nRadio is ";
    const std::string version = "Version is wrong. Overwrite?\r\nPC is V101\r\nRadio is ";
    const std::string band = "Frequencys is wrong!";
    const std::string killed = "Radio is killed,can't be written!";
    const std::string stunned = "Radio is fainted,can't be written!";
    const std::vector<Case> cases = {
        {"other model, read", link::kModeRead, [](FakeRadio& r) { r.model = "KT-99X"; }, {model + "KT-99X", "T2006"}},
        {"model with a control byte", link::kModeEmbedded, [](FakeRadio& r) { r.model = "KT\x1B<b>"; },
         {model + "KT\ue01b<b>", "T2008"}},
        {"version V100 passes", link::kModeEmbedded, [](FakeRadio& r) { r.version = "V100"; }, {}},
        {"version V102 fails", link::kModeRead, [](FakeRadio& r) { r.version = "V102"; }, {version + "V102", "T2006"}},
        {"other band, write", link::kModeWrite, [](FakeRadio& r) { r.band = 1; }, {band, "T2007"}},
        {"other band, embedded read", link::kModeEmbedded, [](FakeRadio& r) { r.band = 1; }, {}},
        {"unknown band, read", link::kModeRead, [](FakeRadio& r) { r.band = 2; }, {band, "T2006"}},
        {"other model and band, write", link::kModeWrite,
         [](FakeRadio& r) {
             r.model = "X";
             r.band = 1;
         },
         {model + "X", band, "T2007"}},
        {"killed and stunned, write", link::kModeWrite, [](FakeRadio& r) { r.status = 3; }, {killed, "T2007"}},
        {"stunned, write", link::kModeWrite, [](FakeRadio& r) { r.status = 2; }, {stunned, "T2007"}},
        {"killed, embedded read", link::kModeEmbedded, [](FakeRadio& r) { r.status = 1; }, {}},
    };
    for (const auto& c : cases) {
        LinkFixture f;
        c.radio(f.radio);
        if (c.mode == link::kModeEmbedded) {
            f.BeginEmbedded();
        } else {
            f.Begin(c.mode);
        }
        f.Run();
        EXPECT_EQ(f.prompts.texts(), c.wantTexts) << c.name;
        for (const auto& s : f.prompts.shown) {
            // Whenever the band message appears, it carries the warning icon.
            if (s.text == band) {
                EXPECT_EQ(s.icon, PromptIcon::Warning) << c.name;
            }
        }
        ExpectEnded(f);
    }
    // The identification stays after a failed exchange.
    LinkFixture f;
    f.radio.model = "KT-99X";
    f.Begin(link::kModeRead);
    f.Run();
    // The model reported by the failed identification is kept in the settings.
    EXPECT_EQ(f.app.settings.gModelName, "KT-99X");
}

TEST(LinkExchange, ReadOfAnotherBandTakesItsBandType) {
    LinkFixture f;
    f.radio.band = 1;
    f.radio.status = 1;  // killed radios can be read
    f.Begin(link::kModeRead);
    f.Run();
    // Band 1 with status 1 still reads successfully, unlike the band 2 case in IdentityChecks.
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
    EXPECT_EQ(f.app.bands.gBandType, 1);
}

TEST(LinkExchange, RepeatRequests) {
    struct Case {
        const char* name;
        int repeats;      // asked for the first block
        int nextRepeats;  // asked for the block after it
        int wantFrames;   // of the first block
        std::vector<std::string> wantTexts;
    };
    const std::vector<Case> cases = {
        {"two", 2, 0, 3, {"T2005"}},
        {"eight are answered", 8, 0, 9, {"T2005"}},
        {"a ninth counts as the tries used up", 9, 0, 9, {"T2003", "T2007"}},
        // The bound is per frame: the next block starts counting afresh.
        {"five on each of two blocks", 5, 5, 6, {"T2005"}},
    };
    for (const auto& c : cases) {
        LinkFixture f;
        // The two counters are the numbers of repeat requests for the blocks at 0x0100 and 0x0110.
        auto left = std::make_shared<std::array<int, 2>>(std::array<int, 2>{c.repeats, c.nextRepeats});
        f.radio.hook = [left](const Bytes& frame) -> std::optional<Bytes> {
            for (std::size_t k = 0; k < 2; ++k) {
                if (IsBlockFrame(frame, 'W', 0x0100 + 16 * static_cast<std::uint32_t>(k)) && (*left)[k] > 0) {
                    --(*left)[k];
                    // A one-byte reply of 0x0A serves as the repeat request.
                    return Bytes{0x0A};
                }
            }
            return std::nullopt;
        };
        f.Begin(link::kModeWrite);
        // Frames sent before Run are excluded, so the indices below count from after the opening
        // frame.
        const std::size_t before = f.port.sent.size();
        f.Run();
        const Bytes first = link::BuildWriteFrame(f.app.image.gCommData, 0x0100, 16);
        ASSERT_EQ(first.size(), 22u);
        EXPECT_EQ(f.CountSent(first), static_cast<std::size_t>(c.wantFrames)) << c.name;
        // The first block's frame sits at two adjacent positions, so the repeat went out straight
        // after the first send.
        EXPECT_EQ(f.SentHex(before).at(3), ToHex(first)) << c.name;
        EXPECT_EQ(f.SentHex(before).at(4), ToHex(first)) << c.name;
        EXPECT_EQ(f.timer.ticks, 0) << c.name;  // no wait: each repeat request is answered at once
        EXPECT_EQ(f.prompts.texts(), c.wantTexts) << c.name;
        if (c.wantTexts.size() == 1) {
            EXPECT_EQ(f.CountSent(link::BuildWriteFrame(f.app.image.gCommData, 0x0110, 16)),
                      static_cast<std::size_t>(c.nextRepeats + 1))
                << c.name;
            // Repeat requests use none of the block's three tries.
            EXPECT_EQ(f.app.link.gBlockRetries.at(0), 3) << c.name;
        }
    }
    // After a block read a repeat request is not a reply: the wait resends the frame.
    LinkFixture f;
    auto once = std::make_shared<bool>(true);
    f.radio.hook = [once](const Bytes& frame) -> std::optional<Bytes> {
        if (IsBlockFrame(frame, 'R', 0x0020) && *once) {
            *once = false;
            // The same one-byte reply to a read request is treated as unrecognised.
            return Bytes{0x0A};
        }
        return std::nullopt;
    };
    f.BeginEmbedded();
    f.Run();
    // The read request is sent twice, once at first and once after one wait.
    EXPECT_EQ(f.CountSent(link::BuildReadFrame(0x0020, 16)), 2u);
    EXPECT_EQ(f.timer.ticks, 1);
    EXPECT_EQ(f.ui.embeddedShown, 1);
}

// Text 2002, then why the port did not open in the session's language, then the port
// driver's own words when it gave some.
TEST(LinkExchange, PortThatCannotOpenSaysWhyInTheSessionsLanguage) {
    using link::PortFailure;
    struct Case {
        PortFailure reason;
        int number;
        const char* device;
        const char* detail;
        const char* english;
        const char* chinese;
    };
    // Each case gives the engine's reason line in English (language 1) and Chinese (language 2).
    // PortFailure::None adds no line.
    const Case cases[] = {
        {PortFailure::InUse, 1, "/dev/ttyS0", "", "COM1 (/dev/ttyS0) is in use by another program.",
         "COM1 (/dev/ttyS0) 正被其他程序占用。"},
        {PortFailure::InUse, 200, "/dev/pts/4", "Qt's words", "COM200 (/dev/pts/4) is in use by another program.\r\nQt's words",
         "COM200 (/dev/pts/4) 正被其他程序占用。\r\nQt's words"},
        {PortFailure::Missing, 7, "", "", "COM7 is not present.", "COM7 不存在。"},
        {PortFailure::NoPermission, 33, "/dev/ttyUSB0", "",
         "COM33 (/dev/ttyUSB0): no permission: add the user to the dialout group.",
         "COM33 (/dev/ttyUSB0)：没有权限：请将用户加入 dialout 组。"},
        {PortFailure::BadNumber, 0, "", "", "Port number 0 is outside 1 to 255.", "端口号 0 不在 1 到 255 之间。"},
        {PortFailure::BadSettings, 1, "", "", "The port settings cannot be used.", "端口设置无法使用。"},
        {PortFailure::Other, 2, "/dev/ttyS1", "Qt's words", "COM2 (/dev/ttyS1) cannot be used.\r\nQt's words",
         "COM2 (/dev/ttyS1) 无法使用。\r\nQt's words"},
        {PortFailure::None, 1, "", "", "", ""},
    };
    for (const Case& c : cases) {
        for (int lang : {1, 2}) {
            LinkFixture f;
            SetLanguage(f.app.texts, lang);
            f.app.settings.gComPort = static_cast<std::int16_t>(c.number);
            f.port.openFails = true;
            f.port.failureReason = c.reason;
            f.port.failureDevice = c.device;
            f.port.failureDetail = c.detail;
            // BeginExchange reports the failure itself and leaves the mode idle.
            EXPECT_FALSE(link::BeginExchange(f.link, link::kModeRead));
            const std::string line = lang == 1 ? c.english : c.chinese;
            // The reason line follows text 2002 after CRLF, and only when the line is nonempty.
            const std::string expected = LangText(f.app, link::kTextCannotOpenPort) + (line.empty() ? "" : "\r\n" + line);
            EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{expected}) << c.english << ", language " << lang;
            EXPECT_EQ(f.app.link.gCommMode, 0);
        }
    }
}

TEST(LinkExchange, EmbeddedReadOfAPortThatCannotOpenSendsNothing) {
    LinkFixture f;
    f.port.openFails = true;
    f.BeginEmbedded();
    EXPECT_TRUE(f.port.sent.empty());
    EXPECT_EQ(f.app.link.gCommMode, 0);
}

TEST(LinkExchange, FrameThePortRefusesStopsTheWaitWhileTheMessageShows) {
    LinkFixture f;
    ASSERT_TRUE(link::BeginExchange(f.link, link::kModeEmbedded));
    f.port.sendFails = true;
    // Port opening succeeded, and only the send fails from here on.
    link::SendProgramCommand(f.link);
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].text, "T2002");
    EXPECT_FALSE(f.prompts.shown[0].timerRunning);
    // The frame counts as sent and unanswered.
    EXPECT_TRUE(f.timer.IsRunning());
    // The step stays at opening, so each later tick resends the frame and fails again until the
    // tries are used up.
    EXPECT_EQ(f.app.link.gCommStep, link::kStepOpening);
    f.Run();
    // Three failed sends give three T2002 messages, then the embedded read ends with T2008.
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{"T2002", "T2002", "T2002", "T2008"}));
    for (const auto& s : f.prompts.shown) EXPECT_FALSE(s.timerRunning);
}

TEST(LinkExchange, NewExchangeRefusedWhileOneRuns) {
    LinkFixture f;
    f.Begin(link::kModeRead);
    const std::size_t sent = f.port.sent.size();
    // A second exchange and an embedded read are both refused while the read runs; no frame is
    // sent and the port is not reopened.
    EXPECT_FALSE(link::BeginExchange(f.link, link::kModeWrite));
    link::ReadRMGDataFromRadio(f.link);
    EXPECT_EQ(f.port.sent.size(), sent);
    EXPECT_EQ(f.app.link.gCommMode, link::kModeRead);
    EXPECT_EQ(f.port.openCount, 1);
    f.Run();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
}

TEST(LinkExchange, TryCountersAtOrBelowZeroAreUsedUp) {
    LinkFixture f;
    f.radio.hook = SilentFor([](const Bytes&) { return true; }, -1);
    f.BeginEmbedded();
    // The counter is set to zero after the first send, so the first tick already counts as out of
    // tries.
    f.app.link.gHandshakeRetries = 0;
    f.Run();
    EXPECT_EQ(f.timer.ticks, 1);
    EXPECT_EQ(f.CountSent(AsciiBytes("PROGRAM")), 1u);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2008"});
}

TEST(LinkExchange, ResumeAfterSearchResetsTheTries) {
    LinkFixture f;
    f.Begin(link::kModeRead);
    f.app.link.gIdentRetries = -1;
    f.app.link.gHandshakeRetries = 0;
    // All counters are set at or below zero to show that the resume resets each one to 3.
    std::fill(f.app.link.gBlockRetries.begin(), f.app.link.gBlockRetries.end(), 0);
    f.app.link.gCommStep = link::kStepOpening;
    link::ResumeAfterSearch(f.link);
    EXPECT_EQ(f.app.link.gIdentRetries, 3);
    EXPECT_EQ(f.app.link.gHandshakeRetries, 3);
    // The 2046 block counters match the full read plan of FullReadTakesTheRadioData.
    EXPECT_EQ(f.app.link.gBlockRetries.size(), 2046u);
    EXPECT_TRUE(std::all_of(f.app.link.gBlockRetries.begin(), f.app.link.gBlockRetries.end(),
                            [](std::int16_t c) { return c == 3; }));
    // Resuming continues from identification, whereas RestartAfterSearch begins again with the
    // opening frame.
    EXPECT_EQ(f.SentHex().back(), kIdent);
    link::RestartAfterSearch(f.link);
    EXPECT_EQ(f.SentHex().back(), kProgram);
}

TEST(LinkExchange, CancelIsHonouredAtTheNextReply) {
    LinkFixture f;
    f.Begin(link::kModeRead);
    // The flag is set before any reply is delivered, so the reply to the opening frame is where
    // the engine stops.
    f.app.link.gCommCancel = true;
    f.Run();
    EXPECT_EQ(f.SentHex(), std::vector<std::string>{kProgram});
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2006"});
    // The cancel flag is cleared again once the exchange ends.
    EXPECT_FALSE(f.app.link.gCommCancel);
    ExpectEnded(f);
}

TEST(LinkExchange, FactoryWriteOpensTwice) {
    LinkFixture f;
    f.app.settings.gTestMode = true;
    f.Begin(link::kModeWrite);
    f.Run();
    const auto sent = f.SentHex();
    ASSERT_GE(sent.size(), 11u);
    // In test mode the write first opens with the factory frame. It reads 0x0000 and 0x0010, then
    // writes gTestData to them, and opens again for the normal write plan.
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 11),
              (std::vector<std::string>{kFactory, kIdent, kPassWord, ReadHex(0x0000), ReadHex(0x0010),
                                        ToHex(link::BuildWriteFrame(f.app.model.gTestData, 0x0000, 16)),
                                        ToHex(link::BuildWriteFrame(f.app.model.gTestData, 0x0010, 16)),
                                        kProgram, kIdent, kPassWord,
                                        ToHex(link::BuildWriteFrame(f.app.image.gCommData, 0x0100, 16))}));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2005"});
}

TEST(LinkExchange, TestDataSilenceClosesThePortAndRetryOpensItAgain) {
    for (const int step : {link::kStepTestRead, link::kStepTestWrite}) {
        LinkFixture f;
        f.Begin(link::kModeWrite);
        // The step is forced directly so that the first tick acts as silence during the test-data
        // phase.
        f.app.link.gCommStep = static_cast<std::int16_t>(step);
        f.prompts.answers = {PromptAnswer::Retry};
        ASSERT_TRUE(f.timer.Fire());
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2003"});
        // Retry closes and reopens the port (a second open), then sends END and waits at the
        // restart step.
        EXPECT_EQ(f.port.openCount, 2);
        EXPECT_TRUE(f.port.IsOpen());
        EXPECT_EQ(f.SentHex().back(), kEnd);
        EXPECT_EQ(f.app.link.gCommStep, link::kStepRestartEnd);
    }
}

}  // namespace
}  // namespace kt::test
