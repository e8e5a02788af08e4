/*
 * Provides a spreadsheet-like grid on a QTableView whose leading fixed rows and columns are drawn
 * outside the view. GridModel stores each cell's text and colours. The view shows only the
 * scrollable cells and hides the fixed sections, while the two GridHeader widgets and the
 * GridCorner paint the fixed cells through paintCell and forward mouse presses in grid
 * coordinates. Sizes are stored in twips, with -1 meaning the default, and converted to pixels
 * whenever they are applied. setRedraw(false) holds back both the model's notifications and the
 * repaints until redraw is turned on again.
 */
#include "ui/common/grid_control.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/common/twips.h"

namespace kt::ui {

namespace {

// This width is used when a column's stored twips are -1.
constexpr int kDefaultColTwips = 1100;
constexpr int kMinRowTwips = 240;
// The first colour draws the lines between data cells, the second those between fixed cells.
const QColor kDataLine(192, 192, 192);
const QColor kFixedLine(0, 0, 0);

// An invalid, default-constructed colour means the palette colour is used when painting.
struct Cell {
    QString text;
    QColor fore;
    QColor back;
};

}  // namespace

// The cells of one grid, row by row. The grid paints straight from here; the model's
// signals only tell the view what changed, and stay quiet while redraw is off.
class GridModel final : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // The table is flat: only the root has rows and columns.
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const Cell& c = at(index.row(), index.column());
        switch (role) {
            case Qt::DisplayRole: return c.text;
            // An invalid colour maps to an empty QVariant, so no value is reported for that role.
            case Qt::ForegroundRole: return c.fore.isValid() ? QVariant(c.fore) : QVariant();
            case Qt::BackgroundRole: return c.back.isValid() ? QVariant(c.back) : QVariant();
            default: return {};
        }
    }
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Cells are stored row by row: cell (r, c) is at r * cols + c, so (2, 1) in a 3-column grid is
    // index 7. There is no bounds check here; the grid checks validCell first.
    Cell& at(int row, int col) { return cells_[static_cast<size_t>(row) * cols_ + col]; }
    const Cell& at(int row, int col) const {
        return cells_[static_cast<size_t>(row) * cols_ + col];
    }

    void setRows(int rows) {
        if (rows == rows_) return;
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            // Adding rows only extends the row-major vector, so existing cells keep their places.
            cells_.resize(static_cast<size_t>(rows) * cols_);
            rows_ = rows;
            endInsertRows();
        } else {
            beginRemoveRows({}, rows, rows_ - 1);
            cells_.resize(static_cast<size_t>(rows) * cols_);
            rows_ = rows;
            endRemoveRows();
        }
    }

    void setCols(int cols) {
        if (cols == cols_) return;
        // A new width shifts every row's position in storage, so cells are moved into a new
        // vector. Columns beyond the new width are dropped, and new columns start empty.
        std::vector<Cell> next(static_cast<size_t>(rows_) * cols);
        const int keep = std::min(cols, cols_);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < keep; ++c)
                next[static_cast<size_t>(r) * cols + c] = std::move(at(r, c));
        if (cols > cols_) {
            beginInsertColumns({}, cols_, cols - 1);
            cells_ = std::move(next);
            cols_ = cols;
            endInsertColumns();
        } else {
            beginRemoveColumns({}, cols, cols_ - 1);
            cells_ = std::move(next);
            cols_ = cols;
            endRemoveColumns();
        }
    }

    void clearAll() {
        // Clears the text and both colours of each cell but keeps the grid's shape.
        for (Cell& c : cells_) c = Cell{};
        changedAll();
    }

    void setNotify(bool on) { notify_ = on; }
    void changed(int row, int col) {
        // While notify_ is off, changes are stored silently. setRedraw(true) later announces every
        // cell at once through changedAll.
        if (notify_) emit dataChanged(index(row, col), index(row, col));
    }
    void changedAll() {
        // An empty grid has no valid index range, so nothing is emitted.
        if (notify_ && rows_ > 0 && cols_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }

private:
    int rows_ = 0;
    int cols_ = 0;
    bool notify_ = true;
    std::vector<Cell> cells_;
};

