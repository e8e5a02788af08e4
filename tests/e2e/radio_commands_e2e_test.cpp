// The read, write, embedded-information and password commands of the main window over a real
// QSerialPort against the simulated radio, with the progress window and the password dialog
// shown modally on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>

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
#include "common/qt_wait.h"
#include "common/sim_wait_timer.h"
#include "common/test_support.h"
#include "radio_sim.h"
#include "ui/channels/frm_ch_batch_state.h"
#include "ui/channels/frm_ch_edit_state.h"
#include "ui/main/radio_commands.h"
#include "ui/settings/frm_emg.h"

namespace kt::test {
namespace {

using platform::PromptAnswer;
using radiosim::FrameKind;

// The only port number mapped to the simulator in SetUp. kSimPort + 1 is left unmapped so it can
// serve as a missing port.
constexpr int kSimPort = 200;

// A data model with channels, limit records and signalling entries partly in use, so the
// block plans leave some blocks out.
void BuildModel(App& app) {
    // Channels 1 to 60, leaving out each multiple of 4, give 45 channels. Channel 1 gets "431.105"
    // and channel 59 gets "459.395", and Power alternates. The first three limit records are in
    // use, as are every third 2-Tone code and every seventh 5-Tone code. The counts come from
    // 9600000 / (16 × tone / 10): for code 0, tone 10000 gives 600 and tone 15000 gives 400.
    SetBandTypeTexts(app, 0);
    NewData(app);
    Model& m = app.model;
    m.gChannelCount() = 0;
    int k = 0;
    for (int no = 1; no <= 60; ++no) {
        if (no % 4 == 0) continue;  // every fourth channel number unused
        const std::string mhz = std::to_string(430 + no % 30) + "." + std::to_string(100 + no * 5);
        AddChannelRecord(app, static_cast<std::int16_t>(no), mhz, 0, 0);
        ChannelInfo& ch = m.gChannels[static_cast<std::size_t>(k++)];
        ch.Name = "CH" + std::to_string(no);
        ch.Power = static_cast<std::int16_t>(no % 2);
    }
    for (std::size_t i = 0; i < m.gLimitChannels().size(); ++i) m.gLimitChannels()[i].Used = i < 3 ? 1 : 0;
    auto& two = m.gRadioData.Settings.TwoTone.Codes;
    for (std::size_t i = 0; i < two.size(); ++i) {
        TwoToneCode& c = two[i];
        c.Empty = i % 3 == 0 ? 0 : 1;
        if (c.Empty == 0) {
            c.Tone1 = static_cast<std::uint16_t>(10000 + 100 * i);
            c.Tone2 = static_cast<std::uint16_t>(15000 + 100 * i);
            c.Count1 = static_cast<std::uint16_t>(9600000 / (16 * c.Tone1 / 10));
            c.Count2 = static_cast<std::uint16_t>(9600000 / (16 * c.Tone2 / 10));
            c.Name = "TT" + std::to_string(i);
        }
    }
    auto& five = m.gRadioData.Settings.Tone5.Codes;
    for (std::size_t i = 0; i < five.size(); ++i) {
        Tone5Code& c = five[i];
        c.Empty = i % 7 == 0 ? 0 : 1;
        if (c.Empty == 0) {
            c.Code = std::to_string(12340 + i);
            c.Len = 5;
            c.Name = "FT" + std::to_string(i);
        }
    }
}

// The image the encoders make of a model.
std::array<std::uint8_t, 0x8000> Encoded(const App& source) {
    // The encoding runs on a copy with its own prompts, so encoder messages never reach a
    // fixture's prompts. gEncodeOK is set first; if an encoder clears it, the first message shown
    // becomes the failure text.
    auto app = std::make_unique<App>(source);
    platform::ScriptedPrompts prompts;
    app->prompts = &prompts;
    InitCommData(*app);
    app->image.gEncodeOK = true;
    SetCommDataByAllData(*app);
    EXPECT_TRUE(app->image.gEncodeOK) << (prompts.texts().empty() ? "" : prompts.texts()[0]);
    return app->image.gCommData;
}

// A radio holding the encoding of BuildModel, with its own header below 0x0100.
radiosim::Memory ModelRadioMemory() {
    // The encoded image is copied only from 0x0100 up. The simulator's own header below that is
    // kept.
    auto source = std::make_unique<App>();
    BuildModel(*source);
    radiosim::Memory memory = radiosim::FreshRadioMemory(0);
    const auto image = Encoded(*source);
    std::copy(image.begin() + 0x0100, image.end(), memory.begin() + 0x0100);
    return memory;
}

// What the decoders make of a radio's memory, starting from new data as the tests' program
// does (fields the radio does not hold keep their values).
std::unique_ptr<App> Decoded(const radiosim::Memory& memory, int bandType) {
    // Decoding starts from new data with file version "V101" and the given band type applied,
    // which matches what the program does before it decodes a read.
    auto app = std::make_unique<App>();
    SetBandTypeTexts(*app, 0);
    NewData(*app);
    app->settings.gFileVersion = "V101";
    std::copy(memory.begin(), memory.end(), app->image.gCommData.begin());
    app->link.gRadioBandType = static_cast<std::int16_t>(bandType);
    ApplyRadioBandType(*app);
    SetAllDataByCommData(*app);
    return app;
}

// The disk form of the radio data, followed by each channel up to the channel count. Two models
// are equal here when they would save the same bytes.
std::vector<std::uint8_t> ModelBytes(const App& app) {
    std::vector<std::uint8_t> bytes = ToDisk(app.model.gRadioData);
    for (int i = 0; i < app.model.gChannelCount(); ++i) {
        const auto channel = ToDisk(app.model.gChannels[static_cast<std::size_t>(i)]);
        bytes.insert(bytes.end(), channel.begin(), channel.end());
    }
    return bytes;
}

// The first byte offset where two models differ, for the failure message.
std::string FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // Using the two-range mismatch handles vectors of different lengths. It reports the offset in
    // a and both sizes.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end() && ib == b.end()) return "none";
    return "offset " + std::to_string(ia - a.begin()) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size());
}

