// The main window's menu bar, its command handlers and the toolbar's commands.
#include <QAction>
#include <QDesktopServices>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include "core/app.h"
#include "ui/common/dialog_launcher.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/language.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"

namespace kt::ui {

namespace {

// Calls the command only when it holds a target, so a radio command that was never assigned is
// skipped instead of throwing std::bad_function_call.
void Run(const std::function<void()>& command) {
    if (command) command();
}

}  // namespace

// The own launcher and the Qt file dialogs are kept as members so that setDialogLauncher and
// setFileDialogs can fall back to them when passed null. Each menu and item is created with its
// text id as placeholder text, and SetTextIds ties it to that id. tvTreeView must already exist,
// because its itemClicked is connected here.
void frmMain::CreateMenus() {
    ownLauncher_ = std::make_shared<DialogLauncher>();
    launcher_ = ownLauncher_.get();
    qtFileDialogs_ = std::make_shared<QtFileDialogs>(this);
    // FileCommands keeps only the raw pointer, and qtFileDialogs_ keeps the dialogs alive for the
    // window's lifetime.
    fileCommands_ = std::make_shared<FileCommands>(app_, qtFileDialogs_.get());

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("frmMainMenuBar");
    setMenuBar(menuBar_);

    // The parent is either the menu bar or a menu; anything other than a QMenuBar is cast to QMenu
    // without a check.
    auto addMenu = [](QWidget* parent, const char* name, int textId) {
        QMenu* menu = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(parent))
            menu = bar->addMenu(QString::number(textId));
        else
            menu = static_cast<QMenu*>(parent)->addMenu(QString::number(textId));
        menu->setObjectName(name);
        // Both the menu and its action carry the name, so menuNamed (findChild<QMenu*>) and
        // menuItem (findChild<QAction*>) can each find it.
        menu->menuAction()->setObjectName(name);
        SetTextIds(menu, textId);
        return menu;
    };
    // The object name is what menuItem and the tree's runItem look up, and a shortcut string such
    // as "Ctrl+N" is parsed by QKeySequence.
    auto addItem = [this](QMenu* menu, const char* name, int textId, auto handler,
                          const char* shortcut = nullptr) {
        QAction* a = menu->addAction(QString::number(textId));
        a->setObjectName(name);
        SetTextIds(a, textId);
        if (shortcut != nullptr) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto addSeparator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(name);
        return a;
    };
    // Returns a closure that captures the id by value, so every item opens its own dialog when
    // clicked.
    auto dialog = [this](DialogId id) { return [this, id] { ShowDialog(static_cast<int>(id)); }; };
    // The port settings are the link's: not changed under a running exchange.
    const auto portDialog = [this] {
        // RefuseWhileLinkBusy returning true means the exchange is running, and then nothing
        // opens.
        if (!RefuseWhileLinkBusy(app_)) ShowDialog(static_cast<int>(DialogId::FrmComSet));
    };

    QMenu* file = addMenu(menuBar_, "mnuFile", 1000);
    addItem(file, "mnuFileNew", 1001, [this] { mnuFileNew_Click(); }, "Ctrl+N");
    addItem(file, "mnuFileOpen", 1002, [this] { mnuFileOpen_Click(); }, "Ctrl+O");
    addItem(file, "mnuFileSave", 1003, [this] { mnuFileSave_Click(); }, "Ctrl+S");
    addItem(file, "mnuFileSaveAs", 1004, [this] { mnuFileSaveAs_Click(); });
    // The print separator and item are built but hidden, so they keep their names without being
    // shown.
    addSeparator(file, "mnuFileBar0")->setVisible(false);
    addItem(file, "mnuFilePrint", 1005, dialog(DialogId::FrmPrintList))->setVisible(false);
    addSeparator(file, "mnuFileBar1");
    addItem(file, "mnuFileExit", 1006, [this] { mnuFileExit_Click(); });

    QMenu* model = addMenu(menuBar_, "MnuModel", 1060);
    addItem(model, "MnuModelInfo", 1061, dialog(DialogId::FrmModel));