// The fixed rows (above) and fixed columns (left): headers that paint the grid's own fixed
// cells, scroll with the grid, and pass the mouse on to it.
class GridHeader final : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, GridControl* grid)
        : QHeaderView(orientation, grid), grid_(grid) {
        // The header only paints and forwards the mouse. Clicking, moving and resizing sections
        // are all off, so the user cannot reshape the grid through it.
        setSectionsClickable(false);
        setSectionsMovable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(0);
        setFocusPolicy(Qt::NoFocus);
    }

    // The thickness is the total size of the fixed rows or columns, so the header covers exactly
    // the fixed strip. A thickness of 0 leaves no room for it.
    void setThickness(int pixels) {
        thickness_ = pixels;
        if (orientation() == Qt::Horizontal) setFixedHeight(pixels);
        else setFixedWidth(pixels);
    }

    QSize sizeHint() const override {
        return orientation() == Qt::Horizontal ? QSize(0, thickness_) : QSize(thickness_, 0);
    }

protected:
    // Each section is one column (or row) of the view, and the grid paints the fixed cells that
    // belong to it, so they scroll along with the data.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        grid_->paintFixedStrip(painter, rect, orientation(), logicalIndex);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The position is mapped into the grid's own coordinates, which rowAtGrid and colAtGrid
        // expect.
        grid_->pressAt(viewport()->mapTo(grid_, e->position().toPoint()), e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override { grid_->releaseAt(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        grid_->doubleClickAt(viewport()->mapTo(grid_, e->position().toPoint()), e);
    }
    // Left empty, so moves over the header do nothing.
    void mouseMoveEvent(QMouseEvent*) override {}

private:
    GridControl* grid_;
    int thickness_ = 0;
};

// Where the fixed rows meet the fixed columns.
class GridCorner final : public QWidget {
public:
    explicit GridCorner(GridControl* grid) : QWidget(grid), grid_(grid) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int y = 0;
        // Paints the cells that are in both a fixed row and a fixed column, starting from the
        // widget's origin. Cells with zero size are skipped.
        for (int r = 0; r < grid_->fixedRows_; ++r) {
            const int h = grid_->rowPixels(r);
            int x = 0;
            for (int c = 0; c < grid_->fixedCols_; ++c) {
                const int w = grid_->colPixels(c);
                if (w > 0 && h > 0) grid_->paintCell(&p, QRect(x, y, w, h), r, c);
                x += w;
            }
            y += h;
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        grid_->pressAt(mapTo(grid_, e->position().toPoint()), e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override { grid_->releaseAt(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        grid_->doubleClickAt(mapTo(grid_, e->position().toPoint()), e);
    }

private:
    GridControl* grid_;
};

namespace {

class GridDelegate final : public QAbstractItemDelegate {
public:
    explicit GridDelegate(GridControl* grid) : QAbstractItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // All painting goes through the grid, so scrollable cells look the same as the fixed cells
        // the headers draw.
        grid_->paintCell(painter, option.rect, index.row(), index.column());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Returns an empty size hint, because section sizes come from the grid's stored twips and
        // not from the cell contents.
        return {};
    }

private:
    GridControl* grid_;
};

}  // namespace

GridControl::GridControl(QWidget* parent)
    : QTableView(parent),
      model_(new GridModel(this)),
      topHeader_(new GridHeader(Qt::Horizontal, this)),
      leftHeader_(new GridHeader(Qt::Vertical, this)),
      corner_(new GridCorner(this)) {
    setHorizontalHeader(topHeader_);
    setVerticalHeader(leftHeader_);
    // The headers take the model from the view, so they track the grid's row and column counts.
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    // Editing, selection, dragging and auto-scroll of the view are all off. The grid keeps its own
    // current cell in row_ and col_.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setAutoScroll(false);
    setCornerButtonEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    // Vertical scrolling goes by whole rows, which setTopRow relies on when it sets the scroll bar
    // to a count of rows.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    topHeader_->setDefaultSectionSize(TwipsToPixelsX(kDefaultColTwips));
    leftHeader_->setDefaultSectionSize(defaultRowPixels());
    // A new grid has two rows and two columns, the first of each fixed.
    fixedRows_ = 1;
    fixedCols_ = 1;
    // Called after the fixed counts are set, so applyColSize and applyRowSize hide column 0 and
    // row 0 in the view as they are created.
    setCols(2);
    setRows(2);
    // The current cell starts at (1, 1), the only scrollable cell. It is assigned directly, so no
    // cellEntered is emitted.
    row_ = 1;
    col_ = 1;
    // Keeps the corner on top of the headers it sits between.
    corner_->raise();
}

GridControl::~GridControl() = default;

// ---- shape ---------------------------------------------------------------------------------

int GridControl::rows() const { return model_->rows(); }
int GridControl::cols() const { return model_->cols(); }
int GridControl::fixedRows() const { return fixedRows_; }
int GridControl::fixedCols() const { return fixedCols_; }

void GridControl::setRows(int rows) {
    // Negative counts become 0. New rows store -1 and get the default height, and the fixed count
    // shrinks along with the grid.
    rows = std::max(rows, 0);
    if (rows == model_->rows()) return;
    const int old = model_->rows();
    rowTwips_.resize(static_cast<size_t>(rows), -1);
    model_->setRows(rows);
    if (fixedRows_ > rows) fixedRows_ = rows;
    for (int r = old; r < rows; ++r) applyRowSize(r);
    updateFixedParts();
    // Example: shrinking from 10 rows to 4 with row_ at 7 moves the current cell to row 3 and
    // emits cellEntered.
    if (row_ >= rows) moveCurrent(std::max(rows - 1, 0), col_, false);
}

void GridControl::setCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == model_->cols()) return;
    const int old = model_->cols();
    colTwips_.resize(static_cast<size_t>(cols), -1);
    // New columns default to left-aligned, vertically centred text.
    colAlign_.resize(static_cast<size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter);
    model_->setCols(cols);
    if (fixedCols_ > cols) fixedCols_ = cols;
    for (int c = old; c < cols; ++c) applyColSize(c);
    updateFixedParts();
    if (col_ >= cols) moveCurrent(row_, std::max(cols - 1, 0), false);
}

void GridControl::setFixedRows(int fixedRows) {
    // The count is clamped to 0..rows(). A current row that falls into the fixed part moves to the
    // first scrollable row, unless no scrollable row is left.
    fixedRows = std::clamp(fixedRows, 0, rows());
    if (fixedRows == fixedRows_) return;
    fixedRows_ = fixedRows;
    // Whether a section is hidden depends on the fixed count, so every size is applied again.
    applyAllSizes();
    if (row_ < fixedRows_ && fixedRows_ < rows()) moveCurrent(fixedRows_, col_, false);
}

void GridControl::setFixedCols(int fixedCols) {
    fixedCols = std::clamp(fixedCols, 0, cols());
    if (fixedCols == fixedCols_) return;
    fixedCols_ = fixedCols;
    applyAllSizes();
    if (col_ < fixedCols_ && fixedCols_ < cols()) moveCurrent(row_, fixedCols_, false);
}

// ---- current cell --------------------------------------------------------------------------

int GridControl::row() const { return row_; }
int GridControl::col() const { return col_; }
bool GridControl::setRow(int row) { return setCurrentCell(row, col_); }
bool GridControl::setCol(int col) { return setCurrentCell(row_, col); }

bool GridControl::setCurrentCell(int row, int col) {
    if (!validCell(row, col)) return false;
    // Unlike a click, a move by code does not scroll the cell into view.
    moveCurrent(row, col, false);
    return true;
}

bool GridControl::validCell(int row, int col) const {
    return row >= 0 && col >= 0 && row < rows() && col < cols();
}

bool GridControl::moveCurrent(int row, int col, bool byUser) {
    // Returns false, and emits nothing, when the cell does not change.
    if (row == row_ && col == col_) return false;
    const int oldRow = row_;
    const int oldCol = col_;
    row_ = row;
    col_ = col;
    if (redraw_) {
        // Only the two affected cells are repainted. The old cell may no longer exist after a
        // shrink, hence the check.
        if (validCell(oldRow, oldCol)) update(model_->index(oldRow, oldCol));
        if (validCell(row, col)) update(model_->index(row, col));
    }
    // Only moves by the user scroll, and only to a cell that the view shows.
    if (byUser && validCell(row, col) && !isRowHidden(row) && !isColumnHidden(col))
        scrollTo(model_->index(row, col));
    // This is emitted for moves by code as well. The new cell may lie outside a grid that has no
    // rows or columns left.
    emit cellEntered(row_, col_);
    return true;
}

// ---- texts and colours ---------------------------------------------------------------------

QString GridControl::text() const { return textMatrix(row_, col_); }
void GridControl::setText(const QString& text) { setTextMatrix(row_, col_, text); }

QString GridControl::textMatrix(int row, int col) const {
    // A cell out of range reads as an empty string.
    return validCell(row, col) ? model_->at(row, col).text : QString();
}

void GridControl::setTextMatrix(int row, int col, const QString& text) {
    if (!validCell(row, col)) return;
    QString& cell = model_->at(row, col).text;
    // Setting the same text does nothing and causes no repaint.
    if (cell == text) return;
    cell = text;
    cellChanged(row, col);
}

QString GridControl::textArray(int index) const {
    if (index < 0 || cols() == 0) return {};
    // Indexes count cells row by row: in a 3-column grid, index 7 is row 2, column 1.
    return textMatrix(index / cols(), index % cols());
}

void GridControl::setTextArray(int index, const QString& text) {
    if (index < 0 || cols() == 0) return;
    setTextMatrix(index / cols(), index % cols(), text);
}

void GridControl::clear() {
    model_->clearAll();
    // The headers paint the fixed cells, and the model's dataChanged does not repaint them, so
    // they are refreshed separately.
    if (redraw_) updateFixedParts();
}

QColor GridControl::cellForeColor() const { return cellForeColorAt(row_, col_); }
void GridControl::setCellForeColor(const QColor& c) { setCellForeColorAt(row_, col_, c); }
QColor GridControl::cellBackColor() const { return cellBackColorAt(row_, col_); }
void GridControl::setCellBackColor(const QColor& c) { setCellBackColorAt(row_, col_, c); }

QColor GridControl::cellForeColorAt(int row, int col) const {
    return validCell(row, col) ? model_->at(row, col).fore : QColor();
}

void GridControl::setCellForeColorAt(int row, int col, const QColor& color) {
    if (!validCell(row, col)) return;
    model_->at(row, col).fore = color;
    cellChanged(row, col);
}

QColor GridControl::cellBackColorAt(int row, int col) const {
    return validCell(row, col) ? model_->at(row, col).back : QColor();
}

void GridControl::setCellBackColorAt(int row, int col, const QColor& color) {
    if (!validCell(row, col)) return;
    model_->at(row, col).back = color;
    cellChanged(row, col);
}

void GridControl::cellChanged(int row, int col) {
    if (!redraw_) return;
    // Fixed cells sit in hidden view sections and are painted by the headers and the corner, so
    // those are repainted instead of the model reporting a change.
    if (row < fixedRows_ || col < fixedCols_) {
        topHeader_->viewport()->update();
        leftHeader_->viewport()->update();
        corner_->update();
    } else {
        model_->changed(row, col);
    }
}

bool GridControl::redraw() const { return redraw_; }

void GridControl::setRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    // Turning redraw off silences the model and disables widget updates together. Turning it on
    // announces every cell and repaints the fixed parts once.
    model_->setNotify(on);
    setUpdatesEnabled(on);
    if (on) {
        model_->changedAll();
        viewport()->update();
        updateFixedParts();
    }
}