int CountFrames(const radiosim::RadioSimulator& sim, FrameKind kind) {
    const auto frames = sim.frames();
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [kind](const auto& f) { return f.kind == kind; }));
}

// Keeps the event loop running for the given time, so frames that might still arrive are in
// sim.frames() before a test checks that there are none.
void ProcessEvents(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A view that counts list and band redraws, so a test can check how often a command redrew.
class RecordingView : public DataView {
public:
    void ReShowGrid() override {}
    void ReShowListByData() override { ++listRedraws; }
    void ReShowByBand() override { ++bandRedraws; }
    int listRedraws = 0;
    int bandRedraws = 0;
};

class RadioCommandsEndToEnd : public ::testing::Test {
protected:
    // Only kSimPort is mapped to the simulator. CopyDataToFileImage makes the new data count as
    // saved, so IsDataModified stays false until a test edits something. The timer pointer is kept
    // before ownership moves into the RadioLink.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim.start(&error)) << error;
        platform::SerialPortSources sources;
        sources.serialComm = std::to_string(kSimPort) + "=" + sim.devicePath();
        app.paths.programDir = KT_BIN_DIR;
        SetLanguage(app.texts, 1);
        InitMessageTexts(app.texts);
        InitButtonTexts(app.texts);
        app.prompts = &prompts;
        app.view = &view;
        app.settings.gComPort = kSimPort;
        app.settings.gModelText = "KT-38W";
        SetBandTypeTexts(app, 0);
        NewData(app);
        CopyDataToFileImage(app);
        auto timer = std::make_unique<SimWaitTimer>(sim);
        waitTimer = timer.get();
        radio = std::make_unique<ui::RadioLink>(app, nullptr, std::make_unique<platform::QtSerialPort>(sources),
                                                std::move(timer));

        // Answers the modal windows as they come up.
        connect_ = QObject::connect(&answerer, &QTimer::timeout, [this] { Answer(); });
        // The menu commands run modal windows that block the test body, so every 10 ms Answer
        // deals with whichever modal window is active.
        answerer.start(10);
        watchdog.start();
    }

    void TearDown() override {
        answerer.stop();
        QObject::disconnect(connect_);
        // None when the set-up stopped before the link was made.
        if (waitTimer != nullptr) {
            EXPECT_TRUE(waitTimer->UsedByTheLink()) << "the link waits on a timer of its own";
        }
    }

    // Any change in the progress bar's value restarts the watchdog. If 60 seconds pass with no
    // change while a modal window is open, the window is closed and the test fails. Progress
    // windows are recorded and, if asked, cancelled. Password dialogs take the next queued answer,
    // or Cancel when the queue is empty or holds nullopt. Embedded-information windows have their
    // fields collected and are then accepted.
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* progress = qobject_cast<ui::FrmProgress*>(modal);
        if (progress && progress->ProgressBar1->value() != watched) {
            watched = progress->ProgressBar1->value();
            watchdog.restart();  // the exchange moves on, however slowly
        }
        if (watchdog.elapsed() > 60000 && modal) {  // never leave a test hanging
            ADD_FAILURE() << "still open: " << modal->objectName().toStdString();
            if (progress) progress->Unload();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        if (progress) {
            // An empty caption list means this is the first progress window of the test, so
            // valueChanged is connected only once.
            if (progressCaptions.empty()) {
                QObject::connect(progress->ProgressBar1, &QProgressBar::valueChanged,
                                 [this](int value) { progressPercent = value; });
            }
            // A caption is recorded only when it differs from the last one, so each shown caption
            // is listed once. The label is read at that moment.
            if (progressCaptions.empty() || progressCaptions.back() != progress->windowTitle()) {
                progressCaptions.push_back(progress->windowTitle());
                progressLabel = progress->Label1->text();
            }
            if (cancelSearch && progress->Command1->isVisible()) {
                // The flag is cleared before the click, so Cancel is pressed once only. Tests also
                // read the cleared flag as proof that the click happened.
                cancelSearch = false;
                progress->Command1->click();
            }
        } else if (auto* pass = qobject_cast<ui::FrmPassWord*>(modal)) {
            passWordShown.push_back(pass->Text1->text());
            passWordMasked = pass->Text1->echoMode() == QLineEdit::Password;
            passWordCaption = pass->windowTitle();
            std::optional<std::string> answer;
            if (!passWordAnswers.empty()) {
                answer = passWordAnswers.front();
                passWordAnswers.pop_front();
            }
            if (answer) {
                pass->Text1->setText(QString::fromStdString(*answer));
                pass->CommandOK->click();
            } else {
                pass->CommandCancel->click();
            }
        } else if (auto* view = qobject_cast<ui::FrmEMG*>(modal)) {
            for (int k = 0; k < ui::FrmEMGState::kBoxCount; ++k)
                embeddedFields << QString::fromStdString(view->state().Text("Text1_" + std::to_string(k)).Text());
            embeddedFields << QString::fromStdString(view->state().List("Combo1_0").Text());
            view->accept();
        }
    }

    // Runs the event loop until the exchange has ended (for the embedded-information read,
    // which returns at once).
    bool RunUntilIdle(int timeoutMs = 30000) {
        // The embedded-information read needs this because its command returns before the exchange
        // ends. The other commands block until they are done.
        return EventsUntil([this] { return app.link.gCommMode == link::kModeIdle; },
                           std::chrono::milliseconds(timeoutMs));
    }

    // Picks the language-1 text, which is the same language SetLanguage loads in SetUp.
    std::string Lang(const LangTable& table) const { return LangPick(table, 1); }

    // The radio holds BuildModel's encoding, so a read brings that model in and some blocks are
    // left unused.
    radiosim::RadioSimulator sim{ModelRadioMemory()};
    App app;
    platform::ScriptedPrompts prompts;
    RecordingView view;
    std::unique_ptr<ui::RadioLink> radio;
    SimWaitTimer* waitTimer = nullptr;  // the link's, owned by `radio`

    QTimer answerer;
    QMetaObject::Connection connect_;
    QElapsedTimer watchdog;
    int watched = -1;  // the progress the watchdog last saw
    QStringList progressCaptions;
    bool cancelSearch = false;
    QString progressLabel;
    int progressPercent = -1;
    std::deque<std::optional<std::string>> passWordAnswers;
    QStringList passWordShown;
    bool passWordMasked = false;
    QString passWordCaption;
    QStringList embeddedFields;
};

