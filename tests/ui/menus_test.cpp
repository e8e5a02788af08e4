// The main window's menus, toolbar and navigation tree: every item, what each runs, the
// tree's nodes and clicks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <map>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "shipped_language_fixture.h"
#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "ui/common/dialog_launcher.h"
#include "ui/common/grid_control.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"

namespace kt::ui {
namespace {

namespace fs = std::filesystem;

// Records every dialog asked for instead of opening it.
class RecordingLauncher : public DialogLauncher {
public:
    // Records the dialog and its owner instead of opening anything, so tests can compare both
    // lists.
    void Show(DialogId id, QWidget* owner) override {
        shown.push_back(id);
        owners.push_back(owner);
    }
    std::vector<DialogId> shown;
    std::vector<QWidget*> owners;
};

class MenusTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        // Each menu test starts from the default data.
        NewData(app);
    }

    frmMain& Open() {
        window = std::make_unique<frmMain>(app);
        // Installs the recording launcher and four radio callbacks, in the order read, write,
        // embedded, password. Each callback appends its word to radio. Each grid double-click
        // records the grid index.
        window->setDialogLauncher(&launcher);
        window->radioCommands = {[this] { radio.push_back("read"); },
                                 [this] { radio.push_back("write"); },
                                 [this] { radio.push_back("embedded"); },
                                 [this] { radio.push_back("password"); }};
        window->gridDoubleClick = [this](int g) { doubleClicks.push_back(g); };
        return *window;
    }

    // Object names of a menu's actions, separators included, in menu order.
    QStringList ItemNames(const QString& menu) const {
        QStringList names;
        for (QAction* a : window->menuNamed(menu)->actions()) names.append(a->objectName());
        return names;
    }

    // Keys of the tree in display order (depth first).
    QStringList TreeKeys() const {
        // The user-role key of each node is collected parent first, then its children in order.
        QStringList keys;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            keys.append(item->data(0, Qt::UserRole).toString());
            for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
        };
        for (int i = 0; i < window->tree()->topLevelItemCount(); ++i) walk(window->tree()->topLevelItem(i));
        return keys;
    }

    RecordingLauncher launcher;
    std::vector<std::string> radio;
    std::vector<int> doubleClicks;
    std::unique_ptr<frmMain> window;
};

