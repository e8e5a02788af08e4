// The port search over real QSerialPorts against two simulated radios on pseudo-terminals,
// mapped to port numbers through KT38W_SERIALCOMM.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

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
#include "link/port_search.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/qt/qt_serial_port.h"
#include "radio_sim.h"

namespace kt::test {
namespace {

// One probe as the port saw it: port number, handshaking mode and stop bits. The defaulted == lets
// whole vectors of probes be compared in EXPECT_EQ.
struct Setting {
    int port = 0;
    int handshaking = 0;
    int stopBits = 1;
    friend bool operator==(const Setting&, const Setting&) = default;
};

// Lets gtest print a mismatched probe readably, for example "COM201/hs2/sb2", instead of its raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Setting& s) {
    return os << "COM" << s.port << "/hs" << s.handshaking << "/sb" << s.stopBits;
}

// The QSerialPort with a note of the setting each "PROGRAM" went out at.
class RecordingPort : public link::Port {
public:
    // Every call goes on to the QtSerialPort built from the given sources. Along the way, the
    // handshaking mode and stop bits are noted as they are set, so each recorded probe carries the
    // line setting in force when it went out.
    explicit RecordingPort(platform::SerialPortSources sources) : inner_(std::move(sources)) {}
    void SetPortNumber(int number) override { inner_.SetPortNumber(number); }
    int PortNumber() const override { return inner_.PortNumber(); }
    void SetSettings(const std::string& settings) override {
        // The stop bits come from the tail of the settings string. A string ending in ",2" counts
        // as two stop bits, and any other string counts as one.
        stopBits_ = settings.ends_with(",2") ? 2 : 1;
        inner_.SetSettings(settings);
    }
    void SetHandshaking(int mode) override {
        handshaking_ = mode;
        inner_.SetHandshaking(mode);
    }
    bool Open() override { return inner_.Open(); }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    link::PortFailure FailureReason() const override { return inner_.FailureReason(); }
    std::string FailureDevice() const override { return inner_.FailureDevice(); }
    std::string FailureDetail() const override { return inner_.FailureDetail(); }
    void ClearBuffers() override { inner_.ClearBuffers(); }
    bool Send(const std::vector<std::uint8_t>& bytes) override {
        // Only a frame that is exactly the seven bytes "PROGRAM" is recorded. It is recorded and
        // onProgram runs before the bytes are forwarded, so a callback that sets the cancel flag
        // acts while this probe's wait is still ahead.
        if (bytes == std::vector<std::uint8_t>{'P', 'R', 'O', 'G', 'R', 'A', 'M'}) {
            programs.push_back({inner_.PortNumber(), handshaking_, stopBits_});
            if (onProgram) onProgram();
        }
        return inner_.Send(bytes);
    }
    void SetReceiveThreshold(int count) override { inner_.SetReceiveThreshold(count); }
    std::vector<std::uint8_t> ReadAll() override { return inner_.ReadAll(); }
    int LastEvent() const override { return inner_.LastEvent(); }
    void SetReceiveHandler(ReceiveHandler handler) override { inner_.SetReceiveHandler(std::move(handler)); }

    // One entry per "PROGRAM" sent, in sending order, over both the read's own openings and the
    // search probes.
    std::vector<Setting> programs;
    std::function<void()> onProgram;  // after each "PROGRAM" went out

private:
    platform::QtSerialPort inner_;
    int handshaking_ = 0;
    int stopBits_ = 1;
};

// A LinkUi that keeps every progress value and every caption it is given. AskPassWord answers with
// no password, and the embedded-information display does nothing.
class SearchUi : public link::LinkUi {
public:
    bool IsProgressVisible() const override { return visible; }
    void SetProgressValue(int percent) override { progress.push_back(percent); }
    void CloseProgress() override { visible = false; }
    std::string ProgressCaption() const override { return caption; }
    void SetProgressCaption(const std::string& text) override {
        caption = text;
        captions.push_back(text);
    }
    void SetProgressCancelVisible(bool shown) override { cancelVisible = shown; }
    std::optional<std::string> AskPassWord(const std::string&) override { return std::nullopt; }
    void ShowEmbeddedInfo() override {}

