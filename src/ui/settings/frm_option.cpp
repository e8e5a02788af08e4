/*
 * Builds the function-options dialog on top of an FrmOptionState. The constructor loads the state,
 * creates widgets named like the state's controls, binds and syncs them through a FormMirror, and
 * places the captions. It then makes Enter act as Tab and focuses the first power-on box. The
 * power-on text is typed into one-character boxes that move the focus on by themselves, while the
 * password and scrambler boxes accept only digits. OK runs the state's CommandOK; when a field is
 * refused, the dialog stays open and that box is focused. The hidden swatch opens a ColourChooser
 * when pressed, caught by the dialog's event filter.
 */
#include "ui/settings/frm_option.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <utility>

#include "core/app.h"
#include "core/record_text.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/settings/settings_dialog_support.h"

namespace kt::ui {
namespace {

using settings::Name;

class SystemColourChooser : public ColourChooser {
public:
    // A cancelled colour dialog returns an invalid colour, which is reported as nullopt.
    std::optional<QColor> Choose(QWidget* parent, const QColor& initial) override {
        const QColor colour = QColorDialog::getColor(initial, parent);
        if (!colour.isValid()) return std::nullopt;
        return colour;
    }
};

// A character a power-on box takes moves the focus on also when the box is full and nothing in
// it is selected: the key changes nothing there, but typing still walks along the boxes.
class MoveOnWhenFull : public QObject {
public:
    MoveOnWhenFull(QLineEdit* box, std::function<void()> moveOn) : QObject(box), moveOn_(std::move(moveOn)) {}

protected:
    // Returns true, consuming the key, only when it moves the focus on. Every other event goes on
    // to the box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || !RadioNameChar(text.front().unicode())) return false;
        // Shortcut keys are left to the box.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
        if (box->text().isEmpty() || box->hasSelectedText()) return false;  // one character a box
        moveOn_();
        return true;
    }

private:
    std::function<void()> moveOn_;
};

// Layout, in twips.
constexpr int kColumnX[3] = {1900, 6200, 10300};
constexpr int kTop = 600;
constexpr int kRow = 360;
constexpr int kComboW = 2000;
constexpr int kBoxH = 300;
constexpr int kWidth = 12450;
// Eleven combo rows end at 600 + 11 * 360 = 4560, so the frame starts 60 twips lower at 4620. The
// buttons are at 5420 and the dialog height is 5930.
constexpr int kFrameY = kTop + 11 * kRow + 60;
constexpr int kButtonY = kFrameY + 800;
constexpr int kHeight = kButtonY + 510;

// Combo1 members by column, top to bottom; -1 leaves a row free.
constexpr std::array<int, 11> kColumn1 = {0, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 11> kColumn2 = {10, 11, 13, 14, 15, 16, 22, 23, 24, 28, 12};
constexpr std::array<int, 7> kColumn3 = {17, 19, 20, 21, 25, 26, 27};

}  // namespace

FrmOption::FrmOption(App& app, QWidget* owner, std::shared_ptr<ColourChooser> colours)
    : QDialog(owner),
      app_(app),
      colours_(colours ? std::move(colours) : std::make_shared<SystemColourChooser>()),
      state_(app) {
    settings::SetUpSettingsDialog(this, app, "FrmOption");
    state_.Load();
    Build();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    mirror_->Sync();
    PlaceLabels();
    InstallEnterAsTabOnDialog(this);
    settings::FinishSettingsDialog(this, owner, kWidth, kHeight);
    if (QWidget* first = Control("Text1_0")) first->setFocus();
}

FrmOption::~FrmOption() {
    // The mirror refers to the state, which goes before the window's children.
    delete mirror_;
    mirror_ = nullptr;
}

QWidget* FrmOption::Control(const std::string& name) const {
    return findChild<QWidget*>(QString::fromStdString(name));
}

void FrmOption::Build() {
    // Creation order is the tab order: the power-on boxes first.
    for (int k = 0; k < FrmOptionState::kPowerOnBoxes; ++k) {
        // Box k goes to column k % 16 and line k / 16, with boxes 330 twips apart.
        auto* box = Place<QLineEdit>(this, Name("Text1", k), kColumnX[0] + (k % 16) * 330, 120 + (k / 16) * 340, 300,
                                     kBoxH);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(1);
        BoxInput input;
        // A character the radio cannot store is refused with a message that names the field.
        input.accept = RadioNameChar;
        // The warning is queued so it appears from the event loop after the input check returns,
        // not in the middle of handling the key.
        input.refusedNonAscii = [this] {
            QMetaObject::invokeMethod(this, [this] { state_.RadioTextRefused(FrmOptionState::kPowerOnCaption); },
                                      Qt::QueuedConnection);
        };
        input.selectAllOnFocus = true;
        InstallBoxInput(box, input);
        // Typing fills the boxes one after another.
        box->installEventFilter(new MoveOnWhenFull(box, [this] { focusNextChild(); }));
        // textEdited fires only on user edits, so filling the boxes from the state does not move
        // the focus.
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!text.isEmpty() && IsRadioTextInput(text.front().unicode())) focusNextChild();
        });
    }
    (new QLabel(this))->setObjectName("Label2");

    auto combo = [this](int k, int column, int row) {
        Place<QComboBox>(this, Name("Combo1", k), kColumnX[column], kTop + row * kRow, kComboW, kBoxH);
        (new QLabel(this))->setObjectName(QString::fromStdString(Name("Label1", k)));
    };
    // Each kColumn array gives, by position, the row of each member in its column. For example,
    // Combo1_18 sits in row 1 directly under Combo1_0.
    for (std::size_t r = 0; r < kColumn1.size(); ++r) combo(kColumn1[r], 0, static_cast<int>(r));
    for (std::size_t r = 0; r < kColumn2.size(); ++r) combo(kColumn2[r], 1, static_cast<int>(r));
    for (std::size_t r = 0; r < kColumn3.size(); ++r) combo(kColumn3[r], 2, static_cast<int>(r));
    // Combo2 overlaps Combo1_17 at column 2, row 0. The state keeps it hidden and uses it as the
    // master key list.
    Place<QComboBox>(this, "Combo2", kColumnX[2], kTop, kComboW, kBoxH);

    const int x3 = kColumnX[2];
    // Check2 spans the caption space to the left of column 3 plus the combo width.
    Place<QCheckBox>(this, "Check2", x3 - 1900, kTop + 7 * kRow, 1900 + kComboW, kBoxH);
    auto* pass = Place<QLineEdit>(this, "Text2", x3, kTop + 8 * kRow, 1100, kBoxH);
    pass->setAlignment(Qt::AlignCenter);
    pass->setMaxLength(7);
    pass->setEchoMode(QLineEdit::Password);
    (new QLabel(this))->setObjectName("Label3");
    // The Show box switches the echo mode in the widget directly. Only its visibility comes from
    // the state.
    auto* show = Place<QCheckBox>(this, FrmOptionState::kShowPassWord, x3 + 1150, kTop + 8 * kRow, 850, kBoxH);
    connect(show, &QCheckBox::clicked, pass,
            [pass](bool on) { pass->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    BoxInput digits;
    digits.accept = DigitChar;
    digits.selectAllOnFocus = true;
    InstallBoxInput(pass, digits);
    for (int k = 0; k < 2; ++k) {
        auto* box = Place<QLineEdit>(this, Name("Text4", k), x3, kTop + (9 + k) * kRow, kComboW, kBoxH);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(4);
        InstallBoxInput(box, digits);
        (new QLabel(this))->setObjectName(QString::fromStdString(Name("Label5", k)));
    }

    auto* frame = Place<QGroupBox>(this, "Frame1", 120, kFrameY, kWidth - 240, 700);
    // Checks 1, 6, 7 and 8 take slots 0 to 3, 3000 twips apart. Every other check falls back to
    // slot 0 and is hidden by the state.
    constexpr std::array<int, 4> kShownChecks = {1, 6, 7, 8};
    for (int k = 0; k < FrmOptionState::kCheckCount; ++k) {
        int slot = 0;
        for (std::size_t i = 0; i < kShownChecks.size(); ++i)
            if (kShownChecks[i] == k) slot = static_cast<int>(i);
        Place<QCheckBox>(frame, Name("Check1", k), 150 + slot * 3000, 250, 2950, kBoxH);
    }

    auto* swatch = Place<QLineEdit>(this, "Text3", kColumnX[0], kButtonY, 600, kBoxH);
    swatch->setReadOnly(true);
    // Presses on the swatch reach FrmOption::eventFilter, which opens the colour chooser.
    swatch->installEventFilter(this);
    (new QLabel(this))->setObjectName("Label4");

    // OK and Cancel sit side by side against the right edge, 1300 twips apart.
    auto* ok = Place<QPushButton>(this, "CommandOK", kWidth - 2 * 1300 - 120, kButtonY, 1200, 360);
    auto* cancel = Place<QPushButton>(this, "CommandCancel", kWidth - 1300 - 120, kButtonY, 1200, 360);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void FrmOption::PlaceLabels() {
    auto place = [this](const std::string& label, const std::string& control) {
        PlaceLabelLeftOf(Control(label), Control(control), 30);
    };
    for (int k = 0; k < FrmOptionState::kComboCount; ++k) place(Name("Label1", k), Name("Combo1", k));
    place("Label2", "Text1_0");
    place("Label3", "Text2");
    place("Label4", "Text3");
    place("Label5_0", "Text4_0");
    place("Label5_1", "Text4_1");
}

void FrmOption::OnOK() {
    std::optional<std::string> refused;
    // refused receives the name of the scrambler box whose value CommandOK would not accept.
    mirror_->UserAction([&] { refused = state_.CommandOK(); });
    if (refused) {
        if (auto* box = qobject_cast<QLineEdit*>(Control(*refused))) {
            box->setFocus();
            box->selectAll();
        }
        return;
    }
    accept();
}

void FrmOption::Text3Click() {
    QWidget* swatch = Control("Text3");
    if (swatch == nullptr) return;
    // The chooser starts from the swatch's current background colour. A cancelled choice leaves
    // the swatch unchanged.
    const auto colour = colours_->Choose(this, swatch->palette().color(QPalette::Base));
    if (!colour) return;
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Base, *colour);
    swatch->setPalette(palette);
}

bool FrmOption::eventFilter(QObject* watched, QEvent* event) {
    // The press is consumed, so the read-only swatch reacts only by opening the colour dialog.
    if (watched == Control("Text3") && event->type() == QEvent::MouseButtonPress) {
        Text3Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kt::ui