TEST_F(MenusTest, MenuBarHoldsEveryMenuAndItemInItsOrder) {
    frmMain& w = Open();
    QStringList titles;
    // Each entry pairs the menu's object name with its captioned title, & included.
    for (QAction* a : w.menuBar()->actions()) titles.append(a->objectName() + "=" + a->text());
    EXPECT_EQ(titles, QStringList({"mnuFile=&File", "MnuModel=&Model", "mnuEdit=&Edit",
                                   "MnuSet=&Settings", "mnuPro=&Program", "MnuView=&View",
                                   "MnuHelp=&Help"}));

    EXPECT_EQ(ItemNames("mnuFile"),
              QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuFileBar0",
                           "mnuFilePrint", "mnuFileBar1", "mnuFileExit"}));
    EXPECT_EQ(ItemNames("MnuModel"), QStringList({"MnuModelInfo"}));
    EXPECT_EQ(ItemNames("mnuEdit"),
              QStringList({"mnuEditCH", "MnuViewRadio", "MnuViewSetMode", "MnuViewDTMF", "MnuView2Tone",
                           "MnuView5Tone", "MnuViewScan", "MnuViewAlert", "MnuCommBook", "MnuViewNote",
                           "MnuEMg", "mnuTestData", "mnuEditBar0", "MnuCHBatch"}));
    EXPECT_EQ(ItemNames("mnuEditCH"),
              QStringList({"mnuEditCH_Normal", "mnuEditCH_Limit", "mnuEditCH_Hyper1", "mnuEditCH_Hyper2"}));
    EXPECT_EQ(ItemNames("MnuSet"), QStringList({"MnuSetCom", "MnuSetLanguage", "MnuSetInit"}));
    EXPECT_EQ(ItemNames("mnuPro"), QStringList({"mnuProRead", "MnuProWrite", "MnuProPassWord"}));
    EXPECT_EQ(ItemNames("MnuView"), QStringList({"MnuViewToolBar", "MnuViewStatusBar"}));
    EXPECT_EQ(ItemNames("MnuHelp"), QStringList({"MnuHelpContent", "MnuHelpAbout"}));

    // textId 0 marks a separator. For any other item, the text must equal the language text of
    // that id.
    struct Item {
        const char* name;
        int textId;
        const char* shortcut;
        bool visible;
    };
    // With test mode and scan off, the print item, its separator above it, the frequency-list
    // view, scan, test data and help contents are hidden.
    const Item items[] = {
        {"mnuFileNew", 1001, "Ctrl+N", true},     {"mnuFileOpen", 1002, "Ctrl+O", true},
        {"mnuFileSave", 1003, "Ctrl+S", true},    {"mnuFileSaveAs", 1004, "", true},
        {"mnuFileBar0", 0, "", false},            {"mnuFilePrint", 1005, "", false},
        {"mnuFileBar1", 0, "", true},             {"mnuFileExit", 1006, "", true},
        {"MnuModelInfo", 1061, "", true},         {"mnuEditCH", 1011, "", true},
        {"mnuEditCH_Normal", 1070, "", true},     {"mnuEditCH_Limit", 1071, "", true},
        {"mnuEditCH_Hyper1", 1072, "", true},     {"mnuEditCH_Hyper2", 1073, "", true},
        {"MnuViewRadio", 1022, "", false},        {"MnuViewSetMode", 1021, "", true},
        {"MnuViewDTMF", 1023, "", true},          {"MnuView2Tone", 1024, "", true},
        {"MnuView5Tone", 1025, "", true},         {"MnuViewScan", 2401, "", false},
        {"MnuViewAlert", 2601, "", true},         {"MnuCommBook", 1804, "", true},
        {"MnuViewNote", 3301, "", true},          {"MnuEMg", 1028, "", true},
        {"mnuTestData", 8001, "", false},         {"mnuEditBar0", 0, "", true},
        {"MnuCHBatch", 1029, "", true},           {"MnuSetCom", 1031, "", true},
        {"MnuSetLanguage", 1032, "", true},       {"MnuSetInit", 1033, "", true},
        {"mnuProRead", 1041, "", true},           {"MnuProWrite", 1042, "", true},
        {"MnuProPassWord", 1043, "", true},       {"MnuViewToolBar", 1026, "", true},
        {"MnuViewStatusBar", 1027, "", true},     {"MnuHelpContent", 1051, "", false},
        {"MnuHelpAbout", 1052, "", true},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = w.menuItem(item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isSeparator(), item.textId == 0);
        if (item.textId != 0) {
            EXPECT_EQ(a->text().toStdString(), LangText(app, item.textId));
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
        EXPECT_EQ(a->isVisible(), item.visible);
    }
    // The two bar toggles are checkable and start checked, since both bars are shown at start.
    for (const char* toggle : {"MnuViewToolBar", "MnuViewStatusBar"}) {
        EXPECT_TRUE(w.menuItem(toggle)->isCheckable());
        EXPECT_TRUE(w.menuItem(toggle)->isChecked());
    }
}

TEST_F(MenusTest, FactoryModeShowsTheTestDataItemInTheEditMenu) {
    // Test mode makes the test-data item visible and keeps it in the Edit menu.
    app.settings.gTestMode = true;
    frmMain& w = Open();
    QAction* item = w.menuItem("mnuTestData");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(w.menuNamed("mnuEdit")->actions().contains(item));
    EXPECT_EQ(item->text(), "&Test Data...");
}

