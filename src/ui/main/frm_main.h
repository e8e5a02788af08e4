// The main window: toolbar, navigation tree, splitter, the three grids (channels, a spare
// grid, the frequency list), the hyper panel and the status bar.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "core/data_view.h"
#include "core/records.h"
#include "ui/common/language.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTreeWidgetItem;
class QStatusBar;
class QToolBar;
class QTreeWidget;

namespace kt {
struct App;
}

namespace kt::ui {

class GridControl;
class DialogLauncher;
class FileDialogs;
class FileCommands;

// Layout sizes in twips.
inline constexpr int kMinWindowWidthTwips = 3000;
inline constexpr int kTreeLeftTwips = 2400;    // splitter position at load
inline constexpr int kSplitGapTwips = 30;      // mSplitLimit with the tree shown
inline constexpr int kSplitterWidthTwips = 150;
inline constexpr std::array<int, 3> kGridMinWidthTwips = {11438, 2070, 1830};

// Grid 0 columns.
inline constexpr int kColNo = 0;
inline constexpr int kColRx = 1;
inline constexpr int kColTx = 2;
inline constexpr int kColName = 3;
inline constexpr int kColStep = 4;
inline constexpr int kColBandwidth = 5;
inline constexpr int kColOffset = 6;  // width 0, never filled
inline constexpr int kColPower = 7;
inline constexpr int kColDecode = 8;
inline constexpr int kColEncode = 9;
inline constexpr int kColOptSig = 10;
inline constexpr int kColEdit = 11;   // ">>"
inline constexpr int kColFiller = 12;
inline constexpr int kGrid0Cols = 13;
// Widths of the columns that take the grid's default width: chosen so that the widest text of
// each ("WWWWWWW", "DTMF M16") shows whole in either language's font; at the grid's smallest
// width the last columns scroll.
inline constexpr int kGrid0RxTxTwips = 1000;
inline constexpr int kGrid0NameTwips = 1300;
inline constexpr int kGrid0StepTwips = 700;
inline constexpr int kGrid0OptSigTwips = 1000;
inline constexpr int kGrid0EditTwips = 500;

inline constexpr int kNormalRows = 759;  // header and channels 1 to 758
inline constexpr int kLimitRows = 11;
inline constexpr int kHyperRows = 13;
inline constexpr int kFreqListRows = 130;

// Where the window position is kept between runs: the per-user store "KT_38W_CP", a file in
// the per-user folder (so KT38W_HOME moves it with the other files), values in twips.
inline constexpr const char* kPositionStoreFile = "KT_38W_CP.conf";

// The rectangle of the main window in twips, as kept in the per-user store.
struct WindowPosition {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Reads section "Settings", keys MainLeft/MainTop/MainWidth/MainHeight; a missing key or one
// that is not a whole number gives the default (0, 0, screen width, screen height).
WindowPosition ReadWindowPosition(const App& app, int screenWidthTwips, int screenHeightTwips);
void WriteWindowPosition(const App& app, const WindowPosition& pos);

class frmMain : public QMainWindow, public DataView {
    Q_OBJECT

public:
    // Builds the controls and runs the window's load; the window is not shown yet.
    explicit frmMain(App& app, QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- Public operations ----
    // After a band-type change: signalling editor list, menu items, tree.
    void ReShowByBand() override;
    // After a language change: texts, tree, grids.
    void Form_ReLoad();
    // Renders mRowChannel into row rIDIndex of grid 0, columns 1 to 10.
    void ShowCHInfoByList(int rIDIndex);
    // Caption, every row of the current view, hyper panel values, frequency list.
    void ReShowListByData() override;
    // The window caption: model and the name of the data file being edited.
    void ShowMainCaption();
    // mRefreshing around InitShowListContent and ReShowListByData.
    void ShowListByData();
    // Lays the three grids out for gEditTarget, LoadShowList, ">>" and row labels.
    void InitShowListContent();
    // Header texts and the lists of the editors and of the hyper panel.
    void LoadShowList();
    // The navigation tree.
    void LoadShowTree();
    // Lays tree, splitter and grids out with the splitter wanted at x (twips; clamped).
    void SizeControls(double& x);
    void SizeControls(double&& x) { SizeControls(x); }
    // Redraws row rRow of grid rIndex (only grid 0) from the data.
    void ReShowGrid(int rIndex, int rRow, int rCol);
    // The row of the record being edited (gEditChannelNo).
    void ReShowGrid() override;

    // Hyper panel change handlers: the user's choice in Combo2(index) or Check1(index) goes
    // straight into the word of the hyper record shown.
    void Combo2_Click(int index);
    void Check1_Click(int index);

    // Shows one grid of the three (0 channels, 1 spare, 2 frequency list) and hides the
    // others; the hyper panel only with grid 0 in a hyper view.
    void SelectGridView(int view);

    // ---- Controls, for the windows' own parts and for tests ----
    GridControl* grid(int i) const { return MSFlexGrid1.at(static_cast<std::size_t>(i)); }
    QTreeWidget* tree() const { return tvTreeView; }
    QToolBar* toolBar() const { return tbToolBar; }
    QStatusBar* statusBarControl() const { return sbStatusBar; }
    QWidget* splitter() const { return imgSplitter; }
    QWidget* splitterBar() const { return picSplitter; }
    QGroupBox* hyperPanel() const { return Frame1; }
    QWidget* centralArea() const { return central_; }
    // Tree width and splitter left edge (twips), as the last layout set them.
    int treeWidthTwips() const;
    int splitterLeftTwips() const { return splitterLeft_; }
    int splitLimit() const { return mSplitLimit; }
    bool isLoaded() const { return mLoaded; }
    bool isRefreshing() const { return mRefreshing; }
    bool isLayingOut() const { return mLayingOut; }
    ChannelInfo& rowChannel() { return mRowChannel; }

    // Toolbar buttons by key ("TNewFile" ...); the commands are attached by the menu code.
    QAction* toolButton(const QString& key) const;
    std::map<QString, std::function<void()>> toolbarCommands;
    // Runs the command of a toolbar key; an unknown key does nothing.
    void tbToolBar_ButtonClick(const QString& key);

    // Runs when the window closes, after the position was stored: the rest of the
    // shut-down (feature-flag record, ...).
    std::function<void()> onShutDown;

    // Hidden lists and editors filled by the layout.
    QComboBox* Combo1 = nullptr;
    QComboBox* ComboCTCSS = nullptr;
    QComboBox* ComboDCS = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* ComboStep = nullptr;
    QComboBox* ComboWN = nullptr;
    QComboBox* ComboPower = nullptr;
    QComboBox* ComboDe_CTC_Type = nullptr;
    QComboBox* ComboDe_CTCSS = nullptr;
    QComboBox* ComboDe_CDCSS = nullptr;
    QComboBox* ComboEn_CTC_Type = nullptr;
    QComboBox* ComboEn_CTCSS = nullptr;
    QComboBox* ComboEn_CDCSS = nullptr;
    QComboBox* ComboOptSig = nullptr;

    // Hyper panel (index 12 of Combo2 does not exist).
    QGroupBox* Frame1 = nullptr;
    std::array<QComboBox*, 14> Combo2{};
    std::array<QCheckBox*, 9> Check1{};
    std::array<QLabel*, 7> Label1{};
    std::array<QLabel*, 2> Label2{};
    QLabel* Label3 = nullptr;

    // ==== Menus, toolbar commands, tree clicks and file commands ====
    // (frm_main_menus.cpp, frm_main_tree.cpp, file_commands.cpp)
public:
    // The radio commands, served by the link code; an empty one does nothing.
    struct RadioCommands {
        std::function<void()> read;      // mnuProRead, "TCommRead"
        std::function<void()> write;     // MnuProWrite, "TCommWrite"
        std::function<void()> embedded;  // MnuEMg, tree node "N9"
        std::function<void()> password;  // MnuProPassWord
    };
    RadioCommands radioCommands;
    // The double-click handling of a grid (0 or 2), run after a view command; served by the
    // cell-editing code, empty until then.
    std::function<void(int grid)> gridDoubleClick;

    // Where the dialogs open; the window's own launcher (which opens nothing until dialogs
    // are registered) unless another is set. Null puts the window's own back.
    DialogLauncher& dialogLauncher();
    void setDialogLauncher(DialogLauncher* launcher);
    // The Open and Save dialogs; the Qt dialogs unless others are set (null: back to them).
    void setFileDialogs(FileDialogs* dialogs);
    FileCommands& fileCommands();

    // Menus and their items by name ("mnuFile", "mnuFileNew" ...); null when unknown.
    QMenu* menuNamed(const QString& name) const;
    QAction* menuItem(const QString& name) const;

    // File commands; each returns whether it completed (Save: whether the data were saved).
    bool mnuFileNew_Click();
    bool mnuFileOpen_Click();
    bool mnuFileSave_Click();
    bool mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    bool MnuSetInit_Click();

    // The tree's click handling by node key ("N4" ...); unknown keys hide the editors only.
    void tvTreeView_NodeClick(const QString& key);
    // The tree node of a key, null when the tree has none.
    QTreeWidgetItem* treeNode(const QString& key) const;

private:
    void CreateMenus();
    void CreateTree();
    // Highlights the tree node of the channel view shown, so tree and grid agree.
    void ShowViewInTree();
    void ShowDialog(int id);  // a DialogId
    void ShowChannelView(int target);
    void ToggleBar(QAction* item, QWidget* bar);
    void ShowHelpContents();

    std::shared_ptr<DialogLauncher> ownLauncher_;
    DialogLauncher* launcher_ = nullptr;
    std::shared_ptr<FileDialogs> qtFileDialogs_;
    std::shared_ptr<FileCommands> fileCommands_;
    QMenuBar* menuBar_ = nullptr;
    // ==== end of menus, toolbar commands, tree clicks and file commands ====

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateToolBar();
    void CreateEditors();
    void CreateHyperPanel();
    void ConnectHyperPanel();
    void LoadHyperPanelLists();
    void ShowHyperPanelValues(int h);
    void Form_Load();
    void SetMenuStates();
    void ShowWindowPosition();
    void StoreWindowPosition();
    void SetGridColours(GridControl* grid);
    void ClearGridRow(int row);
    void RowTextsFromLanguage();

    App& app_;
    // Qt's own texts in the language the window shows.
    QtTranslations qtTexts_;

    QWidget* central_ = nullptr;
    QToolBar* tbToolBar = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QTreeWidget* tvTreeView = nullptr;
    QWidget* imgSplitter = nullptr;
    QWidget* picSplitter = nullptr;
    std::array<GridControl*, 3> MSFlexGrid1{};

    bool mRefreshing = false;
    bool mLoaded = false;
    bool mIgnoreToneClick = false;
    bool mMoving = false;
    bool mLayingOut = false;
    int mSplitLimit = kSplitGapTwips;
    int splitterLeft_ = kTreeLeftTwips;  // imgSplitter's left edge, twips
    int picLeft_ = 0;                    // picSplitter's left edge while dragging, twips
    ChannelInfo mRowChannel{};

    // Language texts of the row cells, read once per layout (the grid redraws often).
    struct RowTexts {
        QString none;      // 1206
        QString low;       // 1204
        QString mid;       // 1221
        QString high;      // 1205
    } rowTexts_;

    // ==== In-place cell editing (frm_main_editors.cpp) ====
public:
    // Grid-0 text editors; the list editors are the Combo... members above.
    QLineEdit* TextFreRx = nullptr;
    QLineEdit* TextFreTx = nullptr;
    QLineEdit* TextName = nullptr;

    // Commits the open grid-0 editor, if any, and hides it.
    void SaveOldData();
    // Commits the grid-2 editor (only Index 2).
    void SaveOldGridData(int Index);
    // Commits every open cell editor into the table and record it was opened on and closes
    // it. Run before anything changes the view or replaces the data the grids show.
    void CommitOpenEditor();
    // A double-click or Enter on grid Index: opens the editor of the current cell.
    void MSFlexGrid1_DblClick(int Index);
    // Opens the channel dialog for a row of grid 0 (the ">>" column); set by the lead code.
    std::function<void(int row)> openChannelDialog;

    int freqListEditRow() const { return gFreqListEditRow; }
    int freqListEditCol() const { return gFreqListEditCol; }

private:
    void CreateCellEditors();
    void PlaceEditor(QWidget* editor, bool cellHeight);
    void PresetListEditor(QComboBox* list);
    void PresetToneList(QComboBox* list);
    bool CheckRowHasFre(int row);
    void ShowDecodeToneEditor(int n);
    void ShowEncodeToneEditor(int n);
    void EditorListClick(QComboBox* list, int index);
    void EditorEnter(QWidget* editor);
    void ToneListEnter(QComboBox* list);
    void QueueTab();
    void Grid0EnterCell();
    void Grid0KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void Grid2EnterCell(int row, int col);
    void Text2Enter();
    QWidget* OpenGrid0Editor() const;

    int gFreqListEditRow = 0;
    int gFreqListEditCol = 0;
    int mEditorTarget = -1;  // table and row the open grid-0 editor was opened on
    int mEditorRow = 0;
    QString mEditorOpenText;  // what the open text editor showed when it opened
    // ==== end of in-place cell editing ====
};

}  // namespace kt::ui
