#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <vector>

#include "ui/common/grid_control.h"
#include "ui/common/twips.h"

using kt::ui::GridControl;

namespace {

TEST(Twips, ConvertsAtTheGivenDpi) {
    struct Case {
        int twips;
        double dpi;
        int pixels;
    };
    const std::vector<Case> cases = {
        {15, 96, 1}, {1440, 96, 96}, {800, 96, 53}, {1500, 96, 100}, {0, 96, 0},
        {-30, 96, -2}, {1440, 144, 144}, {500, 120, 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kt::ui::TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " @ " << c.dpi;
    }
    EXPECT_EQ(kt::ui::PixelsToTwips(1, 96), 15);
    EXPECT_EQ(kt::ui::PixelsToTwips(100, 96), 1500);
    EXPECT_EQ(kt::ui::PixelsToTwips(144, 144), 1440);
    // A DPI the screen cannot have falls back to 96 instead of dividing by zero.
    EXPECT_EQ(kt::ui::TwipsToPixels(1440, 0), 96);
    EXPECT_EQ(kt::ui::PixelsToTwips(96, 0), 1440);
    EXPECT_EQ(kt::ui::TwipsToPixelsX(1440), qRound(kt::ui::LogicalDpiX()));
}

// A grid shown inside a parent, 1 fixed row and 1 fixed column, like the main window's.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent.resize(700, 500);
        grid = new GridControl(&parent);
        grid->setGeometry(10, 20, 600, 400);
        grid->setCols(6);
        grid->setRows(40);
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c)
                grid->setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    // Centre of a cell, in the coordinates of the widget that receives the mouse there.
    static QPoint CentreIn(QWidget* target, GridControl* g, int row, int col) {
        return g->mapTo(target->window(), g->cellRect(row, col).center()) -
               target->mapTo(target->window(), QPoint(0, 0));
    }

    void ClickCell(int row, int col) {
        // The widget the user would hit there: the scrolling part, a fixed strip or the corner.
        QWidget* target = grid->childAt(grid->cellRect(row, col).center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, CentreIn(target, grid, row, col));
    }

    QWidget parent;
    GridControl* grid = nullptr;
};

TEST_F(GridTest, StartsOnTheFirstScrollableCell) {
    GridControl fresh;
    EXPECT_EQ(fresh.rows(), 2);
    EXPECT_EQ(fresh.cols(), 2);
    EXPECT_EQ(fresh.fixedRows(), 1);
    EXPECT_EQ(fresh.fixedCols(), 1);
    EXPECT_EQ(fresh.row(), 1);
    EXPECT_EQ(fresh.col(), 1);
}

TEST_F(GridTest, ProgramMovesRaiseCellEntryOncePerChange) {
    QSignalSpy entered(grid, &GridControl::cellEntered);
    EXPECT_TRUE(grid->setRow(5));
    EXPECT_TRUE(grid->setCol(3));
    EXPECT_TRUE(grid->setCurrentCell(7, 2));
    EXPECT_TRUE(grid->setCurrentCell(7, 2));  // unchanged: no event
    EXPECT_TRUE(grid->setRow(0));             // the program may reach a fixed cell
    ASSERT_EQ(entered.count(), 4);
    EXPECT_EQ(entered.at(0), (QList<QVariant>{5, 1}));
    EXPECT_EQ(entered.at(1), (QList<QVariant>{5, 3}));
    EXPECT_EQ(entered.at(2), (QList<QVariant>{7, 2}));
    EXPECT_EQ(entered.at(3), (QList<QVariant>{0, 2}));

    // Outside the grid: refused, nothing moves.
    EXPECT_FALSE(grid->setRow(40));
    EXPECT_FALSE(grid->setCol(-1));
    EXPECT_EQ(entered.count(), 4);
    EXPECT_EQ(grid->row(), 0);
    EXPECT_EQ(grid->col(), 2);

    // Shrinking the grid under the current cell moves it, and says so.
    grid->setCurrentCell(30, 5);
    entered.clear();
    grid->setRows(10);
    grid->setCols(4);
    EXPECT_EQ(grid->row(), 9);
    EXPECT_EQ(grid->col(), 3);
    EXPECT_EQ(entered.count(), 2);
}