TEST_F(MenusTest, ToolbarHasSevenButtonsWithTheirTips) {
    frmMain& w = Open();
    QStringList keys;
    QStringList tips;
    for (QAction* a : w.toolBar()->actions()) {
        keys.append(a->objectName());
        tips.append(a->toolTip());
    }
    EXPECT_EQ(keys, QStringList({"TNewFile", "TOpenFile", "TSaveFile", "TCommRead", "TCommPort",
                                 "TCommWrite", "TAbout"}));
    // The port button's 0 stands for "no caption", and it has no tip in either language.
    const int ids[] = {1001, 1002, 1003, 1041, 0, 1042, 1052};
    // The tips are checked after reloading in each language, so they follow the captions rather
    // than being set once.
    for (int lang : {1, 2}) {
        SetLanguage(app.texts, lang);
        w.Form_ReLoad();
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(keys[i].toStdString());
            const QString tip = w.toolBar()->actions()[i]->toolTip();
            // The menu caption without its mnemonic ("&New" and "新建(&N)" show "New", "新建");
            // Qt makes a tip from the text when none is set; the port button has neither.
            EXPECT_EQ(tip, ids[i] ? StripMnemonic(QString::fromStdString(LangText(app, ids[i]))) : QString());
            EXPECT_FALSE(tip.contains('&'));
        }
    }
    // A caption of the form text(&N) loses the whole bracket, and "&&" collapses to one "&".
    EXPECT_EQ(StripMnemonic("\u65b0\u5efa(&N)"), "\u65b0\u5efa");
    EXPECT_EQ(StripMnemonic("A && B"), "A & B");
}

// Alt and a letter reach one item of a menu, in both languages (hidden items count too, so a
// later change of what is shown cannot bring a clash).
TEST_F(MenusTest, EveryMenuHasDistinctMnemonics) {
    frmMain& w = Open();
    for (int lang : {1, 2}) {
        SetLanguage(app.texts, lang);
        w.Form_ReLoad();
        // Groups are the menu-bar titles plus the items of each menu; keys only need to differ
        // within one group.
        std::vector<QList<QAction*>> groups{w.menuBar()->actions()};
        for (QMenu* m : w.menuBar()->findChildren<QMenu*>()) groups.push_back(m->actions());
        for (const QList<QAction*>& group : groups) {
            std::map<QChar, QString> seen;
            for (QAction* a : group) {
                if (a->isSeparator()) continue;
                const QString text = a->text();
                // The mnemonic is the character after the first & that is followed by something
                // other than &. It is upper-cased so that case cannot separate two keys.
                const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
                if (at < 0) continue;
                const QChar key = text[at + 1].toUpper();
                EXPECT_EQ(seen.count(key), 0u) << "language " << lang << ": " << text.toStdString() << " and "
                                               << seen[key].toStdString();
                seen[key] = text;
            }
        }
    }
}