// ---- sizes ---------------------------------------------------------------------------------

int GridControl::defaultRowPixels() const {
    // The larger of the font height plus 4 pixels and the minimum row height.
    return std::max(fontMetrics().height() + 4, TwipsToPixelsY(kMinRowTwips));
}

int GridControl::rowPixels(int row) const {
    if (row < 0 || row >= rows()) return 0;
    const int tw = rowTwips_[static_cast<size_t>(row)];
    // A stored -1 means the default height, which follows the font.
    return tw < 0 ? defaultRowPixels() : TwipsToPixelsY(tw);
}

int GridControl::colPixels(int col) const {
    if (col < 0 || col >= cols()) return 0;
    const int tw = colTwips_[static_cast<size_t>(col)];
    return TwipsToPixelsX(tw < 0 ? kDefaultColTwips : tw);
}

int GridControl::colWidth(int col) const {
    if (col < 0 || col >= cols()) return 0;
    const int tw = colTwips_[static_cast<size_t>(col)];
    return tw < 0 ? kDefaultColTwips : tw;
}

void GridControl::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols()) return;
    // Values below -1 are stored as -1, which restores the default width. A width of 0 hides the
    // column in the view.
    colTwips_[static_cast<size_t>(col)] = std::max(twips, -1);
    applyColSize(col);
    if (col < fixedCols_) updateFixedParts();
}

