// The main window's radio and file commands together, over a real QSerialPort against the
// simulated radio: read from the menu, save the data, write them back from the toolbar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "common/sim_wait_timer.h"
#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "image/change_detection.h"
#include "image/codecs.h"
#include "image/data_files.h"
#include "link/block_plan.h"
#include "link/link_engine.h"
#include "platform/prompts.h"
#include "platform/qt/qt_serial_port.h"
#include "radio_sim.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/grid_control.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"

namespace kt::test {
namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;

// The same number maps the port to the simulator and selects it in the settings.
constexpr int kSimPort = 200;

// A radio holding a few channels of its own, above its default header.
radiosim::Memory RadioWithChannels() {
    // Builds a radio image from five channels. Channel 40 gets "430.125" (40 % 10 is 0) and the
    // name "SIM40". Only the bytes from 0x0100 onward are copied over a fresh radio, so its
    // default header below them stays.
    auto source = std::make_unique<App>();
    SetBandTypeTexts(*source, 0);
    NewData(*source);
    source->model.gChannelCount() = 0;
    for (int no : {1, 2, 5, 9, 40}) {
        AddChannelRecord(*source, static_cast<std::int16_t>(no), "43" + std::to_string(no % 10) + ".125", 0, 0);
        // The channel just added sits at index count - 1.
        source->model.gChannels[static_cast<std::size_t>(source->model.gChannelCount() - 1)].Name =
            "SIM" + std::to_string(no);
    }
    platform::ScriptedPrompts prompts;
    source->prompts = &prompts;
    InitCommData(*source);
    // gEncodeOK is set beforehand, so false after SetCommDataByAllData means the encoding failed.
    source->image.gEncodeOK = true;
    SetCommDataByAllData(*source);
    EXPECT_TRUE(source->image.gEncodeOK);
    radiosim::Memory memory = radiosim::FreshRadioMemory(0);
    std::copy(source->image.gCommData.begin() + 0x0100, source->image.gCommData.end(), memory.begin() + 0x0100);
    return memory;
}

// Joins the radio record with the disk form of each channel in use, so two models can be compared
// byte for byte.
std::vector<std::uint8_t> ModelBytes(const App& app) {
    std::vector<std::uint8_t> bytes = ToDisk(app.model.gRadioData);
    for (int i = 0; i < app.model.gChannelCount(); ++i) {
        const auto channel = ToDisk(app.model.gChannels[static_cast<std::size_t>(i)]);
        bytes.insert(bytes.end(), channel.begin(), channel.end());
    }
    return bytes;
}

class MenuCommandsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim.start(&error)) << error;
        platform::SerialPortSources sources;
        sources.serialComm = std::to_string(kSimPort) + "=" + sim.devicePath();
        const QString store = QString::fromStdString((dir.path() / "store").string());
        // QSettings' user scope points into the temporary folder, so the test stores its window
        // settings there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store);
        app.paths.programDir = KT_BIN_DIR;
        app.paths.userDir = dir.path();
        SetLanguage(app.texts, 1);
        InitMessageTexts(app.texts);
        InitButtonTexts(app.texts);
        app.prompts = &prompts;
        app.settings.gComPort = kSimPort;
        app.settings.gModelText = "KT-38W";
        SetBandTypeTexts(app, 0);
        NewData(app);
        // After this the model equals its file copy; only the edits the tests make later count as
        // changes.
        CopyDataToFileImage(app);

        window = std::make_unique<ui::frmMain>(app);
        window->setFileDialogs(&dialogs);
        // Ownership of the timer passes to radio; waitTimer keeps a raw pointer to it for
        // TearDown.
        auto timer = std::make_unique<SimWaitTimer>(sim);
        waitTimer = timer.get();
        radio = std::make_unique<ui::RadioLink>(app, window.get(), std::make_unique<platform::QtSerialPort>(sources),
                                                std::move(timer));
        // As the program wires them.
        radio->saveData = [this] { return window->mnuFileSave_Click(); };
        // The commands come in this order: read, write, embedded read, password.
        window->radioCommands = {[this] { radio->MnuReadData(); }, [this] { radio->MnuWriteData(); },
                                 [this] { radio->MnuReadEmbedded(); }, [this] { radio->MnuPassWord(); }};

        // A progress window that stops moving fails the test instead of hanging it.
        watchdog.start();
        // Every 100 ms the guard looks at the active modal progress window.
        QObject::connect(&guard, &QTimer::timeout, [this] {
            auto* progress = qobject_cast<ui::FrmProgress*>(QApplication::activeModalWidget());
            if (progress && progress->ProgressBar1->value() != watched) {
                watched = progress->ProgressBar1->value();
                watchdog.restart();  // the exchange moves on, however slowly
            }
            // After 60 seconds without a change, the test fails and the progress window is
            // unloaded so that the test can go on.
            if (progress && watchdog.elapsed() > 60000) {
                ADD_FAILURE() << "progress window still open";
                progress->Unload();
            }
        });
        guard.start(100);
    }

    void TearDown() override {
        // The guard is stopped first. Then radio is reset before window, which it was given at
        // construction.
        guard.stop();
        // None when the set-up stopped before the link was made.
        if (waitTimer != nullptr) {
            EXPECT_TRUE(waitTimer->UsedByTheLink()) << "the link waits on a timer of its own";
        }
        radio.reset();
        window.reset();
    }

    QString Path(const char* name) const { return QString::fromStdString((dir.path() / name).string()); }

    TempDir dir;
    radiosim::RadioSimulator sim{RadioWithChannels()};
    App app;
    platform::ScriptedPrompts prompts;
    ui::ScriptedFileDialogs dialogs;
    std::unique_ptr<ui::frmMain> window;
    std::unique_ptr<ui::RadioLink> radio;
    SimWaitTimer* waitTimer = nullptr;  // the link's, owned by `radio`
    QTimer guard;
    QElapsedTimer watchdog;
    int watched = -1;  // the progress the watchdog last saw
};

