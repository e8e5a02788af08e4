// The main window's frame: controls, load, layout of tree / splitter / grids, splitter drag,
// window position and close.
#include "ui/main/frm_main.h"

#include "ui/common/dialog_launcher.h"
#include "ui/common/form_mirror.h"
#include "ui/main/file_commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "core/app.h"
#include "core/channel_tables.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "platform/numbers.h"
#include "ui/common/grid_control.h"
#include "ui/common/language.h"
#include "ui/common/text_menu_hook.h"
#include "ui/common/twips.h"

namespace kt::ui {

namespace {

// Height in twips of header row 0, set on every grid in Form_Load.
constexpr int kHeaderRowTwips = 500;
// Width in twips of column 0, the fixed label column, on every grid.
constexpr int kLabelColTwips = 800;

// Returns def when the key is missing, does not parse as an integer or falls outside the int
// range, so "abc" and "3000000000" both give def.
int ReadTwips(QSettings& store, const char* key, int def) {
    const QVariant v = store.value(key);
    if (!v.isValid()) return def;
    // Written by this program only, always as whole numbers; anything else counts as missing.
    const auto n = platform::ParseInt(v.toString().toStdString());
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return def;
    return static_cast<int>(*n);
}

// An INI file named kPositionStoreFile in the user directory, opened fresh on each read or write.
QSettings PositionStore(const App& app) {
    const auto file = app.paths.userDir / kPositionStoreFile;
    return QSettings(QString::fromStdString(file.string()), QSettings::IniFormat);
}

}  // namespace

// With nothing stored, the window is placed at 0,0 and takes the screen size the caller passes in
// twips.
WindowPosition ReadWindowPosition(const App& app, int screenWidthTwips, int screenHeightTwips) {
    QSettings store = PositionStore(app);
    store.beginGroup("Settings");
    WindowPosition pos;
    pos.left = ReadTwips(store, "MainLeft", 0);
    pos.top = ReadTwips(store, "MainTop", 0);
    pos.width = ReadTwips(store, "MainWidth", screenWidthTwips);
    pos.height = ReadTwips(store, "MainHeight", screenHeightTwips);
    return pos;
}

void WriteWindowPosition(const App& app, const WindowPosition& pos) {
    QSettings store = PositionStore(app);
    store.beginGroup("Settings");
    // Values are written as decimal text, the form ReadTwips parses back.
    store.setValue("MainLeft", QString::number(pos.left));
    store.setValue("MainTop", QString::number(pos.top));
    store.setValue("MainWidth", QString::number(pos.width));
    store.setValue("MainHeight", QString::number(pos.height));
    // sync flushes the file before the function returns.
    store.sync();
}

frmMain::frmMain(App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("frmMain");
    CreateControls();
    Form_Load();
    // app_.view is set only once the controls exist and Form_Load has run; the destructor clears
    // it only while it still points here.
    app_.view = this;
}

frmMain::~frmMain() {
    if (app_.view == this) app_.view = nullptr;
}

void frmMain::CreateControls() {
    central_ = new QWidget(this);
    central_->setObjectName("frmMainClient");
    setCentralWidget(central_);
    // The filter catches resizes of the client area, which eventFilter answers by laying out the
    // tree, grids and splitter again.
    central_->installEventFilter(this);

    CreateToolBar();

    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName("sbStatusBar");
    auto* panel = new QLabel("Status", sbStatusBar);
    panel->setObjectName("sbStatusBarPanel1");
    panel->setTextFormat(Qt::PlainText);
    sbStatusBar->addWidget(panel, 1);
    setStatusBar(sbStatusBar);

    CreateTree();

    // Below the grids: only the gap between tree and grids takes the mouse.
    imgSplitter = new QWidget(central_);
    imgSplitter->setObjectName("imgSplitter");
    imgSplitter->setCursor(Qt::SplitHCursor);
    // imgSplitter's mouse events go through eventFilter, which runs the splitter drag.
    imgSplitter->installEventFilter(this);

    // The three grids share one place in the client area; grid 0 is raised and shown, and grids 1
    // and 2 start hidden with kFreqListRows rows.
    for (int i = 0; i < 3; ++i) {
        auto* g = new GridControl(central_);
        g->setObjectName(QString("MSFlexGrid1_%1").arg(i));
        g->setFixedRows(1);
        g->setFixedCols(1);
        MSFlexGrid1[static_cast<std::size_t>(i)] = g;
    }
    grid(0)->setCols(kGrid0Cols);
    grid(0)->setRows(kNormalRows);
    grid(1)->setCols(3);
    grid(1)->setRows(kFreqListRows);
    grid(2)->setCols(2);
    grid(2)->setRows(kFreqListRows);
    grid(1)->hide();
    grid(2)->hide();
    grid(0)->raise();

    picSplitter = new QWidget(central_);
    picSplitter->setObjectName("picSplitter");
    picSplitter->setAutoFillBackground(true);
    QPalette pal = picSplitter->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    picSplitter->setPalette(pal);
    // picSplitter is the grey bar shown only during a splitter drag; eventFilter shows, moves and
    // hides it.
    picSplitter->hide();

    Text1 = new QLineEdit(central_);
    Text1->setObjectName("Text1");
    Text2 = new QLineEdit(central_);
    Text2->setObjectName("Text2");
    for (QLineEdit* t : {Text1, Text2}) {
        t->setFrame(false);
        t->setAlignment(Qt::AlignCenter);
    }
    // Text2 accepts at most 8 characters.
    Text2->setMaxLength(8);

    // Hidden text sources.
    Combo1 = new QComboBox(central_);
    Combo1->setObjectName("Combo1");
    ComboCTCSS = new QComboBox(central_);
    ComboCTCSS->setObjectName("ComboCTCSS");
    ComboDCS = new QComboBox(central_);
    ComboDCS->setObjectName("ComboDCS");

    CreateEditors();
    CreateHyperPanel();
    CreateMenus();
}

void frmMain::CreateToolBar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    struct Button {
        const char* key;
        int toolTipId;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"TNewFile", 1001, QStyle::SP_FileIcon},
        {"TOpenFile", 1002, QStyle::SP_DialogOpenButton},
        {"TSaveFile", 1003, QStyle::SP_DialogSaveButton},
        {"TCommRead", 1041, QStyle::SP_ArrowDown},
        {"TCommPort", 0, QStyle::SP_ComputerIcon},
        {"TCommWrite", 1042, QStyle::SP_ArrowUp},
        {"TAbout", 1052, QStyle::SP_MessageBoxInformation},
    };
    for (const Button& b : buttons) {
        QAction* a = tbToolBar->addAction(style()->standardIcon(b.icon), QString());
        a->setObjectName(b.key);
        // The key is both the object name and the data, so toolButton finds the action by name
        // while the click dispatches by key.
        a->setData(QString(b.key));
        // TCommPort has text id 0 and so gets no tool tip.
        if (b.toolTipId != 0) SetTextIds(a, 0, b.toolTipId);
        const QString key = b.key;
        // The key is copied into the lambda because b lives only for one pass of the loop.
        connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
}