TEST_F(RadioCommandsEndToEnd, ReadFillsTheModelFieldForFieldAfterOfferingToSave) {
    // The edit marks the data as modified, so the read first asks whether to save. Yes calls
    // saveData, and Ok then confirms the read.
    app.model.gChannels[0].Name = "EDITED";
    ASSERT_TRUE(IsDataModified(app));
    int saves = 0;
    radio->saveData = [&saves] { ++saves; return true; };
    prompts.Answer(PromptAnswer::Yes);  // save first
    prompts.Answer(PromptAnswer::Ok);   // read

    radio->MnuReadData();

    const std::vector<std::string> expected = {"The data has been changed. Save it now?", Lang(app.texts.gMsgConfirmRead),
                                               "Read completed successfully."};
    EXPECT_EQ(prompts.texts(), expected);
    EXPECT_EQ(prompts.shown()[0].buttons, platform::PromptButtons::YesNoCancel);
    EXPECT_EQ(prompts.shown()[1].buttons, platform::PromptButtons::OkCancel);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(progressCaptions, QStringList{"Read data from radio"});
    EXPECT_EQ(progressLabel, "Completion percentage:");
    EXPECT_GE(progressPercent, 99);
    EXPECT_EQ(radio->progressWindow(), nullptr);

    // Some blocks were left out, and the decoders saw what they would see in the radio.
    EXPECT_GT(app.link.gSkipRangeCount, 0);
    // The expected model is what the decoders make of the radio's memory, starting from new data.
    // Comparing disk bytes covers fields the radio does not hold as well.
    const auto expectedModel = Decoded(sim.memory(), 0);
    EXPECT_EQ(FirstDifference(ModelBytes(app), ModelBytes(*expectedModel)), "none");
    auto source = std::make_unique<App>();
    BuildModel(*source);
    // Spot checks against BuildModel: index 2 holds channel 3 because channel 4 is the first gap,
    // 2-Tone code 3 is filled while code 4 is empty, and 5-Tone code 7 holds "12347" while code 8
    // is empty.
    EXPECT_EQ(app.model.gChannelCount(), source->model.gChannelCount());
    EXPECT_EQ(app.model.gChannels[2].Name.Trimmed(), "CH3");
    EXPECT_EQ(app.model.gRadioData.Settings.TwoTone.Codes[3].Name.Trimmed(), "TT3");
    EXPECT_EQ(app.model.gRadioData.Settings.TwoTone.Codes[4].Empty, 1);
    EXPECT_EQ(app.model.gRadioData.Settings.Tone5.Codes[7].Code.Trimmed(), "12347");
    EXPECT_EQ(app.model.gRadioData.Settings.Tone5.Codes[8].Empty, 1);

    // After a read, the data counts as an untitled, unmodified "new.dat", and the channel list is
    // redrawn exactly once.
    EXPECT_TRUE(app.model.gUntitled);
    EXPECT_EQ(app.model.gDataFileName, "new.dat");
    EXPECT_FALSE(IsDataModified(app));
    EXPECT_EQ(view.listRedraws, 1);
    EXPECT_FALSE(radio->port().IsOpen());
    EXPECT_EQ(app.link.gCommMode, link::kModeIdle);
}