    bool visible = false;
    std::vector<int> progress;
    // Starts at the read's caption, so a test can check that the search puts it back when it ends.
    std::string caption = "Read data from radio";
    std::vector<std::string> captions;
    bool cancelVisible = false;
};

class PortSearchEndToEnd : public ::testing::Test {
protected:
    // The simulators must be started before their device paths go into the variable. Port 200 maps
    // to the radio that is silent from its first frame, and port 201 maps to the radio that
    // answers only at one line setting.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(silent.start(&error)) << error;
        ASSERT_TRUE(radio.start(&error)) << error;
        silent.addFault(radiosim::SilentFrom(radiosim::FrameKind::Any, 1));
        radio.answerOnlyAt(radiosim::LineSetting{2, 2});
        env = std::make_unique<ScopedEnv>(platform::kSerialCommVariable,
                                          "200=" + silent.devicePath() + ";201=" + radio.devicePath());
        // Only the two simulated radios: no hardware port of this machine takes part.
        platform::SerialPortSources sources = platform::SerialPortSources::FromSystem();
        // Only the language directory is created in the temporary directory, so these two
        // directories add no port of their own to the list.
        sources.devDir = dir / "dev";
        sources.sysTtyDir = dir / "sys";

        // The temporary directory becomes the program directory below, so the English language
        // file is copied there for SetLanguage and InitMessageTexts to have the expected texts.
        std::filesystem::create_directories(dir / "language");
        std::filesystem::copy_file(std::filesystem::path(KT_BIN_DIR) / "language/english.ini",
                                   dir / "language/english.ini");
        // The settings file therefore starts out absent in the temporary directory. Anything
        // Stored() finds was written by the search, and "-" means nothing was written.
        app.paths.programDir = dir.path();
        app.paths.userDir = dir.path();
        SetLanguage(app.texts, 1);
        InitMessageTexts(app.texts);
        app.prompts = &prompts;
        // The read starts on the silent radio's port, so its own opening fails and the search
        // begins.
        app.settings.gComPort = 200;
        port = std::make_unique<RecordingPort>(sources);
        // The link talks through the recording port. Its port list is taken from the same sources,
        // so the search sees only the numbers mapped in the variable.
        link = std::make_unique<link::Link>(link::Link{app, *port, timer, ui});
        link->portList = [sources] { return platform::GetComPortList(sources); };
        link::AttachLink(*link);
    }

    // This does the steps of a read in order: enter read mode, reset the data and progress, show
    // progress, then send the first "PROGRAM". The ASSERT only leaves this helper, which is why
    // the callers then wait on RunUntilIdle.
    void BeginRead() {
        ASSERT_TRUE(link::BeginExchange(*link, link::kModeRead));
        InitCommData(app);
        link::InitReadProgress(app, false);
        ui.visible = true;
        link::SendProgramCommand(*link);
    }

    // Pumps Qt events until the link falls back to idle. The long default covers a search that
    // probes many settings, each with its own waits.
    bool RunUntilIdle(int timeoutMs = 120000) {
        return EventsUntil([this] { return app.link.gCommMode == link::kModeIdle; },
                           std::chrono::milliseconds(timeoutMs));
    }

    // Reads a key from the "language" section of the settings file, with at most 32 characters. It
    // returns "-" when the key was never written.
    std::string Stored(const char* key) const {
        return platform::GetProfileString(platform::SettingsFilePath(app.paths), "language", key, "-", 32);
    }

    TempDir dir;
    radiosim::RadioSimulator silent{radiosim::FreshRadioMemory(0)};
    radiosim::RadioSimulator radio{radiosim::FreshRadioMemory(0)};
    std::unique_ptr<ScopedEnv> env;
    App app;
    platform::ScriptedPrompts prompts;
    // The wait timer serves both simulators. Its tick count is what the cancel test uses to
    // measure how many waits ran.
    SimWaitTimer timer{silent, radio};
    SearchUi ui;
    std::unique_ptr<RecordingPort> port;
    std::unique_ptr<link::Link> link;
};

