// Factory-mode exchanges over a real QSerialPort against the simulated radio.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "common/qt_wait.h"
#include "common/sim_wait_timer.h"
#include "common/test_support.h"
#include "core/app.h"
#include "core/lang_texts.h"
#include "image/codecs.h"
#include "link/block_plan.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/link_engine.h"
#include "platform/prompts.h"
#include "platform/qt/qt_serial_port.h"
#include "radio_sim.h"

namespace kt::test {
namespace {

// A link UI with no window. It records each progress percent, turns its visible flag off when
// CloseProgress is called, and declines any password request.
class QuietUi : public link::LinkUi {
public:
    bool IsProgressVisible() const override { return visible; }
    void SetProgressValue(int percent) override { progress.push_back(percent); }
    void CloseProgress() override { visible = false; }
    std::string ProgressCaption() const override { return {}; }
    void SetProgressCaption(const std::string&) override {}
    void SetProgressCancelVisible(bool) override {}
    std::optional<std::string> AskPassWord(const std::string&) override { return std::nullopt; }
    void ShowEmbeddedInfo() override {}

    bool visible = false;
    std::vector<int> progress;
};

// "W 0010", "R 0060", "PROGRAM"... for the frames the radio received.
std::string Describe(const radiosim::ReceivedFrame& f) {
    // A read or write frame shows its letter and the big-endian address in bytes 1 and 2: 'W',
    // 0x00, 0x10 gives "W 0010". A one-byte frame shows as hex, such as "02"; any other frame
    // shows as text.
    const auto& b = f.bytes;
    if (b.size() >= 4 && (b[0] == 'R' || b[0] == 'W')) {
        char text[16];
        std::snprintf(text, sizeof text, "%c %04X", b[0], b[1] * 256 + b[2]);
        return text;
    }
    if (b.size() == 1) return ToHex(b);
    return std::string(b.begin(), b.end());
}

class FactoryEndToEnd : public ::testing::Test {
protected:
    // The port number 200 is mapped to the simulator's device path, and gComPort selects it.
    // gTestMode turns the factory mode on for every test in this fixture.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim.start(&error)) << error;
        platform::SerialPortSources sources;
        sources.serialComm = "200=" + sim.devicePath();
        port = std::make_unique<platform::QtSerialPort>(sources);
        app.paths.programDir = KT_BIN_DIR;
        SetLanguage(app.texts, 1);
        InitMessageTexts(app.texts);
        app.prompts = &prompts;
        app.settings.gComPort = 200;
        app.settings.gTestMode = true;
        // The Link refers to app, port, timer and ui. It is declared after all of them, so it is
        // destroyed before any of them.
        link = std::make_unique<link::Link>(link::Link{app, *port, timer, ui});
        link::AttachLink(*link);
    }

    // Pumps events until the exchange returns to kModeIdle, and returns false if 240 seconds pass
    // first.
    bool RunUntilIdle(int timeoutMs = 240000) {
        return EventsUntil([this] { return app.link.gCommMode == link::kModeIdle; },
                           std::chrono::milliseconds(timeoutMs));
    }

    std::vector<std::string> Frames() const {
        std::vector<std::string> out;
        for (const auto& f : sim.frames()) out.push_back(Describe(f));
        return out;
    }

