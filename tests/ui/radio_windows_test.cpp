// The progress window and the password dialog of the radio commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <functional>

#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/lang_texts.h"
#include "link/link_engine.h"
#include "ui/common/dialog_launcher.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"
#include "ui/settings/frm_emg_state.h"

namespace kt::test {
namespace {

// Tests the radio progress window, the password dialog opened by RadioLink::MnuPassWord, the busy
// refusal of link commands, and how FrmEMGState shows raw bytes. The fixture writes a small
// english.ini into a temporary program folder and selects language 1. It routes every message to
// ScriptedPrompts, so tests read what would have been shown. Modal dialogs are driven by a
// zero-delay single-shot timer queued before the call that opens them. The dialog's event loop
// then runs the lambda, which fills in the fields and clicks a button so the call returns.
class RadioWindows : public ::testing::Test {
protected:
    RadioWindows() {
        app.paths.programDir = dir.path();
        std::filesystem::create_directories(dir / "language");
        // Only the keys 101, 102, 3100 and 3101 are given; the password tests compare the OK and
        // Cancel buttons, the caption and the label against them.
        WriteFileText(dir.path() / "language" / "english.ini",
                      "[OTHER]\n101=OK\n102=Cancel\n3100=Password\n3101=Enter the password:\n");
        SetLanguage(app.texts, 1);
        InitMessageTexts(app.texts);
        app.prompts = &prompts;
    }

    TempDir dir;
    // Declared before app, so app is destroyed first and never holds a dangling prompts pointer.
    platform::ScriptedPrompts prompts;
    App app;
};

TEST_F(RadioWindows, ProgressWindowTextsFollowModeAndLanguage) {
    struct Case {
        int mode;
        int language;
    };
    // Both modes in both languages, with a new window each time, because the texts are set at
    // construction.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{1, 2}, Case{2, 2}}) {
        app.link.gCommMode = c.mode;
        SetLanguage(app.texts, c.language);
        ui::FrmProgress window(app, nullptr);
        // The mode indexes the title table directly, so modes 1 and 2 pick their own title.
        const auto mode = static_cast<std::size_t>(c.mode);
        EXPECT_EQ(window.windowTitle().toStdString(), LangPick(app.texts.gMsgReadWriteTitle[mode], c.language));
        EXPECT_EQ(window.Label1->text().toStdString(), LangPick(app.texts.gMsgProgress, c.language));
        EXPECT_EQ(window.Label2->text(), "0%");
        EXPECT_EQ(window.ProgressBar1->value(), 0);
        // The words end 10 twips left of the percentage.
        EXPECT_EQ(window.Label1->geometry().right() + 1, window.Label2->x() - ui::TwipsToPixelsX(10));
        EXPECT_TRUE(window.Command1->isHidden());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    }
    SetLanguage(app.texts, 1);
    app.link.gCommMode = 1;
    ui::FrmProgress window(app, nullptr);
    EXPECT_EQ(window.windowTitle(), "Read data from radio");
    EXPECT_EQ(window.Label1->text(), "Completion percentage:");
    // No error message was raised while any of these windows was built.
    EXPECT_TRUE(prompts.texts().empty());
}

TEST_F(RadioWindows, ProgressValueShowsOnBarAndLabel) {
    app.link.gCommMode = 2;
    ui::FrmProgress window(app, nullptr);
    // For example, 37 sets the bar to 37 and the label to "37%".
    window.SetProgressValue(37);
    EXPECT_EQ(window.ProgressBar1->value(), 37);
    EXPECT_EQ(window.Label2->text(), "37%");
}

TEST_F(RadioWindows, ProgressWindowClosesOnlyForTheLink) {
    app.link.gCommMode = 1;
    ui::FrmProgress window(app, nullptr);
    int opened = 0;
    window.onFirstShow = [&opened] { ++opened; };
    bool stillOpen = false;
    // Fires only once exec() below has started the dialog's event loop.
    QTimer::singleShot(0, &window, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &esc);
        // Escape and close() are both ignored, so stillOpen records true.
        window.close();
        stillOpen = window.isVisible();
        // The search shows the Cancel button; pressing it asks the exchange to stop.
        window.Command1->show();
        window.Command1->click();
        // Unload is the route that actually closes the window and ends exec().
        window.Unload();
    });
    window.exec();
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(window.isVisible());
    // The first-show hook runs exactly once.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(app.link.gCommCancel);
}

