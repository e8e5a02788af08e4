/*
 * Builds the read-only embedded-information dialog on top of an FrmEMGState. The constructor loads
 * the state and then creates the widgets in Build, giving each one the object name of its state
 * control. It binds them through a FormMirror and syncs, which copies the state's captions and
 * values into them. Only after that does PlaceLabels position the captions, and then the dialog is
 * sized. All positions and sizes here are in twips.
 */
#include "ui/settings/frm_emg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <array>

#include "core/app.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/settings/settings_dialog_support.h"

namespace kt::ui {
namespace {

using settings::Name;

constexpr int kBoxX = 1900;
constexpr int kBoxW = 2800;
constexpr int kRow = 380;
constexpr int kBoxH = 300;
// 150 + 9 * 380 + 950 = 4520. The reason box starts at 3570 and is 900 tall, so it ends at 4470
// and the frame begins 50 twips below it. With kFrameH = 1920 this gives kButtonY = 6590, kHeight
// = 7100 and kWidth = 4900.
constexpr int kFrameY = 150 + 9 * kRow + 950;
constexpr int kFrameH = 4 * kRow + 400;
constexpr int kButtonY = kFrameY + kFrameH + 150;
constexpr int kWidth = kBoxX + kBoxW + 200;
constexpr int kHeight = kButtonY + 510;

}  // namespace

FrmEMG::FrmEMG(const App& app, QWidget* owner) : QDialog(owner), state_(app) {
    settings::SetUpSettingsDialog(this, app, "FrmEMG");
    state_.Load();
    Build();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    mirror_->Sync();
    PlaceLabels();
    settings::FinishSettingsDialog(this, owner, kWidth, kHeight);
}

FrmEMG::~FrmEMG() {
    delete mirror_;
    mirror_ = nullptr;
}

void FrmEMG::Build() {
    // Rows from the top: (box name, label name).
    struct Row {
        std::string box;
        const char* label;
    };
    const std::array<Row, 9> rows = {{{"Text1_0", "Label2"},
                                      {"Text1_6", "Label1_0"},
                                      {"Text1_7", "Label1_9"},
                                      {"Combo1_0", "Label1_1"},
                                      {"Combo1_1", "Label1_2"},
                                      {"Text1_1", "Label1_3"},
                                      {"Text1_2", "Label1_4"},
                                      {"Text1_3", "Label1_5"},
                                      {"Text1_5", "Label1_8"}}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Each row is 380 twips below the previous one. For example, row 3 (Combo1_0) is at 150 +
        // 3 * 380 = 1290.
        const int y = 150 + static_cast<int>(r) * kRow;
        // rfind with position 0 is a prefix test, so only names that begin with "Combo1" get a
        // combo box.
        if (rows[r].box.rfind("Combo1", 0) == 0) Place<QComboBox>(this, rows[r].box, kBoxX, y, kBoxW, kBoxH);
        else Place<QLineEdit>(this, rows[r].box, kBoxX, y, kBoxW, kBoxH);
        (new QLabel(this))->setObjectName(rows[r].label);
    }
    // The version box looks like the dialog, not like an input.
    if (auto* version = findChild<QLineEdit*>("Text1_5")) {
        // Copies the window colour into the Base role, so the box's background matches the dialog
        // around it.
        QPalette palette = version->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        version->setPalette(palette);
    }
    // The reason box takes the tenth row position and is 900 twips tall, so it can wrap several
    // lines. Its two caption labels are stacked beside it by PlaceLabels.
    auto* reason = Place<QPlainTextEdit>(this, "Text1_4", kBoxX, 150 + 9 * kRow, kBoxW, 900);
    reason->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    (new QLabel(this))->setObjectName("Label1_6");
    (new QLabel(this))->setObjectName("Label1_7");

    // The frame keeps a 120-twip margin on each side of the dialog.
    auto* frame = Place<QGroupBox>(this, "Frame1", 120, kFrameY, kWidth - 240, kFrameH);
    for (int k = 0; k < 4; ++k) {
        // Positions inside the frame are relative to it. Because the frame sits at x = 120, kBoxX
        // - 120 puts Text1_8 to Text1_11 in the same column as the boxes above the frame.
        Place<QLineEdit>(frame, Name("Text1", 8 + k), kBoxX - 120, 300 + k * kRow, kBoxW, kBoxH);
        (new QLabel(frame))->setObjectName(QString::fromStdString(Name("Label1", 10 + k)));
    }

    // The centre is kWidth / 2 = 2450, so Close spans 1150 to 2350 and Help spans 2550 to 3750,
    // leaving a 200-twip gap between them.
    auto* close = Place<QPushButton>(this, "CommandClose", kWidth / 2 - 1300, kButtonY, 1200, 360);
    Place<QPushButton>(this, "CommandHelp", kWidth / 2 + 100, kButtonY, 1200, 360);
    connect(close, &QPushButton::clicked, this, [this] { accept(); });
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Every value is only shown: readable, and Close alone takes the focus.
    for (QWidget* value : findChildren<QWidget*>(QRegularExpression("^(Text1|Combo1)_\\d+$"))) ShowReadOnly(value);
}

// Runs after the mirror's Sync, so the labels already hold their captions when adjustSize measures
// them.
void FrmEMG::PlaceLabels() {
    // Every caption ends 50 twips left of the box column.
    auto place = [this](const char* label, const char* control) {
        PlaceLabelLeftOf(findChild<QWidget*>(label), findChild<QWidget*>(control), 50);
    };
    place("Label2", "Text1_0");
    place("Label1_0", "Text1_6");
    place("Label1_9", "Text1_7");
    place("Label1_1", "Combo1_0");
    place("Label1_2", "Combo1_1");
    place("Label1_3", "Text1_1");
    place("Label1_4", "Text1_2");
    place("Label1_5", "Text1_3");
    place("Label1_8", "Text1_5");
    auto* reason = findChild<QWidget*>("Text1_4");
    auto* first = findChild<QLabel*>("Label1_6");
    auto* second = findChild<QLabel*>("Label1_7");
    for (QLabel* label : {first, second}) label->adjustSize();
    // Label1_6 lines up with the reason box's top and Label1_7 sits directly under it. Both end 50
    // twips left of the box.
    first->move(reason->x() - TwipsToPixelsX(50) - first->width(), reason->y());
    second->move(reason->x() - TwipsToPixelsX(50) - second->width(), reason->y() + first->height());
    // The frame's labels and boxes share the frame's coordinates, so the same left-of rule applies
    // inside it.
    for (int k = 0; k < 4; ++k) {
        PlaceLabelLeftOf(findChild<QWidget*>(QString::fromStdString(Name("Label1", 10 + k))),
                         findChild<QWidget*>(QString::fromStdString(Name("Text1", 8 + k))), 50);
    }
}

}  // namespace kt::ui
