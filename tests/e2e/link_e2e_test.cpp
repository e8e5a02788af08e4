// Whole exchanges over a real QSerialPort against the simulated radio on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>

#include "common/qt_wait.h"
#include "common/sim_wait_timer.h"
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

// A link UI that counts password requests and answers with the scripted passWord, and counts how
// often the embedded information is shown.
class RecordingUi : public link::LinkUi {
public:
    bool IsProgressVisible() const override { return visible; }
    void SetProgressValue(int percent) override { progress.push_back(percent); }
    void CloseProgress() override { visible = false; }
    std::string ProgressCaption() const override { return {}; }
    void SetProgressCaption(const std::string&) override {}
    void SetProgressCancelVisible(bool) override {}
    std::optional<std::string> AskPassWord(const std::string&) override {
        ++passWordAsked;
        return passWord;
    }
    void ShowEmbeddedInfo() override { ++embeddedShown; }

    bool visible = false;
    std::vector<int> progress;
    std::optional<std::string> passWord;
    int passWordAsked = 0;
    int embeddedShown = 0;
};

// Every channel, limit record and code entry in use, so a read moves every block.
radiosim::Memory FullRadioMemory() {
    // From 0x0400 onward each byte is the low byte of (i * 13) ^ (i >> 8). At 0x0400, 0x3400 ^
    // 0x04 leaves 0x04.
    radiosim::Memory memory = radiosim::FreshRadioMemory(1);
    for (std::size_t i = 0x0400; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>((i * 13) ^ (i >> 8));
    // These two ranges are zeroed after the pattern, so they hold zeros instead of it.
    std::fill(memory.begin() + 0x0100, memory.begin() + 0x0280, 0x00);
    std::fill(memory.begin() + 0x0380, memory.begin() + 0x0390, 0x00);
    return memory;
}

class LinkEndToEnd : public ::testing::Test {
protected:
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
        // The Link refers to app, port, timer and ui. It is declared after them, so it is
        // destroyed first.
        link = std::make_unique<link::Link>(link::Link{app, *port, timer, ui});
        link::AttachLink(*link);
    }

    // Runs the event loop until the exchange has ended.
    bool RunUntilIdle(int timeoutMs = 240000) {
        return EventsUntil([this] { return app.link.gCommMode == link::kModeIdle; },
                           std::chrono::milliseconds(timeoutMs));
    }

    // The simulator is built with the full memory before SetUp starts it.
    radiosim::RadioSimulator sim{FullRadioMemory()};
    App app;
    platform::ScriptedPrompts prompts;
    SimWaitTimer timer{sim};
    RecordingUi ui;
    std::unique_ptr<platform::QtSerialPort> port;
    std::unique_ptr<link::Link> link;
};

TEST_F(LinkEndToEnd, FullRead) {
    radiosim::RadioIdentity identity;
    identity.bandType = 1;
    // Band type 1 is reported by the radio and must end up in gBandType after the read.
    sim.setIdentity(identity);
    // One lost block reply on the way: the wait resends it.
    sim.addFault(radiosim::DropBlockReplies(1, 0x0450));

    ASSERT_TRUE(link::BeginExchange(*link, link::kModeRead));
    InitCommData(app);
    link::InitReadProgress(app, false);
    ui.visible = true;
    link::SendProgramCommand(*link);
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Read completed successfully."});
    const radiosim::Memory radio = sim.memory();
    // The comparison starts at 0x0020, so the first 32 bytes are not checked.
    EXPECT_TRUE(std::equal(radio.begin() + 0x0020, radio.end(), app.image.gCommData.begin() + 0x0020));
    EXPECT_EQ(app.bands.gBandType, 1);
    EXPECT_EQ(ui.progress.back(), 100);
    // The port must be closed again once the exchange ends.
    EXPECT_FALSE(port->IsOpen());
}

TEST_F(LinkEndToEnd, FullWriteWithPassWord) {
    // The radio and the UI share the password "7a", so the single request is answered correctly.
    sim.setPassword("7a");
    ui.passWord = "7a";
    for (std::size_t i = 0; i < app.image.gCommData.size(); ++i) {
        app.image.gCommData[i] = static_cast<std::uint8_t>(i % 253);
    }
    // With 758 channels numbered 1 to 758 and every limit record in use, the write plan comes to
    // 2032 blocks.
    app.model.gChannelCount() = 758;
    for (int i = 0; i < 758; ++i) app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo = static_cast<std::int16_t>(i + 1);
    for (auto& limit : app.model.gLimitChannels()) limit.Used = 1;
    const radiosim::Memory before = sim.memory();

    ASSERT_TRUE(link::BeginExchange(*link, link::kModeWrite));
    link::InitWriteProgress(app);
    ASSERT_EQ(app.link.gProgressTotal, 2032);
    ui.visible = true;
    link::SendProgramCommand(*link);
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Write completed successfully."});
    EXPECT_EQ(ui.passWordAsked, 1);
    const radiosim::Memory radio = sim.memory();
    // From 0x0100 the radio holds the image. Below 0x0100 it still holds its bytes from before the
    // write.
    EXPECT_TRUE(std::equal(radio.begin() + 0x0100, radio.end(), app.image.gCommData.begin() + 0x0100));
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x0100, radio.begin()));
    EXPECT_EQ(ui.progress.back(), 100);
}

}  // namespace
}  // namespace kt::test