int GridControl::rowHeight(int row) const {
    if (row < 0 || row >= rows()) return 0;
    const int tw = rowTwips_[static_cast<size_t>(row)];
    // For a default row the height in twips is worked out from its pixels, so it changes with the
    // font.
    return tw < 0 ? PixelsToTwipsY(defaultRowPixels()) : tw;
}

void GridControl::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rows()) return;
    rowTwips_[static_cast<size_t>(row)] = std::max(twips, -1);
    applyRowSize(row);
    if (row < fixedRows_) updateFixedParts();
}

Qt::Alignment GridControl::colAlignment(int col) const {
    return col >= 0 && col < cols() ? colAlign_[static_cast<size_t>(col)] : Qt::Alignment();
}

void GridControl::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols()) return;
    colAlign_[static_cast<size_t>(col)] = alignment;
    if (redraw_) {
        viewport()->update();
        updateFixedParts();
    }
}

// Scrollable rows and columns are sections of the view; fixed ones are hidden there and drawn
// by the headers instead.
void GridControl::applyRowSize(int row) {
    const int px = rowPixels(row);
    // A size of 0 is not passed to the header. The section is hidden instead and keeps its last
    // size for when it reappears.
    if (px > 0 && leftHeader_->sectionSize(row) != px) leftHeader_->resizeSection(row, px);
    // Fixed rows are hidden in the view because the headers paint them.
    const bool hide = row < fixedRows_ || px == 0;
    if (isRowHidden(row) != hide) setRowHidden(row, hide);
}

