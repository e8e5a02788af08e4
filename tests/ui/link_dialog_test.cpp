/*
 * Tests the port-choosing link dialog LoadFrmLink against a simulated radio and against ports the
 * fixture lists or creates under its own directory. The fixture points both port-scan directories
 * into the test directory, so the only ports seen are those named in `serialComm` or linked into
 * `devDir` by a test. Tests press OK (`Command1`) or Cancel (`Command2`), pump events until the
 * dialog reacts, and then check its timers, whether the port is open, the prompts shown and the
 * port stored in the settings file.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>

#include "common/qt_wait.h"
#include "link/frame_constants.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/qt/qt_serial_port.h"
#include "radio_sim.h"
#include "read_only_view_expect.h"
#include "shipped_language_fixture.h"
#include "ui/main/load_frm_link.h"

namespace kt::ui {
namespace {

using namespace std::chrono_literals;

using test::EventsUntil;
using test::kComesWithin;

// Adds the port sources and the radio simulator to the shipped-language fixture; each test builds
// its own dialog from `app` and `sources`.
class LinkDialogTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        sources.devDir = dir / "dev";  // no real ports in the way
        // The tty scan directory is moved as well, so neither scan can find a port of the machine
        // running the tests.
        sources.sysTtyDir = dir / "sys";
        app.settings.gStopBit = 1;
        app.settings.gHandshaking = 0;
    }

    // Ports 201 and 203 on character devices that exist everywhere.
    void TwoPorts() { sources.serialComm = "201=/dev/null;203=/dev/null"; }

    // On failure this records a non-fatal failure and returns false, so callers wrap it in
    // ASSERT_TRUE and stop. On success the simulator's device becomes the only listed port, number
    // 200, which is why radio tests set `gComPort` to 200.
    bool StartRadio() {
        std::string error;
        if (!sim.start(&error)) {
            ADD_FAILURE() << error;
            return false;
        }
        sources.serialComm = "200=" + sim.devicePath();
        return true;
    }

    // Reads `comPort` from the "language" section of the settings file, with an empty default, so
    // a test can tell a stored port from none.
    std::string StoredPort() const {
        return platform::GetProfileString(platform::SettingsFilePath(app.paths), "language", "comPort", "", 16);
    }

    platform::SerialPortSources sources;
    radiosim::RadioSimulator sim;
};

// On success, OK opens the port and sends the program command as the first frame. The answer
// accepts the dialog through a 100 ms single-shot EndTimer, which closes the port, stops the
// refresh timer and stores port 200.
TEST_F(LinkDialogTest, RadioAnswerClosesTheDialog) {
    ASSERT_TRUE(StartRadio());
    app.settings.gComPort = 200;
    LoadFrmLink dialog(app, sources);
    EXPECT_EQ(dialog.windowTitle(), "Initial Setup");
    ASSERT_EQ(dialog.Combo1->count(), 1);
    dialog.show();
    // This widens the reply wait, which is 300 ms by default as the silent-radio test shows.
    dialog.LinkWaitTimer.setInterval(kComesWithin);  // a loaded machine delays the answer
    dialog.Command1->click();
    EXPECT_TRUE(dialog.MSComm1().IsOpen());
    ASSERT_TRUE(EventsUntil([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.EndTimer.interval(), 100);  // the dialog closes 100 ms after the answer
    EXPECT_TRUE(dialog.EndTimer.isSingleShot());
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(dialog.MSComm1().IsOpen());
    EXPECT_FALSE(dialog.ReShowComPortTimer.isActive());
    EXPECT_EQ(StoredPort(), "200");
    ASSERT_FALSE(sim.frames().empty());
    EXPECT_EQ(sim.frames()[0].bytes, std::vector<std::uint8_t>(link::kProgramCommand.begin(),
                                                               link::kProgramCommand.end()));
}

// With no reply, one 300 ms single-shot wait ends in a single error prompt. The dialog stays open
// with the port still open, and the port is already stored, so storing happens before the reply is
// judged.
TEST_F(LinkDialogTest, SilentRadioGivesCommunicationErrorAndStaysOpen) {
    ASSERT_TRUE(StartRadio());
    sim.addFault(radiosim::SilentFrom(radiosim::FrameKind::Program, 1));
    app.settings.gComPort = 200;
    LoadFrmLink dialog(app, sources);
    dialog.show();
    dialog.Command1->click();
    // The reply may take 300 ms, once.
    EXPECT_TRUE(dialog.LinkWaitTimer.isActive());
    EXPECT_EQ(dialog.LinkWaitTimer.interval(), 300);
    EXPECT_TRUE(dialog.LinkWaitTimer.isSingleShot());
    ASSERT_TRUE(EventsUntil([&] { return prompts.shown().size() == 1u; }));
    EXPECT_EQ(prompts.shown()[0].text, "Communication Error!");
    EXPECT_EQ(prompts.shown()[0].buttons, platform::PromptButtons::Ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.MSComm1().IsOpen());
    EXPECT_EQ(StoredPort(), "200");  // kept although the test failed

    // The next OK reopens the port and tries again; now the radio answers.
    sim.clearFaults();
    dialog.LinkWaitTimer.setInterval(kComesWithin);
    dialog.Command1->click();
    ASSERT_TRUE(EventsUntil([&] { return !dialog.isVisible(); }));
    // Still one prompt: the successful retry added none.
    EXPECT_EQ(prompts.shown().size(), 1u);
}

// One extra byte in the reply is enough for it to be refused, matching the exact-length rule in
// IsLink2.
TEST_F(LinkDialogTest, ReplyOfAnotherLengthIsRefused) {
    ASSERT_TRUE(StartRadio());
    sim.addFault(radiosim::ExtraByte(radiosim::FrameKind::Program));
    app.settings.gComPort = 200;
    LoadFrmLink dialog(app, sources);
    dialog.show();
    dialog.Command1->click();
    ASSERT_TRUE(EventsUntil([&] { return prompts.shown().size() == 1u; }));
    EXPECT_EQ(prompts.shown()[0].text, "Communication Error!");
    EXPECT_TRUE(dialog.isVisible());
}

// Traced from the cases: `good` is 10 bytes ending in 0x06. Changing byte 0 still passes. An 11th
// byte, a 9-byte reply, an empty reply or 0x15 at index 9 each fail, so only the length of 10 and
// the final 0x06 are shown to matter.
TEST_F(LinkDialogTest, IsLink2TakesExactlyEchoAndHandshakeAnswer) {
    const std::vector<std::uint8_t> good = {'P', 'R', 'O', 'G', 'R', 'A', 'M', 'Q', 'X', 0x06};
    std::vector<std::uint8_t> otherEcho = good;
    otherEcho[0] = 0;  // the echo is not compared
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    std::vector<std::uint8_t> wrongAnswer = good;
    wrongAnswer[9] = 0x15;
    const std::vector<std::uint8_t> shorter(good.begin(), good.end() - 1);
    EXPECT_TRUE(LoadFrmLink::IsLink2(good));
    EXPECT_TRUE(LoadFrmLink::IsLink2(otherEcho));
    EXPECT_FALSE(LoadFrmLink::IsLink2(longer));
    EXPECT_FALSE(LoadFrmLink::IsLink2(wrongAnswer));
    EXPECT_FALSE(LoadFrmLink::IsLink2(shorter));
    EXPECT_FALSE(LoadFrmLink::IsLink2({}));
}

TEST_F(LinkDialogTest, PortListSelectsTheRememberedPortOrTheFirst) {
    TwoPorts();
    struct Case {
        int remembered;
        int selected;
    };
    // Remembered 203 is listed, so it is selected at index 1. Remembered 205 is not listed, so
    // index 0 is selected and `gComPort` is rewritten to 201. Either way the one-second refresh
    // timer runs.
    for (const Case c : {Case{203, 1}, Case{205, 0}}) {
        app.settings.gComPort = static_cast<std::int16_t>(c.remembered);
        LoadFrmLink dialog(app, sources);
        ASSERT_EQ(dialog.Combo1->count(), 2);
        EXPECT_EQ(dialog.Combo1->currentIndex(), c.selected) << c.remembered;
        EXPECT_EQ(app.settings.gComPort, c.selected == 1 ? 203 : 201);
        EXPECT_TRUE(dialog.ReShowComPortTimer.isActive());
        EXPECT_EQ(dialog.ReShowComPortTimer.interval(), 1000);
    }
    // Choosing an entry takes its port.
    LoadFrmLink dialog(app, sources);
    dialog.Combo1->setCurrentIndex(1);
    // Qt emits `activated` only for a user's choice, not for `setCurrentIndex`, so the test emits
    // it itself.
    emit dialog.Combo1->activated(1);
    EXPECT_EQ(app.settings.gComPort, 203);
}

// Every second the list follows ports that appear or vanish and keeps the chosen one.
TEST_F(LinkDialogTest, RefreshFollowsThePorts) {
    namespace fs = std::filesystem;
    // The scan directory exists but is empty, so the list starts with nothing.
    fs::create_directories(sources.devDir);
    LoadFrmLink dialog(app, sources);
    EXPECT_EQ(dialog.Combo1->count(), 0);
    fs::create_symlink("/dev/null", sources.devDir / "ttyUSB1");  // port 34
    ASSERT_TRUE(EventsUntil([&] { return dialog.Combo1->count() == 1; }));
    EXPECT_EQ(app.settings.gComPort, 34);
    fs::create_symlink("/dev/null", sources.devDir / "ttyUSB0");  // port 33, listed first
    ASSERT_TRUE(EventsUntil([&] { return dialog.Combo1->count() == 2; }));
    // ttyUSB0 sorts before ttyUSB1, so the chosen port 34 keeps its selection while its index
    // moves to 1.
    EXPECT_EQ(app.settings.gComPort, 34);
    EXPECT_EQ(dialog.Combo1->currentIndex(), 1);
    fs::remove(sources.devDir / "ttyUSB1");
    ASSERT_TRUE(EventsUntil([&] { return dialog.Combo1->count() == 1; }));
    // When the chosen port vanishes, the remaining port 33 is taken; when none remain, port 0 is.
    EXPECT_EQ(app.settings.gComPort, 33);
    fs::remove(sources.devDir / "ttyUSB0");
    ASSERT_TRUE(EventsUntil([&] { return dialog.Combo1->count() == 0; }));
    EXPECT_EQ(app.settings.gComPort, 0);
}

// With no sources nothing is listed, so the index is -1 and the port is 0. OK then shows a
// critical prompt, stores nothing and starts no reply wait.
TEST_F(LinkDialogTest, EmptyPortListCannotOpen) {
    LoadFrmLink dialog(app, sources);
    EXPECT_EQ(dialog.Combo1->count(), 0);
    EXPECT_EQ(dialog.Combo1->currentIndex(), -1);
    EXPECT_EQ(app.settings.gComPort, 0);
    // OK with nothing listed stores nothing and cannot open port 0.
    dialog.Command1->click();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Cannot Open Communication Port.");
    EXPECT_EQ(prompts.shown()[0].icon, platform::PromptIcon::Critical);
    EXPECT_EQ(StoredPort(), "");
    EXPECT_FALSE(dialog.LinkWaitTimer.isActive());
}

// With `gIsVista` set, the list is the fixed COM1 to COM255 with no scan. Remembered 7 shows as
// COM7, and no refresh timer runs.
TEST_F(LinkDialogTest, OldSystemListsEveryPortNumberWithoutRefresh) {
    app.settings.gIsVista = 1;
    app.settings.gComPort = 7;
    LoadFrmLink dialog(app, sources);
    ASSERT_EQ(dialog.Combo1->count(), 255);
    EXPECT_EQ(dialog.Combo1->itemText(0), "COM1");
    EXPECT_EQ(dialog.Combo1->itemText(254), "COM255");
    EXPECT_EQ(dialog.Combo1->currentText(), "COM7");
    EXPECT_FALSE(dialog.ReShowComPortTimer.isActive());
}

TEST_F(LinkDialogTest, HelpTextFromTheStartLanguage) {
    LoadFrmLink dialog(app, sources);
    // The expected text is message 9014, a blank line, then 9010 to 9013, each on its own line,
    // all read from english.ini.
    std::string expected = platform::GetProfileString(dir / "language" / "english.ini", "MSG", "9014", "", 255) + "\n";
    for (const char* key : {"9010", "9011", "9012", "9013"})
        expected += "\n" + platform::GetProfileString(dir / "language" / "english.ini", "MSG", key, "", 255);
    EXPECT_EQ(dialog.Text1->toPlainText().toStdString(), expected);
    test::ExpectReadOnlyView(dialog.Text1);

    // The language chosen later does not change it.
    app.texts.gLangIndex = 2;
    app.texts.gLangFile = "\\language\\chinese.ini";
    LoadFrmLink later(app, sources);
    EXPECT_EQ(later.Text1->toPlainText().toStdString(), expected);
}

// Cancel during a reply wait rejects the dialog, closes the port and stops both timers.
TEST_F(LinkDialogTest, CancelClosesThePort) {
    ASSERT_TRUE(StartRadio());
    sim.addFault(radiosim::SilentFrom(radiosim::FrameKind::Program, 1));
    app.settings.gComPort = 200;
    LoadFrmLink dialog(app, sources);
    dialog.show();
    dialog.Command1->click();
    ASSERT_TRUE(dialog.MSComm1().IsOpen());
    dialog.Command2->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.MSComm1().IsOpen());
    EXPECT_FALSE(dialog.LinkWaitTimer.isActive());
    EXPECT_FALSE(dialog.ReShowComPortTimer.isActive());
    // 400 ms outlasts the 300 ms reply wait, so any late error prompt would have shown by now.
    QTest::qWait(400);
    EXPECT_TRUE(prompts.shown().empty());
}

// The port list has the first focus, so Down picks the next port rather than scrolling the
// help text.
TEST_F(LinkDialogTest, PortListHasTheFirstFocus) {
    TwoPorts();
    app.settings.gComPort = 201;
    LoadFrmLink dialog(app, sources);
    dialog.show();
    // The dialog is activated so that a focus widget is reported.
    QApplication::setActiveWindow(&dialog);
    ASSERT_EQ(QApplication::focusWidget(), dialog.Combo1);
    // Down moves the selection from 201 at index 0 to 203 at index 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dialog.Combo1->currentIndex(), 1);
    dialog.reject();
}

}  // namespace
}  // namespace kt::ui
