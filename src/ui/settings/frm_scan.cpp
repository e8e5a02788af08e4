/*
 * Builds the scan dialog's widgets around an FrmScanState. The state is loaded first; then the
 * combo boxes, captions, check box and buttons are created with the object names the state uses,
 * and a FormMirror binds them and shows the loaded state. OK stores through the state before
 * accepting. Cancel only rejects, so what Load already wrote back into gScanInfo stays.
 */
#include "ui/settings/frm_scan.h"

#include <QCheckBox>
#include <QComboBox>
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

constexpr int kComboX = 3000;
constexpr int kRow = 420;
constexpr int kBoxH = 330;
constexpr int kWideW = 2800;
constexpr int kWidth = kComboX + kWideW + 250;
// The visible combo boxes from top to bottom, skipping the hidden 3, 5, 11 and 12. Row r sits at
// 150 + r * kRow, so Combo1(10), in row 8, sits at 150 + 8 * 420 = 3510 twips.
constexpr std::array<int, 9> kRows = {0, 1, 2, 4, 6, 7, 8, 9, 10};
// Nine rows give 150 + 9 * 420 = 3930 for the check box, 4450 for the buttons and a height of
// 4970.
constexpr int kCheckY = 150 + static_cast<int>(kRows.size()) * kRow;
constexpr int kButtonY = kCheckY + kRow + 100;
constexpr int kHeight = kButtonY + 520;

}  // namespace

FrmScan::FrmScan(App& app, QWidget* owner) : QDialog(owner), state_(app) {
    settings::SetUpSettingsDialog(this, app, "FrmScan", 10.5);
    state_.Load();

    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const int k = kRows[r];
        // Only the priority-mode box Combo1(1) and the revert box Combo1(6) are wide, because
        // their entries join several captions.
        Place<QComboBox>(this, Name("Combo1", k), kComboX, 150 + static_cast<int>(r) * kRow,
                         k == 1 || k == 6 ? kWideW : 1500, kBoxH);
    }
    // Hidden rows: the spare boxes beside the priority channels, scan type and wait time.
    for (int k : {3, 5, 11, 12}) Place<QComboBox>(this, Name("Combo1", k), kComboX, 150, 1500, kBoxH);
    // Combo2 is the hidden master list from which the revert box takes its entries.
    Place<QComboBox>(this, "Combo2", kComboX, 150, kWideW, kBoxH);
    // The captions get no geometry here; they are placed after Sync, once the mirror has given
    // them their texts.
    for (int k = 0; k <= 12; ++k) (new QLabel(this))->setObjectName(QString::fromStdString(Name("Label1", k)));
    Place<QCheckBox>(this, "Check1", kComboX - 2000, kCheckY, 4000, kBoxH);
    auto* ok = Place<QPushButton>(this, "CommandOK", kWidth / 2 - 1400, kButtonY, 1300, 380);
    auto* cancel = Place<QPushButton>(this, "CommandCancel", kWidth / 2 + 100, kButtonY, 1300, 380);

    // Created after every widget exists so that BindAll can bind each one. Sync then shows what
    // Load filled in.
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    mirror_->Sync();
    // Each caption ends 100 twips left of its box.
    for (int k = 0; k <= 12; ++k) {
        // The captions of the spare boxes 3 and 5 are not placed.
        if (k == 3 || k == 5) continue;
        PlaceLabelLeftOf(findChild<QWidget*>(QString::fromStdString(Name("Label1", k))),
                         findChild<QWidget*>(QString::fromStdString(Name("Combo1", k))), 100);
    }
    connect(ok, &QPushButton::clicked, this, [this] {
        mirror_->UserAction([this] { state_.CommandOK(); });
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    settings::FinishSettingsDialog(this, owner, kWidth, kHeight);
}

// The mirror was made with new and is not parented to anything freed here, so it is deleted
// explicitly.
FrmScan::~FrmScan() {
    delete mirror_;
    mirror_ = nullptr;
}

}  // namespace kt::ui