void GridControl::applyColSize(int col) {
    const int px = colPixels(col);
    if (px > 0 && topHeader_->sectionSize(col) != px) topHeader_->resizeSection(col, px);
    const bool hide = col < fixedCols_ || px == 0;
    if (isColumnHidden(col) != hide) setColumnHidden(col, hide);
}

void GridControl::applyAllSizes() {
    for (int r = 0; r < rows(); ++r) applyRowSize(r);
    for (int c = 0; c < cols(); ++c) applyColSize(c);
    updateFixedParts();
}

int GridControl::fixedHeightPixels() const {
    int h = 0;
    // The total pixel height of the fixed rows, which is also the thickness of the top header.
    for (int r = 0; r < fixedRows_; ++r) h += rowPixels(r);
    return h;
}

int GridControl::fixedWidthPixels() const {
    int w = 0;
    for (int c = 0; c < fixedCols_; ++c) w += colPixels(c);
    return w;
}

void GridControl::updateFixedParts() {
    topHeader_->setThickness(fixedHeightPixels());
    leftHeader_->setThickness(fixedWidthPixels());
    updateGeometries();
    if (redraw_) {
        topHeader_->viewport()->update();
        leftHeader_->viewport()->update();
        corner_->update();
    }
}

void GridControl::updateGeometries() {
    QTableView::updateGeometries();
    const QRect vg = viewport()->geometry();
    const int w = fixedWidthPixels();
    const int h = fixedHeightPixels();
    // The corner sits just above and to the left of the viewport, where the two headers meet. With
    // no fixed rows or no fixed columns it is hidden.
    corner_->setGeometry(vg.x() - w, vg.y() - h, w, h);
    corner_->setVisible(w > 0 && h > 0);
    corner_->raise();
}

void GridControl::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Default row heights follow the font, so a font change resizes every default row.
        leftHeader_->setDefaultSectionSize(defaultRowPixels());
        applyAllSizes();
    }
}

// ---- geometry ------------------------------------------------------------------------------

int GridControl::cellX(int col) const {
    // Fixed columns lie left of the viewport, and their x is added up from the left edge of the
    // fixed strip. Example: with fixed widths 40 and 60 and the viewport at x 102, column 1 starts
    // at 102 - 100 + 40 = 42.
    if (col < fixedCols_) {
        int x = viewport()->x() - fixedWidthPixels();
        for (int c = 0; c < col; ++c) x += colPixels(c);
        return x;
    }
    // The view's position already takes scrolling and hidden columns into account.
    return viewport()->x() + columnViewportPosition(col);
}