TEST_F(GridTest, UserClicksMoveOnlyAmongScrollableCells) {
    QSignalSpy entered(grid, &GridControl::cellEntered);
    QSignalSpy clicks(grid, &GridControl::gridClick);
    QSignalSpy doubles(grid, &GridControl::gridDblClick);

    ClickCell(3, 2);
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->col(), 2);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0), (QList<QVariant>{3, 2}));
    EXPECT_EQ(clicks.count(), 1);

    struct Fixed {
        int row, col;
    };
    for (const Fixed f : {Fixed{0, 3}, Fixed{6, 0}, Fixed{0, 0}}) {
        ClickCell(f.row, f.col);
        EXPECT_EQ(grid->mouseRow(), f.row);
        EXPECT_EQ(grid->mouseCol(), f.col);
        EXPECT_EQ(grid->row(), 3) << f.row << "," << f.col;
        EXPECT_EQ(grid->col(), 2) << f.row << "," << f.col;
    }
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(clicks.count(), 4);

    // A double-click: one move, one click, one double-click.
    entered.clear();
    clicks.clear();
    const QPoint at = CentreIn(grid->viewport(), grid, 4, 4);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(grid->row(), 4);
    EXPECT_EQ(grid->col(), 4);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_LE(clicks.count(), 1);
}

TEST_F(GridTest, KeysNavigateAndNeverEnterFixedCells) {
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    QSignalSpy entered(grid, &GridControl::cellEntered);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(entered.count(), 0);

    grid->setColWidth(2, 0);  // hidden columns are stepped over
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->col(), 3);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 2);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->row(), 39);
    EXPECT_EQ(grid->col(), 5);
    EXPECT_GT(grid->topRow(), 1);  // the user's move scrolled the cell into view
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(entered.count(), 4);
}

TEST_F(GridTest, ProgramMovesDoNotScrollButTopRowDoes) {
    grid->setCurrentCell(39, 1);
    EXPECT_EQ(grid->topRow(), 1);
    grid->setTopRow(10);
    EXPECT_EQ(grid->topRow(), 10);
    grid->setTopRow(0);  // a fixed row cannot be scrolled to
    EXPECT_EQ(grid->topRow(), 10);
}

TEST_F(GridTest, LinearIndexAddressesTheSameCells) {
    const int cols = grid->cols();
    EXPECT_EQ(grid->textArray(0), "0,0");
    EXPECT_EQ(grid->textArray(2 * cols + 3), "2,3");
    grid->setTextArray(7 * cols + 5, "x");
    EXPECT_EQ(grid->textMatrix(7, 5), "x");
    grid->setCurrentCell(7, 5);
    EXPECT_EQ(grid->text(), "x");
    grid->setText("y");
    EXPECT_EQ(grid->textArray(7 * cols + 5), "y");

    // Outside the grid reads nothing and writes nothing.
    EXPECT_EQ(grid->textArray(grid->rows() * cols), "");
    EXPECT_EQ(grid->textArray(-1), "");
    grid->setTextArray(grid->rows() * cols, "z");
    grid->setTextMatrix(-1, 0, "z");
    grid->setTextMatrix(0, cols, "z");

    // Changing the shape keeps the texts of the remaining cells at their row and column.
    grid->setCols(3);
    EXPECT_EQ(grid->textArray(2 * 3 + 1), "2,1");
    grid->setCols(8);
    EXPECT_EQ(grid->textMatrix(2, 1), "2,1");
    EXPECT_EQ(grid->textMatrix(2, 6), "");

    grid->setCellBackColor(Qt::red);
    grid->clear();
    EXPECT_EQ(grid->textMatrix(0, 0), "");
    EXPECT_EQ(grid->textMatrix(39, 7), "");
    EXPECT_FALSE(grid->cellBackColor().isValid());
}

