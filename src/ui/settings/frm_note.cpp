#include "ui/settings/frm_note.h"

#include <QListWidget>
#include <QItemSelectionModel>
#include <QPushButton>

#include "core/app.h"
#include "ui/settings/settings_dialog_support.h"

namespace kt::ui {
namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

constexpr int kWidth = 4600;
constexpr int kHeight = 4200;

}  // namespace

FrmNote::FrmNote(App& app, QWidget* owner) : QDialog(owner), state_(app) {
    settings::SetUpSettingsDialog(this, app, "FrmNote");
    state_.Load();
    list_ = Place<QListWidget>(this, "List1", 120, 120, 2900, kHeight - 240);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* del = Place<QPushButton>(this, "CommandDel", 3200, 120, 1200, 360);
    auto* ok = Place<QPushButton>(this, "CommandOK", 3200, kHeight - 960, 1200, 360);
    auto* cancel = Place<QPushButton>(this, "CommandCancel", 3200, kHeight - 480, 1200, 360);
    setWindowTitle(Q(state_.Caption()));
    for (QPushButton* button : {del, ok, cancel}) {
        button->setText(Q(state_.Get(button->objectName().toStdString()).Caption()));
        button->setAutoDefault(false);
    }
    Refresh();

    // Delete acts on the visibly selected line only: the list makes row 0 current without
    // selecting it when it takes the focus, and that row must not count as a selection.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QModelIndexList rows = list_->selectionModel()->selectedRows();
        state_.List("List1").SetListIndex(rows.isEmpty() ? -1 : rows.front().row());
    });
    connect(del, &QPushButton::clicked, this, [this] {
        state_.CommandDel();
        Refresh();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        state_.CommandOK();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    settings::FinishSettingsDialog(this, owner, kWidth, kHeight);
}

void FrmNote::Refresh() {
    const form::ListControl& lines = state_.List("List1");
    const QSignalBlocker block(list_);
    list_->clear();
    // Plain items: record texts are never taken as markup.
    for (const std::string& line : lines.Items()) list_->addItem(Q(line));
    list_->setCurrentRow(lines.ListIndex());
    if (lines.ListIndex() < 0) list_->clearSelection();
}

}  // namespace kt::ui