// What each item and button opens or runs. Radio commands go to the link, dialogs through
// the launcher, owned by the main window.
TEST_F(MenusTest, EveryCommandOpensItsDialogOrRunsItsRadioCommand) {
    // Each command must show exactly one dialog owned by the window, or run exactly one radio
    // callback, and never both.
    frmMain& w = Open();
    struct Case {
        const char* item;  // menu item, or toolbar key starting with "T"
        std::optional<DialogId> dialog;
        const char* radioCommand;
    };
    const Case cases[] = {
        {"mnuFilePrint", DialogId::FrmPrintList, nullptr},
        {"MnuModelInfo", DialogId::FrmModel, nullptr},
        {"MnuViewSetMode", DialogId::FrmOption, nullptr},
        {"MnuViewDTMF", DialogId::FrmDTMF, nullptr},
        {"MnuView2Tone", DialogId::Frm2Tone, nullptr},
        {"MnuView5Tone", DialogId::Frm5Tone, nullptr},
        {"MnuViewScan", DialogId::FrmScan, nullptr},
        {"MnuViewAlert", DialogId::FrmAlert, nullptr},
        {"MnuCommBook", DialogId::FrmCommuBook, nullptr},
        {"MnuViewNote", DialogId::FrmNote, nullptr},
        {"mnuTestData", DialogId::FrmTestData, nullptr},
        {"MnuCHBatch", DialogId::FrmCHBatch, nullptr},
        {"MnuSetCom", DialogId::FrmComSet, nullptr},
        {"MnuSetLanguage", DialogId::FrmLanguage, nullptr},
        {"MnuHelpAbout", DialogId::frmAbout, nullptr},
        {"MnuEMg", std::nullopt, "embedded"},
        {"mnuProRead", std::nullopt, "read"},
        {"MnuProWrite", std::nullopt, "write"},
        {"MnuProPassWord", std::nullopt, "password"},
        {"TCommPort", DialogId::FrmComSet, nullptr},
        {"TAbout", DialogId::frmAbout, nullptr},
        {"TCommRead", std::nullopt, "read"},
        {"TCommWrite", std::nullopt, "write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        launcher.shown.clear();
        launcher.owners.clear();
        radio.clear();
        // Keys starting with "T" are toolbar buttons; every menu item name starts with "m" or "M".
        if (c.item[0] == 'T') {
            w.toolButton(c.item)->trigger();
        } else {
            ASSERT_NE(w.menuItem(c.item), nullptr);
            w.menuItem(c.item)->trigger();
        }
        if (c.dialog) {
            EXPECT_EQ(launcher.shown, std::vector<DialogId>{*c.dialog});
            EXPECT_EQ(launcher.owners, std::vector<QWidget*>{&w});
        } else {
            EXPECT_TRUE(launcher.shown.empty());
        }
        EXPECT_EQ(radio, c.radioCommand ? std::vector<std::string>{c.radioCommand} : std::vector<std::string>{});
    }
    // No command raised a prompt along the way.
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(MenusTest, WithoutRegisteredDialogsTheCommandsOpenNothing) {
    frmMain& w = Open();
    // Passing nullptr makes the window use its own launcher, which has nothing registered and no
    // radio callbacks yet, so these triggers open and run nothing.
    w.setDialogLauncher(nullptr);
    w.radioCommands = {};
    for (const char* item : {"MnuViewSetMode", "MnuHelpAbout", "mnuProRead", "MnuEMg"}) w.menuItem(item)->trigger();
    w.toolButton("TCommPort")->trigger();

    int opened = 0;
    // After registering, both the menu item and a lookup by name open the dialog with the window
    // as owner, giving two openings. An unknown name opens nothing.
    w.dialogLauncher().Register(DialogId::FrmDTMF, [&](QWidget* owner) {
        EXPECT_EQ(owner, &w);
        ++opened;
    });
    w.menuItem("MnuViewDTMF")->trigger();
    w.dialogLauncher().ShowByName("FrmDTMF", &w);
    w.dialogLauncher().ShowByName("NoSuchDialog", &w);
    EXPECT_EQ(opened, 2);
}

// The dialogs that exist open modally over the main window from their items and buttons.
TEST_F(MenusTest, RegisteredDialogsOpenOverTheMainWindow) {
    app.settings.gTestMode = true;
    frmMain& w = Open();
    w.setDialogLauncher(nullptr);
    // RegisterMainDialogs fills the window's own launcher with the real dialogs, and test mode
    // makes the test-data item reachable.
    RegisterMainDialogs(w.dialogLauncher(), app, w);
    w.show();
    QStringList opened;
    QTimer closer;
    // Each trigger blocks in a modal dialog, so a timer rejects the active one every 20 ms. It
    // records the dialog's name and notes any dialog whose parent is not the window.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.append(dialog->objectName() + (dialog->parentWidget() == &w ? "" : " (not owned)"));
            dialog->reject();
        }
    });
    closer.start(20);
    for (const char* item : {"MnuHelpAbout", "MnuSetLanguage", "MnuModelInfo", "MnuSetCom", "mnuTestData"})
        w.menuItem(item)->trigger();
    w.toolButton("TAbout")->trigger();
    w.toolButton("TCommPort")->trigger();
    w.menuItem("MnuCommBook")->trigger();
    // The Comm. Book tree node opens the same dialog as its menu item.
    w.tvTreeView_NodeClick("N8");
    EXPECT_EQ(opened, QStringList({"frmAbout", "FrmLanguage", "FrmModel", "FrmComSet", "FrmTestData", "frmAbout",
                                   "FrmComSet", "FrmCommuBook", "FrmCommuBook"}));
}