    QMenu* edit = addMenu(menuBar_, "mnuEdit", 1010);
    QMenu* views = addMenu(edit, "mnuEditCH", 1011);
    addItem(views, "mnuEditCH_Normal", 1070, [this] { ShowChannelView(0); });
    addItem(views, "mnuEditCH_Limit", 1071, [this] { ShowChannelView(1); });
    addItem(views, "mnuEditCH_Hyper1", 1072, [this] { ShowChannelView(2); });
    addItem(views, "mnuEditCH_Hyper2", 1073, [this] { ShowChannelView(3); });
    // This hidden item stores the open editor, switches to the spare grid (view 2), refills it,
    // and then hands 2 to gridDoubleClick if one is set.
    addItem(edit, "MnuViewRadio", 1022, [this] {
        CommitOpenEditor();
        SelectGridView(2);
        ShowListByData();
        if (gridDoubleClick) gridDoubleClick(2);
    })->setVisible(false);
    addItem(edit, "MnuViewSetMode", 1021, dialog(DialogId::FrmOption));
    addItem(edit, "MnuViewDTMF", 1023, dialog(DialogId::FrmDTMF));
    addItem(edit, "MnuView2Tone", 1024, dialog(DialogId::Frm2Tone));
    addItem(edit, "MnuView5Tone", 1025, dialog(DialogId::Frm5Tone));
    addItem(edit, "MnuViewScan", 2401, dialog(DialogId::FrmScan));
    addItem(edit, "MnuViewAlert", 2601, dialog(DialogId::FrmAlert));
    addItem(edit, "MnuCommBook", 1804, dialog(DialogId::FrmCommuBook));
    addItem(edit, "MnuViewNote", 3301, dialog(DialogId::FrmNote));
    addItem(edit, "MnuEMg", 1028, [this] { Run(radioCommands.embedded); });
    addItem(edit, "mnuTestData", 8001, dialog(DialogId::FrmTestData));
    addSeparator(edit, "mnuEditBar0");
    addItem(edit, "MnuCHBatch", 1029, dialog(DialogId::FrmCHBatch));

    QMenu* set = addMenu(menuBar_, "MnuSet", 1030);
    addItem(set, "MnuSetCom", 1031, portDialog);
    addItem(set, "MnuSetLanguage", 1032, dialog(DialogId::FrmLanguage));
    addItem(set, "MnuSetInit", 1033, [this] { MnuSetInit_Click(); });

    QMenu* pro = addMenu(menuBar_, "mnuPro", 1040);
    // The open editor is stored first, so a value still being typed is part of the data that the
    // radio command works on.
    addItem(pro, "mnuProRead", 1041, [this] { CommitOpenEditor(); Run(radioCommands.read); });
    addItem(pro, "MnuProWrite", 1042, [this] { CommitOpenEditor(); Run(radioCommands.write); });
    addItem(pro, "MnuProPassWord", 1043, [this] { Run(radioCommands.password); });

    QMenu* view = addMenu(menuBar_, "MnuView", 1020);
    // These items get empty handlers here; their real handlers are connected below, once they are
    // checkable.
    QAction* toolBarItem = addItem(view, "MnuViewToolBar", 1026, [] {});
    QAction* statusBarItem = addItem(view, "MnuViewStatusBar", 1027, [] {});
    // Both start checked because both bars start shown.
    for (QAction* a : {toolBarItem, statusBarItem}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    // The check mark is inverted by the item itself before the handler runs.
    connect(toolBarItem, &QAction::triggered, this, [this, toolBarItem] { ToggleBar(toolBarItem, tbToolBar); });
    connect(statusBarItem, &QAction::triggered, this, [this, statusBarItem] { ToggleBar(statusBarItem, sbStatusBar); });

    QMenu* help = addMenu(menuBar_, "MnuHelp", 1050);
    addItem(help, "MnuHelpContent", 1051, [this] { ShowHelpContents(); });
    addItem(help, "MnuHelpAbout", 1052, dialog(DialogId::frmAbout));

    // The node's key is read from UserRole, not from its caption, so it does not depend on the
    // language.
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr) tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString());
    });

    // The toolbar runs the same commands.
    toolbarCommands["TNewFile"] = [this] { mnuFileNew_Click(); };
    // TCommPort reuses portDialog, so the toolbar button refuses in the same way while the link is
    // busy.
    toolbarCommands["TOpenFile"] = [this] { mnuFileOpen_Click(); };
    toolbarCommands["TSaveFile"] = [this] { mnuFileSave_Click(); };
    toolbarCommands["TCommRead"] = [this] { CommitOpenEditor(); Run(radioCommands.read); };
    toolbarCommands["TCommPort"] = portDialog;
    toolbarCommands["TCommWrite"] = [this] { CommitOpenEditor(); Run(radioCommands.write); };
    toolbarCommands["TAbout"] = dialog(DialogId::frmAbout);
}

