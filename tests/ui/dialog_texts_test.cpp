// What the dialogs say beyond their own captions: Qt's own texts (message-box buttons, file
// dialogs) in the program's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/default_data.h"
#include "platform/qt/qt_prompts.h"
#include "shipped_language_fixture.h"
#include "ui/common/file_dialogs.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"

namespace kt::ui {
namespace {

class DialogTextsTest : public test::ShippedLanguageFixture {};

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
// and follow a switch of the language both ways.
TEST_F(DialogTextsTest, QtTextsFollowTheProgramLanguage) {
    SetLanguage(app.texts, 2);
    NewData(app);
    frmMain window(app);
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
    }
}

}  // namespace
}  // namespace kt::ui
