/*
 * Builds the Qt window of the channel edit dialog. Its widgets carry the names of FrmCHEditState's
 * controls, are placed in twips and are bound to that state by a FormMirror. The constructor's
 * order matters: widgets exist before Load, so the state's focus requests can find them. The
 * mirror binds after Load has filled the state, and labels are placed last, once their captions
 * are known. Cancel, OK and leaving Text1_0 or Text3 each run the matching state method inside
 * mirror_->UserAction. The destructor removes the mirror and every widget before the state member
 * is destroyed.
 */
#include "ui/channels/frm_ch_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {

namespace {

// Layout in twips: a column of labelled rows, a column of check boxes on the right.
constexpr int kControlLeft = 1980;
constexpr int kControlWidth = 1455;
constexpr int kRowHeight = 315;
constexpr int kRowTop = 120;
constexpr int kRowStep = 420;
constexpr int kSideLeft = 3570;   // tone and code lists beside their type list
constexpr int kSideWidth = 1095;
constexpr int kInvertLeft = 4770;
constexpr int kRightLeft = 6000;
constexpr int kNameBoxWidth = 285;
constexpr int kNameBoxStep = 300;
constexpr int kLabelGap = 100;
constexpr int kWidth = 8700;
constexpr int kHeight = 6600;

// Top of row i in twips: Row(0) is 120 and Row(2) is 120 + 2 * 420 = 960.
constexpr int Row(int i) { return kRowTop + i * kRowStep; }

// A name box takes one character and hands the focus on, so a name is typed in one go.
class NameBoxAdvance final : public QObject {
public:
    // Parented to its box, so the filter is deleted together with the box.
    explicit NameBoxAdvance(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false lets every other event, and every event of another object, go on to the
        // box unchanged.
        if (watched != box_ || event->type() != QEvent::KeyPress) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt shortcuts are left to the box.
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString text = e->text();
        // Keys that yield no text, such as Backspace or the arrows, and characters RadioNameChar
        // refuses are handled by the box as usual.
        if (text.size() != 1 || !RadioNameChar(text.at(0).unicode())) return false;
        static_cast<QObject*>(box_)->event(e);  // the character first (a full box drops it)
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The synthetic Tab moves the focus along the creation order, which puts the next name box
        // next.
        QApplication::sendEvent(box_, &tab);
        // Consumed, so the original press does not reach the box a second time.
        return true;
    }

private:
    QLineEdit* box_;
};

}  // namespace

// Members are built in declaration order, so state_ exists before the body runs and creates the
// widgets.
FrmCHEdit::FrmCHEdit(App& app, QWidget* parent) : QDialog(parent), app_(app), state_(app) {
    setObjectName("FrmCHEdit");
    // Custom hints with only the title and close button: the window has no minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    setFixedSize(TwipsToPixelsX(kWidth), TwipsToPixelsY(kHeight));

    CreateWidgets();
    InstallKeyRules();

    // Lets the state move the focus by control name, for instance back to Text1_0 when OK refuses.
    // An unknown name does nothing.
    state_.onSetFocus = [this](const std::string& name) {
        if (QWidget* w = control(name)) w->setFocus(Qt::OtherFocusReason);
    };
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    PlaceLabels();
}

FrmCHEdit::~FrmCHEdit() {
    // The widgets and the mirror go while the state they refer to still exists.
    delete mirror_;
    mirror_ = nullptr;
    // Iterates over a copy, because deleting a child removes it from children() during the loop.
    const QObjectList children = this->children();
    for (QObject* child : children)
        if (child->isWidgetType()) delete child;
    // The lambda captures this, so it is cleared before the dialog is gone.
    state_.onSetFocus = nullptr;
}

QWidget* FrmCHEdit::control(const std::string& name) const {
    // findChild searches recursively, so Check4_0 and Check4_1 inside Frame1 are found as well.
    return findChild<QWidget*>(QString::fromStdString(name));
}