// launcher_ is valid only after CreateMenus has run.
DialogLauncher& frmMain::dialogLauncher() { return *launcher_; }

void frmMain::setDialogLauncher(DialogLauncher* launcher) {
    // Null restores the window's own launcher; a launcher passed in is used through a raw pointer
    // until it is replaced.
    launcher_ = launcher != nullptr ? launcher : ownLauncher_.get();
}

void frmMain::setFileDialogs(FileDialogs* dialogs) {
    // As with the launcher, null returns the file commands to the Qt dialogs built in CreateMenus.
    fileCommands_->setFileDialogs(dialogs != nullptr ? dialogs : qtFileDialogs_.get());
}

FileCommands& frmMain::fileCommands() { return *fileCommands_; }

QMenu* frmMain::menuNamed(const QString& name) const {
    // Searches the whole menu bar subtree by object name and returns null when nothing matches.
    return menuBar_->findChild<QMenu*>(name);
}

QAction* frmMain::menuItem(const QString& name) const {
    return menuBar_->findChild<QAction*>(name);
}

void frmMain::ShowDialog(int id) { launcher_->Show(static_cast<DialogId>(id), this); }

// Targets 0 to 3 are the Normal, Limit, Hyper1 and Hyper2 views. The editor is stored before
// gEditTarget changes, so its value lands in the record of the view it was opened on.
void frmMain::ShowChannelView(int target) {
    CommitOpenEditor();
    app_.model.gEditTarget = static_cast<std::int16_t>(target);
    SelectGridView(0);
    ShowListByData();
    // Commits and closes an editor left open; the rebuilt grid stands in its last column,
    // so no editor opens.
    if (gridDoubleClick) gridDoubleClick(0);
    // Runs last, so the tree highlights the view just built.
    ShowViewInTree();
}

void frmMain::ToggleBar(QAction* item, QWidget* bar) {
    bar->setVisible(item->isChecked());
    // Lays the controls out again at the current splitter position, because showing or hiding a
    // bar changes the free area.
    double x = splitterLeft_;
    SizeControls(x);
}

void frmMain::ShowHelpContents() {
    // The help files are compiled help; the desktop opens them with whatever viewer it has.
    const char* name = app_.texts.gLangIndex == 2 ? "KT_38W_CPC.chm" : "KT_38W_CPE.chm";
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString((app_.paths.programDir / name).string())));
}

// Commands that replace, save or send the data first store an editor left open, into the
// table and record it was opened on: what the user sees in the editor is what is kept.
bool frmMain::mnuFileNew_Click() {
    CommitOpenEditor();
    return fileCommands_->New();
}
bool frmMain::mnuFileOpen_Click() {
    CommitOpenEditor();
    return fileCommands_->Open();
}
// Both first store an editor left open; the caption then names the file being edited, also
// after a save under a new name.
bool frmMain::mnuFileSave_Click() {
    CommitOpenEditor();
    const bool saved = fileCommands_->Save();
    // The caption is refreshed even when the save failed or was cancelled.
    ShowMainCaption();
    return saved;
}
bool frmMain::mnuFileSaveAs_Click() {
    CommitOpenEditor();
    const bool saved = fileCommands_->SaveAs();
    ShowMainCaption();
    return saved;
}
bool frmMain::MnuSetInit_Click() {
    CommitOpenEditor();
    return fileCommands_->InitNew();
}

void frmMain::mnuFileExit_Click() {
    // The window's close asks about unsaved changes and runs the shut-down.
    close();
}

}  // namespace kt::ui