QAction* frmMain::toolButton(const QString& key) const {
    // Only the toolbar's direct children are searched; the result is null when no action has that
    // name.
    return tbToolBar->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    const auto it = toolbarCommands.find(key);
    // A key with no entry, or with an empty function, does nothing.
    if (it == toolbarCommands.end() || !it->second) return;
    // A command started here that fails unexpectedly ends quietly; the window goes on.
    try {
        it->second();
    } catch (...) {
    }
}

void frmMain::CreateEditors() {
    auto makeList = [this](const char* name) {
        auto* c = new QComboBox(central_);
        c->setObjectName(name);
        c->setEditable(false);
        c->hide();
        RequireFocusForWheel(c);
        return c;
    };
    ComboStep = makeList("ComboStep");
    ComboWN = makeList("ComboWN");
    ComboPower = makeList("ComboPower");
    ComboDe_CTC_Type = makeList("ComboDe_CTC_Type");
    ComboDe_CTCSS = makeList("ComboDe_CTCSS");
    ComboDe_CDCSS = makeList("ComboDe_CDCSS");
    ComboEn_CTC_Type = makeList("ComboEn_CTC_Type");
    ComboEn_CTCSS = makeList("ComboEn_CTCSS");
    ComboEn_CDCSS = makeList("ComboEn_CDCSS");
    ComboOptSig = makeList("ComboOptSig");
    // Design entries; the layout replaces entry 0 of the type lists by the language's "none".
    for (QComboBox* c : {ComboDe_CTC_Type, ComboEn_CTC_Type}) c->addItems({"None", "CTCSS", "DCS"});
    for (QComboBox* c : {ComboDe_CTCSS, ComboEn_CTCSS})
        for (std::string_view tone : kCtcssTones) c->addItem(QString::fromLatin1(tone.data(), static_cast<int>(tone.size())));
    CreateCellEditors();
    gridDoubleClick = [this](int grid) { MSFlexGrid1_DblClick(grid); };
    // The column argument is ignored; every call opens the FrmCHEdit dialog.
    openChannelDialog = [this](int) { ShowDialog(static_cast<int>(DialogId::FrmCHEdit)); };
}