TEST_F(RadioWindows, ModeOutsideTheTablesReportsItself) {
    app.link.gCommMode = 9;
    ui::FrmProgress window(app, nullptr);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"ProgressChangShowByLanguageError"});
}

TEST_F(RadioWindows, PassWordDialogFromTheMenu) {
    ui::RadioLink radio(app, nullptr);
    // The stored entry is expected to appear pre-filled in the box when the dialog opens.
    app.link.gEnteredPassWord = "old";
    struct Case {
        const char* what;
        QString typed;
        bool ok;
        std::string stored;
    };
    // The cases share state in order: the Cancel case opens with "1234", left by the case before
    // it, and keeps it.
    const Case cases[] = {
        {"OK stores the entry without trailing blanks", "Ab ", true, "Ab"},
        {"at most four characters", "123456", true, "1234"},
        {"Cancel keeps the old entry", "zzzz", false, "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        QString caption;
        QString label;
        bool masked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::FrmPassWord*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->Text1->text();
            caption = dialog->windowTitle();
            label = dialog->Label1->text();
            // Masked means password echo mode with '*' as the style's password character.
            masked = dialog->Text1->echoMode() == QLineEdit::Password &&
                     dialog->Text1->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter) == '*';
            EXPECT_EQ(dialog->CommandOK->text(), "OK");
            EXPECT_EQ(dialog->CommandCancel->text(), "Cancel");
            EXPECT_EQ(dialog->Label1->geometry().right() + 1, dialog->Text1->x() - ui::TwipsToPixelsX(50));
            // Clearing first keeps the pre-filled entry from joining the typed text.
            dialog->Text1->clear();
            dialog->Text1->insert(c.typed);
            (c.ok ? dialog->CommandOK : dialog->CommandCancel)->click();
        });
        const std::string before = app.link.gEnteredPassWord;
        radio.MnuPassWord();
        EXPECT_EQ(shown.toStdString(), before);
        EXPECT_EQ(caption, "Password");
        EXPECT_EQ(label, "Enter the password:");
        EXPECT_TRUE(masked);
        EXPECT_EQ(app.link.gEnteredPassWord, c.stored);
        // The entered flag follows the button: true after OK, false after Cancel.
        EXPECT_EQ(app.link.gPassWordEntered, c.ok);
    }
}

// The password box takes printable ASCII only, at most four characters, however they come.
TEST_F(RadioWindows, PassWordTakesPrintableAsciiOnly) {
    ui::RadioLink radio(app, nullptr);
    // Characters can reach the box in three ways, and the rule must hold for each.
    enum class Way { Typed, Inserted, Pasted };
    struct Case {
        Way way;
        const char* text;  // UTF-8
        std::string stored;
    };
    // Another case: inserting "aéäöbcdef" drops the three non-ASCII letters to leave "abcdef", and
    // the four-character limit then cuts it to "abcd"; a tab is dropped as not printable.
    const Case cases[] = {
        {Way::Typed, "a\u00e9\u20acb", "ab"},
        {Way::Typed, "Ab~!", "Ab~!"},
        {Way::Inserted, "\u00e4\u00f612", "12"},
        {Way::Inserted, "abcdef", "abcd"},
        {Way::Pasted, "\u20acx\ty", "xy"},
        // The rule first, then the four characters: nothing of the pasted digits is lost.
        {Way::Pasted, "\u00e91234", "1234"},
        {Way::Inserted, "a\u00e9\u00e4\u00f6bcdef", "abcd"},
        {Way::Typed, "abcde", "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::FrmPassWord*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->Text1->clear();
            const QString text = QString::fromUtf8(c.text);
            switch (c.way) {
                case Way::Typed:
                    // Keys with their text, as a keyboard layout delivers them.
                    for (const QChar ch : text) {
                        // The key code is unknown and only the event's text carries the character,
                        // so the box must judge by that text.
                        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                        QApplication::sendEvent(dialog->Text1, &key);
                    }
                    break;
                case Way::Inserted: dialog->Text1->insert(text); break;
                case Way::Pasted:
                    // Pasting goes through the real system clipboard, whose text this overwrites.
                    QApplication::clipboard()->setText(text);
                    dialog->Text1->paste();
                    break;
            }
            // OK is clicked every time, so the stored value shows what the filter kept.
            dialog->CommandOK->click();
        });
        radio.MnuPassWord();
        EXPECT_EQ(app.link.gEnteredPassWord, c.stored);
    }
}

