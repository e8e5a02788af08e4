/*
 * Builds the communication-book window over FrmCommuBookState: a fixed-size dialog with the grid,
 * one line editor and four buttons, all placed in twips. The constructor sets up the grid widget,
 * loads the state, binds a FormMirror to it and then links the state's code list to the grid
 * widget through a CodeListGrid, with a character filter for each editable column. The import,
 * export and OK handlers run their state action inside codeGrid_->Act. Every way of closing passes
 * through done, which runs the state's Unload once before the dialog ends.
 */
#include "ui/signalling/frm_commu_book.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>

#include "core/app.h"
#include "ui/common/code_list_grid.h"
#include "ui/common/dialog_input.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/grid_control.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // Enter on the grid must not press a button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Button column in twips: all four buttons share x = 3720 and size 1215 x 375, differing only in
// their top (120, 600, 4200, 4680).
constexpr int kButtonLeft = 3720;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

}  // namespace

FrmCommuBook::FrmCommuBook(App& app, FileDialogs* dialogs, QWidget* parent)
    : QDialog(parent), app_(app), state_(app), dialogs_(dialogs) {
    // With no FileDialogs given, the dialog creates and owns Qt-backed ones, so dialogs_ is never
    // null after this.
    if (dialogs_ == nullptr) {
        ownDialogs_ = std::make_unique<QtFileDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    setObjectName("FrmCommuBook");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    // 5100 x 5280 twips: the grid fills 120 to 3600 across, and the buttons start at 3720.
    setFixedSize(TwipsToPixelsX(5100), TwipsToPixelsY(5280));

    MSFlexGrid1 = new GridControl(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setGeometry(TwipsRect(120, 120, 3480, 5040));
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    CommandInput = MakeButton(this, "CommandInput", TwipsRect(kButtonLeft, 120, kButtonWidth, kButtonHeight));
    CommandOutput = MakeButton(this, "CommandOutput", TwipsRect(kButtonLeft, 600, kButtonWidth, kButtonHeight));
    CommandOK = MakeButton(this, "CommandOK", TwipsRect(kButtonLeft, 4200, kButtonWidth, kButtonHeight));
    CommandCancel = MakeButton(this, "CommandCancel", TwipsRect(kButtonLeft, 4680, kButtonWidth, kButtonHeight));

    // The widget's rows, columns and colours are set before the state is loaded and the mirror is
    // bound to it.
    InitBookGrid();
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    // The CodeListGrid takes the mirror, so it can only be created after BindAll.
    codeGrid_ = new CodeListGrid(state_.MSFlexGrid1, MSFlexGrid1, *mirror_);
    // Call ID cells take digits only; name cells upper-case their input and take A to Z, digits
    // and space.
    BoxInput callId{&FrmCommuBookState::CallIdChar};
    callId.selectAllOnFocus = true;
    callId.hookContextMenu = false;
    BoxInput name{&FrmCommuBookState::NameChar};
    name.upperCase = true;
    name.selectAllOnFocus = true;
    name.hookContextMenu = false;
    codeGrid_->SetColumnInput(1, callId);
    codeGrid_->SetColumnInput(2, name);
    codeGrid_->Sync();

    connect(CommandInput, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
    connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

// The state goes before the widgets do: what links them goes first.
FrmCommuBook::~FrmCommuBook() {
    // codeGrid_ holds a reference to *mirror_, so it goes first; state_, a member, is destroyed
    // only after this body.
    delete codeGrid_;
    delete mirror_;
}

// Widths, alignment and colours; the texts come from the state.
void FrmCommuBook::InitBookGrid() {
    // Redraw stays off while the layout changes and is turned back on at the end; widths 500, 1000
    // and 1500 twips are for position, Call ID and name.
    GridControl* g = MSFlexGrid1;
    g->setRedraw(false);
    g->setCols(FrmCommuBookState::kCols);
    g->setRows(FrmCommuBookState::kRows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const int widths[] = {500, 1000, 1500};
    for (int c = 0; c < FrmCommuBookState::kCols; ++c) {
        g->setColWidth(c, widths[c]);
        g->setColAlignment(c, Qt::AlignCenter);
        g->setCellForeColorAt(0, c, QColor(0, 0, 155));
    }
    for (int r = 1; r < FrmCommuBookState::kRows; ++r) g->setCellForeColorAt(r, 0, QColor(0, 0, 255));
    g->setRedraw(true);
}

void FrmCommuBook::CommandInput_Click() {
    // A cancelled dialog yields no file and nothing happens; a failed read is reported by the
    // state itself.
    const std::optional<QString> file = dialogs_->OpenFile(FileDialogRequest{});
    if (!file) return;
    codeGrid_->Act([&] { state_.Import(file->toStdString()); });
}

void FrmCommuBook::CommandOutput_Click() {
    FileDialogRequest request;
    request.fileName = QString::fromStdString(app_.model.gBookFileName);
    const std::optional<QString> file = dialogs_->SaveFile(request);
    // The save dialog proposes the last book file name; a cancel, or MayReplaceChosenFile
    // refusing, stops before anything is written.
    if (!file || !MayReplaceChosenFile(app_, *file)) return;
    codeGrid_->Act([&] { state_.Export(file->toStdString()); });
}

void FrmCommuBook::CommandOK_Click() {
    // The state commits the open cell and stores the working copy before accept, which reaches
    // done and sorts the book.
    codeGrid_->Act([&] { state_.CommandOK_Click(); });
    accept();
}

void FrmCommuBook::CommandCancel_Click() { reject(); }

void FrmCommuBook::done(int result) {
    // unloaded_ makes the sort run once, even if done is reached more than once.
    if (!unloaded_) {
        unloaded_ = true;
        state_.Unload();
    }
    QDialog::done(result);
}

void ShowFrmCommuBook(App& app, FileDialogs* dialogs, QWidget* owner) {
    // The dialog lives on the stack; exec blocks until it closes.
    FrmCommuBook dialog(app, dialogs, owner);
    dialog.exec();
}

}  // namespace kt::ui
