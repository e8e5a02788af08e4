/*
 * Builds the DTMF dialog and its special-call dialog as Qt windows over FrmDTMFState and
 * FrmDTMFSpecialState. Widgets are created in tab order and named after the state's controls, so a
 * FormMirror binds them by name and they are found again by name for layout, which places them
 * from their size hints. User actions run inside mirror_->UserAction. OK asks the state whether to
 * go on; if so a 50 ms single-shot timer runs the state's timer step, and the dialog accepts only
 * once the state reports itself unloaded, while any other close runs the state's cancel. The
 * special dialog works on the same FrmDTMFState and opens through the state's showSpecial hook.
 */
#include "ui/signalling/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "core/app.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

constexpr int kMargin = 240;     // twips
constexpr int kRowHeight = 330;
constexpr int kRowStep = 420;
constexpr int kLabelGap = 100;   // a label ends this far left of its control
constexpr int kListWidth = 1875;  // the widest entry, "Alert + Transpond", whole
constexpr int kLongBoxWidth = 3000;
constexpr int kRemoteBoxWidth = 2000;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
// Property key under which each code box keeps its code index; eventFilter reads it back on focus.
constexpr const char* kCodeIndex = "ktCodeIndex";

// Layout is worked out in twips and converted to pixels only here.
int X(int twips) { return TwipsToPixelsX(twips); }
int Y(int twips) { return TwipsToPixelsY(twips); }

// Each widget gets an object name, which is how Child and the mirror find it.
template <typename W>
W* Make(QWidget* parent, const std::string& name) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromStdString(name));
    return w;
}

// Plain text, so label captions are never read as rich text.
QLabel* MakeLabel(QWidget* parent, const std::string& name) {
    auto* label = Make<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

template <typename W>
W* Child(const QWidget* window, const std::string& name) {
    // findChild searches all descendants and returns null when no widget has the name.
    return window->findChild<W*>(QString::fromStdString(name));
}

// Code boxes upper-case their input and take only DtmfChar characters; text is selected on focus.
BoxInput CodeBoxInput() {
    BoxInput input{DtmfChar};
    input.upperCase = true;
    input.selectAllOnFocus = true;
    input.hookContextMenu = false;
    return input;
}

// Digit-only boxes, used for Text3 and the special dialog's Text1.
BoxInput DigitBoxInput() {
    BoxInput input{DigitChar};
    input.selectAllOnFocus = true;
    input.hookContextMenu = false;
    return input;
}

}  // namespace

// ---- FrmDTMF ----

FrmDTMF::FrmDTMF(App& app, QWidget* parent) : QDialog(parent), app_(app), state_(app) {
    setObjectName("FrmDTMF");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    BuildWidgets();

    // One-shot 50 ms timer that completes OK after the state has approved it.
    okTimer_ = new QTimer(this);
    okTimer_->setObjectName("OKTimer");
    okTimer_->setSingleShot(true);
    okTimer_->setInterval(50);
    connect(okTimer_, &QTimer::timeout, this, [this] { OnOkTimer(); });

    // The state asks for focus by control name; the widget is looked up through the mirror.
    state_.onFocus = [this](const std::string& name) {
        if (QWidget* w = mirror_->WidgetOf(name)) w->setFocus(Qt::OtherFocusReason);
    };
    // The state opens the special dialog through this hook, modally.
    state_.showSpecial = [this] { ShowSpecial(); };
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    // Layout comes last: it measures labels and buttons by their size hints, which depend on the
    // texts bound from the state.
    LayoutWidgets();
}

FrmDTMF::~FrmDTMF() {
    // The mirror lets go of the state before the state goes.
    delete mirror_;
    mirror_ = nullptr;
}