int GridControl::cellY(int row) const {
    if (row < fixedRows_) {
        int y = viewport()->y() - fixedHeightPixels();
        for (int r = 0; r < row; ++r) y += rowPixels(r);
        return y;
    }
    return viewport()->y() + rowViewportPosition(row);
}

QRect GridControl::cellRect(int row, int col) const {
    if (!validCell(row, col)) return {};
    // A hidden scrollable column has width 0. A fixed column is hidden in the view but still drawn
    // by the header, so it keeps its width.
    const int w = isColumnHidden(col) && col >= fixedCols_ ? 0 : colPixels(col);
    const int h = isRowHidden(row) && row >= fixedRows_ ? 0 : rowPixels(row);
    return QRect(cellX(col), cellY(row), w, h);
}

QRect GridControl::currentCellRect() const { return cellRect(row_, col_); }
// pos() is the grid's position in its parent, so this rectangle is in the parent's coordinates.
QRect GridControl::currentCellRectInParent() const { return currentCellRect().translated(pos()); }
// The current cell's geometry in twips, measured from the grid widget's top-left corner.
int GridControl::cellLeft() const { return PixelsToTwipsX(currentCellRect().x()); }
int GridControl::cellTop() const { return PixelsToTwipsY(currentCellRect().y()); }
int GridControl::cellWidth() const { return PixelsToTwipsX(currentCellRect().width()); }
int GridControl::cellHeight() const { return PixelsToTwipsY(currentCellRect().height()); }

int GridControl::rowAtGrid(int y) const {
    const int top = viewport()->y();
    if (y < top) {
        int edge = top - fixedHeightPixels();
        for (int r = 0; r < fixedRows_; ++r) {
            edge += rowPixels(r);
            // Example: fixed heights 20 and 20 with the viewport top at 42 put the fixed strip at
            // 2..41. Then y 25 gives row 1, and y 1 gives -1.
            if (y < edge) return y >= top - fixedHeightPixels() ? r : -1;
        }
        return -1;
    }
    // Inside the viewport the view's rowAt decides, which gives -1 past the last row. A point
    // below the viewport also gives -1.
    return y < top + viewport()->height() ? rowAt(y - top) : -1;
}

int GridControl::colAtGrid(int x) const {
    const int left = viewport()->x();
    if (x < left) {
        int edge = left - fixedWidthPixels();
        for (int c = 0; c < fixedCols_; ++c) {
            edge += colPixels(c);
            if (x < edge) return x >= left - fixedWidthPixels() ? c : -1;
        }
        return -1;
    }
    return x < left + viewport()->width() ? columnAt(x - left) : -1;
}

int GridControl::topRow() const {
    const int r = rowAt(0);
    // When no row is at the top, the first scrollable index is returned.
    return r < 0 ? fixedRows_ : r;
}

void GridControl::setTopRow(int row) {
    if (row < fixedRows_ || row >= rows()) return;
    // Scrolling goes by shown rows: count those above the wanted one.
    int shown = 0;
    for (int r = 0; r < row; ++r)
        if (!isRowHidden(r)) ++shown;
    // Example: with fixed row 0 and hidden row 3, asking for row 5 counts rows 1, 2 and 4, so the
    // scroll bar is set to 3.
    verticalScrollBar()->setValue(shown);
}

int GridControl::mouseRow() const { return mouseRow_; }
int GridControl::mouseCol() const { return mouseCol_; }

// ---- painting ------------------------------------------------------------------------------