TEST_F(GridTest, WidthsInTwipsAndHiddenColumns) {
    grid->setColWidth(0, 800);
    grid->setColWidth(1, 1500);
    grid->setColWidth(2, 1200);
    grid->setRowHeight(0, 500);
    EXPECT_EQ(grid->colWidth(1), 1500);
    EXPECT_EQ(grid->rowHeight(0), 500);
    const int w0 = kt::ui::TwipsToPixelsX(800);
    const int w1 = kt::ui::TwipsToPixelsX(1500);
    const int h0 = kt::ui::TwipsToPixelsY(500);

    const QRect fixedCorner = grid->cellRect(0, 0);
    EXPECT_EQ(fixedCorner.size(), QSize(w0, h0));
    const QRect c1 = grid->cellRect(1, 1);
    EXPECT_EQ(c1.width(), w1);
    EXPECT_EQ(c1.x(), fixedCorner.x() + w0);  // scrollable cells start after the fixed column
    EXPECT_EQ(c1.y(), fixedCorner.y() + h0);

    grid->setColWidth(2, 0);
    EXPECT_EQ(grid->colWidth(2), 0);
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->cellRect(1, 2).width(), 0);
    EXPECT_EQ(grid->cellRect(1, 3).x(), c1.x() + w1);  // column 3 moves up to column 1
    grid->setColWidth(2, 1200);
    EXPECT_FALSE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->cellRect(1, 3).x(), c1.x() + w1 + kt::ui::TwipsToPixelsX(1200));

    // The current cell's place: twips relative to the grid, pixels in the parent for editors.
    grid->setCurrentCell(2, 1);
    const QRect r = grid->currentCellRect();
    EXPECT_EQ(grid->cellLeft(), kt::ui::PixelsToTwipsX(r.x()));
    EXPECT_EQ(grid->cellTop(), kt::ui::PixelsToTwipsY(r.y()));
    EXPECT_EQ(grid->cellWidth(), kt::ui::PixelsToTwipsX(r.width()));
    EXPECT_EQ(grid->cellHeight(), kt::ui::PixelsToTwipsY(r.height()));
    EXPECT_EQ(grid->currentCellRectInParent(), r.translated(10, 20));
    // After scrolling the rectangle follows the cell.
    grid->setCurrentCell(12, 1);
    const QRect before = grid->currentCellRect();
    const int shift = grid->cellRect(5, 1).y() - c1.y();
    grid->setTopRow(5);
    EXPECT_EQ(grid->currentCellRect().y(), before.y() - shift);
    EXPECT_EQ(grid->cellRect(5, 1).y(), c1.y());
}

TEST_F(GridTest, ColoursArePainted) {
    const QColor header(0, 0, 155);
    const QColor light(250, 250, 240);
    const QColor marked(200, 30, 30);
    for (int c = 0; c < grid->cols(); ++c) {
        grid->setTextMatrix(0, c, "MMMMMMMM");
        grid->setCellForeColorAt(0, c, header);
    }
    grid->setRedraw(false);
    for (int c = 1; c < grid->cols(); ++c) {
        grid->setCurrentCell(2, c);
        grid->setCellBackColor(light);
    }
    grid->setRedraw(true);
    grid->setCellBackColorAt(3, 3, marked);
    grid->setCurrentCell(5, 5);  // keep the focus frame away from the sampled cells

    const QImage image = grid->grab().toImage();
    auto at = [&](int row, int col) { return image.pixelColor(grid->cellRect(row, col).center()); };
    EXPECT_EQ(at(2, 1), light);
    EXPECT_EQ(at(2, 4), light);
    EXPECT_EQ(at(3, 3), marked);
    EXPECT_NE(at(3, 2), marked);
    EXPECT_EQ(at(1, 1), grid->palette().color(QPalette::Base));
    EXPECT_EQ(at(4, 0), grid->palette().color(QPalette::Button));  // fixed column

    // The header text is drawn in its colour somewhere inside its cell.
    auto contains = [&](const QRect& rect, const QColor& colour) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(contains(grid->cellRect(0, 2), header));
    EXPECT_FALSE(contains(grid->cellRect(1, 2), header));
    EXPECT_EQ(grid->cellForeColorAt(0, 2), header);
    grid->setCurrentCell(3, 3);
    EXPECT_EQ(grid->cellBackColor(), marked);
}

