/*
 * Joins a form::CodeList state to a GridControl and to the editor widgets that FormMirror holds.
 * Cell entry, clicks, scrolling and Enter in an editor go to the state. Each state change queues
 * one Sync, which copies texts and the current cell back and lays the open editor over its cell.
 * syncing_ marks widget changes made by Sync itself, so their signals are not sent back to the
 * state.
 */
#include "ui/common/code_list_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollBar>

#include "ui/common/grid_control.h"

namespace kt::ui {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

CodeListGrid::CodeListGrid(form::CodeList& list, GridControl* grid, FormMirror& mirror)
    : QObject(grid), list_(list), grid_(grid), mirror_(mirror) {
    if (grid_->rows() != list_.Rows()) grid_->setRows(list_.Rows());
    if (grid_->cols() != list_.Cols()) grid_->setCols(list_.Cols());
    grid_->setFixedRows(list_.FixedRows());
    grid_->setFixedCols(list_.FixedCols());

    connect(grid_, &GridControl::cellEntered, this, [this](int row, int col) {
        if (syncing_) return;
        Act([&] { list_.SetCurrentCell(row, col); });
    });
    connect(grid_, &GridControl::gridClick, this, [this] {
        if (syncing_) return;
        Act([&] {
            // The press has entered the cell already; a click on a cell the state refused
            // (it sent the current cell elsewhere) clicks nothing.
            if (list_.Row() == grid_->row() && list_.Col() == grid_->col()) list_.Click();
        });
    });
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Scrolled(); });
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Scrolled(); });

    for (int col = 0; col < list_.Cols(); ++col) {
        QWidget* w = EditorWidget(col);
        // The property marks an editor that is already set up, so a widget serving several columns
        // gets one filter.
        if (w == nullptr || w->property("ktCodeListEditor").toBool()) continue;
        w->setProperty("ktCodeListEditor", true);
        w->setProperty("ktEnterAsTab", true);  // Enter is ours, not the dialog's
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            box->setFrame(false);
            box->setAlignment(Qt::AlignCenter);
        }
        w->installEventFilter(this);
    }

    QPointer<CodeListGrid> self(this);
    // The handler that was there before still runs first. QPointer keeps a change made after this
    // object is gone from reaching it.
    list_.onChanged = [self, chained = std::move(list_.onChanged)] {
        if (chained) chained();
        if (self) self->ScheduleSync();
    };
}

QWidget* CodeListGrid::EditorWidget(int col) const {
    const form::Control* c = list_.EditorOf(col);
    return c == nullptr ? nullptr : mirror_.WidgetOf(c->Name());
}

void CodeListGrid::SetColumnInput(int col, BoxInput input) {
    inputs_[col] = std::move(input);
    // Forgetting the installed column makes PlaceOpenEditor install the new input. An editor open
    // in that column gets it now, without taking the focus.
    inputCol_ = -1;  // installed again at the next opening
    if (list_.EditorOpen() && list_.EditCol() == col) PlaceOpenEditor(false);
}

void CodeListGrid::Scrolled() {
    if (syncing_) return;
    Act([&] { list_.Scroll(); });
}

void CodeListGrid::ScheduleSync() {
    // Changes before the event loop runs again end in one Sync. A change made during Sync
    // schedules none.
    if (syncQueued_ || syncing_) return;
    syncQueued_ = true;
    QPointer<CodeListGrid> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self) return;
            self->syncQueued_ = false;
            self->Sync();
        },
        Qt::QueuedConnection);
}

void CodeListGrid::Sync() {
    if (syncing_) return;
    mirror_.Sync();
    syncing_ = true;
    // Cells are rewritten only when the state's revision moved. A Sync that only moves the editor
    // leaves the cells alone.
    if (revisionSeen_ != list_.Revision()) {
        revisionSeen_ = list_.Revision();
        for (int r = 0; r < list_.Rows(); ++r)
            for (int c = 0; c < list_.Cols(); ++c) grid_->setTextMatrix(r, c, Q(list_.TextMatrix(r, c)));
        if (grid_->row() != list_.Row() || grid_->col() != list_.Col())
            grid_->setCurrentCell(list_.Row(), list_.Col());
    }
    syncing_ = false;
    // A new opening raises OpenCount above openSeen_, so the editor takes the focus once per
    // opening. Later Syncs only move it.
    if (list_.EditorOpen()) PlaceOpenEditor(openSeen_ != list_.OpenCount());
}

void CodeListGrid::PlaceOpenEditor(bool focus) {
    const form::Control* c = list_.OpenEditor();
    if (c == nullptr) return;
    QWidget* w = mirror_.WidgetOf(c->Name());
    if (w == nullptr) return;
    const int row = list_.EditRow();
    const int col = list_.EditCol();
    auto* box = qobject_cast<QLineEdit*>(w);
    // Input is installed again only when the column or the widget changed. A column with no entry
    // in inputs_ keeps the box's current input.
    if (box != nullptr && (inputCol_ != col || inputBox_ != box)) {
        auto it = inputs_.find(col);
        if (it != inputs_.end()) InstallBoxInput(box, it->second);
        inputCol_ = col;
        inputBox_ = box;
    }
    syncing_ = true;  // our own scrolling commits nothing
    // Fixed rows and columns do not scroll, so only a cell in the scrolling part is brought into
    // view.
    if (row >= grid_->fixedRows() && col >= grid_->fixedCols())
        grid_->scrollTo(grid_->model()->index(row, col));
    syncing_ = false;
    const QRect cell = grid_->cellRect(row, col);
    QWidget* parent = w->parentWidget();
    // The cell rectangle is in grid coordinates. Going through global coordinates places the
    // editor right whatever its parent is.
    const QPoint topLeft = parent != nullptr ? parent->mapFromGlobal(grid_->mapToGlobal(cell.topLeft())) : cell.topLeft();
    // A combo box keeps its own height, while a line edit fills the cell.
    const int height = qobject_cast<QComboBox*>(w) != nullptr ? w->sizeHint().height() : cell.height();
    w->setGeometry(topLeft.x(), topLeft.y(), cell.width(), height);
    w->show();
    w->raise();
    if (focus) {
        openSeen_ = list_.OpenCount();
        w->setFocus(Qt::OtherFocusReason);
        if (box != nullptr) box->selectAll();
    }
}

bool CodeListGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return false;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->view()->isVisible())
        return false;  // Enter chooses in an open list
    bool handled = false;
    Act([&] { handled = list_.EnterKey(); });
    // If the state did not take Enter and the editor is still shown, a Tab sent to it moves on.
    if (!handled && w->isVisible()) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
    }
    // Enter that reaches this line is swallowed, so it never reaches the dialog.
    return true;
}

}  // namespace kt::ui