void GridControl::paintCell(QPainter* painter, const QRect& rect, int row, int col) const {
    if (!validCell(row, col)) return;
    const Cell& cell = model_->at(row, col);
    // Unless a cell has its own valid colour, fixed cells use the button colours and black lines,
    // and data cells use the base colours and grey lines.
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    const QPalette& pal = palette();
    painter->save();
    painter->fillRect(rect, cell.back.isValid() ? cell.back
                                                : pal.color(fixed ? QPalette::Button : QPalette::Base));
    if (!cell.text.isEmpty()) {
        QString shown = cell.text;
        // CR LF pairs and lone CRs both become LF, so each line end breaks the line exactly once.
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        painter->setPen(cell.fore.isValid()
                            ? cell.fore
                            : pal.color(fixed ? QPalette::ButtonText : QPalette::Text));
        painter->setFont(font());
        // An inset of 3 pixels at the sides and 1 pixel at the top and bottom keeps the text off
        // the grid lines.
        painter->drawText(rect.adjusted(3, 1, -3, -1), static_cast<int>(colAlignment(col)), shown);
    }
    painter->setPen(fixed ? kFixedLine : kDataLine);
    // Each cell draws only its right and bottom lines. The left and top lines come from its
    // neighbours.
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // The dotted rectangle marks the current cell only when that cell is scrollable, and it is
    // drawn whether or not the grid has focus.
    if (row == row_ && col == col_ && !fixed) {
        QPen pen(pal.color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

void GridControl::paintFixedStrip(QPainter* painter, const QRect& rect,
                                  Qt::Orientation orientation, int logicalIndex) const {
    // A horizontal section covers every fixed row of one column. With two fixed rows of 20 pixels,
    // section 3 paints cells (0, 3) and (1, 3) at y and y + 20.
    if (orientation == Qt::Horizontal) {
        // Column logicalIndex of the fixed rows, stacked.
        int y = rect.y();
        for (int r = 0; r < fixedRows_; ++r) {
            const int h = rowPixels(r);
            if (h > 0) paintCell(painter, QRect(rect.x(), y, rect.width(), h), r, logicalIndex);
            y += h;
        }
    } else {
        int x = rect.x();
        for (int c = 0; c < fixedCols_; ++c) {
            const int w = colPixels(c);
            if (w > 0) paintCell(painter, QRect(x, rect.y(), w, rect.height()), logicalIndex, c);
            x += w;
        }
    }
}

// ---- mouse ---------------------------------------------------------------------------------

void GridControl::pressAt(QPoint gridPos, QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // Each press, with any button and on any part of the grid, takes focus and records the cell
    // under the mouse. Points outside all cells give -1.
    mouseRow_ = rowAtGrid(gridPos.y());
    mouseCol_ = colAtGrid(gridPos.x());
    const bool left = event->button() == Qt::LeftButton;
    // Only a left press on a scrollable cell moves the current cell. Presses on fixed cells still
    // send gridMouseDown.
    if (left && mouseRow_ >= fixedRows_ && mouseCol_ >= fixedCols_)
        moveCurrent(mouseRow_, mouseCol_, true);
    // gridClick is sent on release only if the press was made with the left button.
    clickPending_ = left;
    emit gridMouseDown(event->button(), event->modifiers(), gridPos);
    event->accept();
}

void GridControl::releaseAt(QMouseEvent* event) {
    const bool click = clickPending_ && event->button() == Qt::LeftButton;
    clickPending_ = false;
    event->accept();
    if (click) emit gridClick();
}

void GridControl::doubleClickAt(QPoint gridPos, QMouseEvent* event) {
    // A double-click clears the pending flag, so its release sends no extra gridClick.
    clickPending_ = false;
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    mouseRow_ = rowAtGrid(gridPos.y());
    mouseCol_ = colAtGrid(gridPos.x());
    // Normally the first press already moved here; a platform may send the double-click alone.
    if (mouseRow_ >= fixedRows_ && mouseCol_ >= fixedCols_) moveCurrent(mouseRow_, mouseCol_, true);
    emit gridDblClick();
}

void GridControl::mousePressEvent(QMouseEvent* event) {
    // The view's own mouse handling is bypassed, so only the grid's handlers act on presses.
    pressAt(viewport()->mapTo(this, event->position().toPoint()), event);
}

void GridControl::mouseReleaseEvent(QMouseEvent* event) { releaseAt(event); }

void GridControl::mouseDoubleClickEvent(QMouseEvent* event) {
    doubleClickAt(viewport()->mapTo(this, event->position().toPoint()), event);
}

// Moves are accepted and otherwise ignored.
void GridControl::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void GridControl::focusInEvent(QFocusEvent*) { viewport()->update(); }
void GridControl::focusOutEvent(QFocusEvent*) { viewport()->update(); }

// ---- keys ----------------------------------------------------------------------------------

int GridControl::keyAsciiOf(const QKeyEvent* event) const {
    const int key = event->key();
    // Enter gives 13, Backspace 8 and Escape 27. Ctrl+A through Ctrl+Z give 1 through 26, so
    // Ctrl+C gives 3. Otherwise the result is the first character of the typed text, or 0 when
    // there is none or Ctrl or Alt is held.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Escape) return 27;
    // The keypad flag is dropped, so keys on the number pad count the same as the main keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) &&
        key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.isEmpty() || mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::AltModifier))
        return 0;
    return text.at(0).unicode();
}

void GridControl::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // gridKeyDown is sent for every key before any handling.
    emit gridKeyDown(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    int ascii = keyAsciiOf(event);
    if (ascii != 0) {
        emit gridKeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    // A key that navigates is consumed even if gridKeyPress was already sent for it.
    if (navigate(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    // Anything else goes on to the window (a dialog's Enter and Esc buttons, for one).
    event->ignore();
}

// Arrow, page, Home and End keys move among the scrollable cells that are shown.
bool GridControl::navigate(int key, Qt::KeyboardModifiers modifiers) {
    auto rowShown = [this](int r) { return !isRowHidden(r); };
    auto colShown = [this](int c) { return !isColumnHidden(c); };
    // Moves from `from` by delta until an index within [lo, hi) is shown, and stays put if none
    // is. Example: at row 2 with row 3 hidden, Down goes to row 4.
    auto step = [](int from, int delta, int lo, int hi, auto shown) {
        for (int i = from + delta; i >= lo && i < hi; i += delta)
            if (shown(i)) return i;
        return from;
    };
    // Returns -1 when no index in the range is shown, and so does the `last` helper below.
    auto first = [](int lo, int hi, auto shown) {
        for (int i = lo; i < hi; ++i)
            if (shown(i)) return i;
        return -1;
    };
    auto last = [](int lo, int hi, auto shown) {
        for (int i = hi - 1; i >= lo; --i)
            if (shown(i)) return i;
        return -1;
    };
    const int nr = rows();
    const int nc = cols();
    // With no scrollable row or no scrollable column there is nothing to move to, and the key is
    // passed on.
    if (fixedRows_ >= nr || fixedCols_ >= nc) return false;
    // Starting from a fixed position counts as starting from the first scrollable one.
    int r = std::max(row_, fixedRows_);
    int c = std::max(col_, fixedCols_);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    switch (key) {
        case Qt::Key_Up: r = step(r, -1, fixedRows_, nr, rowShown); break;
        case Qt::Key_Down: r = step(r, 1, fixedRows_, nr, rowShown); break;
        case Qt::Key_Left: c = step(c, -1, fixedCols_, nc, colShown); break;
        case Qt::Key_Right: c = step(c, 1, fixedCols_, nc, colShown); break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // A page is as many default-height rows as fit in the viewport, minus one, and at
            // least 1. Example: a 300-pixel viewport with 20-pixel rows gives 14 steps.
            const int page = std::max(1, viewport()->height() / std::max(1, defaultRowPixels()) - 1);
            const int delta = key == Qt::Key_PageUp ? -1 : 1;
            for (int i = 0; i < page; ++i) r = step(r, delta, fixedRows_, nr, rowShown);
            break;
        }
        case Qt::Key_Home:
            // Home goes to the first shown scrollable column, and with Ctrl to the first shown row
            // as well. End does the same toward the last.
            c = first(fixedCols_, nc, colShown);
            if (ctrl) r = first(fixedRows_, nr, rowShown);
            break;
        case Qt::Key_End:
            c = last(fixedCols_, nc, colShown);
            if (ctrl) r = last(fixedRows_, nr, rowShown);
            break;
        default: return false;
    }
    // When every column or row in the requested direction is hidden, the key is still consumed but
    // nothing moves.
    if (r < 0 || c < 0) return true;
    // When the cell does not change, for example Up on the top row, it is still scrolled into
    // view, because moveCurrent scrolls only on a real move.
    if (!moveCurrent(r, c, true) && !isRowHidden(r) && !isColumnHidden(c))
        scrollTo(model_->index(r, c));
    return true;
}

}  // namespace kt::ui