TEST_F(MenusTest, DialogNamesGoBothWays) {
    // DialogName and DialogFromName must invert each other for every id from 0 up to FrmPassWord.
    for (int i = 0; i <= static_cast<int>(DialogId::FrmPassWord); ++i) {
        const auto id = static_cast<DialogId>(i);
        EXPECT_EQ(DialogFromName(DialogName(id)), id) << i;
    }
    EXPECT_EQ(DialogName(DialogId::frmAbout), "frmAbout");
    // Name lookup is case-sensitive: "FrmAbout" does not match "frmAbout".
    EXPECT_EQ(DialogFromName("FrmAbout"), std::nullopt);
}

TEST_F(MenusTest, ViewCommandsChooseTheTableAndThePanel) {
    frmMain& w = Open();
    w.show();
    struct Case {
        const char* item;
        int target;
        int rows;
        bool panel;
    };
    // Each view command sets gEditTarget, resizes grid 0 for it, and shows the hyper panel only
    // for the two hyper views.
    const Case cases[] = {
        {"mnuEditCH_Hyper1", 2, kHyperRows, true},
        {"mnuEditCH_Limit", 1, kLimitRows, false},
        {"mnuEditCH_Hyper2", 3, kHyperRows, true},
        {"mnuEditCH_Normal", 0, kNormalRows, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Grid 2 and the editor are shown first, so the checks prove the command hides them.
        w.grid(2)->show();
        w.Text2->show();
        doubleClicks.clear();
        w.menuItem(c.item)->trigger();
        EXPECT_EQ(app.model.gEditTarget, c.target);
        EXPECT_EQ(w.grid(0)->rows(), c.rows);
        EXPECT_TRUE(w.grid(0)->isVisible());
        EXPECT_FALSE(w.grid(2)->isVisible());
        EXPECT_EQ(w.hyperPanel()->isVisible(), c.panel);
        EXPECT_FALSE(w.Text2->isVisible());
        // The grid's double-click handling closes whatever editor was left open.
        EXPECT_EQ(doubleClicks, std::vector<int>{0});
        EXPECT_EQ(w.grid(0)->col(), kColFiller);
    }

    // The hidden frequency-list view.
    doubleClicks.clear();
    // The frequency-list view shows grid 2 and runs that grid's double-click handling.
    w.menuItem("MnuViewRadio")->trigger();
    EXPECT_TRUE(w.grid(2)->isVisible());
    EXPECT_FALSE(w.grid(0)->isVisible());
    EXPECT_EQ(doubleClicks, std::vector<int>{2});
}

TEST_F(MenusTest, BarTogglesHideAndShowTheBarsAndGiveTheRoomToTheTree) {
    frmMain& w = Open();
    w.resize(1000, 700);
    w.show();
    QApplication::processEvents();
    // The starting height is recorded so the end of the test can show that the original layout
    // comes back.
    const int treeHeight = w.tree()->height();

    // Hiding each bar gives its height to the tree, and grid 0 stays 30 twips shorter than the
    // tree.
    w.menuItem("MnuViewToolBar")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.menuItem("MnuViewToolBar")->isChecked());
    EXPECT_FALSE(w.toolBar()->isVisible());
    const int withoutToolBar = w.tree()->height();
    EXPECT_GT(withoutToolBar, treeHeight);

    w.menuItem("MnuViewStatusBar")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.statusBarControl()->isVisible());
    EXPECT_GT(w.tree()->height(), withoutToolBar);
    EXPECT_EQ(w.grid(0)->height(), w.tree()->height() - TwipsToPixelsY(30));

    // Showing both bars again restores the check marks and the original tree height.
    w.menuItem("MnuViewToolBar")->trigger();
    w.menuItem("MnuViewStatusBar")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.menuItem("MnuViewToolBar")->isChecked());
    EXPECT_TRUE(w.toolBar()->isVisible());
    EXPECT_TRUE(w.statusBarControl()->isVisible());
    EXPECT_EQ(w.tree()->height(), treeHeight);
}

