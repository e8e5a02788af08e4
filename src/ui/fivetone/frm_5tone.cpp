/*
 * Builds the five-tone dialog's widgets at fixed twip positions and ties them to a Frm5ToneState
 * through a FormMirror, which pairs each widget with the state control of the same object name,
 * and through a CodeListGrid for the 100-row code list. Every button or focus rule goes through
 * Act: it runs the state rule as a user action, and SyncAll then pushes state back into the
 * widgets and applies any focus the state asked for. The state reaches the window only through the
 * callbacks set in the constructor: focus requests, the two nested dialogs and the change notice.
 * The destructor clears these callbacks so the state never calls into a destroyed window. Focus
 * loss on the own-ID box is staged so that leaving it for Cancel checks nothing and leaving it for
 * OK lets OK apply the own ID once.
 */
#include "ui/fivetone/frm_5tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include "core/app.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/fivetone/release_focus.h"
#include "ui/common/code_list_grid.h"
#include "ui/common/grid_control.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/fivetone/call_code_builder.h"

namespace kt::ui {
namespace {

// Object names take the form base_index, so Name("Combo1", 3) is "Combo1_3", the name under which
// the state created that list.
QString Name(const char* base, int index) { return QString("%1_%2").arg(base).arg(index); }

template <typename W>
W* Make(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    // The parent owns the widget through Qt's object tree, so nothing here deletes it. Positions
    // and sizes are given in twips and converted separately for each axis.
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(TwipsToPixelsX(x), TwipsToPixelsY(y), TwipsToPixelsX(w), TwipsToPixelsY(h));
    return widget;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    auto* box = Make<QLineEdit>(parent, name, x, y, w, h);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace

Frm5Tone::Frm5Tone(App& app, QWidget* parent) : QDialog(parent), app_(app), state_(app) {
    setObjectName("Frm5Tone");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    BuildControls();

    // onFocus only records the name; the focus moves at the next SyncAll, after the widgets show
    // the state that asked for it.
    state_.onFocus = [this](const std::string& name) { FocusControl(name); };
    // Both nested dialogs are modal and run inside the state's button rule. That rule therefore
    // continues, for example by re-showing the standard's table, only after the dialog closes.
    state_.showUserStandard = [this] {
        Frm5ToneDefTS dialog(app_, this);
        dialog.exec();
    };
    state_.showSpecial = [this] {
        FrmSpecial dialog(app_, state_, this);
        dialog.exec();
    };

    // Load runs before the mirror exists, so its control changes reach the widgets only once
    // BindAll has bound them.
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    // Grid cells are no controls: refresh them with the controls.
    auto controlsChanged = state_.onChanged;
    // Wraps whatever change handler is in place when this line runs. The singleShot defers the
    // full refresh to the event loop, so a change raised in the middle of a rule does not refresh
    // widgets while that rule is still running.
    state_.onChanged = [this, controlsChanged] {
        if (controlsChanged) controlsChanged();
        QTimer::singleShot(0, this, [this] { SyncAll(); });
    };
    mirror_->BindAll();

    // Labels end 100 twips before their controls.
    for (int i = 0; i <= 12; ++i) {
        const QString control = i == 0 ? QString("Text2") : Name("Combo1", i);
        PlaceLabelLeftOf(findChild<QWidget*>(Name("Label1", i)), findChild<QWidget*>(control), 100);
    }
    PlaceLabelLeftOf(findChild<QWidget*>("Label3"), findChild<QWidget*>("Combo6"), 100);
    PlaceLabelLeftOf(findChild<QWidget*>("Label4_0"), findChild<QWidget*>("Combo7_0"), 100);
    PlaceLabelLeftOf(findChild<QWidget*>("Label4_1"), findChild<QWidget*>("Combo7_1"), 100);
    PlaceLabelLeftOf(findChild<QWidget*>("Label4_2"), findChild<QWidget*>("Text5"), 100);
    PlaceLabelLeftOf(findChild<QWidget*>("Label4_3"), findChild<QWidget*>("Text7"), 100);
    for (int i = 0; i <= 1; ++i)
        PlaceLabelLeftOf(findChild<QWidget*>(Name("Label2", i)), findChild<QWidget*>(Name("Text4", i)), 100);

    // ConnectGrid dereferences mirror_, so it must come after the mirror is made.
    ConnectGrid();
    InstallEnterAsTabOnDialog(this);
    SyncAll();
}

Frm5Tone::~Frm5Tone() {
    // The grid link and the mirror go before the state they watch; no focus rule runs from
    // here on.
    delete codeGrid_;
    codeGrid_ = nullptr;
    delete mirror_;
    mirror_ = nullptr;
    ReleaseFocus(this);
    // state_ is a member and is destroyed only after this body has run. Clearing the lambdas that
    // capture this keeps any late call from reaching the window.
    state_.onChanged = nullptr;
    state_.onFocus = nullptr;
    state_.showUserStandard = nullptr;
    state_.showSpecial = nullptr;
}

void Frm5Tone::BuildControls() {
    // Left column: own ID and the settings lists 1 to 10.
    MakeBox(this, "Text2", 2300, 120, 1800, 300);
    // Labels get a placeholder 100-by-100 geometry; PlaceLabelLeftOf in the constructor moves each
    // one next to its control.
    for (int i = 0; i <= 12; ++i) Make<QLabel>(this, Name("Label1", i), 0, 0, 100, 100);
    // Wide enough for the longest response, "Alert + Transpond".
    for (int i = 1; i <= 10; ++i) Make<QComboBox>(this, Name("Combo1", i), 2300, 120 + 400 * i, 1875, 315);

    // Information codes, with the decode time, first code delay and side tone below them.
    auto* frame2 = Make<QGroupBox>(this, "Frame2", 4500, 60, 6000, 2500);
    Make<QLabel>(frame2, "Label3", 0, 0, 100, 100);
    Make<QComboBox>(frame2, "Combo6", 2200, 300, 1000, 315);
    auto* frame3 = Make<QGroupBox>(frame2, "Frame3", 120, 700, 5760, 1700);
    // Function and response as wide as the settings' lists, for the same responses.
    Make<QComboBox>(frame3, "Combo7_0", 1300, 300, 1875, 315);
    Make<QComboBox>(frame3, "Combo7_1", 1300, 800, 1875, 315);
    Make<QLabel>(frame3, "Label4_0", 0, 0, 100, 100);
    Make<QLabel>(frame3, "Label4_1", 0, 0, 100, 100);
    MakeBox(frame3, "Text5", 4100, 300, 1500, 300);
    MakeBox(frame3, "Text7", 4100, 800, 1500, 300);
    Make<QLabel>(frame3, "Label4_2", 0, 0, 100, 100);
    Make<QLabel>(frame3, "Label4_3", 0, 0, 100, 100);
    Make<QComboBox>(this, "Combo1_11", 6700, 2700, 1500, 315);
    Make<QComboBox>(this, "Combo1_12", 6700, 3100, 1500, 315);
    Make<QCheckBox>(this, "Check1", 4700, 3500, 3000, 300);

    // The code list and its cell editors.
    grid_ = Make<GridControl>(this, "MSHFlexGrid1", 120, 4600, 10700, 3700);
    // There are 101 rows: header row 0 plus rows 1 to 100, one per entry of the block's 100 codes.
    // Column 0 holds the row number, and columns 1 to 5 hold the type, code, standard, tone length
    // and name.
    grid_->setRows(101);
    grid_->setCols(6);
    grid_->setRowHeight(0, 500);
    const int widths[] = {400, 1200, 4300, 1600, 1800, 1050};
    for (int c = 0; c < 6; ++c) {
        grid_->setColWidth(c, widths[c]);
        grid_->setColAlignment(c, Qt::AlignCenter);
        grid_->setCellForeColorAt(0, c, QColor(0, 0, 155));
    }
    for (int r = 1; r < 101; ++r) grid_->setCellForeColorAt(r, 0, QColor(0, 0, 255));
    // The four cell editors are created at the origin, each as wide as its column: Text3 is 4300
    // for the code, Text6 is 1050 for the name, Combo2 is 1600 for the standard and Combo3 is 1800
    // for the length.
    Make<QLineEdit>(this, "Text3", 0, 0, 4300, 285);
    Make<QLineEdit>(this, "Text6", 0, 0, 1050, 285);
    Make<QComboBox>(this, "Combo2", 0, 0, 1600, 315);
    Make<QComboBox>(this, "Combo3", 0, 0, 1800, 315);

    Make<QPushButton>(this, "Command1", 120, 8400, 1500, 375);
    Make<QPushButton>(this, "Command4", 1740, 8400, 1900, 375);
    Make<QPushButton>(this, "CommandOK", 6600, 8400, 1300, 375);
    Make<QPushButton>(this, "CommandCancel", 8000, 8400, 1300, 375);

    // PTT-ID begin and end.
    for (int i = 0; i <= 1; ++i) {
        // Frame i sits at x = 120 + 5400 i: 120 for the begin code and 5520 for the end code.
        auto* frame = Make<QGroupBox>(this, Name("Frame1", i), 120 + 5400 * i, 8900, 5300, 1300);
        MakeBox(frame, Name("Text4", i), 900, 300, 4200, 300);
        Make<QLabel>(frame, Name("Label2", i), 0, 0, 100, 100);
        Make<QComboBox>(frame, Name("Combo4", i), 120, 800, 1900, 315);
        Make<QComboBox>(frame, Name("Combo5", i), 2100, 800, 1000, 315);
        // The begin frame's button is Command2 and the end frame's is Command3, matching
        // special-call modes 1 and 2.
        Make<QPushButton>(frame, i == 0 ? "Command2" : "Command3", 3300, 780, 1800, 375);
    }

    // The standard's table along the right edge.
    auto* side = Make<QPlainTextEdit>(this, "Text1", 10950, 60, 2500, 10140);
    ShowReadOnly(side);
    side->setLineWrapMode(QPlainTextEdit::NoWrap);
    side->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    resize(TwipsToPixelsX(13560), TwipsToPixelsY(10320));

    // Box rules.
    auto* text2 = findChild<QLineEdit*>("Text2");
    InstallBoxInput(text2, {DigitChar, false, true, true, true});
    // Text2 is the box that reaches the state's own-ID rule, and its refusal message is shown by
    // OwnIdLeft.
    InstallFocusLost(text2, [this] {
        if (mirror_ == nullptr) return;  // closing
        QWidget* to = QApplication::focusWidget();
        // Cancel always closes: leaving the own ID for it checks nothing.
        if (to == findChild<QWidget*>("CommandCancel")) return;
        // OK runs the check and change itself, once; a press on OK that ends without a click
        // leaves them for when OK loses the focus.
        if (to == findChild<QWidget*>("CommandOK")) {
            ownIdPending_ = true;
            return;
        }
        OwnIdLeft();
    });
    // OnOk clears ownIdPending_ before OK's rule runs, so after a real click this handler does
    // nothing. The own-ID rule runs here only when OK lost the focus without being clicked, and
    // never when the focus moved on to Cancel.
    InstallFocusLost(findChild<QWidget*>("CommandOK"), [this] {
        if (mirror_ == nullptr || !ownIdPending_) return;
        ownIdPending_ = false;
        if (QApplication::focusWidget() != findChild<QWidget*>("CommandCancel")) OwnIdLeft();
    });
    for (int i = 0; i <= 1; ++i) {
        auto* box = findChild<QLineEdit*>(Name("Text4", i));
        InstallBoxInput(box, {HexChar, true, true, true, true});
        InstallFocusLost(box, [this, i] {
            // Act refreshes right after the rule, so the box shows the re-encoded code as soon as
            // it loses the focus.
            if (mirror_ != nullptr) Act([this, i] { state_.Text4LostFocus(i); });
        });
    }
    InstallBoxInput(findChild<QLineEdit*>("Text5"), {HexChar, true, true, true, false});
    auto* text7 = findChild<QLineEdit*>("Text7");
    InstallBoxInput(text7, {AsciiPrintable, false, false, true, false});
    text7->setProperty("ktEnterAsTab", true);  // Enter does nothing in the name box

    // OK goes through OnOk, which decides on closing; Cancel runs no state rule at all.
    connect(findChild<QPushButton*>("CommandOK"), &QPushButton::clicked, this, [this] { OnOk(); });
    connect(findChild<QPushButton*>("CommandCancel"), &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, [this] { Act([this] { state_.Command1Click(); }); });
    connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this, [this] { Act([this] { state_.Command2Click(); }); });
    connect(findChild<QPushButton*>("Command3"), &QPushButton::clicked, this, [this] { Act([this] { state_.Command3Click(); }); });
    connect(findChild<QPushButton*>("Command4"), &QPushButton::clicked, this, [this] { Act([this] { state_.Command4Click(); }); });
}

void Frm5Tone::ConnectGrid() {
    // The grid link needs the state's grid model, the widget and the mirror. Column 2, the code,
    // takes hexadecimal input and column 5, the name, takes radio-name characters.
    codeGrid_ = new CodeListGrid(state_.Grid(), grid_, *mirror_);
    codeGrid_->SetColumnInput(2, {HexChar, true, true, true, true});
    codeGrid_->SetColumnInput(5, {RadioNameChar, false, true, true, false});
    // A double-click reaches the state's reset of a special-call row.
    connect(grid_, &GridControl::gridDblClick, this, [this] { Act([this] { state_.GridDblClick(); }); });
}

// SyncAll runs straight after the rule, not deferred, so the widgets and any requested focus are
// up to date when the handler returns.
void Frm5Tone::Act(const std::function<void()>& action) {
    mirror_->UserAction(action);
    SyncAll();
}

void Frm5Tone::SyncAll() {
    // mirror_ is null before the constructor creates it and during destruction; in both cases
    // there is nothing to sync.
    if (mirror_ == nullptr) return;
    // Only one of the two is called: the grid link's Sync once it exists, and the mirror's Sync
    // before that.
    if (codeGrid_ != nullptr) codeGrid_->Sync();
    else mirror_->Sync();
    if (!pendingFocus_.empty()) {
        // The name is copied and cleared before setFocus. setFocus can set off focus-lost rules
        // that ask for focus again, and that newer request must survive this call.
        const std::string name = pendingFocus_;
        pendingFocus_.clear();
        // A request for a widget that is unknown or hidden is dropped, not kept for later.
        if (QWidget* w = mirror_->WidgetOf(name); w != nullptr && w->isVisible()) {
            w->setFocus(Qt::OtherFocusReason);
            if (auto* box = qobject_cast<QLineEdit*>(w)) box->selectAll();
        }
    }
}

void Frm5Tone::FocusControl(const std::string& name) { pendingFocus_ = name; }

void Frm5Tone::OwnIdLeft() {
    // Five or more characters pass the state's length check, so the rule can run at once, inside
    // the focus change.
    if (state_.Text("Text2").Text().size() >= 5) {
        // Runs before the control that takes the focus acts (a grid cell opens its editor
        // only after the own ID has been carried into the codes).
        Act([this] { state_.Text2LostFocus(); });
        return;
    }
    // The refusal shows a message: after the focus change, not inside it.
    QPointer<Frm5Tone> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->mirror_ != nullptr && self->isVisible()) self->Act([self] { self->state_.Text2LostFocus(); });
    });
}

void Frm5Tone::OnOk() {
    // Cleared first so that OK's own focus-lost handler does not run the own-ID rule a second
    // time; CommandOK applies the own ID itself.
    ownIdPending_ = false;
    bool ok = false;
    Act([&] { ok = state_.CommandOK(); });
    // On false the dialog stays open; the state has already shown its message and may have asked
    // for a focus.
    if (ok) accept();
}

void Frm5Tone::OnCancel() { reject(); }

// Closing by the title-bar box runs no state rule, so nothing from the working copy reaches the
// settings.
void Frm5Tone::closeEvent(QCloseEvent* event) {
    // The close box is Cancel.
    event->accept();
    QDialog::closeEvent(event);
}

// Modal: edits reach the radio's settings only through a successful CommandOK.
void ShowFrm5Tone(App& app, QWidget* owner) {
    Frm5Tone dialog(app, owner);
    dialog.exec();
}

}  // namespace kt::ui