// While an exchange runs, the commands that need the link say so and do nothing.
TEST_F(RadioWindows, LinkCommandsAreRefusedWhileAnExchangeRuns) {
    SetBandTypeTexts(app, 0);
    ui::RadioLink radio(app, nullptr);
    ui::frmMain window(app);
    ui::DialogLauncher launcher;
    int portDialogs = 0;
    // The port-settings dialog is only counted here, never shown.
    launcher.Register(ui::DialogId::FrmComSet, [&](QWidget*) { ++portDialogs; });
    window.setDialogLauncher(&launcher);
    app.link.gEnteredPassWord = "1234";
    // The embedded mode makes an exchange appear to be running.
    app.link.gCommMode = link::kModeEmbedded;
    int dialogs = 0;
    QTimer watch;
    // Every 10 ms any open modal dialog is counted and closed, so a command that wrongly opened
    // one can't block the test; the count must stay zero.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++dialogs;
            modal->close();
        }
    });
    watch.start(10);
    // Four RadioLink menu commands, plus the port-settings menu item and its toolbar button.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"password", [&] { radio.MnuPassWord(); }},
        {"read", [&] { radio.MnuReadData(); }},
        {"write", [&] { radio.MnuWriteData(); }},
        {"embedded", [&] { radio.MnuReadEmbedded(); }},
        {"MnuSetCom", [&] { window.menuItem("MnuSetCom")->trigger(); }},
        {"TCommPort", [&] { window.tbToolBar_ButtonClick("TCommPort"); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        prompts.Clear();
        run();
        // Waits long enough for queued events and at least one tick of the watch timer.
        QTest::qWait(30);
        ASSERT_EQ(prompts.texts().size(), 1u);
        EXPECT_NE(prompts.texts()[0].find("busy"), std::string::npos);
        // The refusal leaves the mode untouched and opens no port.
        EXPECT_EQ(app.link.gCommMode, link::kModeEmbedded);
        EXPECT_FALSE(radio.port().IsOpen());
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(portDialogs, 0);
    EXPECT_EQ(app.link.gEnteredPassWord, "1234");

    // Back in idle mode, the same menu item opens the port dialog once with no message, so the
    // refusal depended only on the mode.
    app.link.gCommMode = link::kModeIdle;
    prompts.Clear();
    window.menuItem("MnuSetCom")->trigger();
    EXPECT_EQ(portDialogs, 1);
    EXPECT_TRUE(prompts.texts().empty());
}

// The embedded information shows the radio's bytes by the single-byte rule: erased 0xFF
// bytes and bytes 0x80 and above stay visible.
TEST_F(RadioWindows, EmbeddedInformationShowsEveryByte) {
    EmbeddedInfo& info = app.model.gEmbeddedInfo;
    // The two erased bytes are expected to show as U+00FF each.
    info.SerialNo = std::string("\xFF\xFF", 2);
    info.DealerCode = std::string("D\xE9\x81", 3);
    info.RepairReason = std::string("ok\x01", 3);
    ui::FrmEMGState view(app);
    view.Load();
    EXPECT_EQ(view.Text("Text1_1").Text(), "\u00ff\u00ff");
    // In these cases, 0xE9 shows as the Latin-1 letter U+00E9, while 0x81 and 0x01 show as U+E081
    // and U+E001, i.e. 0xE000 plus the byte, so no byte is dropped.
    EXPECT_EQ(view.Text("Text1_8").Text(), "D\u00e9\uE081");
    EXPECT_EQ(view.Text("Text1_4").Text(), "ok\uE001");
}

}  // namespace
}  // namespace kt::test
