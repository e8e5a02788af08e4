// The embedded-information dialog: captions in both languages, the fields as read, and the
// dialog shown after a read from the simulated radio through the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstring>
#include <string>

#include "common/sim_wait_timer.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "link/link_engine.h"
#include "platform/qt/qt_serial_port.h"
#include "radio_sim.h"
#include "read_only_view_expect.h"
#include "settings_dialog_fixture.h"
#include "ui/main/radio_commands.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_emg_state.h"

namespace kt::ui {
namespace {

using namespace std::string_literals;

// SetUp reruns InitEmbeddedInfo after the base fixture's own setup, so every test begins from the
// same embedded information.
class FrmEMGTest : public test::SettingsDialogFixture {
protected:
    void SetUp() override {
        SettingsDialogFixture::SetUp();
        InitEmbeddedInfo(app);
    }
    // Info hands out a reference into app.model. Assignments through it are what FrmEMGState::Load
    // and ShowByData later read.
    EmbeddedInfo& Info() { return app.model.gEmbeddedInfo; }
};

TEST_F(FrmEMGTest, CaptionsComeInBothLanguagesFromTheDialogItself) {
    struct Case {
        int lang;
        const char *form, *area, *label0, *label7, *label13, *frame, *close;
    };
    // The second language has no caption for Label1_7, so the text expected there is empty rather
    // than a translation.
    for (const Case& c : {Case{1, "Embedded Message", "Area Code", "Manufacture Code", "Description", "Seller",
                               "Dealer Information", "&Close"},
                          Case{2, "嵌入信息", "销售区号", "生产批号", "", "经手人", "经销商信息", "关闭(&C)"}}) {
        // The language is switched before the state is built and loaded, because the captions
        // checked are the ones Load picks up in the current language.
        SetLanguage(app.texts, c.lang);
        FrmEMGState state(app);
        state.Load();
        EXPECT_EQ(state.Caption(), c.form);
        EXPECT_EQ(state.Get("Label2").Caption(), c.area);
        EXPECT_EQ(state.Get("Label1_0").Caption(), c.label0);
        EXPECT_EQ(state.Get("Label1_7").Caption(), c.label7);
        EXPECT_EQ(state.Get("Label1_13").Caption(), c.label13);
        EXPECT_EQ(state.Get("Frame1").Caption(), c.frame);
        EXPECT_EQ(state.Get("CommandClose").Caption(), c.close);
        // CommandHelp stays hidden in both languages.
        EXPECT_FALSE(state.Get("CommandHelp").Visible());
    }
}

TEST_F(FrmEMGTest, FieldsAreTrimmedAsReadWithOddBytesMadeVisible) {
    // Band 1 is expected to read as the second entry, Band 2. Band 7, set further down, reads as
    // the first.
    Info().Band = 1;
    // Each text is cut at its first NUL: 0086 loses its trailing NUL, and AB\0CD keeps only AB,
    // the CD after the NUL being dropped.
    Info().AreaCode = "0086"s + '\0';
    Info().SerialNo = "AB\0CD   "s;
    // A value of nothing but blanks reads as empty, while the blanks after V1.01 are kept as they
    // stand.
    Info().MadeDate = "                ";
    // Control bytes show as private-use characters, 0x07 as U+E007 and 0x1B as U+E01B. Byte 0xE9
    // shows as é, and the markup stays literal text.
    Info().RepairReason = "Fell\x07 into <b>water</b>";
    Info().Version = "V1.01  ";
    Info().Seller = "\xE9t\x1B";
    // The model list holds just one entry, the model text from the settings.
    app.settings.gModelText = "KT-38W";
    // The disk form of the radio data is taken before and compared after, showing that loading the
    // dialog writes nothing back.
    const auto before = ToDisk(app.model.gRadioData);
    FrmEMGState state(app);
    state.Load();
    EXPECT_EQ(state.List("Combo1_0").Text(), "KT-38W");
    EXPECT_EQ(state.List("Combo1_0").Count(), 1);
    EXPECT_EQ(state.List("Combo1_1").Text(), "Band 2");
    EXPECT_EQ(state.Text("Text1_0").Text(), "0086");
    EXPECT_EQ(state.Text("Text1_1").Text(), "AB");
    EXPECT_EQ(state.Text("Text1_2").Text(), "");
    EXPECT_EQ(state.Text("Text1_4").Text(), "Fell\uE007 into <b>water</b>");
    EXPECT_EQ(state.Text("Text1_5").Text(), "V1.01  ");
    EXPECT_EQ(state.Text("Text1_11").Text(), "ét\uE01B");
    // Every text box and the band list are disabled, so the values can only be read.
    for (int k = 0; k < FrmEMGState::kBoxCount; ++k) EXPECT_FALSE(state.Get("Text1_" + std::to_string(k)).Enabled());
    EXPECT_FALSE(state.Get("Combo1_1").Enabled());
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);

    // ShowByData refreshes the shown values from the model without a new Load, so the changed band
    // shows at once.
    Info().Band = 7;
    state.ShowByData();
    EXPECT_EQ(state.List("Combo1_1").Text(), "Band 1");