TEST_F(RadioCommandsEndToEnd, ASaveThatDoesNotCompleteStopsTheRead) {
    app.model.gChannels[0].Name = "EDITED";
    // When the save does not complete, the read ends right after the save prompt. There is no
    // confirmation, no frame, and the edit stays.
    radio->saveData = [] { return false; };  // dialog cancelled or write failed
    prompts.Answer(PromptAnswer::Yes);

    radio->MnuReadData();

    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"The data has been changed. Save it now?"});
    EXPECT_EQ(app.model.gChannels[0].Name.Trimmed(), "EDITED");
    EXPECT_TRUE(sim.frames().empty());
    EXPECT_EQ(app.link.gCommMode, link::kModeIdle);
}

TEST_F(RadioCommandsEndToEnd, WriteStoresWhatTheEncodersMadeAndLeavesSkippedBlocks) {
    // The radio holds something else everywhere, so an untouched block shows.
    radiosim::Memory before = radiosim::FreshRadioMemory(0);
    // Every byte from 0x0100 up gets a value derived from its address. A block the write left
    // alone then still shows this pattern rather than the encoding.
    for (std::size_t a = 0x0100; a < before.size(); ++a) before[a] = static_cast<std::uint8_t>((a * 31) ^ (a >> 7));
    sim.setMemory(before);
    BuildModel(app);
    prompts.Answer(PromptAnswer::Ok);

    radio->MnuWriteData();

    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{Lang(app.texts.gMsgConfirmWrite), "Write completed successfully."}));
    EXPECT_EQ(progressCaptions, QStringList{"Write data to radio"});
    EXPECT_EQ(progressPercent, 100);

    const auto encoded = Encoded(app);
    const radiosim::Memory radio = sim.memory();
    // The header below 0x0100 is untouched by the write.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x0100, radio.begin()));
    int written = 0;
    int skipped = 0;
    // The check walks the memory in 16-byte blocks. SkipAddress returning something other than a
    // means the block is skipped, and it must still hold the old pattern. Otherwise the block must
    // hold the encoding. The count of written blocks must equal the progress total.
    for (std::int32_t a = 0x0100; a < 0x8000; a += 16) {
        const bool skip = link::SkipAddress(app.link, a) != a;
        const auto& expected = skip ? before : encoded;
        const auto at = static_cast<std::ptrdiff_t>(a);
        EXPECT_TRUE(std::equal(expected.begin() + at, expected.begin() + at + 16, radio.begin() + at))
            << std::hex << a << (skip ? " skipped" : " written");
        ++(skip ? skipped : written);
    }
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(written, app.link.gProgressTotal);
}

TEST_F(RadioCommandsEndToEnd, FailingEncoderStopsTheWriteBeforeAnythingIsSent) {
    app.model.gChannelCount() = 1;
    app.model.gChannels[0].ChannelNo = 1;
    app.model.gChannels[0].Used = 1;
    // The trailing "X" makes the receive frequency unencodable, so the encoder fails after the
    // confirmation and before any port is opened.
    app.model.gChannels[0].RxFreq = "14500000X";
    prompts.Answer(PromptAnswer::Ok);

    radio->MnuWriteData();

    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{Lang(app.texts.gMsgConfirmWrite),
                                                         "SetCommDataByFrequencyError\nChannel 1, RX Frequency: holds a value "
                                                         "that the radio cannot store."}));
    EXPECT_TRUE(progressCaptions.isEmpty());
    EXPECT_FALSE(radio->port().IsOpen());
    EXPECT_EQ(app.link.gCommMode, link::kModeIdle);
    // Waits in case a frame was still on its way, then checks that the simulator saw none.
    ProcessEvents(100);
    EXPECT_TRUE(sim.frames().empty());
}