TEST_F(MenusTest, TreeHoldsItsNodesInOrder) {
    frmMain& w = Open();
    // With test mode and scan off, the scan node and the test-data node are absent.
    EXPECT_EQ(TreeKeys(), QStringList({"N0", "N1", "N100", "N101", "N102", "N103", "N4", "N5", "N6", "N7",
                                       "N11", "N8", "N15", "N9"}));
    const std::pair<const char*, QString> texts[] = {
        {"N0", "KT-38W"},          {"N1", "CH"},
        {"N100", "Normal"}, {"N101", "Limit"},
        {"N102", "Hyper1"},        {"N103", "Hyper2"},
        {"N4", "Function Options"}, {"N5", "DTMF"},
        {"N6", "2-Tone"},          {"N7", "5-Tone"},
        {"N11", "Emergency Alarm"}, {"N8", "Comm. Book"},
        {"N15", "Event Records"},  {"N9", "Embedded Info"},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(w.treeNode(key)->text(0), text) << key;
    EXPECT_EQ(w.treeNode("N100")->parent(), w.treeNode("N1"));
    EXPECT_EQ(w.treeNode("N4")->parent(), w.treeNode("N0"));
    // Only the root and the CH node start expanded.
    for (const QString& key : TreeKeys())
        EXPECT_EQ(w.treeNode(key)->isExpanded(), key == "N0" || key == "N1") << key.toStdString();
    // The file dialog filter holds a display text and a pattern separated by "|".
    EXPECT_EQ(w.fileCommands().filter, "Data File (*.dat)|*.dat");
}

TEST_F(MenusTest, FactoryModeAddsTheTestDataNodeLast) {
    app.settings.gTestMode = true;
    frmMain& w = Open();
    const QStringList keys = TreeKeys();
    // Test mode adds one node, N14, after all the others.
    EXPECT_EQ(keys.size(), 15);
    EXPECT_EQ(keys.back(), "N14");
    EXPECT_EQ(w.treeNode("N14")->text(0), "Test Data");
}

TEST_F(MenusTest, LanguageChangeRebuildsTheTreeAndTheFilter) {
    frmMain& w = Open();
    w.menuItem("mnuEditCH_Hyper1")->trigger();
    // Collapsing the nodes first shows that a reload rebuilds the tree and expands them again.
    w.treeNode("N0")->setExpanded(false);
    w.treeNode("N1")->setExpanded(false);

    SetLanguage(app.texts, 2);
    // The root's text comes from gModelText, so the reload picks up a new model name.
    app.settings.gModelText = "KT-38W-X";
    w.Form_ReLoad();
    EXPECT_EQ(w.treeNode("N0")->text(0), "KT-38W-X");
    EXPECT_EQ(w.treeNode("N100")->text(0), "普通信道");
    EXPECT_EQ(w.treeNode("N4")->text(0), "功能设置");
    EXPECT_TRUE(w.treeNode("N0")->isExpanded());
    EXPECT_TRUE(w.treeNode("N1")->isExpanded());
    // The file filter's text is translated while its pattern stays the same.
    EXPECT_EQ(w.fileCommands().filter, "数据文件 (*.dat)|*.dat");
    EXPECT_EQ(w.menuItem("mnuFileNew")->text().toStdString(), LangText(app, 1001));
    EXPECT_EQ(w.menuNamed("mnuFile")->title(), "文件(&F)");
}

TEST_F(MenusTest, TreeClicksRunTheirCommands) {
    app.settings.gTestMode = true;
    // Test mode and scan are switched on so the test-data and scan nodes exist.
    app.settings.gScanEnabled = true;  // so the scan node exists to be clicked
    frmMain& w = Open();
    struct Case {
        const char* key;
        std::optional<DialogId> dialog;
        const char* radioCommand;
    };
    const Case cases[] = {
        {"N4", DialogId::FrmOption, nullptr},   {"N5", DialogId::FrmDTMF, nullptr},
        {"N6", DialogId::Frm2Tone, nullptr},    {"N7", DialogId::Frm5Tone, nullptr},
        {"N8", DialogId::FrmCommuBook, nullptr}, {"N10", DialogId::FrmScan, nullptr},
        {"N11", DialogId::FrmAlert, nullptr},   {"N14", DialogId::FrmTestData, nullptr},
        {"N15", DialogId::FrmNote, nullptr},    {"N9", std::nullopt, "embedded"},
        {"N0", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        launcher.shown.clear();
        radio.clear();
        ASSERT_NE(w.treeNode(c.key), nullptr);
        // Through the tree's own click.
        QTreeWidgetItem* node = w.treeNode(c.key);
        w.tree()->scrollToItem(node);
        // Emitting itemClicked goes through the same path as a mouse click. The root runs nothing,
        // and N9 runs the embedded radio command instead of a dialog.
        emit w.tree()->itemClicked(node, 0);
        EXPECT_EQ(launcher.shown, c.dialog ? std::vector<DialogId>{*c.dialog} : std::vector<DialogId>{});
        EXPECT_EQ(radio, c.radioCommand ? std::vector<std::string>{c.radioCommand} : std::vector<std::string>{});
    }

    // Each view node sets its edit target and runs grid 0's double-click handling.
    const std::pair<const char*, int> views[] = {{"N102", 2}, {"N103", 3}, {"N101", 1}, {"N100", 0}};
    for (const auto& [key, target] : views) {
        doubleClicks.clear();
        w.tvTreeView_NodeClick(key);
        EXPECT_EQ(app.model.gEditTarget, target) << key;
        EXPECT_EQ(doubleClicks, std::vector<int>{0}) << key;
    }
}

// The tree by keyboard: a view node the keys reach is shown at once, a dialog node reached
// opens nothing, and Enter or Space acts as a click on the highlighted node. The highlight
// follows the view also when the menu or a rebuild of the tree changes it.
TEST_F(MenusTest, TreeKeysShowTheViewReachedAndActAsClicks) {
    frmMain& w = Open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTreeWidget* tree = w.tree();
    // At start the highlight is on N100, the Normal view.
    EXPECT_EQ(tree->currentItem(), w.treeNode("N100"));  // the Normal view shown at start

    struct Step {
        Qt::Key key;
        const char* node;  // highlighted afterwards
        int target;        // gEditTarget afterwards
        bool viewCommand;  // the view was (re)built
        std::vector<DialogId> dialogs;
        std::vector<std::string> radio;
    };
    // Arriving on a view node rebuilds that view at once. Arriving on a dialog node or on N9 does
    // nothing until Return, Enter or Space. On N1, Space does nothing and the edit target stays.
    const Step steps[] = {
        {Qt::Key_Down, "N101", 1, true, {}, {}},
        {Qt::Key_Down, "N102", 2, true, {}, {}},
        {Qt::Key_Down, "N103", 3, true, {}, {}},
        {Qt::Key_Down, "N4", 3, false, {}, {}},
        {Qt::Key_Return, "N4", 3, false, {DialogId::FrmOption}, {}},
        {Qt::Key_Down, "N5", 3, false, {}, {}},
        {Qt::Key_Space, "N5", 3, false, {DialogId::FrmDTMF}, {}},
        {Qt::Key_End, "N9", 3, false, {}, {}},  // arriving reads nothing from the radio
        {Qt::Key_Enter, "N9", 3, false, {}, {"embedded"}},
        {Qt::Key_Home, "N0", 3, false, {}, {}},
        {Qt::Key_Down, "N1", 3, false, {}, {}},
        {Qt::Key_Down, "N100", 0, true, {}, {}},
        {Qt::Key_Up, "N1", 0, false, {}, {}},
        {Qt::Key_Space, "N1", 0, false, {}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.node);
        launcher.shown.clear();
        radio.clear();
        doubleClicks.clear();
        QTest::keyClick(tree, s.key);
        EXPECT_EQ(tree->currentItem(), w.treeNode(s.node));
        EXPECT_EQ(app.model.gEditTarget, s.target);
        // Grid 0's row count must match the target of every step: normal, limit, or hyper for
        // targets 2 and 3.
        EXPECT_EQ(w.grid(0)->rows(), s.target == 0 ? kNormalRows : s.target == 1 ? kLimitRows : kHyperRows);
        EXPECT_EQ(w.hyperPanel()->isVisible(), s.target >= 2);
        EXPECT_EQ(doubleClicks, s.viewCommand ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(launcher.shown, s.dialogs);
        EXPECT_EQ(radio, s.radio);
    }

    // The highlight follows a view chosen from the menu and survives the tree being rebuilt by a
    // reload.
    w.menuItem("mnuEditCH_Hyper2")->trigger();
    EXPECT_EQ(tree->currentItem(), w.treeNode("N103"));
    w.Form_ReLoad();
    EXPECT_EQ(tree->currentItem(), w.treeNode("N103"));
}

TEST_F(MenusTest, ViewNodesShowGridsAndKeepTheView) {
    frmMain& w = Open();
    w.show();
    w.tvTreeView_NodeClick("N102");
    ASSERT_TRUE(w.hyperPanel()->isVisible());

    w.Text2->show();
    // The root hides any open editor and leaves the grid and view alone.
    w.tvTreeView_NodeClick("N0");  // the root only hides the editors
    EXPECT_FALSE(w.Text2->isVisible());
    EXPECT_TRUE(w.grid(0)->isVisible());

    // N3 shows grid 2 and N2 shows grid 1, and neither shows the hyper panel.
    w.tvTreeView_NodeClick("N3");
    EXPECT_TRUE(w.grid(2)->isVisible());
    EXPECT_FALSE(w.grid(0)->isVisible());
    EXPECT_FALSE(w.hyperPanel()->isVisible());

    w.tvTreeView_NodeClick("N2");
    EXPECT_TRUE(w.grid(1)->isVisible());
    EXPECT_FALSE(w.grid(2)->isVisible());

    // "CH" brings grid 0 back as it was: still Hyper1; the panel stays as the last view left it.
    w.hyperPanel()->show();
    // N1 shows grid 0 again without rebuilding it: the target stays Hyper1 and the panel is not
    // touched.
    w.tvTreeView_NodeClick("N1");
    EXPECT_TRUE(w.grid(0)->isVisible());
    EXPECT_FALSE(w.grid(1)->isVisible());
    EXPECT_EQ(app.model.gEditTarget, 2);
    EXPECT_EQ(w.grid(0)->rows(), kHyperRows);
    EXPECT_TRUE(w.hyperPanel()->isVisible());

    // Choosing the Normal view again rebuilds it all the same.
    w.tvTreeView_NodeClick("N100");
    // A cell is overwritten by hand to show that choosing the current view again redraws it from
    // the model and runs grid 0's double-click handling again.
    w.grid(0)->setTextMatrix(1, kColRx, "stale");
    doubleClicks.clear();
    w.tvTreeView_NodeClick("N100");
    EXPECT_NE(w.grid(0)->textMatrix(1, kColRx), "stale");
    EXPECT_EQ(doubleClicks, std::vector<int>{0});
}

}  // namespace
}  // namespace kt::ui
