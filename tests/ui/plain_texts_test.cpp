// Texts from outside (language files, device paths) that look like markup show as they are,
// in labels and in tool tips alike.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>

#include "common/test_support.h"
#include "core/app.h"
#include "core/lang_texts.h"
#include "ui/common/language.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"

namespace kt::ui {
namespace {

// Looks like rich text to Qt. Rendered as HTML it would read "Port & x", so matching this exact
// string proves it was shown as plain text.
constexpr const char* kMarkup = "<b>Port</b> &amp; <i>x</i>";

// What a user reads in a tool tip: Qt renders a tip that looks like markup as rich text.
QString ShownTip(const QString& tip) {
    // A tip that does not look like markup is shown as it stands; otherwise it is rendered through
    // `QTextDocument`, as Qt does.
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

// What a user reads in a label.
QString ShownLabel(const QLabel* label) {
    // Follows the label's text format: `PlainText` is literal, `AutoText` is literal only when it
    // does not look like markup, and everything else is rendered as HTML.
    if (label->textFormat() == Qt::PlainText) return label->text();
    if (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())) return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// Builds an app from a temporary directory whose english.ini sets keys 1402, 3101 and 1001 to the
// markup text, with language 1 selected.
class PlainTexts : public ::testing::Test {
protected:
    PlainTexts() {
        app.paths.programDir = dir.path();
        app.paths.userDir = dir.path();
        std::filesystem::create_directories(dir / "language");
        test::WriteFileText(dir.path() / "language" / "english.ini",
                            std::string("[OTHER]\n1402=") + kMarkup + "\n3101=" + kMarkup + "\n1001=" + kMarkup +
                                "\n");
        SetLanguage(app.texts, 1);
        InitMessageTexts(app.texts);
        InitButtonTexts(app.texts);
        SetBandTypeTexts(app, 0);
        // Scripted prompts stand in for message boxes, so no real dialog opens.
        app.prompts = &prompts;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    App app;
};

TEST(PlainToolTip, KeepsEveryTextAsItIs) {
    // The cases include a newline, stray angle brackets and the empty string. Each must read back
    // unchanged after Qt's tip rendering.
    for (const char* text : {"plain text", "<b>bold</b>", "a <i>b</i>\nline two", "<qt>x</qt>", "1 < 2 > 0", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShownTip(PlainToolTip(QString::fromUtf8(text))), QString::fromUtf8(text));
    }
}

TEST_F(PlainTexts, PortDialogLabelAndDevicePathTips) {
    platform::SerialPortSources sources;
    // The device directory name itself contains markup, so each listed port path looks like rich
    // text.
    sources.devDir = dir / "<b>dev</b>";
    sources.sysTtyDir = dir / "sys";
    std::filesystem::create_directories(sources.devDir);
    std::filesystem::create_directories(sources.sysTtyDir);
    // One link gives the port dialog exactly one device entry.
    std::filesystem::create_symlink("/dev/null", sources.devDir / "ttyUSB0");
    app.settings.gComPort = 33;
    FrmComSet d(app, nullptr, sources);
    EXPECT_EQ(ShownLabel(d.Label1), kMarkup);
    ASSERT_EQ(d.Combo1->count(), 1);
    // Checks that the entry does look like markup, so the tip comparison below proves something.
    EXPECT_TRUE(Qt::mightBeRichText(d.Combo1->currentText()));
    EXPECT_EQ(ShownTip(d.Combo1->toolTip()), d.Combo1->currentText());
}

TEST_F(PlainTexts, PassWordDialogLabel) {
    FrmPassWord d(app, "", nullptr);
    EXPECT_EQ(ShownLabel(d.Label1), kMarkup);
}

TEST_F(PlainTexts, ToolTipsFromTheLanguageFile) {
    frmMain w(app);
    // Null when no tool button has that name, hence the assert before use.
    QAction* button = w.toolButton("TNewFile");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ShownTip(button->toolTip()), kMarkup);
}

}  // namespace
}  // namespace kt::ui