// Texts the radio holds with bytes no box takes (both halves of Chinese characters, a Latin
// letter, a control byte), in every text field the encoders write: Read takes them as they
// are, and Write straight back leaves the radio holding the same bytes, with no message.
TEST_F(RadioCommandsEndToEnd, TextsReadFromTheRadioGoBackByteForByte) {
    // held is a plain function pointer, and the captureless lambdas below convert to it.
    struct Field {
        const char* what;
        std::size_t address;
        std::string bytes;                         // the whole field, padding included
        std::string (*held)(const App&);           // the text the read put into the data
    };
    using namespace std::string_literals;
    // The "s" suffix keeps embedded '\0' bytes in each string. The split literals end a hex escape
    // before letters that would otherwise extend it. Channel 1's name sits at offset 23 of its
    // 32-byte slot at 0x2000.
    const Field fields[] = {
        {"channel 1 name", 0x2000 + 23, "\xD6\xD0\x01" "AB  "s,
         [](const App& a) { return a.model.gChannels[0].Name.Trimmed(); }},
        {"limit record 2 name", 0x7EC0 + 32 + 23, "L\xC9\x1F\xFE\x80\xA0\xAD"s,
         [](const App& a) { return a.model.gLimitChannels()[1].Name.Trimmed(); }},
        {"Hyper1 slot 2 name", 0x0540 + 32 + 23, "\xBA\xCF\x02    "s,
         [](const App& a) { return a.model.gHyperInfo()[0].LowerSlots[1].Name.Trimmed(); }},
        {"Hyper2 slot 9 name", 0x06C0 + 0xC0 + 64 + 23, "\x9F\x03\xE9    "s,
         [](const App& a) { return a.model.gHyperInfo()[1].UpperSlots[2].Name.Trimmed(); }},
        {"power-on text", 0x03E0, "\xBB\xB6\xD3\xAD\x01" "HI\0\0\0\0\0\0\0"s,
         [](const App& a) { return a.model.gOptionInfo().PowerOnText.Trimmed(); }},
        {"password", 0x02D0, "\xB0\x01" "12\0\0\0"s,
         [](const App& a) { return a.model.gOptionInfo().PassWord.Trimmed(); }},
        {"book entry 1 name", 0x1CA0, "\xD5\xC5\x01" "ABCD "s,
         [](const App& a) { return a.model.gBook()[0].Name.Trimmed(); }},
        {"2-Tone code 0 name", 0x0B00 + 8, "\xCB\xAB\x01T   "s,
         [](const App& a) { return a.model.gRadioData.Settings.TwoTone.Codes[0].Name.Trimmed(); }},
        {"5-Tone code 0 name", 0x0D00 + 24, "\xCE\xE5\x01" "F   "s,
         [](const App& a) { return a.model.gRadioData.Settings.Tone5.Codes[0].Name.Trimmed(); }},
        {"5-Tone information code 1 name", 0x0900 + 16, "\xD0\xC5\x01I\0\0\0"s,
         [](const App& a) { return a.model.gRadioData.Settings.Tone5.InfoCodes[0].Name.Trimmed(); }},
    };
    radiosim::Memory radioHeld = sim.memory();
    // Each field's bytes, including the padding, go over the simulator's memory at its address.
    for (const Field& f : fields) std::copy(f.bytes.begin(), f.bytes.end(), radioHeld.begin() + static_cast<std::ptrdiff_t>(f.address));
    // The limit record and the book entry hold a channel and a call ID, so they are in use.
    const std::uint8_t limitRx[] = {0x01, 0x45, 0x00, 0x00};
    std::copy(std::begin(limitRx), std::end(limitRx), radioHeld.begin() + 0x7EC0 + 32);
    const std::string bookId("1\0\0\0\0\0\0\0", 8);
    std::copy(bookId.begin(), bookId.end(), radioHeld.begin() + 0x1980);
    sim.setMemory(radioHeld);
    prompts.Answer(PromptAnswer::Ok);
    radio->MnuReadData();
    ASSERT_EQ(prompts.texts(), (std::vector<std::string>{Lang(app.texts.gMsgConfirmRead), "Read completed successfully."}));
    // The expected text is the field up to its first NUL, with trailing spaces removed; for
    // example, the channel name loses its two trailing blanks. Comparing in hex makes a mismatch
    // show the bytes themselves.
    for (const Field& f : fields) {
        std::string text = f.bytes;
        text = text.substr(0, text.find('\0'));
        text.erase(text.find_last_not_of(' ') + 1);
        const std::string held = f.held(app);
        EXPECT_EQ(test::ToHex(reinterpret_cast<const std::uint8_t*>(held.data()), held.size()),
                  test::ToHex(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
            << f.what;
    }

    // The radio forgets them, so only the write can bring them back.
    radiosim::Memory spoilt = radioHeld;
    // Each field is overwritten with 'X', so the bytes can only come back if the write sends them.
    for (const Field& f : fields) std::fill_n(spoilt.begin() + static_cast<std::ptrdiff_t>(f.address), f.bytes.size(), 'X');
    sim.setMemory(spoilt);
    prompts.Clear();
    prompts.Answer(PromptAnswer::Ok);
    radio->MnuWriteData();
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{Lang(app.texts.gMsgConfirmWrite), "Write completed successfully."}));
    const radiosim::Memory written = sim.memory();
    for (const Field& f : fields) {
        EXPECT_EQ(test::ToHex(&written[f.address], f.bytes.size()),
                  test::ToHex(reinterpret_cast<const std::uint8_t*>(f.bytes.data()), f.bytes.size()))
            << f.what;
    }
}