void frmMain::CreateHyperPanel() {
    Frame1 = new QGroupBox(central_);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(TwipsRect(3240, 4440, 8775, 2655));
    Frame1->hide();

    constexpr int kLeftX = 1800;
    constexpr int kRightX = 3360;
    constexpr int kListWidth = 1455;
    struct Place {
        int x, y, width;
        bool shown;
    };
    // Index 12 does not exist; the hidden ones keep a place of their own.
    const std::array<Place, 14> places = {{
        {kLeftX, 600, kListWidth, true},     // 0 Mode, left
        {kRightX, 600, kListWidth, true},    // 1 Mode, right
        {kLeftX, 960, kListWidth, true},     // 2 Normal ID, left
        {kRightX, 960, kListWidth, true},    // 3 Normal ID, right
        {kLeftX, 1560, kListWidth, false},   // 4 Home Return, left
        {kRightX, 1560, kListWidth, false},  // 5 Home Return, right
        {kLeftX, 1320, kListWidth, true},    // 6 VFO, left
        {kRightX, 1320, kListWidth, true},   // 7 VFO, right
        {kRightX, 1800, kListWidth, false},  // 8 display mode
        {kLeftX, 1800, kListWidth, true},    // 9 Sub Display
        {kLeftX, 2160, kListWidth, true},    // 10 Main
        {kRightX, 2160, kListWidth, false},  // 11 VFO / CH
        {0, 0, 0, false},                    // 12
        {4920, 2160, 3735, true},            // 13 speaker routing
    }};
    for (std::size_t i = 0; i < Combo2.size(); ++i) {
        // Index 12 gets no combo box; code that walks Combo2 must allow for that slot.
        if (i == 12) continue;
        auto* c = new QComboBox(Frame1);
        c->setObjectName(QString("Combo2_%1").arg(i));
        const Place& p = places[i];
        c->move(TwipsToPixelsX(p.x), TwipsToPixelsY(p.y));
        // Width comes from the table in twips; height is the combo box's own size hint.
        c->resize(TwipsToPixelsX(p.width), c->sizeHint().height());
        c->setVisible(p.shown);
        // A wheel turned over the panel while scrolling past must not rewrite a word.
        RequireFocusForWheel(c);
        Combo2[i] = c;
    }
    // Only Combo2[11] gets fixed entries here.
    Combo2[11]->addItems({"VFO", "CH"});

    // A Y of 0 marks a hidden box: indexes 4, 5, 6 and 8 are hidden and parked at Y 1800.
    constexpr std::array<int, 9> kCheckY = {600, 840, 1080, 1320, 0, 0, 0, 1560, 0};
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        auto* c = new QCheckBox(Frame1);
        c->setObjectName(QString("Check1_%1").arg(i));
        const bool shown = kCheckY[i] != 0;
        c->move(TwipsToPixelsX(5640), TwipsToPixelsY(shown ? kCheckY[i] : 1800));
        c->setVisible(shown);
        Check1[i] = c;
    }
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        auto* l = new QLabel(Frame1);
        l->setObjectName(QString("Label1_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Labels 2 and 4 are hidden; all the others are shown.
        l->setVisible(i != 2 && i != 4);
        Label1[i] = l;
    }
    const char* sides[] = {"Left", "Right"};
    for (std::size_t i = 0; i < Label2.size(); ++i) {
        auto* l = new QLabel(sides[i], Frame1);
        l->setObjectName(QString("Label2_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(TwipsRect(i == 0 ? kLeftX : kRightX, 300, kListWidth, 270));
        Label2[i] = l;
    }
    Label3 = new QLabel(Frame1);
    Label3->setObjectName("Label3");
    Label3->setTextFormat(Qt::PlainText);
    Label3->move(TwipsToPixelsX(4920), TwipsToPixelsY(1920));
    ConnectHyperPanel();
}

void frmMain::Form_Load() {
    // mLoaded stays false and mRefreshing true until the end of Form_Load, after the tree and list
    // are shown.
    mIgnoreToneClick = false;
    mLoaded = false;
    mRefreshing = true;

    SetMenuStates();

    // A hidden tree puts the splitter at 0 with no gap, so the grids start at the left edge.
    if (app_.settings.gTreeHidden == 0) {
        tvTreeView->show();
        picSplitter->hide();
        splitterLeft_ = kTreeLeftTwips;
        mSplitLimit = kSplitGapTwips;
    } else {
        tvTreeView->hide();
        splitterLeft_ = 0;
        mSplitLimit = 0;
    }
    // The drag bar starts from the splitter's position.
    picLeft_ = splitterLeft_;
    picSplitter->raise();

    ApplyLanguageToForm(app_, this);
    qtTexts_.Follow(app_.texts.gLangIndex);
    // The link's timers are created stopped by the link code.

    ShowWindowPosition();

    ComboCTCSS->clear();
    for (std::string_view tone : kCtcssTones)
        ComboCTCSS->addItem(QString::fromLatin1(tone.data(), static_cast<int>(tone.size())));
    ComboDCS->clear();
    // kDcsCodeCount entries, each made from OctPadded of its index to 3 places, followed by "N".
    for (int v = 0; v < kDcsCodeCount; ++v)
        ComboDCS->addItem(QString::fromStdString(OctPadded(static_cast<std::int16_t>(v), 3)) + "N");
    ComboCTCSS->hide();
    ComboDCS->hide();

    for (GridControl* g : MSFlexGrid1) {
        g->setRowHeight(0, kHeaderRowTwips);
        for (int c = 0; c < g->cols(); ++c) g->setColAlignment(c, Qt::AlignCenter);
        // Every grid gets the same label column; grid 0's other widths follow.
        g->setColWidth(0, kLabelColTwips);
    }
    grid(0)->setColWidth(kColRx, kGrid0RxTxTwips);
    grid(0)->setColWidth(kColTx, kGrid0RxTxTwips);
    grid(0)->setColWidth(kColName, kGrid0NameTwips);
    grid(0)->setColWidth(kColStep, kGrid0StepTwips);
    grid(0)->setColWidth(kColOptSig, kGrid0OptSigTwips);
    grid(0)->setColWidth(kColEdit, kGrid0EditTwips);
    grid(0)->setColWidth(kColBandwidth, 1500);
    // A width of 0 keeps the offset column out of sight.
    grid(0)->setColWidth(kColOffset, 0);
    grid(0)->setColWidth(kColPower, 1200);
    grid(0)->setColWidth(kColDecode, 1400);
    grid(0)->setColWidth(kColEncode, 1400);

    HookTextMenu(Text1);
    HookTextMenu(Text2);

    LoadShowTree();
    ShowListByData();

    mRefreshing = false;
    mLoaded = true;
}

void frmMain::SetMenuStates() {
    // The menu items are created by the menu code; those not there yet are skipped.
    auto setVisible = [this](const char* name, bool on) {
        // findChild returns null for an item not created yet, and the call is then skipped.
        if (auto* a = findChild<QAction*>(name)) a->setVisible(on);
    };
    setVisible("MnuView2Tone", true);
    setVisible("MnuView5Tone", true);
    setVisible("MnuModel", true);
    setVisible("MnuHelpContent", app_.settings.gHelpEnabled);
    setVisible("MnuViewScan", app_.settings.gScanEnabled);
    setVisible("MnuViewAlert", app_.settings.gAlertEnabled);
    setVisible("mnuTestData", app_.settings.gTestMode);
    for (const char* name : {"MnuViewToolBar", "MnuViewStatusBar"}) {
        if (auto* a = findChild<QAction*>(name)) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
}

void frmMain::ShowWindowPosition() {
    // 1280×1024 is used only when there is no primary screen.
    QSize screen(1280, 1024);
    if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry().size();
    const WindowPosition pos =
        ReadWindowPosition(app_, PixelsToTwipsX(screen.width()), PixelsToTwipsY(screen.height()));
    // Width is at least kMinWindowWidthTwips, and height at least one pixel.
    QRect frame(TwipsToPixelsX(pos.left), TwipsToPixelsY(pos.top),
                std::max(TwipsToPixelsX(pos.width), TwipsToPixelsX(kMinWindowWidthTwips)),
                std::max(TwipsToPixelsY(pos.height), 1));
    // A position kept from a screen that is gone would leave the window out of reach.
    bool visible = false;
    // The stored frame is kept if it touches the available area of any screen; otherwise it moves
    // to the primary screen's top-left and keeps its size.
    for (const QScreen* s : QGuiApplication::screens()) visible = visible || s->availableGeometry().intersects(frame);
    if (!visible && QGuiApplication::primaryScreen())
        frame.moveTopLeft(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    move(frame.topLeft());
    resize(frame.size());
}

void frmMain::StoreWindowPosition() {
    WindowPosition pos;
    pos.left = PixelsToTwipsX(x());
    pos.top = PixelsToTwipsY(y());
    pos.width = PixelsToTwipsX(width());
    pos.height = PixelsToTwipsY(height());
    WriteWindowPosition(app_, pos);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program: data that changed are offered for saving first,
    // with what an open editor holds counted in.
    CommitOpenEditor();
    // After a Cancel or a failed save the window stays open, and nothing is closed or stored.
    if (!fileCommands_->MayExit()) {
        event->ignore();
        return;
    }
    // Other visible top-level windows close before the position is stored and onShutDown runs.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) w->close();
    }
    // A minimized window's geometry is not stored, so the last normal position is kept.
    if (!isMinimized()) StoreWindowPosition();
    if (onShutDown) onShutDown();
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const int minWidth = TwipsToPixelsX(kMinWindowWidthTwips);
    // The width is held at kMinWindowWidthTwips; this resize raises one more resize event, which
    // then passes the check.
    if (width() < minWidth) resize(minWidth, height());
}

int frmMain::treeWidthTwips() const { return PixelsToTwipsX(tvTreeView->width()); }

void frmMain::SizeControls(double& x) {
    // The client area lies between toolbar and status bar, so its top is the tree's top and
    // its height the tree's height whichever bars are shown.
    const int inner = PixelsToTwipsX(central_->width());
    const int innerHeight = PixelsToTwipsY(central_->height());
    // x is clamped to [mSplitLimit, inner - mSplitLimit] and written back to the caller; with
    // inner 10000 and a limit of 50, 20 becomes 50 and 9990 becomes 9950.
    if (x < mSplitLimit) x = mSplitLimit;
    if (x > inner - mSplitLimit) x = inner - mSplitLimit;
    const int left = static_cast<int>(std::lround(x));

    splitterLeft_ = left;
    tvTreeView->setGeometry(TwipsRect(0, 0, std::max(left, 0), innerHeight));
    const int gridHeight = std::max(innerHeight - 30, 0);
    for (std::size_t i = 0; i < MSFlexGrid1.size(); ++i) {
        GridControl* g = MSFlexGrid1[i];
        // Grids start one gap to the right of the splitter; with the tree hidden, both values are
        // 0.
        const int gridLeft = left + mSplitLimit;
        int gridWidth = inner - gridLeft;
        const int minWidth = kGridMinWidthTwips[i];
        if (gridWidth < minWidth) gridWidth = minWidth;
        // For grids 0 and 1 the last column takes the width beyond the minimum, so a minimum of
        // 6000 and a width of 8000 make it 2000 twips; grid 2 keeps its columns.
        if (i < 2 && gridWidth > minWidth) g->setColWidth(g->cols() - 1, gridWidth - minWidth);
        g->setGeometry(TwipsRect(gridLeft, 0, gridWidth, gridHeight));
        QLineEdit* editor = i == 1 ? Text1 : i == 2 ? Text2 : nullptr;
        // An open editor follows its cell as the grid moves or resizes.
        if (editor && editor->isVisible()) editor->setGeometry(g->currentCellRectInParent());
    }
    imgSplitter->setGeometry(TwipsRect(left, 0, kSplitterWidthTwips, innerHeight));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == central_ && event->type() == QEvent::Resize) {
        double x = splitterLeft_;
        // A resize lays everything out again at the current splitter position, clamped to the new
        // width.
        SizeControls(x);
    } else if (watched == imgSplitter) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                picLeft_ = splitterLeft_;
                const QRect r = imgSplitter->geometry();
                // The bar is half the splitter's width in twips and 20 twips shorter.
                picSplitter->setGeometry(TwipsToPixelsX(picLeft_), r.y(),
                                         TwipsToPixelsX(PixelsToTwipsX(r.width()) / 2),
                                         std::max(r.height() - TwipsToPixelsY(20), 0));
                picSplitter->show();
                picSplitter->raise();
                mMoving = true;
                return true;
            }
            case QEvent::MouseMove: {
                if (!mMoving) break;
                const auto* me = static_cast<QMouseEvent*>(event);
                // The event's x is relative to imgSplitter, so adding splitterLeft_ gives the
                // position in the client area.
                const int p = splitterLeft_ + PixelsToTwipsX(static_cast<int>(me->position().x()));
                const int half = PixelsToTwipsX(central_->width()) / 2;
                // The bar stays between mSplitLimit and half the client width, so a drag cannot
                // push the tree past the middle.
                picLeft_ = p < mSplitLimit ? mSplitLimit : p > half ? half : p;
                picSplitter->move(TwipsToPixelsX(picLeft_), picSplitter->y());
                return true;
            }
            case QEvent::MouseButtonRelease: {
                if (!mMoving) break;
                // The layout changes only on release; during the drag only the bar moves.
                double x = picLeft_;
                SizeControls(x);
                picSplitter->hide();
                mMoving = false;
                return true;
            }
            default: break;
        }
    }
    // Presses, moves and releases outside a drag, and all other events, go to the base filter.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::ReShowByBand() {
    CommitOpenEditor();  // before the band change clears or redraws the data
    const QStringList entries = {QString::fromStdString(LangText(app_, 1206)), "DTMF", "2Tone",
                                 "5Tone"};
    // Existing entries are renamed rather than cleared, so the current index stays; missing ones
    // are added.
    for (int i = 0; i < entries.size(); ++i) {
        if (i < ComboOptSig->count())
            ComboOptSig->setItemText(i, entries[i]);
        else
            ComboOptSig->addItem(entries[i]);
    }
    for (const char* name : {"MnuView2Tone", "MnuView5Tone", "MnuModel"}) {
        if (auto* a = findChild<QAction*>(name)) a->setVisible(true);
    }
    LoadShowTree();
}

void frmMain::Form_ReLoad() {
    // The open editor's value is committed before the texts, the tree and the list are rebuilt.
    CommitOpenEditor();
    ApplyLanguageToForm(app_, this);
    qtTexts_.Follow(app_.texts.gLangIndex);
    LoadShowTree();
    ShowListByData();
}

}  // namespace kt::ui