void FrmDTMF::BuildWidgets() {
    // Creation order is the tab order: the settings, the PTT-ID, kill and stun codes, the
    // memories, then the buttons.
    for (int i : {0, 1, 3}) Make<QComboBox>(this, FrmDTMFState::ListName(i));
    for (int i = 0; i <= 12; ++i) MakeLabel(this, FrmDTMFState::Indexed("Label3", i))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Make<QComboBox>(this, "Combo1_2");
    auto* own = Make<QLineEdit>(this, "Text3");
    InstallBoxInput(own, DigitBoxInput());
    // Leaving Text3 runs the state's check as a user action.
    InstallFocusLost(own, [this] { mirror_->UserAction([this] { state_.Text3LostFocus(); }); });
    for (int i = 5; i <= 12; ++i) Make<QComboBox>(this, FrmDTMFState::ListName(i));
    Make<QCheckBox>(this, "Check1");

    // Each code index gets a label and a line edit carrying its index, with the dialog filtering
    // the edit's events to see focus.
    const auto codeBox = [this](QWidget* parent, int i) {
        MakeLabel(parent, FrmDTMFState::Indexed("Label1", i));
        auto* box = Make<QLineEdit>(parent, FrmDTMFState::CodeBoxName(i));
        InstallBoxInput(box, CodeBoxInput());
        box->setProperty(kCodeIndex, i);
        box->installEventFilter(this);
    };
    // PTT-ID, kill and stun boxes sit on the dialog; the memory indices 0 to kMemoryBoxes - 1 go
    // into Frame1 below.
    for (int i = FrmDTMFState::kPttIdBegin; i < FrmDTMFState::kCodeBoxes; ++i) codeBox(this, i);

    auto* frame = Make<QGroupBox>(this, "Frame1");
    MakeLabel(frame, "Label2");
    for (int i = 0; i < FrmDTMFState::kMemoryBoxes; ++i) codeBox(frame, i);
    auto* special = Make<QPushButton>(frame, "CommandSpecial");
    connect(special, &QPushButton::clicked, this, [this] { mirror_->UserAction([this] { state_.CommandSpecialClick(); }); });

    auto* ok = Make<QPushButton>(this, "CommandOK");
    auto* cancel = Make<QPushButton>(this, "CommandCancel");
    connect(ok, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    // Enter moves focus on like Tab.
    InstallEnterAsTabOnDialog(this);
}

void FrmDTMF::LayoutWidgets() {
    // Settings column: every label ends kLabelGap left of the lists, which start where the
    // widest label leaves room.
    struct Row {
        const char* control;
        const char* label;
    };
    // Rows top to bottom; Check1 has no label of its own.
    const Row rows[] = {{"Combo1_2", "Label3_2"},  {"Text3", "Label3_4"},    {"Combo1_5", "Label3_5"},
                        {"Combo1_6", "Label3_6"},  {"Combo1_7", "Label3_7"},  {"Combo1_8", "Label3_8"},
                        {"Combo1_9", "Label3_9"},  {"Combo1_10", "Label3_10"}, {"Combo1_11", "Label3_11"},
                        {"Combo1_12", "Label3_12"}, {"Check1", nullptr}};
    int widest = 0;
    for (int i = 0; i <= 12; ++i) {
        if (auto* label = Child<QLabel>(this, FrmDTMFState::Indexed("Label3", i))) widest = std::max(widest, label->sizeHint().width());
    }
    // Lists start at 2000 twips, or further right when the widest label plus margin and gap needs
    // more room.
    const int listX = std::max(X(2000), X(kMargin) + widest + X(kLabelGap));
    int y = Y(kMargin);
    // right tracks the left column's right edge, which decides where Frame1 starts.
    int right = listX + X(kListWidth);
    for (const Row& row : rows) {
        auto* control = Child<QWidget>(this, row.control);
        // The check box keeps its natural width and may push right out.
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setGeometry(listX, y, check->sizeHint().width(), Y(kRowHeight));
            right = std::max(right, check->geometry().right());
        } else {
            control->setGeometry(listX, y, X(kListWidth), Y(kRowHeight));
        }
        if (row.label) PlaceLabelLeftOf(Child<QLabel>(this, row.label), control, kLabelGap);
        y += Y(kRowStep);
    }
    // The hidden lists keep a place in the column too.
    for (int i : {0, 1, 3}) {
        // All three sit on the first row's place, overlapping Combo1_2.
        auto* list = Child<QComboBox>(this, FrmDTMFState::ListName(i));
        list->setGeometry(listX, Y(kMargin), X(kListWidth), Y(kRowHeight));
        PlaceLabelLeftOf(Child<QLabel>(this, FrmDTMFState::Indexed("Label3", i)), list, kLabelGap);
    }

    // PTT-ID, kill and stun codes below, each label above its box.
    y += Y(120);
    for (int i = FrmDTMFState::kPttIdBegin; i < FrmDTMFState::kCodeBoxes; ++i) {
        auto* label = Child<QLabel>(this, FrmDTMFState::Indexed("Label1", i));
        label->adjustSize();
        label->move(X(kMargin), y);
        y += label->height() + Y(30);
        // Boxes from kKillBox on are 2000 twips wide, the others 3000.
        const int width = i >= FrmDTMFState::kKillBox ? kRemoteBoxWidth : kLongBoxWidth;
        Child<QLineEdit>(this, FrmDTMFState::CodeBoxName(i))->setGeometry(X(kMargin), y, X(width), Y(kRowHeight));
        // The column's width is that of the box or of its label, whichever is wider.
        right = std::max(right, X(kMargin) + std::max(X(width), label->width()));
        y += Y(kRowHeight) + Y(120);
    }
    const int leftBottom = y;

    // The memories in their frame at the right.
    auto* frame = Child<QGroupBox>(this, "Frame1");
    auto* header = Child<QLabel>(frame, "Label2");
    header->adjustSize();
    header->move(X(120), Y(300));
    int mWidth = 0;
    for (int i = 0; i < FrmDTMFState::kMemoryBoxes; ++i) {
        auto* label = Child<QLabel>(frame, FrmDTMFState::Indexed("Label1", i));
        label->adjustSize();
        mWidth = std::max(mWidth, label->width());
    }
    // Memory boxes line up after the widest memory label plus the gap.
    const int boxX = X(120) + mWidth + X(kLabelGap);
    int fy = header->geometry().bottom() + Y(120);
    for (int i = 0; i < FrmDTMFState::kMemoryBoxes; ++i) {
        auto* box = Child<QLineEdit>(frame, FrmDTMFState::CodeBoxName(i));
        box->setGeometry(boxX, fy, X(kLongBoxWidth), Y(kRowHeight));
        PlaceLabelLeftOf(Child<QLabel>(frame, FrmDTMFState::Indexed("Label1", i)), box, kLabelGap);
        // Memory rows step 390 twips, a little tighter than the settings column.
        fy += Y(kRowStep) - Y(30);
    }
    auto* special = Child<QPushButton>(frame, "CommandSpecial");
    const int specialWidth = std::max(X(1800), special->sizeHint().width());
    special->setGeometry(boxX, fy + Y(60), specialWidth, Y(kButtonHeight));
    // The frame spans the widest of boxes, special button and header, plus 160 twips.
    const int frameWidth = std::max({boxX + X(kLongBoxWidth), special->geometry().right(), header->geometry().right()}) + X(160);
    const int frameX = right + X(kMargin);
    frame->setGeometry(frameX, Y(120), frameWidth, special->geometry().bottom() + Y(200));

    // OK and Cancel at the bottom right.
    const int width = frame->geometry().right() + X(kMargin);
    // The buttons sit 200 twips below whichever is lower, the left column or the frame.
    const int buttonY = std::max(leftBottom, frame->geometry().bottom()) + Y(200);
    auto* ok = Child<QPushButton>(this, "CommandOK");
    auto* cancel = Child<QPushButton>(this, "CommandCancel");
    const int buttonWidth = std::max({X(kButtonWidth), ok->sizeHint().width(), cancel->sizeHint().width()});
    cancel->setGeometry(width - X(kMargin) - buttonWidth, buttonY, buttonWidth, Y(kButtonHeight));
    // Cancel is right-aligned; OK sits one margin to its left, both at the widest needed width.
    ok->setGeometry(cancel->x() - X(kMargin) - buttonWidth, buttonY, buttonWidth, Y(kButtonHeight));
    setFixedSize(width, buttonY + Y(kButtonHeight) + Y(kMargin));
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const QVariant index = watched->property(kCodeIndex);
        // Only the code boxes carry the index property; focus arriving before the mirror exists is
        // ignored.
        if (index.isValid() && mirror_ != nullptr) mirror_->UserAction([&] { state_.Text2GotFocus(index.toInt()); });
    }
    // The event is passed on, never consumed here.
    return QDialog::eventFilter(watched, event);
}

