/*
 * Checks that applying a language rewrites the captions, tool tips, tab texts, window title and
 * font of a form from the selected language file, using the text identifiers stored on its
 * controls. Window builds a main window whose menu items carry identifiers as captions. Its other
 * controls get identifiers through SetTextIds, SetTabTextIds or kTextIdProperty. Before each test,
 * ApplyLanguageTest writes an English and a Chinese file into a temporary program directory and
 * loads the built-in button and print texts. Each test applies the language, may switch it with
 * SetLanguage and reapply, then reads back every control.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "common/test_support.h"
#include "core/app.h"
#include "core/lang_texts.h"
#include "print/print_texts.h"
#include "ui/common/language.h"

namespace kt::ui {
namespace {

// A main window as the program builds it: menu items designed with their identifiers as
// captions, toolbar buttons, tabs, labels and buttons carrying identifiers.
struct Window {
    QMainWindow form;
    QMenu* fileMenu = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* toolOpen = nullptr;
    QAction* toolPort = nullptr;
    QTabWidget* tabs = nullptr;
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
    QGroupBox* frame = nullptr;
    QLabel* badTag = nullptr;

    // The open item relies on its caption "1001" as its identifier, while save keeps the caption
    // "Save" until SetTextIds gives it identifier 1003.
    Window() {
        form.setProperty(kTextIdProperty, "3000");
        fileMenu = form.menuBar()->addMenu("1000");
        open = fileMenu->addAction("1001");
        fileMenu->addSeparator();
        save = fileMenu->addAction("Save");
        SetTextIds(save, 1003);
        auto* toolbar = form.addToolBar("tools");
        toolOpen = toolbar->addAction(QString());
        // Text identifier 0 with tool tip 1001: ExpectShows expects the tool tip "Open" on this
        // button.
        SetTextIds(toolOpen, 0, 1001);
        toolPort = toolbar->addAction(QString());  // the port button carries no tool tip

        auto* central = new QWidget(&form);
        form.setCentralWidget(central);
        tabs = new QTabWidget(central);
        tabs->addTab(new QWidget, "t0");
        tabs->addTab(new QWidget, "t1");
        // Tab 0 takes text 1041 and tip 1052. Tab 1's tip identifier of 0 leaves its tip empty,
        // which ExpectShows checks.
        SetTabTextIds(tabs, {1041, 1042}, {1052, 0});
        label = new QLabel("label", central);
        SetTextIds(label, 1002);
        button = new QPushButton("button", central);
        SetTextIds(button, 1003, 1052);
        frame = new QGroupBox("frame", central);
        SetTextIds(frame, 1041);
        badTag = new QLabel("keep", central);
        // The tag is not a number, so every test expects this label to keep the text "keep".
        badTag->setProperty(kTextIdProperty, "abc");
    }
};

// Entries 20 and 21 set the font family and point size that ExpectShows checks on the form, label
// and menu.
const char* kEnglish =
    "[OTHER]\n20=DejaVu Sans\n21=9\n1000=File\n1001=Open\n1002=Channel\n1003=Save\n"
    "1041=Read\n1042=Write\n1052=Port settings\n3000=Main window\n";
const char* kChinese =
    "[OTHER]\n20=WenQuanYi Micro Hei\n21=10\n1000=文件\n1001=打开\n1002=信道\n1003=保存\n"
    "1041=读频\n1042=写频\n1052=端口设置\n3000=主窗口\n";

class ApplyLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pointing programDir at the temporary directory makes the language files under "language"
        // the ones that are read.
        app.paths.programDir = dir.path();
        std::filesystem::create_directories(dir / "language");
        test::WriteFileText(dir.path() / "language" / "english.ini", kEnglish);
        test::WriteFileText(dir.path() / "language" / "chinese.ini", kChinese);
        // Built-in captions for the Close, Help, OK and Cancel buttons come from these calls, not
        // from the ini files.
        InitButtonTexts(app.texts);
        InitPrintText(app.texts);
    }
    test::TempDir dir;
    App app;
};

struct Expected {
    QString title, menu, open, save, toolTip, tab0, tab1, tabTip, label, button, family;
    int size;
};

// The button has text 1003 and tip 1052, so it is checked against e.save and e.tabTip. The frame's
// 1041 is checked against e.tab0.
void ExpectShows(const Window& w, const Expected& e) {
    EXPECT_EQ(w.form.windowTitle(), e.title);
    EXPECT_EQ(w.fileMenu->title(), e.menu);
    EXPECT_EQ(w.open->text(), e.open);
    EXPECT_EQ(w.save->text(), e.save);
    EXPECT_EQ(w.toolOpen->toolTip(), e.toolTip);
    EXPECT_EQ(w.toolPort->toolTip(), QString());
    EXPECT_EQ(w.tabs->tabText(0), e.tab0);
    EXPECT_EQ(w.tabs->tabText(1), e.tab1);
    EXPECT_EQ(w.tabs->tabToolTip(0), e.tabTip);
    EXPECT_EQ(w.tabs->tabToolTip(1), QString());
    EXPECT_EQ(w.label->text(), e.label);
    EXPECT_EQ(w.button->text(), e.save);
    EXPECT_EQ(w.button->toolTip(), e.tabTip);
    EXPECT_EQ(w.frame->title(), e.tab0);
    EXPECT_EQ(w.badTag->text(), "keep");
    EXPECT_EQ(w.form.font().family(), e.family);
    EXPECT_EQ(w.form.font().pointSize(), e.size);
    EXPECT_EQ(w.label->font().family(), e.family);
    EXPECT_EQ(w.fileMenu->font().pointSize(), e.size);
}

TEST_F(ApplyLanguageTest, SwitchingEnglishChineseEnglishShowsEachLanguageEverywhere) {
    Window w;
    const Expected english{"Main window", "File", "Open", "Save", "Open", "Read", "Write",
                           "Port settings", "Channel", "Save", "DejaVu Sans", 9};
    const Expected chinese{"主窗口", "文件", "打开", "保存", "打开", "读频", "写频",
                           "端口设置", "信道", "保存", "WenQuanYi Micro Hei", 10};
    ApplyLanguageToForm(app, &w.form);
    ExpectShows(w, english);
    EXPECT_EQ(w.open->property(kTextIdProperty).toInt(), 1001);  // identifier kept

    // Language 2 shows the Chinese file's texts and language 1 the English ones, as the
    // expectations below show.
    SetLanguage(app.texts, 2);
    ApplyLanguageToForm(app, &w.form);
    ExpectShows(w, chinese);

    SetLanguage(app.texts, 1);
    ApplyLanguageToForm(app, &w.form);
    ExpectShows(w, english);
}

TEST_F(ApplyLanguageTest, BadFontTextsAndMissingTextsAreGuarded) {
    // Replaces the English file with one that has no entry 20, a non-numeric entry 21 and only
    // text 1001.
    test::WriteFileText(dir.path() / "language" / "english.ini", "[OTHER]\n21=big\n1001=Open\n");
    Window w;
    QFont before = w.form.font();
    before.setPointSize(11);
    w.form.setFont(before);
    ApplyLanguageToForm(app, &w.form);
    EXPECT_EQ(w.form.font().family(), before.family());  // no text 20
    EXPECT_EQ(w.form.font().pointSize(), 11);            // text 21 not a number
    EXPECT_EQ(w.open->text(), "Open");
    EXPECT_EQ(w.fileMenu->title(), "");  // a missing text gives an empty caption
    EXPECT_EQ(w.badTag->text(), "keep");
    // A null form is passed; the test requires only that the call returns.
    ApplyLanguageToForm(app, nullptr);
}

TEST_F(ApplyLanguageTest, CloseHelpAndPrintButtonsTakeTheBuiltInCaptions) {
    QDialog dialog;
    auto* close = new QPushButton(&dialog);
    close->setObjectName("CommandClose");
    auto* help = new QPushButton(&dialog);
    help->setObjectName("CommandHelp");
    auto* ok = new QPushButton(&dialog);
    ok->setObjectName("Command1");
    auto* cancel = new QPushButton(&dialog);
    cancel->setObjectName("Command2");

    // The buttons are found by their object names, whatever their captions were before.
    SetCloseHelpTexts(app, &dialog);
    SetPrintOKCancelText(app, &dialog);
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(help->text(), "&Help");
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(cancel->text(), "&Cancel");

    SetLanguage(app.texts, 2);
    SetCloseButtonText(app, &dialog);
    SetHelpButtonText(app, &dialog);
    SetPrintOKCancelText(app, &dialog);
    EXPECT_EQ(close->text(), "关闭(&C)");
    EXPECT_EQ(help->text(), "帮助(&H)");
    EXPECT_EQ(ok->text(), "确定(&O)");
    EXPECT_EQ(cancel->text(), "取消(&C)");

    QDialog empty;  // no such buttons: nothing happens
    SetCloseHelpTexts(app, &empty);
    SetPrintOKCancelText(app, &empty);
}

}  // namespace
}  // namespace kt::ui
