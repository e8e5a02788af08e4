/*
 * Builds the emergency-alarm dialog's widgets at fixed twips positions, named after the controls
 * FrmAlertState declares, then lets a FormMirror bind the two and copy the state into the widgets.
 * The state loads before the widgets exist, and Sync runs before the labels are placed, because
 * labels are sized from the captions it copies. OK runs the state's CommandOK through the mirror
 * and accepts; Cancel rejects without writing the model.
 */
#include "ui/settings/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "core/app.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/settings/settings_dialog_support.h"

namespace kt::ui {
namespace {

using settings::Name;

constexpr int kComboX = 2500;
constexpr int kRow = 400;
constexpr int kBoxH = 300;
constexpr int kWidth = kComboX + 2800 + 250;
// Row r holds Combo1_k with k = kRows[r]; 7 is skipped, so 8 and 9 take rows 7 and 8.
constexpr std::array<int, 9> kRows = {0, 1, 2, 3, 4, 5, 6, 8, 9};
// 150 + 9 × 400 + 100 = 3850 twips; the dialog is 4360 high and 2500 + 2800 + 250 = 5550 wide.
constexpr int kButtonY = 150 + static_cast<int>(kRows.size()) * kRow + 100;
constexpr int kHeight = kButtonY + 510;

}  // namespace

FrmAlert::FrmAlert(App& app, QWidget* owner) : QDialog(owner), state_(app) {
    settings::SetUpSettingsDialog(this, app, "FrmAlert");
    state_.Load();

    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const int k = kRows[r];
        Place<QComboBox>(this, Name("Combo1", k), kComboX, 150 + static_cast<int>(r) * kRow, k == 0 ? 2800 : 2200,
                         kBoxH);
        (new QLabel(this))->setObjectName(QString::fromStdString(Name("Label1", k)));
    }
    // Combo1_7 has no row of its own: it sits over the first row, and the state keeps it hidden.
    Place<QComboBox>(this, "Combo1_7", kComboX, 150, 1600, kBoxH);
    (new QLabel(this))->setObjectName("Label1_7");

    // The lone-worker frame is never shown; its rows are still filled and stored.
    auto* frame = Place<QGroupBox>(this, "Frame1", 120, kButtonY, kWidth - 240, 1400);
    Place<QCheckBox>(frame, "Check1", 150, 300, 3000, kBoxH);
    for (int k = 0; k < 2; ++k) {
        Place<QComboBox>(frame, Name("Combo2", k), kComboX - 120, 700 + k * kRow, 1600, kBoxH);
        (new QLabel(frame))->setObjectName(QString::fromStdString(Name("Label2", k)));
    }

    auto* ok = Place<QPushButton>(this, "CommandOK", kWidth / 2 - 1300, kButtonY, 1200, 360);
    auto* cancel = Place<QPushButton>(this, "CommandCancel", kWidth / 2 + 100, kButtonY, 1200, 360);

    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    mirror_->Sync();
    // Each caption ends 100 twips left of its box.
    for (int k = 0; k <= 9; ++k)
        PlaceLabelLeftOf(findChild<QWidget*>(QString::fromStdString(Name("Label1", k))),
                         findChild<QWidget*>(QString::fromStdString(Name("Combo1", k))), 100);
    for (int k = 0; k < 2; ++k)
        PlaceLabelLeftOf(findChild<QWidget*>(QString::fromStdString(Name("Label2", k))),
                         findChild<QWidget*>(QString::fromStdString(Name("Combo2", k))), 100);

    connect(ok, &QPushButton::clicked, this, [this] {
        mirror_->UserAction([this] { state_.CommandOK(); });
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    settings::FinishSettingsDialog(this, owner, kWidth, kHeight);
}

FrmAlert::~FrmAlert() {
    // Deleted in the body, before state_ is destroyed, because the mirror was built over that
    // state.
    delete mirror_;
    mirror_ = nullptr;
}

}  // namespace kt::ui