void FrmCHEdit::CreateWidgets() {
    // The widget factories default to the dialog as parent; Frame1's boxes pass the frame, and
    // their coordinates are then relative to it.
    const auto line = [this](const std::string& name, QRect place, QWidget* parent = nullptr) {
        auto* box = new QLineEdit(parent ? parent : this);
        box->setObjectName(QString::fromStdString(name));
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(place);
        return box;
    };
    const auto list = [this](const std::string& name, QRect place) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromStdString(name));
        combo->setGeometry(place);
        return combo;
    };
    const auto check = [this](const std::string& name, QRect place, QWidget* parent = nullptr) {
        auto* box = new QCheckBox(parent ? parent : this);
        box->setObjectName(QString::fromStdString(name));
        box->setGeometry(place);
        return box;
    };
    const auto label = [this](const std::string& name, QRect place) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromStdString(name));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(place);
        return l;
    };
    // Puts Combo1(comboIndex) into the given row of the left column.
    const auto rowList = [&](int comboIndex, int row, int width = kControlWidth) {
        list(FrmCHEditState::Combo1Name(comboIndex), TwipsRect(kControlLeft, Row(row), width, kRowHeight));
    };

    // Created in tab order.
    line("Text1_0", TwipsRect(kControlLeft, Row(0), kControlWidth, kRowHeight));
    line("Text1_10", TwipsRect(kControlLeft, Row(1), kControlWidth, kRowHeight));
    // Eight boxes, Text1_2 to Text1_9, 300 twips apart with a width of 285. The last one starts at
    // 1980 + 7 * 300 = 4080, and the state keeps it hidden.
    for (int k = 0; k < 8; ++k)
        line(FrmCHEditState::Text1Name(2 + k),
             TwipsRect(kControlLeft + k * kNameBoxStep, Row(2), kNameBoxWidth, kRowHeight));
    rowList(0, 3);
    rowList(1, 4);
    rowList(2, 5);
    rowList(5, 6);
    // The CTCSS and DCS lists of one direction share a place; the state shows at most one of them
    // for the chosen type.
    list("Combo3_0", TwipsRect(kSideLeft, Row(6), kSideWidth, kRowHeight));
    list("Combo3_2", TwipsRect(kSideLeft, Row(6), kSideWidth, kRowHeight));
    check("Check2_0", TwipsRect(kInvertLeft, Row(6), 1100, kRowHeight));
    rowList(10, 7);
    list("Combo3_1", TwipsRect(kSideLeft, Row(7), kSideWidth, kRowHeight));
    list("Combo3_3", TwipsRect(kSideLeft, Row(7), kSideWidth, kRowHeight));
    check("Check2_1", TwipsRect(kInvertLeft, Row(7), 1100, kRowHeight));
    rowList(4, 8);
    // The DTMF, 2Tone and 5Tone code lists share a place; only the one for the chosen signalling
    // is shown.
    for (int i = 0; i <= 2; ++i) list("Combo4_" + std::to_string(i), TwipsRect(kSideLeft, Row(8), kSideWidth, kRowHeight));
    check("Check3", TwipsRect(kInvertLeft, Row(8), 1100, kRowHeight));
    rowList(9, 9, 2835);
    rowList(7, 10);
    rowList(6, 11);
    rowList(13, 12);
    rowList(15, 13);
    check("Check7", TwipsRect(kSideLeft, Row(13), 1100, kRowHeight));
    rowList(16, 14);

    check("Check1", TwipsRect(kRightLeft, Row(0), 2280, kRowHeight));
    check("Check5", TwipsRect(kRightLeft, Row(1), 2280, kRowHeight));
    // Frame1 groups the Reverse and Talkaround boxes.
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    frame->setGeometry(TwipsRect(kRightLeft - 120, Row(2) - 60, 2400, 900));
    check("Check4_0", TwipsRect(120, 180, 2160, kRowHeight), frame);
    check("Check4_1", TwipsRect(120, 510, 2160, kRowHeight), frame);
    label("Label4", TwipsRect(kRightLeft, Row(8), 2400, kRowHeight));
    line("Text3", TwipsRect(kRightLeft, Row(9), kSideWidth, kRowHeight));

    auto* ok = new QPushButton(this);
    ok->setObjectName("CommandOK");
    ok->setGeometry(TwipsRect(kRightLeft, Row(14) - 60, 1215, 375));
    auto* cancel = new QPushButton(this);
    cancel->setObjectName("CommandCancel");
    cancel->setGeometry(TwipsRect(kRightLeft + 1335, Row(14) - 60, 1215, 375));
    connect(ok, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    // Cancel runs the state's cancel first and then closes without accepting.
    connect(cancel, &QPushButton::clicked, this, [this] {
        mirror_->UserAction([this] { state_.CommandCancel_Click(); });
        reject();
    });

    // Controls nobody sees: the offset and its direction, the spare boxes and lists.
    line("Text1_1", TwipsRect(kSideLeft, Row(0), kSideWidth, kRowHeight));
    list("Combo2", TwipsRect(kSideLeft, Row(1), kSideWidth, kRowHeight));
    line("Text2", TwipsRect(kRightLeft, Row(10), kSideWidth, kRowHeight));
    check("Check6", TwipsRect(kRightLeft, Row(11), 1100, kRowHeight));
    rowList(3, 5);
    rowList(11, 9);
    rowList(12, 10);
    rowList(14, 12);
    // Placed beyond the fixed dialog width of 8700, outside the window.
    list(FrmCHEditState::Combo1Name(8), TwipsRect(kWidth + 600, Row(10), kControlWidth, kRowHeight));
    label("Label3", TwipsRect(kRightLeft, Row(12), 1200, kRowHeight));

    for (int i = 0; i <= 3; ++i) label("Label1_" + std::to_string(i), TwipsRect(120, Row(i), 1700, kRowHeight));
    // All seventeen start at row 3; PlaceLabels then moves each one beside its list.
    for (int i = 0; i <= 16; ++i) label("Label2_" + std::to_string(i), TwipsRect(120, Row(3), 1700, kRowHeight));
}