// The batch's "transmit = receive" stores the offset "0" and eight blanks. The radio, the
// channel dialog and the data files all read that as offset 0: no message anywhere.
TEST_F(RadioCommandsEndToEnd, BatchDefaultTransmitIsWrittenShownSavedAndOpenedAsOffsetZero) {
    test::TempDir dir;
    app.paths.userDir = dir.path();
    app.model.gChannelCount() = 0;
    for (int no = 1; no <= 4; ++no) {
        AddChannelRecord(app, static_cast<std::int16_t>(no), "145.5", 0, 0);
        // Each of the four channels starts with a nonzero offset in direction 2.
        app.model.gChannels[static_cast<std::size_t>(no - 1)].Offset = "000060000";
        app.model.gChannels[static_cast<std::size_t>(no - 1)].OffsetDir = 2;
    }
    ui::FrmCHBatchState batch(app);
    batch.Load();
    // The batch selects nothing, ticks only the transmit item, chooses "same as receive" and
    // applies to channels 1 to 3. Channel 4 keeps its offset for comparison.
    batch.CommandSelNoneClick();
    batch.Check(ui::FrmCHBatchState::ItemBox(1)).SetValue(1);  // transmit, "same as receive"
    batch.Option("Option1_1").SetValue(true);
    batch.Text("Text1_0").SetText("1");
    batch.Text("Text1_1").SetText("3");
    batch.CommandApplyClick();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(app.model.gChannels[i].Offset.Raw(), "0        ") << i;
        EXPECT_EQ(app.model.gChannels[i].OffsetDir, 0) << i;
    }

    prompts.Answer(PromptAnswer::Ok);
    radio->MnuWriteData();
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{Lang(app.texts.gMsgConfirmWrite), "Write completed successfully."}));
    const radiosim::Memory memory = sim.memory();
    for (std::size_t no = 1; no <= 4; ++no) {
        const std::size_t slot = 0x2000 + 32 * (no - 1);
        // Each channel slot is 32 bytes from 0x2000. Only the first eight bytes are compared, and
        // the offset direction is in the low two bits of byte 10. Channels 1 to 3 must differ from
        // channel 4 only in the offset bytes and the direction.
        EXPECT_EQ(test::ToHex(&memory[slot], 8), no <= 3 ? "01 45 50 00 00 00 00 00" : "01 45 50 00 00 00 60 00") << no;
        EXPECT_EQ(memory[slot + 10] & 0x03, no <= 3 ? 0 : 2) << no;  // offset direction
    }

    prompts.Clear();
    for (int no = 1; no <= 3; ++no) {
        // Opening the edit dialog for each batch channel must show the transmit frequency equal to
        // the receive frequency, with no message.
        app.model.gEditTarget = 0;
        app.model.gEditChannelNo = static_cast<std::int16_t>(no);
        ui::FrmCHEditState edit(app);
        edit.Load();
        EXPECT_EQ(edit.Text(ui::FrmCHEditState::Text1Name(10)).Text(), "145.50000") << no;  // transmit = receive
    }
    EXPECT_TRUE(prompts.texts().empty());

    app.model.gDataFileName = (dir / "batch.dat").string();
    // Saving, clearing and reopening the same file must keep the offset raw text exactly, and must
    // leave the data unmodified.
    ASSERT_TRUE(SaveDataFile(app));
    NewData(app);
    app.model.gDataFileName = (dir / "batch.dat").string();
    ASSERT_TRUE(OpenDataFile(app));
    EXPECT_TRUE(prompts.texts().empty());
    EXPECT_EQ(app.model.gChannels[0].Offset.Raw(), "0        ");
    EXPECT_FALSE(IsDataModified(app));
}