    // The fresh memory starts with the bytes 0x12 and 0x34, which the write test checks before it
    // relies on them.
    radiosim::RadioSimulator sim{radiosim::FreshRadioMemory(0)};
    App app;
    platform::ScriptedPrompts prompts;
    SimWaitTimer timer{sim};
    QuietUi ui;
    std::unique_ptr<platform::QtSerialPort> port;
    std::unique_ptr<link::Link> link;
};

TEST_F(FactoryEndToEnd, WriteSendsTheTestDataWithTheRadiosOwnFirstBytes) {
    // Test data byte i is 0x40 + i, so each byte shows where it came from.
    for (std::size_t i = 0; i < app.model.gTestData.size(); ++i) app.model.gTestData[i] = static_cast<std::uint8_t>(0x40 + i);
    const radiosim::Memory fresh = sim.memory();
    ASSERT_EQ(fresh[0], 0x12);
    ASSERT_EQ(fresh[1], 0x34);
    app.image.gCommData = fresh;  // nothing in use: a short ordinary write

    ASSERT_TRUE(link::BeginExchange(*link, link::kModeWrite));
    link::InitWriteProgress(app);
    ui.visible = true;
    // A factory write starts with the CALBSET command rather than PROGRAM.
    link::SendFactoryCommand(*link);
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Write completed successfully."});
    const auto frames = Frames();
    ASSERT_GE(frames.size(), 12u);
    // The test blocks at 0x0000 and 0x0010 are read and written before PROGRAM; the ordinary write
    // follows it.
    EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 11),
              (std::vector<std::string>{"CALBSET", "02", "R 0060", "R 0000", "R 0010", "W 0000", "W 0010",
                                        "PROGRAM", "02", "R 0060", "W 0100"}));
    EXPECT_EQ(frames.back(), "END");
    const auto all = sim.frames();
    // Frame 5 is "W 0000". Its data start at byte 4, and the first two data bytes are the radio's
    // own 0x12 and 0x34, not 0x40 and 0x41. The third is test byte 2, which is 0x42.
    EXPECT_EQ(all[5].bytes[4], 0x12);
    EXPECT_EQ(all[5].bytes[5], 0x34);
    EXPECT_EQ(all[5].bytes[6], 0x42);

    const radiosim::Memory radio = sim.memory();
    EXPECT_EQ(radio[0], 0x12);
    EXPECT_EQ(radio[1], 0x34);
    for (std::size_t i = 2; i < 32; ++i) EXPECT_EQ(radio[i], 0x40 + i) << i;
    // The two bytes read from the radio are also put into gTestData.
    EXPECT_EQ(app.model.gTestData[0], 0x12);
    EXPECT_EQ(app.model.gTestData[1], 0x34);
}

TEST_F(FactoryEndToEnd, ReadFetchesTheTestBlocksBeforeTheImage) {
    // An ASSERT inside the lambda only leaves the lambda, and the test goes on. The frames are
    // cleared first so that Frames() holds only this read.
    const auto read = [&] {
        ASSERT_TRUE(link::BeginExchange(*link, link::kModeRead));
        InitCommData(app);
        link::InitReadProgress(app, false);
        ui.visible = true;
        ui.progress.clear();
        sim.clearFrames();
        link::SendProgramCommand(*link);
        ASSERT_TRUE(RunUntilIdle());
    };
    // The same read outside the factory mode, for its progress.
    app.settings.gTestMode = false;
    read();
    const std::vector<int> plainProgress = ui.progress;
    const auto plainFrames = Frames();
    app.settings.gTestMode = true;
    read();

    EXPECT_EQ(prompts.texts(), std::vector<std::string>(2, "Read completed successfully."));
    const auto frames = Frames();
    ASSERT_GE(frames.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 6),
              (std::vector<std::string>{"PROGRAM", "02", "R 0060", "R 0000", "R 0010", "R 0020"}));
    const radiosim::Memory radio = sim.memory();
    // The radio's first 32 bytes arrive in gTestData, and gFileTestData is given the same copy.
    EXPECT_TRUE(std::equal(radio.begin(), radio.begin() + 32, app.model.gTestData.begin()));
    EXPECT_EQ(app.model.gFileTestData, app.model.gTestData);
    // The test blocks come on top of the ordinary read and are not counted in its progress.
    std::vector<std::string> withoutTest = frames;
    // Frames 3 and 4 are the test blocks "R 0000" and "R 0010". Without them, the factory read
    // matches the plain read frame for frame.
    withoutTest.erase(withoutTest.begin() + 3, withoutTest.begin() + 5);
    EXPECT_EQ(withoutTest, plainFrames);
    EXPECT_EQ(ui.progress, plainProgress);
    EXPECT_EQ(ui.progress.back(), 100);
}

}  // namespace
}  // namespace kt::test