void FrmDTMF::OnOk() {
    bool start = false;
    mirror_->UserAction([&] { start = state_.CommandOKClick(); });
    // The timer starts only when the state approves OK; otherwise the dialog stays open.
    if (start) okTimer_->start();
}

void FrmDTMF::OnOkTimer() {
    mirror_->UserAction([this] { state_.OKTimerTimer(); });
    // The dialog accepts only once the state has unloaded itself.
    if (state_.Unloaded()) accept();
}

void FrmDTMF::OnCancel() { reject(); }

void FrmDTMF::done(int result) {
    // The timer is stopped so it cannot fire after the close; any close the state has not finished
    // itself runs its cancel.
    okTimer_->stop();
    if (!state_.Unloaded()) state_.CommandCancelClick();
    QDialog::done(result);
}

void FrmDTMF::ShowSpecial() {
    // The special dialog edits the same FrmDTMFState, by reference.
    FrmDTMFSpecial special(app_, state_, this);
    special.exec();
}

// ---- FrmDTMFSpecial ----

FrmDTMFSpecial::FrmDTMFSpecial(App& app, FrmDTMFState& dtmf, QWidget* parent)
    : QDialog(parent), state_(app, dtmf) {
    setObjectName("FrmDTMFSpecial");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));

    auto* label1 = MakeLabel(this, "Label1");
    auto* mode = Make<QComboBox>(this, "Combo1_0");
    auto* frame = Make<QGroupBox>(this, "Frame1");
    auto* label2 = MakeLabel(frame, "Label2");
    auto* counterpart = Make<QLineEdit>(frame, "Text1");
    InstallBoxInput(counterpart, DigitBoxInput());
    // Leaving the counterpart box runs the state's check as a user action.
    InstallFocusLost(counterpart, [this] { mirror_->UserAction([this] { state_.Text1LostFocus(); }); });
    auto* ok = Make<QPushButton>(this, "CommandOK");
    auto* cancel = Make<QPushButton>(this, "CommandCancel");
    // OK runs through the mirror before accept; Cancel calls the state directly and rejects.
    connect(ok, &QPushButton::clicked, this, [this] {
        mirror_->UserAction([this] { state_.CommandOKClick(); });
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        state_.CommandCancelClick();
        reject();
    });
    InstallEnterAsTabOnDialog(this);

    // The state is loaded before the mirror binds, so the widgets show loaded texts when layout
    // measures them.
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();

    // The mode list starts at 1500 twips at least, further right when Label1 needs room.
    const int modeX = std::max(X(1500), X(kMargin) + label1->sizeHint().width() + X(kLabelGap));
    mode->setGeometry(modeX, Y(kMargin), X(1600), Y(kRowHeight));
    PlaceLabelLeftOf(label1, mode, kLabelGap);
    const int textX = std::max(X(1260), X(120) + label2->sizeHint().width() + X(kLabelGap));
    counterpart->setGeometry(textX, Y(300), X(900), Y(kRowHeight));
    PlaceLabelLeftOf(label2, counterpart, kLabelGap);
    // The frame is wide enough for the mode list's right edge and for the counterpart box plus 240
    // twips.
    const int frameWidth = std::max(modeX + X(1600) - X(120), counterpart->geometry().right() + X(240));
    frame->setGeometry(X(120), Y(720), frameWidth, Y(840));
    const int width = frame->geometry().right() + X(kMargin);
    const int buttonWidth = std::max({X(1100), ok->sizeHint().width(), cancel->sizeHint().width()});
    const int buttonY = frame->geometry().bottom() + Y(200);
    cancel->setGeometry(width - X(kMargin) - buttonWidth, buttonY, buttonWidth, Y(kButtonHeight));
    ok->setGeometry(cancel->x() - X(kMargin) - buttonWidth, buttonY, buttonWidth, Y(kButtonHeight));
    setFixedSize(width, buttonY + Y(kButtonHeight) + Y(kMargin));
}

FrmDTMFSpecial::~FrmDTMFSpecial() {
    // The mirror is released before state_, a member, is destroyed.
    delete mirror_;
    mirror_ = nullptr;
}

void ShowDTMFDialog(App& app, QWidget* owner) {
    FrmDTMF dialog(app, owner);
    // The dialog lives on the stack; exec blocks until it closes.
    dialog.exec();
}

}  // namespace kt::ui