TEST_F(MenuCommandsEndToEnd, ReadFromTheMenuSaveAndWriteBackFromTheToolbar) {
    // Changed data: the read offers File Save first, which asks for a name (untitled).
    app.model.gChannels[0].Name = "MINE";
    // The answers are taken in order: Yes to saving first, "mine.dat" in Save As, then Ok to
    // confirm the read.
    prompts.Answer(PromptAnswer::Yes);
    dialogs.Answer(Path("mine.dat"));
    prompts.Answer(PromptAnswer::Ok);
    window->menuItem("mnuProRead")->trigger();
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"The data has been changed. Save it now?",
                                                         LangPick(app.texts, app.texts.gMsgConfirmRead),
                                                         "Read completed successfully."}));
    EXPECT_TRUE(fs::exists(dir.path() / "mine.dat"));
    ASSERT_EQ(app.link.gCommMode, link::kModeIdle);
    EXPECT_EQ(app.model.gChannelCount(), 5);
    // The channels keep the order they were added in, and the grid row for channel 40 shows its
    // name in column 3.
    EXPECT_EQ(app.model.gChannels[4].Name.Trimmed(), "SIM40");
    // After the read the data are untitled again under "new.dat", even though they were saved to
    // "mine.dat" just before.
    EXPECT_TRUE(app.model.gUntitled);
    EXPECT_EQ(app.model.gDataFileName, "new.dat");
    EXPECT_EQ(window->grid(0)->textMatrix(40, 3), "SIM40");

    // Save: untitled, so through Save As; then reopen and compare.
    prompts.Clear();
    window->menuItem("mnuFileSave")->trigger();
    // The second dialog asked is this menu Save's. The file appears only when the toolbar Save is
    // given "radio", and it is stored as "radio.dat".
    ASSERT_EQ(dialogs.asked().size(), 2u);
    dialogs.Answer(Path("radio"));
    window->toolButton("TSaveFile")->trigger();
    ASSERT_TRUE(fs::exists(dir.path() / "radio.dat"));
    EXPECT_FALSE(app.model.gUntitled);
    const auto read = ModelBytes(app);
    const auto file = ReadFileBytes(dir.path() / "radio.dat");

    prompts.Answer(PromptAnswer::Ok);
    ASSERT_TRUE(window->mnuFileNew_Click());
    dialogs.Answer(Path("radio.dat"));
    ASSERT_TRUE(window->mnuFileOpen_Click());
    // Reopening the saved file gives back the model exactly as it was read.
    EXPECT_EQ(ModelBytes(app), read);
    prompts.Answer(PromptAnswer::Ok);
    ASSERT_TRUE(window->mnuFileSave_Click());
    // Saving the reopened data again gives the same file bytes.
    EXPECT_EQ(ReadFileBytes(dir.path() / "radio.dat"), file);

    // Write back from the toolbar into a radio whose memory was overwritten.
    const radiosim::Memory original = sim.memory();
    radiosim::Memory scrambled = original;
    // Every byte from 0x0100 is overwritten with the low byte of a * 7.
    for (std::size_t a = 0x0100; a < scrambled.size(); ++a) scrambled[a] = static_cast<std::uint8_t>(a * 7);
    sim.setMemory(scrambled);
    prompts.Clear();
    prompts.Answer(PromptAnswer::Ok);
    window->toolButton("TCommWrite")->trigger();
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{LangPick(app.texts, app.texts.gMsgConfirmWrite),
                                                         "Write completed successfully."}));
    // Every block the write sent holds the radio's original bytes again.
    const radiosim::Memory written = sim.memory();
    int sent = 0;
    // The loop walks 16-byte blocks from 0x0100 to 0x8000. SkipAddress returning a different
    // address means the write skips that block. Each block kept must hold the original bytes
    // again, and the count must equal the write's progress total.
    for (std::int32_t a = 0x0100; a < 0x8000; a += 16) {
        if (link::SkipAddress(app.link, a) != a) continue;
        const auto at = static_cast<std::ptrdiff_t>(a);
        EXPECT_TRUE(std::equal(original.begin() + at, original.begin() + at + 16, written.begin() + at)) << std::hex << a;
        ++sent;
    }
    EXPECT_EQ(sent, app.link.gProgressTotal);
}

// Yes to saving first, then a cancelled Save As: the read stops before it asks anything else.
TEST_F(MenuCommandsEndToEnd, ReadStopsWhenTheSaveFirstDidNotHappen) {
    app.model.gChannels[0].Name = "MINE";
    prompts.Answer(PromptAnswer::Yes);
    // A null answer cancels the Save As, so nothing is saved.
    dialogs.Answer(std::nullopt);
    window->toolButton("TCommRead")->trigger();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"The data has been changed. Save it now?"});
    EXPECT_EQ(app.model.gChannels[0].Name.Trimmed(), "MINE");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(sim.frames().empty());
}

}  // namespace
}  // namespace kt::test