    // The window shows the same, as plain text; nothing can be edited, yet every value reads
    // in the normal colours and only Close takes the focus.
    FrmEMG dialog(app);
    auto* reason = dialog.findChild<QPlainTextEdit*>("Text1_4");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->toPlainText(), "Fell\uE007 into <b>water</b>");
    for (int k = 0; k < FrmEMGState::kBoxCount; ++k)
        test::ExpectReadOnlyView(dialog.findChild<QWidget*>(QString("Text1_%1").arg(k)));
    for (int k = 0; k < 2; ++k) test::ExpectReadOnlyView(dialog.findChild<QWidget*>(QString("Combo1_%1").arg(k)));
    dialog.show();
    // The dialog is made the active window so that focusWidget reports where its initial focus
    // landed.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>("CommandClose"));
    // reject closes the dialog without storing anything.
    dialog.reject();
}

// A radio of the program's own model with its embedded information filled in.
radiosim::Memory RadioWithInformation() {
    radiosim::Memory memory = radiosim::FreshRadioMemory(0);
    // put writes the text and then one NUL, so each field reads back exactly as the text given.
    auto put = [&memory](std::size_t address, const std::string& text) {
        std::memcpy(memory.data() + address, text.data(), text.size());
        memory[address + text.size()] = 0x00;
    };
    // The fields put here are the ones checked at the end: 0044 in Text1_0, the serial in Text1_1,
    // the two dates in Text1_2 and Text1_3, and DEALER7 in Text1_8.
    memory[0x29] = 1;
    put(0x2A, "0044");
    put(0x40, "SN20260001");
    put(0x50, "2026-01-15");
    put(0x70, "2026-03-02");
    put(0x80, "DEALER7");
    return memory;
}

TEST_F(FrmEMGTest, ShownAfterAReadFromTheSimulatedRadioThroughTheMenu) {
    radiosim::RadioSimulator sim{RadioWithInformation()};
    std::string error;
    ASSERT_TRUE(sim.start(&error)) << error;
    platform::SerialPortSources sources;
    // Port number 200 is mapped to the simulator's device path, and gComPort picks that number for
    // the link.
    sources.serialComm = "200=" + sim.devicePath();
    app.settings.gComPort = 200;

    for (const int lang : {1, 2}) {
        SetLanguage(app.texts, lang);
        // The information is reset on each pass, so the values checked in the second language come
        // from a fresh read and not from the first pass.
        InitEmbeddedInfo(app);
        ui::frmMain& window = Window();
        auto timer = std::make_unique<test::SimWaitTimer>(sim);
        // A reference is kept before ownership of the timer moves into RadioLink, so the test can
        // still ask afterwards whether the link used it.
        const test::SimWaitTimer& waitTimer = *timer;
        RadioLink radio(app, &window, std::make_unique<platform::QtSerialPort>(sources), std::move(timer));
        // Only the third command is set, to the embedded read. Triggering MnuEMg below is expected
        // to reach it.
        window.radioCommands = {{}, {}, [&radio] { radio.MnuReadEmbedded(); }, {}};

        std::map<std::string, std::string> shown;
        QTimer answerer;
        // The dialog opens modally and blocks the trigger call. A 10 ms timer therefore polls for
        // it, records what it shows and clicks Close so the call can return.
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<FrmEMG*>(QApplication::activeModalWidget());
            // Until a FrmEMG is the active modal widget, each tick does nothing.
            if (dialog == nullptr) return;
            shown["title"] = dialog->windowTitle().toStdString();
            shown["made"] = dialog->state().Get("Label1_4").Caption();
            for (const char* name : {"Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_5", "Text1_8"})
                shown[name] = dialog->findChild<QLineEdit*>(name)->text().toStdString();
            shown["model"] = dialog->state().List("Combo1_0").Text();
            shown["band"] = dialog->state().List("Combo1_1").Text();
            dialog->findChild<QAbstractButton*>("CommandClose")->click();
        });
        answerer.start(10);
        window.menuItem("MnuEMg")->trigger();
        QElapsedTimer clock;
        clock.start();
        // Events are pumped until the dialog has been seen and the link is back to idle, with 30 s
        // as the limit, so the next pass starts on an idle link.
        while ((shown.empty() || app.link.gCommMode != link::kModeIdle) && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answerer.stop();

        EXPECT_TRUE(waitTimer.UsedByTheLink()) << "the link waits on a timer of its own";
        // No prompt was shown, so the read ran without an error message.
        EXPECT_TRUE(prompts.texts().empty());
        EXPECT_EQ(shown["title"], lang == 1 ? "Embedded Message" : "嵌入信息");
        // The English caption is expected to be spelled exactly as Producted Date.
        EXPECT_EQ(shown["made"], lang == 1 ? "Producted Date" : "出厂日期");
        EXPECT_EQ(shown["model"], "KT-38W");
        EXPECT_EQ(shown["band"], "Band 2");
        EXPECT_EQ(shown["Text1_0"], "0044");
        EXPECT_EQ(shown["Text1_1"], "SN20260001");
        EXPECT_EQ(shown["Text1_2"], "2026-01-15");
        EXPECT_EQ(shown["Text1_3"], "2026-03-02");
        // None of the puts writes the version. The value expected is V1.01 with no trailing
        // blanks.
        EXPECT_EQ(shown["Text1_5"], "V1.01");
        EXPECT_EQ(shown["Text1_8"], "DEALER7");
    }
}

}  // namespace
}  // namespace kt::ui