TEST_F(GridTest, KeyEventsCarryCodesAndCanBeSwallowed) {
    grid->setFocus();
    grid->setCurrentCell(3, 3);
    std::vector<int> downs;
    std::vector<int> presses;
    int swallowDown = -1;
    int swallowPress = -1;
    QObject::connect(grid, &GridControl::gridKeyDown, [&](int& key, Qt::KeyboardModifiers) {
        downs.push_back(key);
        if (key == swallowDown) key = 0;
    });
    QObject::connect(grid, &GridControl::gridKeyPress, [&](int& ascii) {
        presses.push_back(ascii);
        if (ascii == swallowPress) ascii = 0;
    });

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int ascii;  // 0: no key-press event
    };
    const std::vector<Case> cases = {
        {Qt::Key_Return, {}, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_C, Qt::ControlModifier, 3}, {Qt::Key_V, Qt::ControlModifier, 22},
        {Qt::Key_A, {}, 'a'},      {Qt::Key_5, {}, '5'},
        {Qt::Key_Backspace, {}, 8}, {Qt::Key_F2, {}, 0},
    };
    for (const Case& c : cases) {
        downs.clear();
        presses.clear();
        QTest::keyClick(grid, c.key, c.mods);  // the modifier keys come down first
        ASSERT_FALSE(downs.empty()) << c.key;
        EXPECT_EQ(downs.back(), c.key);
        if (c.ascii == 0) {
            EXPECT_TRUE(presses.empty()) << c.key;
        } else {
            ASSERT_EQ(presses.size(), 1u) << c.key;
            EXPECT_EQ(presses[0], c.ascii) << c.key;
        }
    }

    // Swallowed in key-down: no key press, no move.
    presses.clear();
    swallowDown = Qt::Key_Down;
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 3);
    swallowDown = -1;
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 4);

    // A key press handled by the window stays with the grid; one left alone goes on.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    swallowPress = 13;
    QApplication::sendEvent(grid, &enter);
    EXPECT_TRUE(enter.isAccepted());
    swallowPress = -1;
    QKeyEvent enter2(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(grid, &enter2);
    EXPECT_FALSE(enter2.isAccepted());
}

TEST_F(GridTest, CtrlCDoesNotCopy) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("untouched");
    grid->setFocus();
    grid->setCurrentCell(2, 2);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "untouched");
}

TEST_F(GridTest, FixedRowsFollowTheirCount) {
    grid->setCurrentCell(1, 1);
    QSignalSpy entered(grid, &GridControl::cellEntered);
    grid->setFixedRows(2);
    EXPECT_EQ(grid->row(), 2);  // the current cell leaves what became fixed
    EXPECT_EQ(entered.count(), 1);
    EXPECT_TRUE(grid->isRowHidden(1));  // drawn by the fixed strip, not the scrolling part
    EXPECT_EQ(grid->cellRect(1, 1).y(), grid->cellRect(0, 1).bottom() + 1);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    EXPECT_FALSE(grid->isRowHidden(0));
    EXPECT_FALSE(grid->isColumnHidden(0));
    ClickCell(0, 0);
    EXPECT_EQ(grid->row(), 0);
    EXPECT_EQ(grid->col(), 0);
}

// The processor time this thread has used.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(GridTest, BulkRefillWithRedrawOffRepaintsOnceAtTheEnd) {
    // The channel grid: 759 rows of 25 columns rewritten while nothing is painted.
    grid->setCols(25);
    grid->setRows(759);
    QTest::qWait(50);  // let the view settle after the new shape
    std::vector<QString> texts;
    for (int i = 0; i < 759 * 25; ++i) texts.push_back(QString::number(i));
    PaintCounter counter;
    grid->viewport()->installEventFilter(&counter);
    QSignalSpy changes(grid->model(), &QAbstractItemModel::dataChanged);

    const auto cpuStart = ThreadCpuTime();
    grid->setRedraw(false);
    for (int r = 1; r < 759; ++r)
        for (int c = 0; c < 25; ++c) {
            grid->setTextMatrix(r, c, texts[static_cast<size_t>(r * 25 + c)]);
            if (r % 2 == 0) grid->setCellBackColorAt(r, c, QColor(250, 250, 240));
            grid->setCurrentCell(r, c);
        }
    EXPECT_FALSE(grid->viewport()->updatesEnabled());
    EXPECT_EQ(changes.count(), 0);
    counter.paints = 0;
    grid->setRedraw(true);
    QApplication::processEvents();
    // Far below what painting or measuring per change would cost; bench_grid_refill has figures.
    // This thread's own processor time (about 15 ms under the sanitizers), so the load of other
    // processes does not count; only a machine some 60 times slower would fail.
    EXPECT_LT(ThreadCpuTime() - cpuStart, std::chrono::milliseconds(1000));
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(changes.count(), 1);
    EXPECT_EQ(grid->textMatrix(758, 24), QString::number(758 * 25 + 24));
    grid->viewport()->removeEventFilter(&counter);
}

}  // namespace