TEST_F(PortSearchEndToEnd, FindsTheSecondRadioAtItsSettingAndCompletesTheRead) {
    BeginRead();
    ASSERT_TRUE(RunUntilIdle());

    // Each unanswered setting gets three "PROGRAM"s. On port 200 that is 3 for the read, then 2
    // stop bits × 4 handshaking modes × 3 = 24. Port 201 adds 6 settings × 3 = 18 before one probe
    // at hs2/sb2 is answered, giving 46 in all.
    std::vector<Setting> expected(3, Setting{200, 0, 1});  // the read's own opening
    for (int sb = 1; sb <= 2; ++sb) {
        for (int hs = 0; hs <= 3; ++hs) expected.insert(expected.end(), 3, Setting{200, hs, sb});
    }
    for (const Setting s : {Setting{201, 0, 1}, Setting{201, 1, 1}, Setting{201, 2, 1}, Setting{201, 3, 1},
                            Setting{201, 0, 2}, Setting{201, 1, 2}}) {
        expected.insert(expected.end(), 3, s);
    }
    expected.push_back({201, 2, 2});
    EXPECT_EQ(port->programs, expected);

    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Read completed successfully."});
    const radiosim::Memory memory = radio.memory();
    EXPECT_TRUE(std::equal(memory.begin() + 0x0020, memory.end(), app.image.gCommData.begin() + 0x0020));
    // The setting the search found is saved: port, handshaking and stop bits.
    EXPECT_EQ(Stored("comPort"), "201");
    EXPECT_EQ(Stored("Handshaking"), "2");
    EXPECT_EQ(Stored("StopBit"), "2");
    EXPECT_EQ(app.settings.gComPort, 201);
    ASSERT_FALSE(ui.captions.empty());
    EXPECT_EQ(ui.captions.front(), "Search for communication setting,please wait for a few minutes...");
    // After the search, the caption is back to the read's own and the Cancel button is hidden
    // again.
    EXPECT_EQ(ui.caption, "Read data from radio");
    EXPECT_FALSE(ui.cancelVisible);
}

TEST_F(PortSearchEndToEnd, OwnModelLaterInTheListWinsOverAnotherModelEarlier) {
    // Port 200 now answers, but as another model and only at hs1/sb1. Port 201 answers at hs0/sb1,
    // which comes later in the probe order. So the other model is heard once and passed over, and
    // the search ends on port 201.
    silent.clearFaults();
    radiosim::RadioIdentity other;
    other.model = "KT-99X";
    silent.setIdentity(other);
    silent.answerOnlyAt(radiosim::LineSetting{1, 1});
    radio.answerOnlyAt(radiosim::LineSetting{1, 0});
    BeginRead();
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Read completed successfully."});
    EXPECT_EQ(std::count(port->programs.begin(), port->programs.end(), Setting{200, 1, 1}), 1);
    EXPECT_EQ(port->programs.back(), (Setting{201, 0, 1}));
    EXPECT_EQ(Stored("comPort"), "201");
    EXPECT_EQ(Stored("Handshaking"), "0");
    EXPECT_EQ(Stored("StopBit"), "1");
}

TEST_F(PortSearchEndToEnd, CancelEndsTheSearchWithinOneWaitPeriod) {
    // Stop bits 2 with handshaking 3 is the last setting probed on port 201.
    radio.answerOnlyAt(radiosim::LineSetting{2, 3});  // later than the cancel comes
    // The user cancels while the search's fifth probe waits for an answer.
    std::size_t probesAtCancel = 0;
    int ticksAtCancel = 0;
    // This runs on every "PROGRAM", but acts only once: during the search, with Cancel shown, on
    // the fifth probe after the read's three openings. It records the probe count and the timer
    // ticks at that moment.
    port->onProgram = [&] {
        if (app.link.gCommMode != link::kModeSearch || !ui.cancelVisible || probesAtCancel) return;
        if (port->programs.size() < 3 + 5) return;  // the read's own three openings first
        app.link.gCommCancel = true;  // what the progress window's Cancel button does
        probesAtCancel = port->programs.size();
        ticksAtCancel = timer.ticks;
    };
    BeginRead();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_NE(probesAtCancel, 0u);
    // The wait that was running when Cancel came is the last: nothing more is sent.
    EXPECT_EQ(timer.ticks, ticksAtCancel + 1);
    EXPECT_EQ(port->programs.size(), probesAtCancel);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Read failed!"});
    EXPECT_FALSE(port->IsOpen());
    // "-" shows the port was never saved, because the cancelled search stored nothing.
    EXPECT_EQ(Stored("comPort"), "-");
}

}  // namespace
}  // namespace kt::test