TEST_F(RadioCommandsEndToEnd, CancelAtTheConfirmationOrNoPortLeavesEverythingAsItWas) {
    const auto modelBefore = ModelBytes(app);
    prompts.Answer(PromptAnswer::Cancel);
    radio->MnuReadData();  // data unchanged: no save prompt
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{Lang(app.texts.gMsgConfirmRead)});
    EXPECT_FALSE(radio->port().IsOpen());
    EXPECT_EQ(app.link.gCommMode, link::kModeIdle);

    prompts.Clear();
    // With an unmapped port, both the write and the embedded-information read stop with a message
    // starting with text 2002.
    app.settings.gComPort = kSimPort + 1;  // no such port
    radio->MnuWriteData();
    radio->MnuReadEmbedded();
    ASSERT_EQ(prompts.texts().size(), 2u);
    // rfind with position 0 matches only at the start, so this is a prefix test.
    for (const std::string& text : prompts.texts()) EXPECT_EQ(text.rfind(LangText(app, 2002), 0), 0u) << text;
    EXPECT_EQ(app.link.gCommMode, link::kModeIdle);
    EXPECT_TRUE(progressCaptions.isEmpty());
    EXPECT_EQ(ModelBytes(app), modelBefore);
    ProcessEvents(100);
    EXPECT_TRUE(sim.frames().empty());
}

TEST_F(RadioCommandsEndToEnd, EmbeddedInformationIsReadAndShown) {
    // The embedded-information read shows no progress window and no message. Its window is
    // accepted by Answer, which records its fields.
    radio->MnuReadEmbedded();  // returns at once; the exchange runs on
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_TRUE(prompts.texts().empty());
    EXPECT_TRUE(progressCaptions.isEmpty());
    const auto expected = Decoded(sim.memory(), 0);
    const EmbeddedInfo& info = app.model.gEmbeddedInfo;
    EXPECT_FALSE(info.SerialNo.Trimmed().empty());
    EXPECT_EQ(info.SerialNo.Trimmed(), expected->model.gEmbeddedInfo.SerialNo.Trimmed());
    EXPECT_EQ(info.DealerCode.Trimmed(), expected->model.gEmbeddedInfo.DealerCode.Trimmed());
    EXPECT_TRUE(embeddedFields.contains(QString::fromStdString(info.SerialNo.Trimmed())));
    EXPECT_TRUE(embeddedFields.contains("KT-38W"));
    // Nothing beyond the embedded-information window was asked for.
    for (const auto& frame : sim.frames()) {
        if (frame.kind == FrameKind::Read) {
            // The address of a read frame is bytes 1 and 2, high byte first. Each one must fall
            // below 0x0100.
            EXPECT_LT(frame.bytes[1] * 256 + frame.bytes[2], 0x0100);
        }
    }
    EXPECT_FALSE(radio->port().IsOpen());
}