void FrmCHEdit::PlaceLabels() {
    const auto place = [this](const std::string& labelName, const std::string& controlName) {
        PlaceLabelLeftOf(control(labelName), control(controlName), kLabelGap);
    };
    place("Label1_0", "Text1_0");
    // Label1_1 belongs to Combo2, the hidden direction list.
    place("Label1_1", "Combo2");
    place("Label1_2", "Text1_2");
    // Label1_3 captions the transmit box Text1_10.
    place("Label1_3", "Text1_10");
    place("Label2_16", "Combo1_16");
    // Each list's label, FM/AM included, ends kLabelGap left of its list.
    for (int i = 0; i <= 15; ++i) {
        // Label2_11 receives no caption and is hidden, so it stays where it was created.
        if (i == 11) continue;
        place("Label2_" + std::to_string(i), FrmCHEditState::Combo1Name(i));
    }
    // The own-tone caption stands above its box.
    if (QWidget* l = control("Label4")) l->adjustSize();
}

void FrmCHEdit::InstallKeyRules() {
    const auto box = [this](const std::string& name) { return static_cast<QLineEdit*>(control(name)); };
    // Boxes 0 and 1 take decimals. Boxes 2 to 9 take name characters and advance on each one. Box
    // 10 (transmit) only selects all on focus. Boxes 0 to 2 get the context menu hook.
    for (int i = 0; i <= 10; ++i) {
        QLineEdit* b = box(FrmCHEditState::Text1Name(i));
        BoxInput input;
        input.selectAllOnFocus = true;
        input.hookContextMenu = i <= 2;
        if (i == 0 || i == 1) {
            input.accept = DecimalChar;
        } else if (i <= 9) {
            input.accept = RadioNameChar;
            b->installEventFilter(new NameBoxAdvance(b));  // runs after the box's own filter
        }
        InstallBoxInput(b, input);
    }
    // Text2 takes digits only and Text3 decimals.
    InstallBoxInput(box("Text2"), BoxInput{DigitChar, false, true, true, false});
    InstallBoxInput(box("Text3"), BoxInput{DecimalChar, false, true, true, false});

    // The mirror_ check skips focus losses while the mirror is not yet built or has already been
    // deleted in the destructor.
    InstallFocusLost(control("Text1_0"), [this] {
        if (mirror_) mirror_->UserAction([this] { state_.Text1_LostFocus(0); });
    });
    InstallFocusLost(control("Text3"), [this] {
        if (mirror_) mirror_->UserAction([this] { state_.Text3_LostFocus(); });
    });
    // Enter moves on like Tab.
    InstallEnterAsTabOnDialog(this);
}

void FrmCHEdit::CommandOK_Click() {
    bool close = false;
    // The state decides. When it refuses, the dialog stays open and onSetFocus has already moved
    // the focus.
    mirror_->UserAction([&] { close = state_.CommandOK_Click(); });
    if (close) accept();
}

void ShowChannelEditDialog(App& app, QWidget* owner) {
    // Modal, on the stack; the dialog is destroyed when exec returns.
    FrmCHEdit dialog(app, owner);
    dialog.exec();
}

}  // namespace kt::ui
