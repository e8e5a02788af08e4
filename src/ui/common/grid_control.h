#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QTableView>
#include <vector>

namespace kt::ui {

class GridModel;
class GridHeader;

// The program's grid: rows and columns of texts with fixed (header-look) rows at the top and
// fixed columns at the left, a current cell, and events that mirror what the windows handle.
//
// Every cell, fixed or not, is a cell of one table: row 0 is the first fixed row, so
// textArray(row * cols() + col) and textMatrix(row, col) address the same cell. Fixed cells
// stay in place while the rest scrolls; the user never makes one the current cell, the
// program may (to colour it through the current-cell calls).
//
// Sizes are in twips. Changing the current cell, by the user or by the program, raises
// cellEntered. No Qt editing, selection, copy shortcut or header interaction: in-place
// editors are separate widgets placed over currentCellRectInParent().
class GridControl : public QTableView {
    Q_OBJECT

public:
    explicit GridControl(QWidget* parent = nullptr);
    ~GridControl() override;

    // Shape. Texts and colours of the cells that remain are kept.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const;
    void setFixedRows(int fixedRows);
    int fixedCols() const;
    void setFixedCols(int fixedCols);

    // Current cell. A value outside the grid is refused (false) and changes nothing.
    int row() const;
    bool setRow(int row);
    int col() const;
    bool setCol(int col);
    bool setCurrentCell(int row, int col);

    // Texts. Out-of-range addresses read "" and write nothing.
    QString text() const;  // of the current cell
    void setText(const QString& text);
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString textArray(int index) const;  // index = row * cols() + col
    void setTextArray(int index, const QString& text);
    // Empties every cell: texts and cell colours.
    void clear();

    // Sizes in twips; a width or height of 0 hides the column or row, -1 restores the default.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // Colours of the current cell; an invalid colour means the grid's own colour.
    QColor cellForeColor() const;
    void setCellForeColor(const QColor& color);
    QColor cellBackColor() const;
    void setCellBackColor(const QColor& color);
    // The same for any cell, without moving the current cell.
    QColor cellForeColorAt(int row, int col) const;
    void setCellForeColorAt(int row, int col, const QColor& color);
    QColor cellBackColorAt(int row, int col) const;
    void setCellBackColorAt(int row, int col, const QColor& color);

    // Off: changes are stored but nothing is painted; on again repaints once.
    bool redraw() const;
    void setRedraw(bool on);

    // The current cell's place, in twips relative to the grid's top-left corner.
    int cellLeft() const;
    int cellTop() const;
    int cellWidth() const;
    int cellHeight() const;
    // The same in pixels: relative to the grid, and in the grid's parent (for editors).
    QRect currentCellRect() const;
    QRect currentCellRectInParent() const;
    QRect cellRect(int row, int col) const;  // pixels, relative to the grid

    // First scrollable row shown at the top.
    int topRow() const;
    void setTopRow(int row);

    // The cell under the mouse at the last press (-1 outside every cell).
    int mouseRow() const;
    int mouseCol() const;

    // Painting of one cell; used by the grid's own views.
    void paintCell(QPainter* painter, const QRect& rect, int row, int col) const;
    void paintFixedStrip(QPainter* painter, const QRect& rect, Qt::Orientation orientation,
                         int logicalIndex) const;

    // Typing never jumps to a matching cell: keys belong to the window's handlers.
    void keyboardSearch(const QString&) override {}

signals:
    // The current cell changed (by the user or by the program).
    void cellEntered(int row, int col);
    // Left button released over the grid after a press on it (not after a double-click).
    void gridClick();
    void gridDblClick();
    void gridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // Before the grid acts on a key. Setting key to 0 swallows it (nothing else happens).
    void gridKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    // The character of a key (13 Enter, 8 backspace, 27 Esc, 1 to 26 for Ctrl+A to Ctrl+Z,
    // else its Unicode value). Setting it to 0 swallows the key.
    void gridKeyPress(int& keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    friend class GridHeader;
    friend class GridCorner;

    bool validCell(int row, int col) const;
    bool moveCurrent(int row, int col, bool byUser);
    void cellChanged(int row, int col);
    void updateFixedParts();
    void applyRowSize(int row);
    void applyColSize(int col);
    void applyAllSizes();
    int rowPixels(int row) const;
    int colPixels(int col) const;
    int fixedHeightPixels() const;
    int fixedWidthPixels() const;
    int defaultRowPixels() const;
    int cellX(int col) const;
    int cellY(int row) const;
    int rowAtGrid(int y) const;
    int colAtGrid(int x) const;
    void pressAt(QPoint gridPos, QMouseEvent* event);
    void releaseAt(QMouseEvent* event);
    void doubleClickAt(QPoint gridPos, QMouseEvent* event);
    bool navigate(int key, Qt::KeyboardModifiers modifiers);
    int keyAsciiOf(const QKeyEvent* event) const;

    GridModel* model_;
    GridHeader* topHeader_;
    GridHeader* leftHeader_;
    QWidget* corner_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    bool redraw_ = true;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    bool clickPending_ = false;
    std::vector<int> rowTwips_;  // -1: default
    std::vector<int> colTwips_;  // -1: default
    std::vector<Qt::Alignment> colAlign_;
};

}  // namespace kt::ui