TEST_F(RadioCommandsEndToEnd, ProgrammingPassWord) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        std::vector<std::string> messages;
        int programFrames;
    };
    const Case cases[] = {
        {"right entry restarts once", std::string("Ab"), {"Read completed successfully."}, 2},
        {"cancel fails the read", std::nullopt, {"Read failed!"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the radio's password, the frames, the prompts and the entered password,
        // so the cases do not depend on each other.
        sim.setPassword("Ab");
        sim.clearFrames();
        prompts.Clear();
        passWordShown.clear();
        app.link.gEnteredPassWord.clear();

        // Entered beforehand from the menu, in the wrong case.
        passWordAnswers = {std::string("ab ")};
        // The menu entry trims the trailing blank, so "ab" is stored and nothing is sent to the
        // radio.
        radio->MnuPassWord();
        EXPECT_EQ(app.link.gEnteredPassWord, "ab");
        EXPECT_TRUE(sim.frames().empty());

        passWordAnswers = {c.answer};
        prompts.Answer(PromptAnswer::Ok);
        radio->MnuReadData();

        std::vector<std::string> expected = {Lang(app.texts.gMsgConfirmRead)};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(prompts.texts(), expected);
        // The dialog opens twice: first empty from the menu, then during the read showing the
        // wrong "ab". A right answer leads to a second "PROGRAM" frame. Cancel leaves one frame,
        // and the stored password stays "ab".
        EXPECT_EQ(passWordShown, (QStringList{"", "ab"}));
        EXPECT_TRUE(passWordMasked);
        EXPECT_EQ(passWordCaption, "Password");
        EXPECT_EQ(CountFrames(sim, FrameKind::Program), c.programFrames);
        EXPECT_EQ(app.link.gEnteredPassWord, c.answer ? "Ab" : "ab");
        EXPECT_EQ(app.link.gCommMode, link::kModeIdle);
    }
}

TEST_F(RadioCommandsEndToEnd, RadioOfAnotherKindIsRefusedAndTheModelStays) {
    struct Case {
        const char* what;
        radiosim::RadioIdentity identity;
        bool write;
        std::vector<std::string> messages;
    };
    // Builds a default identity and changes one field, so each case differs from the expected
    // radio in one way only.
    auto with = [](auto change) {
        radiosim::RadioIdentity id;
        change(id);
        return id;
    };
    const std::string crlf = "\r\n";
    const Case cases[] = {
        {"model", with([](auto& id) { id.model = "KT-99"; }), false,
         {Lang(app.texts.gMsgModelWrong) + crlf + "PC is KT-38W" + crlf + "Radio is KT-99", "Read failed!"}},
        {"version", with([](auto& id) { id.version = "V102"; }), false,
         {Lang(app.texts.gMsgVersionWrong) + crlf + "PC is V101" + crlf + "Radio is V102", "Read failed!"}},
        {"band", with([](auto& id) { id.bandType = 1; }), true, {Lang(app.texts.gMsgBandWrong), "Write failed!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim.setIdentity(c.identity);
        const radiosim::Memory radioBefore = sim.memory();
        const auto modelBefore = ModelBytes(app);
        prompts.Clear();
        prompts.Answer(PromptAnswer::Ok);

        // Model and version are tested on a read and the band on a write. In every case, neither
        // the model nor the radio's memory may change, and the band type stays at 0.
        c.write ? radio->MnuWriteData() : radio->MnuReadData();

        std::vector<std::string> expected = {c.write ? Lang(app.texts.gMsgConfirmWrite) : Lang(app.texts.gMsgConfirmRead)};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(prompts.texts(), expected);
        EXPECT_EQ(ModelBytes(app), modelBefore);
        EXPECT_EQ(app.bands.gBandType, 0);
        EXPECT_TRUE(sim.memory() == radioBefore);
        EXPECT_EQ(app.link.gCommMode, link::kModeIdle);
    }
}

TEST_F(RadioCommandsEndToEnd, CancelDuringThePortSearchFailsTheRead) {
    // The radio is silent from its first frame, and the port list holds only the simulator's port,
    // so the search probes that one port.
    sim.addFault(radiosim::SilentFrom(FrameKind::Any, 1));
    radio->link().portList = [] { return std::vector<int>{kSimPort}; };
    cancelSearch = true;
    // The search's first probe waits until the Cancel button has been pressed.
    waitTimer->hold = [this] { return cancelSearch && app.link.gCommMode == link::kModeSearch; };
    prompts.Answer(PromptAnswer::Ok);

    radio->MnuReadData();

    EXPECT_FALSE(cancelSearch);  // the Cancel button appeared and was pressed
    ASSERT_EQ(progressCaptions.size(), 2);
    EXPECT_EQ(progressCaptions[0], "Read data from radio");
    EXPECT_TRUE(progressCaptions[1].startsWith("Search for communication setting"));
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{Lang(app.texts.gMsgConfirmRead), "Read failed!"}));
    // The read's three openings and the one probe the Cancel came during.
    EXPECT_EQ(CountFrames(sim, FrameKind::Program), 4);
    EXPECT_EQ(app.link.gCommMode, link::kModeIdle);
    EXPECT_FALSE(radio->port().IsOpen());
}

TEST_F(RadioCommandsEndToEnd, BlockLostThreeTimesThenRetryCompletesTheRead) {
    constexpr std::uint16_t kChannel3 = 0x2040;
    // The replies for the block at 0x2040, which is channel 3's slot, are dropped three times. The
    // read fails with message 2003, and the queued Retry starts it again.
    sim.addFault(radiosim::DropBlockReplies(3, kChannel3));
    prompts.Answer(PromptAnswer::Ok);
    prompts.Answer(PromptAnswer::Retry);

    radio->MnuReadData();

    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{Lang(app.texts.gMsgConfirmRead), LangText(app, 2003),
                                                         "Read completed successfully."}));
    // Two End frames show the failed attempt ended and a second one ran. Afterwards, channel 3
    // matches the radio and the whole model matches its decoding.
    EXPECT_EQ(CountFrames(sim, FrameKind::End), 2);
    const radiosim::Memory memory = sim.memory();
    EXPECT_TRUE(std::equal(memory.begin() + kChannel3, memory.begin() + kChannel3 + 32,
                           app.image.gCommData.begin() + kChannel3));
    EXPECT_EQ(app.model.gChannels[2].ChannelNo, 3);
    EXPECT_EQ(app.model.gChannels[2].Name.Trimmed(), "CH3");
    EXPECT_EQ(FirstDifference(ModelBytes(app), ModelBytes(*Decoded(memory, 0))), "none");
}

}  // namespace
}  // namespace kt::test
