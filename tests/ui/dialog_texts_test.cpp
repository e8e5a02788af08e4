// What the dialogs say beyond their own captions: the mnemonics of every dialog, and Qt's
// own texts (message-box buttons, file dialogs) in the program's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <map>

#include "every_dialog.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_serial_port.h"
#include "radio_sim.h"
#include "shipped_language_fixture.h"
#include "ui/common/file_dialogs.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"

namespace kt::ui {
namespace {

class DialogTextsTest : public test::ShippedLanguageFixture {};

// Alt and a letter reach one control of a dialog, in both languages. Hidden controls count
// too (pages, controls a choice shows), so what a dialog shows later cannot bring a clash.
// One clash is left as it is: the print selection's "&Clear All" and "&Cancel" are both
// built-in captions the program must show as they are, and none of that dialog's captions
// comes from the language files.
TEST_F(DialogTextsTest, EveryDialogHasDistinctMnemonics) {
    const auto builtInClash = [](const std::string& dialog, const QKeySequence& key) {
        return dialog == "FrmPrintList" && key == QKeySequence::mnemonic("&C");
    };
    for (int lang : {1, 2}) {
        SetLanguage(app.texts, lang);
        test::PrepareEveryDialogData(app);
        for (const test::DialogCase& c : test::EveryDialog()) {
            SCOPED_TRACE(c.name + (lang == 1 ? " in English" : " in Chinese"));
            test::OpenedDialog opened = c.open(app);
            QStringList captions;
            for (QWidget* w : opened.dialog->findChildren<QWidget*>()) {
                if (w->window() != opened.dialog) continue;  // a list's popup
                if (auto* button = qobject_cast<QAbstractButton*>(w)) captions.append(button->text());
                if (auto* box = qobject_cast<QGroupBox*>(w)) captions.append(box->title());
                if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) captions.append(label->text());
                if (auto* tabs = qobject_cast<QTabBar*>(w))
                    for (int i = 0; i < tabs->count(); ++i) captions.append(tabs->tabText(i));
            }
            std::map<QKeySequence, QString> seen;
            for (const QString& caption : captions) {
                const QKeySequence key = QKeySequence::mnemonic(caption);
                if (key.isEmpty() || builtInClash(c.name, key)) continue;
                EXPECT_EQ(seen.count(key), 0u) << caption.toStdString() << " and " << seen[key].toStdString();
                seen[key] = caption;
            }
        }
    }
}

// Runs `look` on the modal window that `open` brings up, then closes it.
void OnModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
    bool seen = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            look(dialog);
            dialog->reject();
        }
    });
    closer.start(20);
    open();
    EXPECT_TRUE(seen);
}

// The texts of the window's standard buttons, sorted, joined by "|".
std::string ButtonTexts(QWidget* window) {
    QStringList texts;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (qobject_cast<QDialogButtonBox*>(b->parentWidget())) texts.append(b->text());
    texts.sort();
    return texts.join('|').toStdString();
}

std::string LabelText(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(name);
    return label ? label->text().toStdString() : "(no label " + std::string(name) + ")";
}

// The message boxes and file dialogs of a Chinese session are Chinese, in the program's font,
// and follow a switch of the language both ways; so does the serial port's own reason when a
// port does not open, beside the program's words.
TEST_F(DialogTextsTest, QtTextsFollowTheProgramLanguage) {
    SetLanguage(app.texts, 2);
    NewData(app);
    frmMain window(app);

    // A port that another program holds: Qt's serial port says so in its own words.
    radiosim::RadioSimulator sim;
    std::string error;
    ASSERT_TRUE(sim.start(&error)) << error;
    platform::SerialPortSources sources;
    sources.devDir = "/nonexistent";
    sources.sysTtyDir = "/nonexistent";
    sources.serialComm = "200=" + sim.devicePath();
    platform::QtSerialPort holder(sources);
    holder.SetPortNumber(200);
    ASSERT_TRUE(holder.Open()) << holder.FailureDetail();
    app.settings.gComPort = 200;
    const std::string port = "COM200 (" + sim.devicePath() + ")";
    const auto portMessage = [&] {
        RadioLink radio(app, &window, std::make_unique<platform::QtSerialPort>(sources));
        prompts.Clear();
        radio.MnuWriteData();
        return prompts.texts();
    };
    EXPECT_EQ(portMessage(), std::vector<std::string>{LangText(app, 2002) + "\r\n" + port + " 正被其他程序占用。\r\n" +
                                                      "锁定设备时出现权限错误"});

    platform::QtPrompts boxes;
    boxes.SetParent(&window);
    QtFileDialogs files(&window);
    const auto question = [&] { boxes.Show("?", platform::PromptButtons::YesNoCancel); };
    const auto okCancel = [&] { boxes.Show("?", platform::PromptButtons::OkCancel); };

    OnModal(question, [&window](QWidget* box) {
        EXPECT_EQ(ButtonTexts(box), "取消|否(&N)|是(&Y)");
        EXPECT_EQ(box->font(), window.font());  // the program's font, as everywhere
    });
    OnModal(okCancel, [](QWidget* box) { EXPECT_EQ(ButtonTexts(box), "取消|确定"); });
    OnModal([&] { files.OpenFile({"数据文件 (*.dat)|*.dat", "", ""}); },
            [&window](QWidget* dialog) {
                ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
                EXPECT_EQ(dialog->font(), window.font());
                EXPECT_EQ(LabelText(dialog, "lookInLabel"), "查找范围：");
                EXPECT_EQ(LabelText(dialog, "fileNameLabel"), "文件名称(&N)：");
                EXPECT_EQ(LabelText(dialog, "fileTypeLabel"), "文件类型：");
                EXPECT_EQ(ButtonTexts(dialog), "取消|打开(&O)");
            });

    // The language dialog's OK switches to English, and back.
    for (int lang : {1, 2}) {
        FrmLanguage dialog(app, &window);
        dialog.Combo1->setCurrentIndex(lang - 1);
        dialog.CommandOK->click();
        OnModal(question, [lang](QWidget* box) {
            EXPECT_EQ(ButtonTexts(box), lang == 1 ? "&No|&Yes|Cancel" : "取消|否(&N)|是(&Y)");
        });
        const std::string reason = lang == 1 ? " is in use by another program.\r\nPermission error while locking the device"
                                             : " 正被其他程序占用。\r\n锁定设备时出现权限错误";
        EXPECT_EQ(portMessage(), std::vector<std::string>{LangText(app, 2002) + "\r\n" + port + reason}) << lang;
    }
}

}  // namespace
}  // namespace kt::ui
