/*
 * Tests the communication-port dialog against a temporary folder whose dev entries are links to
 * /dev/null. The fixture points SerialPortSources and the user folder there, so both the port list
 * and the settings file the dialog writes can be inspected. The tests check how listed ports are
 * numbered and ordered, and which entry gAppPort-style state selects on opening from gComPort.
 * They also check what OK and Cancel leave in gComPort and in the settings file's comPort value,
 * and how the one-second timer refresh keeps or replaces the chosen port.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/qt_wait.h"
#include "common/test_support.h"
#include "core/app.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "ui/main/frm_com_set.h"

namespace kt::ui {
namespace {

using test::TempDir;

// Ports made of links to a character device in a folder of their own: ttyUSB<n> is port 33+n,
// ttyACM<n> port 97+n.
class FrmComSetTest : public ::testing::Test {
protected:
    // The dialog reads ports from `sources`. userDir decides where SettingsFilePath points, so
    // each test's stored port lands in its own temporary folder.
    void SetUp() override {
        std::filesystem::create_directories(dir / "dev");
        std::filesystem::create_directories(dir / "sys");
        sources.devDir = dir / "dev";
        sources.sysTtyDir = dir / "sys";
        app.paths.programDir = KT_BIN_DIR;
        app.paths.userDir = dir.path();
    }

    // A link to /dev/null gives each named entry a character device behind it.
    void AddPort(const std::string& name) { std::filesystem::create_symlink("/dev/null", dir / "dev" / name); }
    void RemovePort(const std::string& name) { std::filesystem::remove(dir / "dev" / name); }
    // Expected list text: "COM" and the port number, then the device path in parentheses.
    std::string Entry(int number, const std::string& name) const {
        return "COM" + std::to_string(number) + " (" + (dir / "dev" / name).string() + ")";
    }
    static std::vector<std::string> Entries(const FrmComSet& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.Combo1->count(); ++i) out.push_back(d.Combo1->itemText(i).toStdString());
        return out;
    }
    // Reads comPort from the settings file's "language" section. It returns "-" when no value was
    // stored.
    std::string StoredPort() const {
        return platform::GetProfileString(platform::SettingsFilePath(app.paths), "language", "comPort", "-", 16);
    }
    // setCurrentIndex alone does not emit activated, so the signal is emitted here as a user's
    // pick would emit it.
    static void Choose(FrmComSet& d, int index) {
        d.Combo1->setCurrentIndex(index);
        emit d.Combo1->activated(index);
    }

    TempDir dir;
    platform::SerialPortSources sources;
    App app;
};

TEST_F(FrmComSetTest, OpensWithItsTextsAndThePortsOfTheSystem) {
    AddPort("ttyUSB2");
    AddPort("ttyUSB0");
    AddPort("ttyACM0");
    app.settings.gComPort = 35;
    FrmComSet d(app, nullptr, sources);
    EXPECT_EQ(d.windowTitle(), "Communication Port");
    EXPECT_EQ(d.Label1->text(), "Port:");
    EXPECT_EQ(d.CommandOK->text(), "&OK");
    EXPECT_EQ(d.CommandCancel->text(), "&Cancel");
    EXPECT_FALSE(d.Combo1->isEditable());
    // Ports are listed by number whatever their creation order. The remembered port 35 selects
    // index 1.
    EXPECT_EQ(Entries(d), (std::vector<std::string>{Entry(33, "ttyUSB0"), Entry(35, "ttyUSB2"), Entry(97, "ttyACM0")}));
    EXPECT_EQ(d.Combo1->currentIndex(), 1);
    EXPECT_EQ(d.PortID, 35);
    EXPECT_TRUE(d.ReShowComPortTimer->isActive());
    EXPECT_EQ(d.ReShowComPortTimer->interval(), 1000);
}

TEST_F(FrmComSetTest, OkAndCancel) {
    struct Case {
        const char* name;
        std::vector<std::string> ports;
        int remembered;
        int choose;  // index chosen by the user, -1 for none
        bool ok;
        int wantComPort;
        std::string wantStored;
    };
    const Case cases[] = {
        {"remembered port listed", {"ttyUSB0", "ttyUSB4"}, 37, -1, true, 37, "37"},
        {"remembered port missing: the first", {"ttyUSB3", "ttyUSB4"}, 7, -1, true, 36, "36"},
        {"another port chosen", {"ttyUSB0", "ttyUSB4"}, 33, 1, true, 37, "37"},
        {"cancel keeps everything", {"ttyUSB0", "ttyUSB4"}, 33, 1, false, 33, "-"},
        {"no port: 0 for this run only", {}, 33, -1, true, 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& p : c.ports) AddPort(p);
        // Each case starts without a settings file, so "-" means OK or Cancel stored nothing.
        std::filesystem::remove(platform::SettingsFilePath(app.paths));
        app.settings.gComPort = static_cast<std::int16_t>(c.remembered);
        {
            FrmComSet d(app, nullptr, sources);
            if (c.ports.empty()) {
                EXPECT_EQ(d.Combo1->currentIndex(), -1);
                EXPECT_EQ(d.PortID, 0);
            }
            if (c.choose >= 0) Choose(d, c.choose);
            (c.ok ? d.CommandOK : d.CommandCancel)->click();
            EXPECT_FALSE(d.isVisible());
            EXPECT_FALSE(d.ReShowComPortTimer->isActive());
        }
        EXPECT_EQ(app.settings.gComPort, c.wantComPort);
        EXPECT_EQ(StoredPort(), c.wantStored);
        // Removing the case's ports keeps each case's list its own.
        for (const auto& p : c.ports) RemovePort(p);
    }
}

TEST_F(FrmComSetTest, RefreshKeepsTheChosenPortAndDropsARemovedOne) {
    AddPort("ttyUSB0");
    AddPort("ttyACM0");
    app.settings.gComPort = 33;
    FrmComSet d(app, nullptr, sources);
    Choose(d, 1);
    EXPECT_EQ(d.PortID, 97);

    AddPort("ttyUSB1");  // plugged in ahead of the chosen port
    // The refresh is called directly rather than by waiting for the timer.
    d.ReShowComPortTimer_Timer();
    EXPECT_EQ(Entries(d), (std::vector<std::string>{Entry(33, "ttyUSB0"), Entry(34, "ttyUSB1"), Entry(97, "ttyACM0")}));
    // The chosen port stays selected by its number even though its index moved from 1 to 2.
    EXPECT_EQ(d.Combo1->currentText().toStdString(), Entry(97, "ttyACM0"));
    EXPECT_EQ(d.PortID, 97);

    RemovePort("ttyACM0");  // the chosen port unplugged: the first takes its place
    d.ReShowComPortTimer_Timer();
    EXPECT_EQ(Entries(d), (std::vector<std::string>{Entry(33, "ttyUSB0"), Entry(34, "ttyUSB1")}));
    EXPECT_EQ(d.Combo1->currentIndex(), 0);
    EXPECT_EQ(d.PortID, 33);

    RemovePort("ttyUSB0");
    RemovePort("ttyUSB1");
    d.ReShowComPortTimer_Timer();
    EXPECT_EQ(d.Combo1->count(), 0);
    EXPECT_EQ(d.PortID, 0);
    // With an empty list, OK sets gComPort to 0 but writes nothing to the settings file.
    d.CommandOK->click();
    EXPECT_EQ(app.settings.gComPort, 0);
    EXPECT_EQ(StoredPort(), "-");
}

TEST_F(FrmComSetTest, TheTimerRefreshesTheOpenDialogEverySecond) {
    AddPort("ttyUSB0");
    AddPort("ttyUSB5");
    app.settings.gComPort = 38;
    FrmComSet d(app, nullptr, sources);
    d.show();
    RemovePort("ttyUSB0");
    // The one-second interval is checked on loading; a loaded machine may tick late.
    EXPECT_TRUE(test::EventsUntil([&] { return d.Combo1->count() == 1; }));
    EXPECT_EQ(Entries(d), std::vector<std::string>{Entry(38, "ttyUSB5")});
    EXPECT_EQ(d.PortID, 38);
    d.CommandCancel->click();
}

TEST_F(FrmComSetTest, CommandOpensTheDialogModallyOnTheSystemsPorts) {
    AddPort("radio");
    // The environment variable adds port 230 for the named device path.
    test::ScopedEnv env(platform::kSerialCommVariable, "230=" + (dir / "dev/radio").string());
    app.settings.gComPort = 230;
    bool seen = false;
    // ShowFrmComSet runs the dialog modally, so this zero-delay timer fires inside its event loop.
    // `seen` proves the dialog was reached before the call returned.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<FrmComSet*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_EQ(d->PortID, 230);
        d->CommandOK->click();
    });
    ShowFrmComSet(app, nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(StoredPort(), "230");
}

}  // namespace
}  // namespace kt::ui
